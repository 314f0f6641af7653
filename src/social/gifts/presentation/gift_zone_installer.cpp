#include "engine/scene/installer.h"
#include "social/gifts/gift_zone_configuration.h"
#include "social/gifts/presentation/gift_bindings.h"

namespace plexo::social {

void GiftZoneConfiguration::MinimumValuesForEpicOpenAnimationConfiguration::Describe(Fields& fields) {
    fields.Required("minFrameValue", minFrameValue);
    fields.Required("minPowerupRarity", minPowerupRarity);
}

void GiftZoneConfiguration::Describe(Fields& fields) {
    fields.Required("window", prefabUrl);
    fields.Required("contentPopup", openGiftContentPopUpPrefabUrl);
    fields.Required("helpPages", helpPagesPrefabsIds);
    fields.Required("contentPrefix", giftContentPrefabPrefix);
    fields.Required("chargingPopUpTime", chargingPopUpTime);
    fields.Required("epic", epic);
    fields.Required("sentGiftsNotification", sentGiftsNotification);
    fields.Required("sentGiftToUser", sentGiftToUser);
    fields.Required("sendGiftError", sendGiftError);
    fields.Required("giftAlreadySent", giftAlreadySent);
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
    }

private:
    GiftZoneConfiguration _configuration;
};
PLEXO_COMPONENT(GiftZoneInstaller);

}  // namespace
}  // namespace plexo::social
