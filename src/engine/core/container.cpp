/*
 * Creates objects from bindings, fills their injection slots and runs their hooks. Bindings are
 * listed by contract in offers; Find searches them from this container towards its parents, and
 * Provide turns the chosen one into an instance, made on first use. Installers add bindings, then
 * Start connects the handlers, creates the eager and hooked objects and initializes them. From
 * then on Tick runs each frame if a hooked object wants it, until Dispose passes the dispose hooks
 * to the loop.
 */
#include "engine/core/container.h"

#include <algorithm>
#include <deque>
#include <ranges>
#include <unordered_map>

#include "engine/core/loop.h"

namespace plexo::engine {
namespace detail {

struct Instance {
    // Null until the provider has published an object; Provide takes that as "not made yet".
    void* object = nullptr;
    // The object's own life, or the container's when the class does not derive from Object.
    Life life;
    Facets facets{};
    std::shared_ptr<void> transient;
};

struct Binding {
    // Single is one object for each class in a container, however many bindings name it. Cached is
    // one for each binding, and Transient a new one for each request.
    enum class Lifetime { Single, Cached, Transient };

    const ClassInfo* info;
    Provider provider;
    Lifetime lifetime = Lifetime::Single;
    std::string id;
    bool eager = false;
    bool hooks = true;
    Instance cached;
};

}  // namespace detail

namespace {

using detail::Binding;
using detail::Instance;
using detail::Request;
using detail::Resolved;
using Lifetime = Binding::Lifetime;

struct Offer {
    Binding* binding;
    // Turns the pointer that the provider published into one to the contract, which may be a
    // different address when a class has several bases.
    void* (*cast)(void*);
};

struct Handler {
    Request action;
    SignalBase* (*asSignal)(void*);
    void (*call)(void*, detail::Listener::Arguments);
    Binding* binding;
    /// Owns the subscription; empty until the handler is connected.
    std::unique_ptr<Object> connection;
};

// A class bound again, as a second action's handler say, is still one answer to the question.
std::vector<Offer> Distinct(const std::vector<Offer>& offers, std::string_view id) {
    std::vector<Offer> result;
    for (const Offer& offer : offers) {
        // Only Single bindings of a class share an object. Two Cached bindings of one class remain
        // two answers, which Find reports as ambiguous.
        const auto isSameSingle = [&](const Offer& other) {
            return other.binding->info == offer.binding->info && other.binding->lifetime == Lifetime::Single &&
                   offer.binding->lifetime == Lifetime::Single;
        };
        if (offer.binding->id == id && std::ranges::none_of(result, isSameSingle)) result.push_back(offer);
    }
    return result;
}

std::string Describe(const Request& request, const TypeInfo* consumer) {
    std::string text = request.type->Name();
    if (*request.id != '\0') text += std::string(" with the id \"") + request.id + '"';
    if (consumer) text += ", asked for by " + consumer->Name();
    return text;
}

}  // namespace

struct Container::State {
    // A deque, because offers, handlers and binders point at its elements and more are added
    // later.
    std::deque<Binding> bindings;
    std::unordered_map<const TypeInfo*, std::vector<Offer>> offers;
    std::unordered_map<const TypeInfo*, Instance> singles;
    std::vector<Handler> handlers;
    bool hasUnconnectedHandlers = false;
    bool started = false;

