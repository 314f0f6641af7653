// What a feature fills in to have a popup or a window built. See docs/popups.md.
#pragma once

#include "engine/graphics/sorting.h"
#include "foundation/module_type.h"
#include "plexo.h"

namespace plexo::app {

/// How the popup manager treats a request.
enum class DynamicObjectType {
    /// Waits, by priority, until the queue is dispatched and nothing else is pending.
    Dispatchable,
    /// Shown at once, or waits by priority, or displaces a less urgent popup that is not locked.
    Priorized,
    /// Waits, in arrival order, until a window closes or the delayed popups are asked for.
    PriorizedDelayed,
    /// One at a time, in arrival order, below the popups.
    Window,
    /// Outside every queue.
    System,
};

/// An entry of DynamicObjectsConfiguration. One without values is a locked popup of the highest priority.
struct DynamicObjectOptions {
    /// From 0, the most urgent, to 3.
    int priority = 0;
    /// While it is shown nothing displaces it, and features hold their popups back.
    bool locked = true;
    /// Such a window switches off the scene's objects that it hides.
    bool fullScreen = false;
    bool unloadUnusedAssetsOnDestroy = false;
};

/// A value of any type for a view to read. Copies share it.
class Poco {
public:
    Poco() = default;
    /// Holds a std::string.
    Poco(const char* text);

    template <class T>
    Poco(T value)
        : _value(std::make_shared<const T>(std::move(value))),
          _type(&kTypeOf<T>),
          _throwAddress([](const void* stored) { throw static_cast<const T*>(stored); }) {}

    /// The name of the stored value's type; empty when there is none.
    std::string TypeName() const { return _type ? _type->Name() : std::string(); }

    /// The value as its own type or as a base of it. Throws DynamicGameObjectExeption for any other, or for none.
    template <class T>
    const T& Get() const {
        if (_type == &kTypeOf<T>) return *static_cast<const T*>(_value.get());
        // Only a catch clause can find the base of a type that is known at run time and has no virtual methods.
        try {
            if (_value) _throwAddress(_value.get());
        } catch (const T* base) {
            return *base;
        } catch (const void*) {
        }
        ThrowMismatch(kTypeOf<T>);
    }

private:
    [[noreturn]] void ThrowMismatch(const TypeInfo& wanted) const;

    std::shared_ptr<const void> _value;
    const TypeInfo* _type = nullptr;
    void (*_throwAddress)(const void*) = nullptr;
};

/// A view to build: `{"LevelUpPopup", ModuleType::LevelUp, DynamicObjectType::Dispatchable, kLevelUpPopup, prize}`.
/// It is drawn, with the touch blocker behind it, on the sorting layer that the feature's configuration gives; without
/// one, on that of its template's canvas.
struct DynamicGameObjectCreatorData {
    /// The template's name.
    std::string prefabUrl;
    /// Whose packages hold it; None for those of the current scene.
    ModuleType moduleType = ModuleType::None;
    DynamicObjectType dynamicType = DynamicObjectType::System;
    DynamicObjectOptions options;
    Poco poco;
    /// Injects the view. Without one it is the project's.
    std::optional<Handle<Container>> container;
    std::optional<SortingLayer> sortingLayer;

    /// While it is shown, nothing displaces it.
    bool IsLocked() const { return options.locked; }
    /// The smaller number is the more urgent; of two alike, neither is.
    bool HasHigherPriorityThan(const DynamicGameObjectCreatorData& other) const {
        return options.priority < other.options.priority;
    }
    /// For the logs: "PrefabUrl: LevelUpPopup, SortingLayerID: 4, DynamicAssetBundleNames: LevelUp, _windowPoco.type:
    /// LevelUpPrize". A layer that the template's canvas decides, and a missing payload, are left empty.
    std::string ToString() const;
};

/// For the queues: an application popup, a window or an event show.
using ManagedDynamicObjectCreatorData = DynamicGameObjectCreatorData;

/// For the system popup slot, and for the notices that a window builds itself: `{"Wifi"}`, `{name, payload}`.
struct SystemPopupCreatorData : DynamicGameObjectCreatorData {
    SystemPopupCreatorData(std::string name, Poco payload = {}, ModuleType module = ModuleType::SystemPopup,
                           std::optional<SortingLayer> layer = std::nullopt)
        : DynamicGameObjectCreatorData{
              .prefabUrl = std::move(name), .moduleType = module, .poco = std::move(payload), .sortingLayer = layer} {}
};

}  // namespace plexo::app
