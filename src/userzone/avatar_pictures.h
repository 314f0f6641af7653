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
struct PictureSet {
    std::string_view prefix;
    ModuleType module;

    /// Gives the image the item's picture. One that no package has is logged, and the image stays as it was.
    bool Show(const IAssetBundleManager& packages, const std::string& nameId, Image& image) const;
};

/// An avatar and a skin of one size share their set.
namespace AvatarPictures {
inline constexpr PictureSet kBigAvatar{"", ModuleType::UserZone};
inline constexpr PictureSet kMediumAvatar{"Medium", ModuleType::GamificationBar};
inline constexpr PictureSet kMiniAvatar{"Mini", ModuleType::GamificationBar};
inline constexpr PictureSet kBigFrame{"Big", ModuleType::UserZone};
inline constexpr PictureSet kMiniatureFrame{"Miniatures", ModuleType::GamificationBar};
inline constexpr PictureSet kLevelFrame{"LevelFrames", ModuleType::GamificationBar};
inline constexpr PictureSet kUserFrame{"UserFrames", ModuleType::GamificationBar};
}  // namespace AvatarPictures

}  // namespace plexo::userzone