    // Filled by Start, each object once, in the order of the bindings. Dispose hooks run through
    // it backwards.
    std::vector<Instance> hooked;
    std::vector<Instance> keptTransients;
    std::vector<std::shared_ptr<void>> owned;
    std::vector<std::unique_ptr<Container>> children;
};

Binder& Binder::Transient() {
    _binding.lifetime = Lifetime::Transient;
    return *this;
}

Binder& Binder::Cached() {
    _binding.lifetime = Lifetime::Cached;
    return *this;
}

Binder& Binder::WithId(std::string id) {
    _binding.id = std::move(id);
    return *this;
}

Binder& Binder::Eager() {
    _binding.eager = true;
    return *this;
}

Binder& Binder::WithoutHooks() {
    _binding.hooks = false;
    return *this;
}

Container::Container(Loop& loop) : _loop(loop), _state(std::make_unique<State>()) {}

// Children go first, since they point at this container and may use its objects.
Container::~Container() {
    while (!_state->children.empty()) _state->children.pop_back();
    // Marked before anything is torn down, so that whoever checks this container's life sees it
    // gone. Owned objects then go one by one, the last published first. An object is published
    // before its slots are filled, so a dependency made for it goes before it, and its destructor
    // cannot count on that dependency.
    MarkFreed();
    _state->handlers.clear();
    _state->keptTransients.clear();
    while (!_state->owned.empty()) _state->owned.pop_back();
}

Binder Container::Add(const detail::Constructor& constructor, ContractList contracts) {
    // The provider keeps a reference to the constructor, which must therefore outlive the binding.
    const auto construct = [&constructor](Container& container, const detail::Publish& publish) {
        std::vector<detail::InjectSlot*> slots;
        void* object = nullptr;
        {
            // Open only while the object is constructed, so the slots taken are those of this
            // object and not of the ones that Fill creates.
            detail::InjectScope scope;
            object = constructor.create();
            slots = scope.Take();
        }
        // Published before its slots are filled, so that a cycle can close: if A needs B and B
        // needs A, the second request finds the A already made. This works for Single and Cached;
        // a Transient is stored nowhere that a second request looks.
        publish(object, std::shared_ptr<void>(object, constructor.destroy));
        container.Fill(slots, *constructor.info->type, constructor.info->facets(object).object);
    };
    return AddProvider(*constructor.info, construct, contracts);
}

Binder Container::AddInstance(const detail::ClassInfo& info, void* object, std::shared_ptr<void> owner,
                              ContractList contracts) {
    if (!object) throw EngineError("An empty " + info.type->Name() + " cannot be bound");
    // The provider refers to the owner parameter, so it may run only before this method returns.
    Binder binder = AddProvider(
        info, [object, &owner](Container&, const detail::Publish& publish) { publish(object, owner); }, contracts);
    // Cached, so that two instances of one class can be bound without sharing the entry in
    // singles.
    binder.Cached();
    // Taken now, while the object is known to be there.
    Binding& binding = _state->bindings.back();
    Provide(binding);
    // From here the cached instance answers every request.
    binding.provider = nullptr;
    return binder;
}

Binder Container::AddProvider(const detail::ClassInfo& info, detail::Provider provider, ContractList contracts) {
    Binding& binding = _state->bindings.emplace_back(Binding{.info = &info, .provider = std::move(provider)});
    for (const detail::Contract& contract : contracts) {
        std::vector<Offer>& offers = _state->offers[contract.type];
        // A contract listed twice gives one offer. Looking at the last is enough, since this
        // binding is the newest.
        if (offers.empty() || offers.back().binding != &binding) offers.push_back({&binding, contract.cast});
    }
    return Binder(binding);
}

// The handler belongs to the binding added last, so this must directly follow the call that adds
// it.
void Container::AddHandler(const Request& action, SignalBase* (*asSignal)(void*), HandlerCall call) {
    _state->handlers.push_back({action, asSignal, call, &_state->bindings.back(), nullptr});
    _state->hasUnconnectedHandlers = true;
    if (_state->started) ConnectHandlers();
}

// Put off until the installers have run, since a later one may still declare the action here.
void Container::ConnectHandlers() {
    // Cleared before the loop, because finding an action may create objects, and Fill calls this
    // method again.
    if (!std::exchange(_state->hasUnconnectedHandlers, false)) return;
    for (Handler& handler : _state->handlers) {
        if (handler.connection) continue;
        // The subscription lasts as long as this object, so erasing the handler ends it.
        handler.connection = std::make_unique<Object>();
        using Function = std::function<void(detail::Listener::Arguments)>;
        // The receiver is provided when the action fires, not when it is connected. A Single is
        // thus made at the first call at the latest, and a Transient anew for each call.
        const auto function = std::make_shared<Function>(
            [this, call = handler.call, binding = handler.binding](detail::Listener::Arguments arguments) {
                call(ProvideAndKeep(*binding).object, arguments);
            });
        const auto callHandler = [](const detail::Listener& listener, detail::Listener::Arguments arguments) {
            (*static_cast<Function*>(listener.function.get()))(arguments);
        };
        handler.asSignal(Find(handler.action, nullptr).object)
            ->_handlers.Add(detail::Listener(handler.connection->GetLife(), function, callHandler));
    }
}

void Container::Unbind(const TypeInfo& contract, std::string_view id) {
    std::vector<Offer>& offers = _state->offers[&contract];
    for (const Offer& offer : offers) {
        // Start walks the bindings and not the offers, so the flags must be cleared as well, or
        // the object would still be made. An object made earlier stays, and the binding's other
        // contracts still lead to it.
        if (offer.binding->id == id) offer.binding->hooks = offer.binding->eager = false;
    }
    std::erase_if(offers, [&](const Offer& offer) { return offer.binding->id == id; });
}

void Container::UnbindAll() {
    _state->offers.clear();
}

// Goes by the type of the action alone, whatever its id. The receiver's hooks are turned off with
// it.
void Container::UnbindHandlers(const TypeInfo& action) {
    std::erase_if(_state->handlers, [&](const Handler& handler) {
        if (handler.action.type == &action) handler.binding->hooks = false;
        return handler.action.type == &action;
    });
}

void Container::Fill(const std::vector<detail::InjectSlot*>& slots, const TypeInfo& consumer, Object* object) {
    // Connected first, so that an action fired from OnInjected already reaches its handlers.
    ConnectHandlers();
    for (detail::InjectSlot* slot : slots) {
        if (slot->_request.all) {
            // The slot shares ownership of the list, whose life is given as that of the container.
            const auto all = std::make_shared<std::vector<Resolved>>(FindAll(slot->_request));
            slot->_resolved = {all.get(), GetLife(), all};
        } else {
            slot->_resolved = Find(slot->_request, &consumer);
        }
    }
    // Comes last, so that OnInjected sees every slot filled. The object is null for a class that
    // does not derive from Object.
    if (object) object->OnInjected();
}

// The caller gets a bare pointer, so a transient is kept here until Release or the end of the
// container.
void* Container::ResolveAndKeep(const Request& request) {
    Resolved resolved = Find(request, nullptr);
    if (resolved.object && resolved.life.IsFreed()) detail::ThrowUnusable(*request.type, true);
    if (resolved.transient) _state->keptTransients.push_back({.life = resolved.life, .transient = resolved.transient});
    return resolved.object;
}

// The nearest container with a matching binding wins and hides those of its parents. That
// container also creates the object, so the object's own slots are searched from there and never
// see the bindings of a child that asked.
Resolved Container::Find(const Request& request, const TypeInfo* consumer) {
    if (request.type == &kTypeOf<Container>) return {this, GetLife()};

    for (Container* level = this; level; level = level->_parent) {
        const auto known = level->_state->offers.find(request.type);
        if (known == level->_state->offers.end()) continue;
        std::vector<Offer> offers = Distinct(known->second, request.id);
        // A transient handler must not hide the shared object of the same class.
        if (offers.size() > 1) {
            std::erase_if(offers, [&](const Offer& offer) {
                return offer.binding->lifetime == Lifetime::Transient &&
                       std::ranges::count(level->_state->handlers, offer.binding, &Handler::binding) > 0;
            });
        }
        if (offers.empty()) continue;
        if (offers.size() > 1) throw EngineError("More than one binding for " + Describe(request, consumer));
        Instance instance = level->Provide(*offers[0].binding);
        // A cast may read the object, so the pointer to a freed one is passed on as it is. The
        // caller must look at the life before using it.
        void* const object = instance.life.IsFreed() ? instance.object : offers[0].cast(instance.object);
        return {object, std::move(instance.life), std::move(instance.transient)};
    }

    // A signal that nobody declared is bound at its first use, in the nearest container that holds
    // signals or else in the root. Askers below that container then share one signal.
    if (request.signal) {
        Container* holder = this;
        while (!holder->_holdsSignals && holder->_parent) holder = holder->_parent;
        holder->Add(*request.signal, {{request.type, [](void* signal) { return signal; }}}).WithId(request.id);
        return holder->Find(request, consumer);
    }
    if (request.optional) return {};
    throw EngineError("No binding for " + Describe(request, consumer));
}

// Unlike Find, gathers the answers of every level, the nearest first. Freed objects are left out,
// and no binding at all gives an empty list.
std::vector<Resolved> Container::FindAll(const Request& request) {
    std::vector<Resolved> all;
    for (Container* level = this; level; level = level->_parent) {
        const auto known = level->_state->offers.find(request.type);
        if (known == level->_state->offers.end()) continue;
        for (const Offer& offer : Distinct(known->second, request.id)) {
            const Instance instance = level->Provide(*offer.binding);
            if (!instance.life.IsFreed())
                all.push_back({offer.cast(instance.object), instance.life, instance.transient});
        }
    }
    return all;
}

Instance Container::Provide(Binding& binding) {
    Instance transient;
    // The reference stays valid while the provider adds other singles, since an unordered_map does
    // not move its elements.
    Instance& instance = binding.lifetime == Lifetime::Single   ? _state->singles[binding.info->type]
                         : binding.lifetime == Lifetime::Cached ? binding.cached
                                                                : transient;
    // Holds for a freed object too: a Single or Cached one is not made a second time.
    if (instance.object) return instance;

    // The provider calls this as soon as the object exists. From then on a nested request for the
    // same Single or Cached binding gets that object.
    const auto publish = [&](void* object, std::shared_ptr<void> owner) {
        if (!object) throw EngineError("The binding of " + binding.info->type->Name() + " made nothing");
        instance.object = object;
        instance.facets = binding.info->facets(object);
        instance.life = instance.facets.object ? instance.facets.object->GetLife() : GetLife();
        if (!owner) return;
        if (binding.lifetime == Lifetime::Transient) {
            // Wrapped once more, so that dropping the last reference goes through Own and leaves
            // the destruction to the loop.
            instance.transient =
                Own(new std::shared_ptr<void>(std::move(owner)), &detail::Delete<std::shared_ptr<void>>);
        } else {
            _state->owned.push_back(std::move(owner));
        }
    };
    try {
        binding.provider(*this, publish);
    } catch (...) {
        // The half-filled object stays owned, as a partner in a cycle may point at it, but is not handed out again.
        instance = {};
        throw;
    }
    return instance;
}

Instance Container::ProvideAndKeep(Binding& binding) {
    Instance instance = Provide(binding);
    if (instance.transient) _state->keptTransients.push_back(instance);
    return instance;
}

// Holds a handle to the loop and not a reference, as the pointer may outlive it; without a loop
// the object is destroyed on the spot.
std::shared_ptr<void> Container::Own(void* object, void (*destroy)(void*)) {
    return {object, [loop = Handle<Loop>(_loop), destroy](void* object) {
                if (loop) return loop->Free([object, destroy] { destroy(object); });
                destroy(object);
            }};
}

void Container::Release(const Object& transient) {
    std::erase_if(_state->keptTransients, [&](const Instance& kept) { return kept.life == transient.GetLife(); });
}

Container& Container::CreateChild() {
    Container& child = *_state->children.emplace_back(std::make_unique<Container>(_loop));
    child._parent = this;
    // The caller still gets a valid child, but one already disposed of, so its Start does nothing.
    if (IsDestroyed()) child.Dispose();
    return child;
}

// Works once. All hooked objects are created before the first Initialize, so each can count on the
// others being there. Bindings added after the creating loop get no hooks.
void Container::Start() {
    if (IsDestroyed() || std::exchange(_state->started, true)) return;
    ConnectHandlers();

    // By index: creating one object may add bindings.
    for (std::size_t i = 0; i < _state->bindings.size(); ++i) {
        Binding& binding = _state->bindings[i];
        const bool hooked = binding.hooks && binding.info->hasHooks;
        if (!hooked && !binding.eager) continue;
        Instance instance = ProvideAndKeep(binding);
        // Two Single bindings of one class give the same object, which would otherwise be ticked
        // twice a frame.
        if (hooked && std::ranges::count(_state->hooked, instance.object, &Instance::object) == 0) {
            _state->hooked.push_back(std::move(instance));
        }
    }

    if (std::ranges::any_of(_state->hooked, [](const Instance& instance) { return instance.facets.tickable; })) {
        _loop.On(Phase::Tick).Add(this, &Container::Tick);
    }
    for (const Instance& instance : _state->hooked) {
        // Tested for each object in turn, because an earlier Initialize may destroy a later object
        // or the container itself.
        if (instance.facets.initializable && instance.life.IsAlive() && !IsDestroyed()) {
            _loop.Guard([&] { instance.facets.initializable->Initialize(); });
        }
    }
}

void Container::Tick() {
    for (const Instance& instance : _state->hooked) {
        if (instance.facets.tickable && instance.life.IsAlive() && !IsDestroyed()) {
            _loop.Guard([&] { instance.facets.tickable->Tick(); });
        }
    }
}

void Container::Dispose() {
    if (IsDestroyed()) return;
    // Set before the children and hooks are dealt with, so that a second call returns at once and
    // hooks see the container as destroyed.
    MarkDestroyed();
    for (const auto& child : _state->children) child->Dispose();

    const Handle<Container> self(this);
    _loop.WindDown([self] { self->RunDisposeHooks(); });
    // A root is in no list of children, so only a child removes itself here.
    if (!_parent) return;
    _loop.Free([self] {
        // The parent may have gone first and taken this child along.
        if (!self.Peek()) return;
        auto& siblings = self->_parent->_state->children;
        const auto place = std::ranges::find(siblings, self.Peek(), &std::unique_ptr<Container>::get);
        // Moved out first, so that the list no longer holds the child when its destructor runs at
        // the end of this function.
        const std::unique_ptr<Container> freed = std::move(*place);
        siblings.erase(place);
    });
}

// Goes backwards through the start order, in two passes: each LateDispose comes after every
// Dispose. Objects marked destroyed but not yet freed still get their hooks, unlike in Tick.
void Container::RunDisposeHooks() {
    for (const Instance& instance : _state->hooked | std::views::reverse) {
        if (instance.facets.disposable && !instance.life.IsFreed()) {
            _loop.Guard([&] { instance.facets.disposable->Dispose(); });
        }
    }
    for (const Instance& instance : _state->hooked | std::views::reverse) {
        if (instance.facets.lateDisposable && !instance.life.IsFreed()) {
            _loop.Guard([&] { instance.facets.lateDisposable->LateDispose(); });
        }
    }
}

}  // namespace plexo::engine
