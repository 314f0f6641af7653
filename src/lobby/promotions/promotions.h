// What the server advertises: a banner in the game chooser, and the popup that it opens.
#pragma once

#include "engine/content/assets.h"
#include "foundation/asset_bundle_scene_info.h"
#include "foundation/configuration.h"
#include "foundation/scene_name.h"
#include "shop/graphical_asset.h"

namespace plexo::engine {
class Sprite;
}

namespace plexo::lobby {

enum class PromotionAction {
    GotoNewSlotGame,
    GotoNewVbGame,
    GotoPrioritySlotEvent,
    GotoPriorityVbEvent,
    GotoShopCredits,
    GotoShopMegapacks,
    GotoGiftsZone,
    GotoInventory,
    GotoVelmaro,
    GotoUserZone,
    GotoPinora,
    GotoFriendsZone,
    GotoSupport,
    GotoTermsAndConditions,
    GotoFacebook,
    None,
};

struct PromotionPopupButtonPoco {
    std::string text;
    PromotionAction buttonAction = PromotionAction::None;
    bool buttonClicked = false;
};

struct PromotionBannerPoco {
    std::string header;
    std::string body;
    /// Nothing unless the server named both qualities.
    std::optional<shop::GraphicalAssetPoco> graphicalAsset;
};

struct PromotionPopupPoco : PromotionBannerPoco {
    PromotionPopupButtonPoco button;
};

struct PromotionPoco {
    PromotionBannerPoco banner;
    PromotionPopupPoco popup;
};

struct PromotionsResponseVo {
    std::vector<PromotionPoco> promotions;
};

struct PromotionPopupViewValue {
    explicit PromotionPopupViewValue(const PromotionPopupPoco& popup, Asset<Sprite> image = {});

    std::string header;
    std::string body;
    /// Names the promotion in marketing events.
    std::string imageName;
    PromotionPopupButtonPoco button;
    Asset<Sprite> popupImage;
};

struct PromotionBannerViewValue {
    std::string header;
    std::string body;
    Asset<Sprite> bannerImage;
    PromotionPopupViewValue popupViewValue;
};

using PromotionList = std::vector<PromotionBannerViewValue>;

struct DownloadPromotionBannersAction : Signal<PromotionsResponseVo> {};
/// Answered with UpdatePromotionsNotification.
struct GetPromotionsAction : Signal<> {};
struct UpdatePromotionsNotification : Signal<PromotionList> {};
struct OpenPromotionPopupAction : Signal<PromotionPopupViewValue> {};
struct PromotionButtonClickedAction : Signal<PromotionPopupButtonPoco> {};
struct SendPromotionMarketingEventAction : Signal<PromotionPopupViewValue> {};

void BindPromotionList(Container& container);
/// Content: "ReferralUserConfiguration", bound by the promotions' installer: the popup that tells of a friend who came.
struct ReferralUserConfiguration {
    TemplateName prefabId = "ReferralUserPopup";
    SortingLayer windowSortingLayer = SortingLayer::Popup;

    void Describe(Fields& fields) {
        fields.Required("prefabId", prefabId);
        fields.Required("windowSortingLayer", windowSortingLayer);
    }
};

/// Content: "PromotionsConfiguration", bound by the promotions' installer. The banners are the promotion row's own; the
/// popup is drawn on the layer of the user zone's popup that buys an avatar.
struct PromotionsConfiguration {
    AbDynamicSceneInfo promotionPopupPrefabConfig;
    /// The carousel's banner: the first in the scene Lobby, the second in every other.
    std::vector<AbDynamicSceneInfo> promotionBannerPrefabConfig;

    void Describe(Fields& fields) {
        fields.Required("promotionPopupPrefabConfig", promotionPopupPrefabConfig);
        fields.Required("promotionBannerPrefabConfig", promotionBannerPrefabConfig);
    }
    /// Throws std::out_of_range when the list has no banner for the scene.
    const AbDynamicSceneInfo& GetBannerPrefabConfig(SceneName scene) const {
        return promotionBannerPrefabConfig.at(scene == SceneName::Lobby ? 0 : 1);
    }
};

void BindPromotionPopups(Container& container);
void BindSocialPromos(Container& container);

}  // namespace plexo::lobby
