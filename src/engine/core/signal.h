#pragma once

#include "engine/core/event.h"

namespace plexo::engine {

class SignalBase : public Object {
public:
    SignalBase();
    ~SignalBase() override;

    /// Takes every listener of that owner; it is fine if there is none.
    void RemoveAll(const Object* owner) { _listeners.RemoveAll(*owner); }

protected:
    void AddListener(detail::Listener listener);
    void RemoveListener(const detail::Listener& like);
    bool HasListener(const detail::Listener& like) const { return _listeners.Contains(like); }
    void Send(detail::Listener::Arguments arguments) const;

private:
    friend class Container;

    detail::ListenerList _handlers;
    detail::ListenerList _listeners;
    bool _requiresReceiver = false;
};

/// A message that senders and listeners share by injecting its class:
///
///     struct UpdateCreditsNotification : Signal<Long> {};
///
/// Firing runs the handlers that containers have bound to it, then the listeners, as an Event does. Unlike an Event,
/// a signal refuses a method added twice and the removal of one that was never added.
template <class... Args>
class Signal : public SignalBase {
public:
    using Listeners = detail::Listeners<Args...>;

    template <class Owner, class Class, class Method>
    void Add(Owner* owner, Method Class::* method) {
        AddListener(Listeners::OfMethod(*owner, static_cast<Class*>(owner), method));
    }

    template <class Function>
        requires(!std::is_member_pointer_v<Function>)
    void Add(const Object* owner, Function function) {
        AddListener(Listeners::OfFunction(*owner, std::move(function)));
    }

    template <class Owner, class Class, class Method>
    void Remove(Owner* owner, Method Class::* method) {
        RemoveListener(Listeners::OfMethod(*owner, static_cast<Class*>(owner), method));
    }

    template <class Owner, class Class, class Method>
    bool Contains(Owner* owner, Method Class::* method) const {
        return HasListener(Listeners::OfMethod(*owner, static_cast<Class*>(owner), method));
    }

    void Fire(Args... args) const {
        const void* const arguments[] = {&args..., nullptr};
        Send(arguments);
    }
};

}  // namespace plexo::engine
