/*
 * Gives the user zone's tests their common steps: opening the window on a chosen profile, tapping,
 * and reading back requests, tiles and sprites. OpenZone comes first in most paths, and Reopen
 * serves once the window has been closed.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/graphics/image.h"
#include "managers/assetbundles/asset_bundle_manager.h"
#include "tests/journeys/journey.h"

namespace plexo::userzone {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class UserZoneJourney : public test::Journey {
protected:
    static constexpr char kWindow[] = "UserZoneWindow";
    static constexpr char kClose[] = "UserZoneWindow/Close";

    /// With those members of the server's profile state.
    void OpenZone(const std::string& profile = "{}") {
        ReachLobby();
        Control("state profile " + profile);
        // Drops what start-up sent, so that index 0 in Requests is the first request of this
        // opening. It has to stand before Reopen, which sends the window's own.
        Control("requests clear");
        Reopen();
    }

    void Reopen() {
        TapWhenReady("Profile/Photo");
        UntilReady("Edit");
    }

    void OpenEditor(const std::string& profile = "{}") {
        OpenZone(profile);
        Choose("Edit");
    }

    /// Taps, and lets what follows come to rest.
    void Choose(std::string_view target) {
        TapWhenReady(target);
        // The half second lets popups and answers arrive, so callers can check right after the
        // tap.
        Wait(0.5);
    }

    /// The parameters of each request, as they stand in its path.
    std::vector<std::string> Sent(const std::string& key) {
        std::vector<std::string> sent;
        for (const devserver::LoggedRequest& logged : Requests(key)) {
            const std::string& path = logged.request.path;
            // Skips the key and one separator: a path ending in MessageBrokerAck/user-view gives
            // user-view. The key must stand in the path with something after it.
            sent.push_back(path.substr(path.find(key) + key.size() + 1));
        }
        return sent;
    }

    /// The name ids of the tiles in sight, in order.
    std::vector<std::string> Tiles(std::string_view grid) {
        std::vector<std::string> tiles;
        for (const Handle<Image>& image : Find(grid).GetComponentsInChildren<Image>()) {
            // A tile's id is the name of the node above its Picture; other images in the grid are
            // passed over.
            if (image->GetNode().Name() == "Picture") tiles.push_back(image->GetNode().Parent()->Name());
        }
        return tiles;
    }

    bool IsGrey(const std::string& tile) { return Find(tile + "/Picture").GetComponent<Image>()->IsGrey(); }

    bool Shows(std::string_view image, const std::string& sprite, ModuleType module = ModuleType::UserZone) {
        return Find(image).GetComponent<Image>()->GetSprite() ==
               Get<IAssetBundleManager>().GetAssetFromCommonAssetBundle<Sprite>(AssetBundleTypes::WithQuallityVariant,
                                                                                module, sprite);
    }
};

}  // namespace plexo::userzone
