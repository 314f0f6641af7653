#pragma once

#include "foundation/asset_bundle_scene_info.h"
#include "plexo.h"

namespace plexo::games {

/// The help window's template, which each kind of room takes from a record of its own.
struct HelpAssetBundleInfo : AssetBundleSceneInfo {};

/// The room's help window: whether it is up, and the page last asked for.
class IHelpModel {
public:
    virtual Int PageNum() const = 0;
    /// Tells the window, also when the page is unchanged.
    virtual void SetPageNum(Int page) = 0;
    /// Keeps nothing: it only tells whoever makes and destroys the window.
    virtual void IsVisible(bool visible) = 0;

protected:
    ~IHelpModel() = default;
};

}  // namespace plexo::games
