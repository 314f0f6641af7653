#pragma once

#include <string>

#include "foundation/module_type.h"
#include "plexo.h"

namespace plexo::engine {
class Image;
}

namespace plexo::managers {
class IAssetBundleManager;
}

namespace plexo::userzone {

/// One size of avatar, skin or frame: the sprite of an item is the prefix and its name id, in the module's packages.
/// UserZoneConfiguration and AvatarOnGamificationBarConfiguration hold them.
struct PictureSet {
    std::string prefix;
    ModuleType module = ModuleType::None;

    /// Gives the image the item's picture. One that no package has is logged, and the image stays as it was.
    bool Show(const IAssetBundleManager& packages, const std::string& nameId, Image& image) const;
};

}  // namespace plexo::userzone
