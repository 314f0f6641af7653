#pragma once

#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/object.h"

namespace plexo::engine {

class Container;
class SignalBase;

/// Hooks that a container calls on the objects bound in it. A class that has one is created when the container starts.
class IInitializable {
public:
    virtual void Initialize() = 0;

protected:
    ~IInitializable() = default;
};

class ITickable {
public:
    virtual void Tick() = 0;

protected:
    ~ITickable() = default;
};

class IDisposable {
public:
    virtual void Dispose() = 0;

protected:
    ~IDisposable() = default;
};

class ILateDisposable {
public:
    virtual void LateDispose() = 0;

protected:
    ~ILateDisposable() = default;
};

namespace detail {

/// An object as the bases that the container cares about; null where it has no such base.
struct Facets {
    Object* object;
    IInitializable* initializable;
    ITickable* tickable;
    IDisposable* disposable;
    ILateDisposable* lateDisposable;
};

/// All that the container's compiled code needs to know of a class.
struct ClassInfo {
    const TypeInfo* type;
    bool hasHooks;
    Facets (*facets)(void*);
};

template <class Base, class T>
Base* AsBase(void* object) {
    if constexpr (std::is_base_of_v<Base, T>) return static_cast<T*>(object);
    return nullptr;
}

// Written out rather than made of AsBase calls: one function for each class bound, not five.
template <class T>
Facets FacetsOf([[maybe_unused]] void* object) {
    Facets facets{};
    if constexpr (!std::is_const_v<T>) {
        T* const typed = static_cast<T*>(object);
        if constexpr (std::is_base_of_v<Object, T>) facets.object = typed;
        if constexpr (std::is_base_of_v<IInitializable, T>) facets.initializable = typed;
        if constexpr (std::is_base_of_v<ITickable, T>) facets.tickable = typed;
        if constexpr (std::is_base_of_v<IDisposable, T>) facets.disposable = typed;
        if constexpr (std::is_base_of_v<ILateDisposable, T>) facets.lateDisposable = typed;
    }
    return facets;
}

template <class T>
inline constexpr ClassInfo kClassOf{&kTypeOf<std::remove_const_t<T>>,
                                    std::is_base_of_v<IInitializable, T> || std::is_base_of_v<ITickable, T> ||
                                        std::is_base_of_v<IDisposable, T> || std::is_base_of_v<ILateDisposable, T>,
                                    &FacetsOf<T>};

/// How to make and free an object of a class that the container constructs itself.
struct Constructor {
    const ClassInfo* info;
    void* (*create)();
    void (*destroy)(void*);
};

template <class T>
void* New() {
    return new T();
}

template <class T>
void Delete(void* object) {
    static_assert(sizeof(T) > 0, "cannot delete an incomplete type");
    delete static_cast<T*>(object);
}

template <class T>
inline constexpr Constructor kConstructorOf{&kClassOf<T>, &New<T>, &Delete<T>};

/// What someone asks a container for.
struct Request {
    const TypeInfo* type;
    /// Set for signals, which need no binding.
    const Constructor* signal = nullptr;
    const char* id = "";
    bool optional = false;
    bool all = false;
};

template <class T>
constexpr Request RequestFor(const char* id = "", bool optional = false, bool all = false) {
    static_assert(sizeof(T) > 0);
    using Plain = std::remove_const_t<T>;
    if constexpr (std::is_base_of_v<SignalBase, T>) return {&kTypeOf<Plain>, &kConstructorOf<Plain>, id, optional, all};
    return {&kTypeOf<Plain>, nullptr, id, optional, all};
}

/// The usual requests as constants, so that a member that makes one compiles no function for it.
template <class T, bool optional = false, bool all = false>
inline constexpr Request kRequestFor = RequestFor<T>("", optional, all);

/// What it gets.
struct Resolved {
    void* object = nullptr;
    Life life;
    /// Set for a transient, which belongs to whoever asked.
    std::shared_ptr<void> transient;
};

class InjectSlot {
public:
    InjectSlot(const InjectSlot&) = delete;
    InjectSlot& operator=(const InjectSlot&) = delete;

protected:
    explicit InjectSlot(const Request& request);
    ~InjectSlot();

    void* Target() const {
        if (_resolved.life.IsFreed()) ThrowUnusable(*_request.type, _resolved.object != nullptr);
        return _resolved.object;
    }

    Request _request;
    Resolved _resolved;

private:
    friend class engine::Container;
};

/// While one exists, the Inject members being constructed on this thread sign up with it.
class InjectScope {
public:
    InjectScope();
    InjectScope(const InjectScope&) = delete;
    InjectScope& operator=(const InjectScope&) = delete;
    ~InjectScope();

    std::vector<InjectSlot*> Take() { return std::move(_slots); }

private:
    friend class InjectSlot;

    InjectScope* _outer;
    std::vector<InjectSlot*> _slots;
};

}  // namespace detail

/// A member that the container fills right after the constructor returns, so cycles work.
///
///     Inject<IUserModel> _user;
///     Inject<Node> _bonusParent{"BonusParent"};
///
/// Members of members and of bases are filled too: a collaborator that nobody shares is simply held by value.
template <class T>
class Inject : detail::InjectSlot {
public:
    Inject() : InjectSlot(detail::kRequestFor<T>) {}
    explicit Inject(const char* id) : InjectSlot(detail::RequestFor<T>(id)) {}

    T* operator->() const { return static_cast<T*>(Target()); }
    T& operator*() const { return *operator->(); }
    /// A weak reference, for whatever may outlive this object.
    Handle<T> ToHandle() const { return {static_cast<T*>(_resolved.object), _resolved.life}; }
};

/// Stays empty when nothing is bound.
template <class T>
class InjectOptional : detail::InjectSlot {
public:
    InjectOptional() : InjectSlot(detail::kRequestFor<T, true>) {}
    explicit InjectOptional(const char* id) : InjectSlot(detail::RequestFor<T>(id, true)) {}

    explicit operator bool() const { return !_resolved.life.IsFreed(); }
    T* operator->() const { return static_cast<T*>(Target()); }
    T& operator*() const { return *operator->(); }
};

/// Every binding of a contract: the container's own in binding order, then those of the containers above it.
template <class T>
class InjectAll : detail::InjectSlot {
public:
    InjectAll() : InjectSlot(detail::kRequestFor<T, true, true>) {}

    std::vector<Handle<T>> operator*() const {
        std::vector<Handle<T>> items;
        for (const detail::Resolved& item : *static_cast<const std::vector<detail::Resolved>*>(Target())) {
            items.emplace_back(static_cast<T*>(item.object), item.life);
        }
        return items;
    }
};

}  // namespace plexo::engine
