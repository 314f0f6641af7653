#pragma once

#include <functional>
#include <initializer_list>
#include <string>

#include "engine/core/inject.h"
#include "engine/core/signal.h"

namespace plexo::engine {

class Loop;

namespace detail {

struct Binding;
struct Instance;

struct Contract {
    const TypeInfo* type;
    void* (*cast)(void*);
};

template <class T, class As>
void* CastTo(void* object) {
    return static_cast<As*>(static_cast<T*>(object));
}

template <class T, class As>
inline constexpr Contract kContractOf{&kTypeOf<As>, &CastTo<T, As>};

/// A provider calls this as soon as its object exists, before injecting it, so that a cycle finds it.
/// `owner` is empty for an object that the tree or somebody else owns.
using Publish = std::function<void(void* object, std::shared_ptr<void> owner)>;
using Provider = std::function<void(Container&, const Publish&)>;

}  // namespace detail

/// Refines the binding just made: `container.Bind<Downloader, IDownloader>().Transient();`
class Binder {
public:
    explicit Binder(detail::Binding& binding) : _binding(binding) {}

    /// A new object for everyone who asks, owned by the asker.
    Binder& Transient();
    /// One object for this binding alone, apart from the container's single one of that class.
    Binder& Cached();
    /// Only those who ask for this id receive it.
    Binder& WithId(std::string id);
    /// Created when the container starts, though it has no hook.
    Binder& Eager();
    /// The container leaves the class's hooks alone.
    Binder& WithoutHooks();

private:
    detail::Binding& _binding;
};

/// Creates, wires and owns services. A child resolves all that its parent binds, and its own bindings come first.
///
/// Installers bind; Start runs the Initialize hooks; Dispose marks the container at once, and at the frame's end its
/// Dispose hooks run and all it owns is freed. Every container resolves `Container` as itself.
class Container final : public Object {
public:
    explicit Container(Loop& loop);
    ~Container() override;

    /// Binds T as itself and as each of the contracts. Unless refined it is single: created when first needed, one
    /// object across all single bindings of T in this container.
    template <class T, class... Contracts>
    Binder Bind() {
        return Add(detail::kConstructorOf<T>, {detail::kContractOf<T, T>, detail::kContractOf<T, Contracts>...});
    }

    /// Binds an object made elsewhere, sharing its ownership. It is not injected.
    template <class... Contracts, class T>
    Binder BindInstance(std::shared_ptr<T> instance) {
        using Plain = std::remove_const_t<T>;
        const std::shared_ptr<void> owner = std::const_pointer_cast<Plain>(std::move(instance));
        return AddInstance(detail::kClassOf<T>, owner.get(), owner,
                           {detail::kContractOf<Plain, Plain>, detail::kContractOf<Plain, Contracts>...});
    }

    /// Binds a copy of a value, as a rule a configuration.
    template <class T>
    Binder BindValue(T value) {
        return BindInstance(std::make_shared<T>(std::move(value)));
    }

    /// Binds a component, a node or another object that somebody else owns. An Object is watched; anything else
    /// must outlive the container.
    template <class... Contracts, class T>
    Binder BindReference(T& instance) {
        return AddInstance(detail::kClassOf<T>, &instance, nullptr,
                           {detail::kContractOf<T, T>, detail::kContractOf<T, Contracts>...});
    }

    /// Binds what `make(Container&)` returns, a shared_ptr<T>. It is called once unless the binding is made transient.
    template <class T, class... Contracts, class Make>
    Binder BindMethod(Make make) {
        return BindProvider<T, Contracts...>([make](Container& container, const detail::Publish& publish) {
                   const std::shared_ptr<T> made = make(container);
                   publish(made.get(), made);
               })
            .Cached();
    }

    /// The general form, on which the scene's bindings are built.
    template <class T, class... Contracts>
    Binder BindProvider(detail::Provider provider) {
        return AddProvider(detail::kClassOf<T>, std::move(provider),
                           {detail::kContractOf<T, T>, detail::kContractOf<T, Contracts>...});
    }

