/*
 * Looks up an item's sprite by its prefixed name and puts it on an image; the result tells the
 * caller whether a sprite was found.
 */
#include "userzone/avatar_pictures.h"

#include "engine/graphics/image.h"
#include "managers/assetbundles/asset_bundle_manager.h"

namespace plexo::userzone {

bool PictureSet::Show(const IAssetBundleManager& packages, const std::string& nameId, Image& image) const {
    const std::string name = prefix + nameId;
    const auto sprite =
        packages.GetAssetFromCommonAssetBundle<Sprite>(AssetBundleTypes::WithQuallityVariant, module, name);
    if (!sprite) {
        Log::Error("{} No encontrado en AB", name);
        return false;
    }
    image.SetSprite(sprite);
    return true;
}

}  // namespace plexo::userzone
