/*
 * Keeps bound handlers and added listeners in separate lists and fires the handlers first. Adding
 * and removing are strict: a repeated method or an unknown one throws an `EngineError` that names
 * the method's owner type and the signal. `Send` passes the same argument pointers to both lists.
 */
#include "engine/core/signal.h"

#include <fmt/format.h>

namespace plexo::engine {

SignalBase::SignalBase() = default;
SignalBase::~SignalBase() = default;

void SignalBase::AddListener(detail::Listener listener) {
    // A listener without a `target` skips this check and can be added repeatedly.
    if (listener.target && _listeners.Contains(listener)) {
        throw EngineError(fmt::format("Tried to add method '{0}' to signal '{1}' but it has already been added",
                                      TypeName(*listener.ownerType), TypeName(typeid(*this))));
    }
    _listeners.Add(std::move(listener));
}

void SignalBase::RemoveListener(const detail::Listener& like) {
    if (!_listeners.Remove(like)) {
        throw EngineError(fmt::format("Tried to remove method '{0}' from signal '{1}' without adding it first",
                                      TypeName(*like.ownerType), TypeName(typeid(*this))));
    }
}

void SignalBase::Send(detail::Listener::Arguments arguments) const {
    // One handler or one listener is enough; without the flag, firing to nobody does nothing.
    if (_requiresReceiver && _handlers.IsEmpty() && _listeners.IsEmpty()) {
        throw EngineError(fmt::format(
            "Signal '{0}' was fired but no handlers were attached and the signal is marked to require a handler!",
            TypeName(typeid(*this))));
    }
    // Taken first, so that a listener which a handler adds or removes counts from the next firing.
    const detail::ListenerList listeners = _listeners;
    _handlers.Fire(arguments);
    listeners.Fire(arguments);
}

}  // namespace plexo::engine
