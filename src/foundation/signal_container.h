#pragma once

#include "plexo.h"

namespace plexo::foundation {

/// A signal packed with its payload, for whoever holds it to fire later: a timed task, a popup's button.
///
///     popup.yes = SignalContainer(_openShop, ShopTab::Offers);
///
/// Firing an empty one, or one whose signal went with its container, does nothing.
class SignalContainer {
public:
    SignalContainer() = default;

    template <class S, class... Payload>
    explicit SignalContainer(Handle<S> signal, Payload... payload)
        : _fire([signal, payload...] {
              if (signal) signal->Fire(payload...);
          }) {}

    template <class S, class... Payload>
    explicit SignalContainer(const Inject<S>& signal, Payload... payload)
        : SignalContainer(signal.ToHandle(), std::move(payload)...) {}

    explicit operator bool() const { return static_cast<bool>(_fire); }

    void Fire() const {
        // A listener may replace this container, so a copy does the firing.
        if (const std::function<void()> fire = _fire) fire();
    }

private:
    std::function<void()> _fire;
};

}  // namespace plexo::foundation
