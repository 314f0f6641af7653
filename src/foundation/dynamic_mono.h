#pragma once

#include "foundation/asset_bundle_scene_info.h"

namespace plexo::foundation {

/// What the two forms of DynamicMono share.
class DynamicMonoBase : public Component {
protected:
    /// Once, when the view starts.
    virtual void OnInitialize() {}
    /// Once, when it is destroyed, even if that was before it could start.
    virtual void OnDispose() {}

    /// A container of the view's own, made when first asked for and disposed with the view.
    Container& SubContainer();

    /// Throws when the view was not made by a factory.
    const AssetBundleSceneInfo& Info() const;
    void SetInfo(std::shared_ptr<const AssetBundleSceneInfo> info) { _info = std::move(info); }

private:
    void Start() final { OnInitialize(); }
    void OnDestroy() final;

    std::shared_ptr<const AssetBundleSceneInfo> _info;
    Handle<Container> _subContainer;
};

/// The base of a view that a factory makes from a template: DynamicMono<Config> or DynamicMono<Params, Config>.
template <class First, class Second = void>
class DynamicMono;

template <class Config>
class DynamicMono<Config> : public DynamicMonoBase {
public:
    void Construct(std::shared_ptr<const Config> configuration) { SetInfo(std::move(configuration)); }
    const Config& Configuration() const { return static_cast<const Config&>(Info()); }
};

template <class Parameters, class Config>
class DynamicMono : public DynamicMono<Config> {
public:
    void Construct(Parameters parameters, std::shared_ptr<const Config> configuration) {
        _params.emplace(std::move(parameters));
        DynamicMono<Config>::Construct(std::move(configuration));
    }
    const Parameters& Params() const { return _params.value(); }

private:
    std::optional<Parameters> _params;
};

}  // namespace plexo::foundation
