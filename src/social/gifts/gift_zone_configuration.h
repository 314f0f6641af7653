#pragma once

#include "foundation/asset_bundle_scene_info.h"
#include "foundation/configuration.h"
#include "social/gifts/domain/gifts.h"

namespace plexo::social {

/// Content: "GiftZoneConfiguration", bound by the gift zone's installer.
struct GiftZoneConfiguration {
    /// From which values on a content is revealed the epic way.
    struct MinimumValuesForEpicOpenAnimationConfiguration {
        /// In tickets.
        Long minFrameValue = 0;
        Int minPowerupRarity = 0;

        void Describe(Fields& fields);
    };

    /// The template of each kind of content.
    struct GiftContentPrefabConfiguration {
        TemplateName powerUpGiftcontentPrefab;
        TemplateName creditsMultiplierGiftcontentPrefab;
        TemplateName ticketsGiftcontentPrefab;
        TemplateName pinoraGiftcontentPrefab;
        TemplateName creditsGiftcontentPrefab;
        TemplateName skinGiftcontentPrefab;
        TemplateName collectableGiftcontentPrefab;
        TemplateName avatarGiftcontentPrefab;
        TemplateName frameGiftcontentPrefab;

        void Describe(Fields& fields);
        /// Null for a kind outside the nine.
        const TemplateName* Of(GiftEnums::ContentType kind) const;
    };

    /// Of the window and of the popup in which a gift opens.
    SortingLayer sortingLayer = SortingLayer::Window;
    TemplateName prefabUrl;
    // The help quotes these two, which are the server's once the slots have been shown.
    Int maxNumOfGifts = 0;
    std::string redeemAllGiftsPrice;
    // The open-all button: its count and icon when the zone is full, and otherwise.
    Color maxNumOfGiftsTextColor;
    Color redeemAllGiftsTextColor;
    LateSprite redeemAllGiftsIcon;
    LateSprite redeemAllGiftsIconMax;
    std::vector<TemplateName> helpPagesPrefabsIds;
    /// Seconds before a locked slot shows its countdown.
    Float chargingPopUpTime = 0;
    TemplateName openGiftContentPopUpPrefabUrl;
    MinimumValuesForEpicOpenAnimationConfiguration minimumValuesForEpicOpenAnimationConfiguration;
    AbDynamicSceneInfo sentGiftsNotificationAssetBundleInfo;
    AbDynamicSceneInfo sentGiftToUserAssetBundleInfo;
    AbDynamicSceneInfo sendGiftErrorAssetBundleInfo;
    AbDynamicSceneInfo giftAlreadySentAssetBundleInfo;
    GiftContentPrefabConfiguration giftContentPrefabConfiguration;
    SoundClip openSimplePresentSound;
    SoundClip openEpicPresentSound;
    SoundClip openPlusPresentSound;
    SoundClip openAllPresentSound;
    SoundClip nextPresentSound;
    SoundClip openPresentResumeSound;
    SoundClip firstPresentContentSound;
    SoundClip secondPresentContentSound;
    SoundClip thirdPresentContentSound;
    SoundClip forthPresentContentSound;

    void Describe(Fields& fields);
};

}  // namespace plexo::social
