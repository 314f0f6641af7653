#pragma once

#include "engine/ui/button.h"
#include "userzone/presentation/user_zone_sounds.h"

namespace plexo::userzone {

/// A piece of the window's content. It wires itself as it is built, because most of it is filled while out of sight.
class UserZoneView : public Component {
protected:
    virtual void Wire() = 0;

    /// The listener takes the notification's payload or nothing.
    template <class Notification, class Listener>
    void On(Listener listener) {
        GetContainer().Resolve<Notification>().Add(this, std::move(listener));
    }

    template <class Notification, class View, class Method>
    void On(View* view, Method method) {
        GetContainer().Resolve<Notification>().Add(view, method);
    }

    template <class Action, class... Payload>
    void Fire(const Payload&... payload) {
        GetContainer().Resolve<Action>().Fire(payload...);
    }

    /// With the button's sound.
    template <class Listener>
    void OnPress(const Handle<Button>& button, Listener listener) {
        button->OnClick.Add(this, [this, listener] {
            _sounds.PlayButton();
            listener();
        });
    }

    UserZoneSounds _sounds;

private:
    void OnInjected() final { Wire(); }
};

}  // namespace plexo::userzone