    /// Runs `Controller::Execute` whenever Action is fired, for as long as this container lives, and binds
    /// Controller as Bind does. A transient handler is made for each firing and lives until it is Released.
    template <class Action, class Controller, class... Contracts>
    Binder BindHandler() {
        const Binder binder = Bind<Controller, Contracts...>();
        AddHandler(detail::kRequestFor<Action>, &detail::AsBase<SignalBase, Action>,
                   [](void* object, detail::Listener::Arguments arguments) {
                       auto* const controller = static_cast<Controller*>(object);
                       Action::Listeners::Apply(
                           [&](const auto&... args) -> decltype(void(controller->Execute(args...))) {
                               controller->Execute(args...);
                           },
                           arguments);
                   });
        return binder;
    }

    /// Gives this container and those below it signals of their own. A signal that nobody declares lives in the
    /// project's container, which is right for nearly all of them.
    template <class... Signals>
    void Declare() {
        (Bind<Signals>(), ...);
    }

    /// Makes it an error to fire these signals while nothing handles or hears them.
    template <class... Signals>
    void RequireReceiver() {
        ((static_cast<SignalBase&>(Resolve<Signals>())._requiresReceiver = true), ...);
    }

    /// Removes this container's bindings of a contract. What they have made lives on.
    template <class T>
    void Unbind(std::string_view id = {}) {
        Unbind(kTypeOf<T>, id);
    }
    void UnbindAll();
    /// Removes the handlers that this container has bound to an action.
    template <class Action>
    void UnbindHandlers() {
        UnbindHandlers(kTypeOf<Action>);
    }

    /// Replaces this container's bindings of Contract, for an installer that overrides an earlier one.
    template <class T, class Contract>
    Binder Rebind() {
        Unbind<Contract>();
        return Bind<T, Contract>();
    }

    /// Prefer an Inject member. A transient resolved here lives until it is Released or the container goes.
    template <class T>
    T& Resolve(const char* id = "") {
        return *static_cast<T*>(ResolveAndKeep(detail::RequestFor<T>(id)));
    }

    template <class T>
    T* TryResolve(const char* id = "") {
        return static_cast<T*>(ResolveAndKeep(detail::RequestFor<T>(id, true)));
    }

    /// Constructs and injects an object that needs no binding: this is all a factory is. It is freed at the end of
    /// the frame in which its last owner lets go.
    template <class T, class... Args>
    std::shared_ptr<T> Create(Args&&... args) {
        std::vector<detail::InjectSlot*> slots;
        T* object = nullptr;
        {
            detail::InjectScope scope;
            object = new T(std::forward<Args>(args)...);
            slots = scope.Take();
        }
        std::shared_ptr<T> result(Own(object, &detail::Delete<T>), object);
        Fill(slots, kTypeOf<T>, detail::AsBase<Object, T>(object));
        return result;
    }

    /// Lets go of a transient that this container keeps.
    void Release(const Object& transient);

    Container& CreateChild();
    /// Undeclared signals of this container and those below it live here.
    void HoldSignals() { _holdsSignals = true; }
    void Start();
    void Dispose();

    /// Fills the members that signed up while an object was constructed, then tells the object.
    void Fill(const std::vector<detail::InjectSlot*>& slots, const TypeInfo& consumer, Object* object);

private:
    struct State;
    using ContractList = std::initializer_list<detail::Contract>;
    using HandlerCall = void (*)(void* controller, detail::Listener::Arguments);

    Binder Add(const detail::Constructor& constructor, ContractList contracts);
    Binder AddInstance(const detail::ClassInfo& info, void* object, std::shared_ptr<void> owner,
                       ContractList contracts);
    Binder AddProvider(const detail::ClassInfo& info, detail::Provider provider, ContractList contracts);
    void AddHandler(const detail::Request& action, SignalBase* (*asSignal)(void*), HandlerCall call);
    void Unbind(const TypeInfo& contract, std::string_view id);
    void UnbindHandlers(const TypeInfo& action);
    void ConnectHandlers();

    void* ResolveAndKeep(const detail::Request& request);
    detail::Resolved Find(const detail::Request& request, const TypeInfo* consumer);
    std::vector<detail::Resolved> FindAll(const detail::Request& request);
    detail::Instance Provide(detail::Binding& binding);
    detail::Instance ProvideAndKeep(detail::Binding& binding);
    std::shared_ptr<void> Own(void* object, void (*destroy)(void*));
    void Tick();
    void RunDisposeHooks();

    Loop& _loop;
    Container* _parent = nullptr;
    bool _holdsSignals = false;
    std::unique_ptr<State> _state;
};

}  // namespace plexo::engine
