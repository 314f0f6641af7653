#pragma once

#include "engine/scene/template.h"
#include "foundation/asset_bundle_scene_info.h"

namespace plexo::foundation {

/// The compiled half of the factories below.
class ViewFactoryBase {
protected:
    /// Looks in a module's packages or, given none, in the current scene's.
    Asset<Template> FindTemplate(const AssetBundleSceneInfo& info, std::optional<ModuleType> module,
                                 const TypeInfo& view) const;
    [[noreturn]] static void ThrowMissingComponent(const TypeInfo& view);

    Inject<Container> _container;
};

/// Makes views from templates in packages. It is a plain member of whoever needs it, and keeps no list of what it made:
///
///     FromSceneAssetBundles<SymbolView> _symbols;
///     Handle<SymbolView> symbol = _symbols.Create(SymbolParameters{id}, _configuration->symbol, reel);
///
/// The view is injected from its maker's container and gets `Construct([parameters,] shared_ptr<const Config>)`, which
/// DynamicMono provides. With no parent it goes under that container's root. Failures are PresentationLayerExceptions.
template <class View, bool kFromModule>
class ViewFactory : ViewFactoryBase {
public:
    template <std::derived_from<AssetBundleSceneInfo> Config>
    Handle<View> Create(const Config& configuration, const Handle<Node>& parent = {}) const {
        return Make(std::make_shared<const Config>(configuration), parent);
    }

    template <class Parameters, std::derived_from<AssetBundleSceneInfo> Config>
    Handle<View> Create(Parameters parameters, const Config& configuration, const Handle<Node>& parent = {}) const {
        return Make(std::make_shared<const Config>(configuration), parent, std::move(parameters));
    }

    /// Shares the configuration instead of copying it, so one held by its base keeps all that it is.
    template <class Config, class... Parameters>
    Handle<View> Make(std::shared_ptr<const Config> configuration, const Handle<Node>& parent,
                      Parameters... parameters) const {
        std::optional<ModuleType> module;
        if constexpr (kFromModule) module = configuration->moduleType;

        Handle<View> view;
        Instantiate(*_container, *FindTemplate(*configuration, module, kTypeOf<View>), parent.Peek(), [&](Node& root) {
            view = root.GetComponentInChildren<View>(true);
            if (!view.Peek()) ThrowMissingComponent(kTypeOf<View>);
            view->Construct(std::move(parameters)..., configuration);
        });
        return view;
    }
};

/// From the packages of the current scene, which for a game include those of its kind.
template <class View>
using FromSceneAssetBundles = ViewFactory<View, false>;

/// From the packages of the module that an AbDynamicSceneInfo names.
template <class View>
using FromCommonAssetBundles = ViewFactory<View, true>;

}  // namespace plexo::foundation
