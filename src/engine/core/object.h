#pragma once

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <utility>

#include "platform/base/type_info.h"

namespace plexo::engine {

using namespace platform;

/// The engine was used against its rules: a missing binding, a freed object, a listener added twice.
struct EngineError : std::logic_error {
    using std::logic_error::logic_error;
};

/// Watches an Object without keeping it. An empty Life counts as freed. For the game's thread only.
class Life {
public:
    Life() = default;
    Life(const Life& other);
    Life(Life&& other) noexcept : _state(other._state) { other._state = nullptr; }
    Life& operator=(Life other) noexcept {
        State* const state = _state;
        _state = other._state;
        other._state = state;
        return *this;
    }
    ~Life();

    bool IsAlive() const { return _state && _state->stage == Stage::Alive; }
    bool IsFreed() const { return !_state || _state->stage == Stage::Freed; }
    bool operator==(const Life&) const = default;

private:
    friend class Object;
    enum class Stage : std::uint8_t { Alive, Destroyed, Freed };
    struct State {
        std::uint32_t references = 1;
        Stage stage = Stage::Alive;
    };

    State* _state = nullptr;
};

/// The base of whatever owns subscriptions, routines, tweens or pending answers, or is pointed at by a Handle:
/// controllers, models, services, nodes and components. Interfaces do not derive from it.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    const Life& GetLife() const { return _life; }
    /// True from the moment it is destroyed or disposed. It can still be used until the frame's end.
    bool IsDestroyed() const { return !_life.IsAlive(); }

protected:
    void MarkDestroyed();
    /// For a destructor that frees members which might call back: from here on nothing reaches this object.
    void MarkFreed();

private:
    friend class Container;

    /// Runs once the Inject members are filled; the constructor is too early to use them.
    virtual void OnInjected() {}

    Life _life;
};

namespace detail {
[[noreturn]] void ThrowUnusable(const TypeInfo& type, bool wasSet);
}

/// A weak reference to an Object. It tests false once the target is destroyed and throws if used after it is freed.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : _target(target), _life(target ? target->GetLife() : Life()) {}
    Handle(T& target) : Handle(&target) {}
    /// For a target known only by an interface.
    Handle(T* target, Life life) : _target(target), _life(std::move(life)) {}
    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Handle(const Handle<U>& other) : _target(other.Peek()), _life(other.GetLife()) {}

    explicit operator bool() const { return _life.IsAlive(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (_life.IsFreed()) detail::ThrowUnusable(kTypeOf<T>, _target != nullptr);
        return *_target;
    }

    /// The target, or null once it is destroyed.
    T* Get() const { return _life.IsAlive() ? _target : nullptr; }
    /// The target, destroyed or not; null once it is freed.
    T* Peek() const { return _life.IsFreed() ? nullptr : _target; }
    const Life& GetLife() const { return _life; }

    /// The same target as a U; empty when it is none.
    template <class U>
    Handle<U> As() const {
        U* const target = dynamic_cast<U*>(Peek());
        return target ? Handle<U>(target, _life) : Handle<U>();
    }

    bool operator==(const Handle& other) const { return _life == other._life; }

private:
    T* _target = nullptr;
    Life _life;
};

}  // namespace plexo::engine
