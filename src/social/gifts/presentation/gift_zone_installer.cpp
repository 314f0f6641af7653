/*
 * Maps the gift zone's settings to named fields and puts them, with the zone's handlers and
 * sounds, into the project's container. The installer describes a single configuration field,
 * whose own parts are described by the nested Describe methods here. InstallBindings then binds
 * that configuration as a value and calls one bind function for each area: the zone, opening,
 * sending and help. The views, the audio manager and the help model all inject this configuration.
 */
#include "engine/scene/installer.h"
#include "social/gifts/gift_zone_configuration.h"
#include "social/gifts/presentation/gift_bindings.h"
#include "social/gifts/presentation/gift_zone_audio.h"

namespace plexo::social {

void GiftZoneConfiguration::MinimumValuesForEpicOpenAnimationConfiguration::Describe(Fields& fields) {
    fields.Required("minFrameValue", minFrameValue);
    fields.Required("minPowerupRarity", minPowerupRarity);
}

// Each kind of content has its own template here; a new kind needs a member, a field in this
// method and a case in Of.
void GiftZoneConfiguration::GiftContentPrefabConfiguration::Describe(Fields& fields) {
    fields.Required("powerUpGiftcontentPrefab", powerUpGiftcontentPrefab);
    fields.Required("creditsMultiplierGiftcontentPrefab", creditsMultiplierGiftcontentPrefab);
    fields.Required("ticketsGiftcontentPrefab", ticketsGiftcontentPrefab);
    fields.Required("pinoraGiftcontentPrefab", pinoraGiftcontentPrefab);
    fields.Required("creditsGiftcontentPrefab", creditsGiftcontentPrefab);
    fields.Required("skinGiftcontentPrefab", skinGiftcontentPrefab);
    fields.Required("collectableGiftcontentPrefab", collectableGiftcontentPrefab);
    fields.Required("avatarGiftcontentPrefab", avatarGiftcontentPrefab);
    fields.Required("frameGiftcontentPrefab", frameGiftcontentPrefab);
}

// Gives a pointer into this configuration, not a copy, so it is valid only as long as the
// configuration lives. Callers must check it for null before use.
const TemplateName* GiftZoneConfiguration::GiftContentPrefabConfiguration::Of(GiftEnums::ContentType kind) const {
    using GiftEnums::ContentType;
    // There is no default case, so a compiler that checks switches over enums can warn when a new
    // kind is left out.
    switch (kind) {
        case ContentType::powerUp: return &powerUpGiftcontentPrefab;
        case ContentType::creditsMultiplier: return &creditsMultiplierGiftcontentPrefab;
        case ContentType::tickets: return &ticketsGiftcontentPrefab;
        case ContentType::pinora: return &pinoraGiftcontentPrefab;
        case ContentType::credits: return &creditsGiftcontentPrefab;
        case ContentType::skin: return &skinGiftcontentPrefab;
        case ContentType::collectable: return &collectableGiftcontentPrefab;
        case ContentType::avatar: return &avatarGiftcontentPrefab;
        case ContentType::frame: return &frameGiftcontentPrefab;
    }
    // Reached when the value matches none of the cases, for example a number cast to the enum that
    // names no kind.
    return nullptr;
}

void GiftZoneConfiguration::Describe(Fields& fields) {
    fields.Required("sortingLayer", sortingLayer);
    fields.Required("prefabUrl", prefabUrl);
    // This and the price below are only starting values: the button that opens all gifts
    // overwrites both each time the window refreshes, and the help text quotes whatever they hold
    // then.
    fields.Required("maxNumOfGifts", maxNumOfGifts);
    fields.Required("redeemAllGiftsPrice", redeemAllGiftsPrice);
    fields.Required("maxNumOfGiftsTextColor", maxNumOfGiftsTextColor);
    fields.Required("redeemAllGiftsTextColor", redeemAllGiftsTextColor);
    fields.Required("redeemAllGiftsIcon", redeemAllGiftsIcon);
    // Shown in place of the icon above when the slots are full and more than one gift waits.
    fields.Required("redeemAllGiftsIconMax", redeemAllGiftsIconMax);
    // The order matters: a page's number is its index here, and the help starts at index 0.
    fields.Required("helpPagesPrefabsIds", helpPagesPrefabsIds);
    fields.Required("chargingPopUpTime", chargingPopUpTime);
    fields.Required("openGiftContentPopUpPrefabUrl", openGiftContentPopUpPrefabUrl);
    fields.Required("minimumValuesForEpicOpenAnimationConfiguration", minimumValuesForEpicOpenAnimationConfiguration);
    fields.Required("sentGiftsNotificationAssetBundleInfo", sentGiftsNotificationAssetBundleInfo);
    fields.Required("sentGiftToUserAssetBundleInfo", sentGiftToUserAssetBundleInfo);
    fields.Required("sendGiftErrorAssetBundleInfo", sendGiftErrorAssetBundleInfo);
    fields.Required("giftAlreadySentAssetBundleInfo", giftAlreadySentAssetBundleInfo);
    fields.Required("giftContentPrefabConfiguration", giftContentPrefabConfiguration);
    fields.Required("openSimplePresentSound", openSimplePresentSound);
    fields.Required("openEpicPresentSound", openEpicPresentSound);
    fields.Required("openPlusPresentSound", openPlusPresentSound);
    fields.Required("openAllPresentSound", openAllPresentSound);
    fields.Required("nextPresentSound", nextPresentSound);
    fields.Required("openPresentResumeSound", openPresentResumeSound);
    fields.Required("firstPresentContentSound", firstPresentContentSound);
    fields.Required("secondPresentContentSound", secondPresentContentSound);
    fields.Required("thirdPresentContentSound", thirdPresentContentSound);
    fields.Required("forthPresentContentSound", forthPresentContentSound);
}

namespace {

class GiftZoneInstaller final : public Installer {
public:
    void Describe(Fields& fields) override { fields.Required("configuration", _configuration); }

    void InstallBindings(Container& project) override {
        project.BindValue(_configuration);
        BindGiftZone(project);
        BindGiftOpening(project);
        BindGiftSending(project);
        BindGiftZoneHelp(project);
        // Bound under its interface, so users inject IGiftZoneAudioManager and not the concrete
        // class.
        project.Bind<GiftZoneAudioManager, IGiftZoneAudioManager>();
    }

private:
    GiftZoneConfiguration _configuration;
};
PLEXO_COMPONENT(GiftZoneInstaller);

}  // namespace
}  // namespace plexo::social
