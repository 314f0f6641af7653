#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/object.h"

namespace plexo::engine {
namespace detail {

/// One subscription with its types erased, so that the lists are compiled once for all payloads. Its members are
/// compiled once too, which spares every file that subscribes from copying and freeing its parts inline.
struct Listener {
    using Arguments = const void* const*;
    using MethodBytes = std::array<unsigned char, 2 * sizeof(void*)>;
    using Call = void (*)(const Listener&, Arguments);

    /// A method of `target`, which `call` knows by its bytes.
    Listener(const Object& owner, void* target, const MethodBytes& method, Call call);
    /// A function of its own, which `destroy` frees with the last copy.
    Listener(const Object& owner, void* function, void (*destroy)(void*), Call call);
    /// A function shared with other listeners.
    Listener(Life owner, std::shared_ptr<void> function, Call call);
    Listener(const Listener& other);
    Listener(Listener&& other) noexcept;
    Listener& operator=(const Listener& other);
    Listener& operator=(Listener&& other) noexcept;
    ~Listener();

    Life owner;
    const std::type_info* ownerType = nullptr;
    void* target = nullptr;
    MethodBytes method{};
    Call call = nullptr;
    std::shared_ptr<void> function;
};

class ListenerList {
public:
    ListenerList() = default;
    ListenerList(const ListenerList& other);
    ListenerList& operator=(const ListenerList& other);
    ~ListenerList();

    void Add(Listener listener);
    /// Takes the latest subscription of that method; false when there is none.
    bool Remove(const Listener& like);
    void RemoveAll(const Object& owner);
    void Clear();
    bool Contains(const Listener& like) const;
    bool IsEmpty() const;

    void Fire(Listener::Arguments arguments) const;
    /// Goes on after a listener that throws, calling `onError` from inside the catch.
    void Fire(Listener::Arguments arguments, const std::function<void()>& onError) const;

private:
    std::vector<Listener>& Edit();

    // Copied on write while a firing holds it, which is what gives each firing its snapshot.
    std::shared_ptr<std::vector<Listener>> _listeners;
};

/// Makes listeners for one payload. A listener takes the whole payload or nothing.
template <class... Args>
struct Listeners {
    template <class Class, class Method>
    static Listener OfMethod(const Object& owner, Class* target, Method Class::* method) {
        Listener::MethodBytes bytes{};
        static_assert(sizeof(method) == sizeof(bytes));
        std::memcpy(bytes.data(), &method, sizeof(method));
        return {owner, target, bytes, &CallMethod<Class, Method>};
    }

    template <class Function>
    static Listener OfFunction(const Object& owner, Function function) {
        return {owner, new Function(std::move(function)), &DeleteFunction<Function>, &CallFunction<Function>};
    }

    template <class Function>
    static void Apply(Function&& function, [[maybe_unused]] Listener::Arguments arguments) {
        if constexpr (std::is_invocable_v<Function&, const Args&...> && sizeof...(Args) <= 1) {
            // Most payloads are one value or none, which need no lambda of their own to unpack.
            function(*static_cast<const Args*>(arguments[0])...);
        } else if constexpr (std::is_invocable_v<Function&, const Args&...>) {
            [&]<std::size_t... I>(std::index_sequence<I...>) {
                function(*static_cast<const Args*>(arguments[I])...);
            }(std::index_sequence_for<Args...>());
        } else {
            static_assert(std::is_invocable_v<Function&>, "A listener takes the event's whole payload or nothing");
            function();
        }
    }

private:
    template <class Class, class Method>
    static void CallMethod(const Listener& listener, Listener::Arguments arguments) {
        Method Class::* method;
        std::memcpy(&method, listener.method.data(), sizeof(method));
        auto* const target = static_cast<Class*>(listener.target);
        Apply([&](const auto&... args) -> decltype(void((target->*method)(args...))) { (target->*method)(args...); },
              arguments);
    }

    template <class Function>
    static void DeleteFunction(void* function) {
        delete static_cast<Function*>(function);
    }

    template <class Function>
    static void CallFunction(const Listener& listener, Listener::Arguments arguments) {
        Apply(*static_cast<Function*>(listener.function.get()), arguments);
    }
};

}  // namespace detail

/// A list of listeners, kept as a member by whoever raises it.
///
/// Every listener has an owner and ends with it, so either side may go first. Firing walks a snapshot in order of
/// subscription, and an exception travels to the sender. A method added twice runs twice; one removal takes one.
template <class... Args>
class Event {
public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    template <class Owner, class Class, class Method>
    void Add(Owner* owner, Method Class::* method) {
        _listeners.Add(Make::OfMethod(*owner, static_cast<Class*>(owner), method));
    }

    /// A function has no identity: it stays until its owner goes or RemoveAll takes it.
    template <class Function>
        requires(!std::is_member_pointer_v<Function>)
    void Add(const Object* owner, Function function) {
        _listeners.Add(Make::OfFunction(*owner, std::move(function)));
    }

    /// Does nothing when the method was not added.
    template <class Owner, class Class, class Method>
    void Remove(Owner* owner, Method Class::* method) {
        _listeners.Remove(Make::OfMethod(*owner, static_cast<Class*>(owner), method));
    }

    void RemoveAll(const Object* owner) { _listeners.RemoveAll(*owner); }
    void Clear() { _listeners.Clear(); }
    bool HasListeners() const { return !_listeners.IsEmpty(); }

    /// Takes the payload by value: a listener may well change or free what the sender passed.
    void Fire(Args... args) const {
        const void* const arguments[] = {&args..., nullptr};
        _listeners.Fire(arguments);
    }

private:
    friend class Loop;
    using Make = detail::Listeners<Args...>;

    detail::ListenerList _listeners;
};

}  // namespace plexo::engine
