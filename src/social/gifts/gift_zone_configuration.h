#pragma once

#include "foundation/asset_bundle_scene_info.h"

namespace plexo::social {

struct GiftZoneConfiguration {
    /// From which values on a content is revealed the epic way.
    struct MinimumValuesForEpicOpenAnimationConfiguration {
        /// In tickets.
        Long minFrameValue = 0;
        Int minPowerupRarity = 0;

        void Describe(Fields& fields);
    };

    std::string prefabUrl;
    std::string openGiftContentPopUpPrefabUrl;
    std::vector<std::string> helpPagesPrefabsIds;
    /// The template of a content is this and the name of its ContentType.
    std::string giftContentPrefabPrefix;
    /// Seconds before a locked slot shows its countdown.
    Float chargingPopUpTime = 0;
    MinimumValuesForEpicOpenAnimationConfiguration epic;

    // The help quotes these two, which are the server's once the slots have been shown.
    Int maxNumOfGifts = 0;
    std::string redeemAllGiftsPrice;

    AbDynamicSceneInfo sentGiftsNotification;
    AbDynamicSceneInfo sentGiftToUser;
    AbDynamicSceneInfo sendGiftError;
    AbDynamicSceneInfo giftAlreadySent;

    void Describe(Fields& fields);
};

}  // namespace plexo::social
