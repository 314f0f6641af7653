/*
 * Turns the server's JSON about promotions into the values the lobby works with. Structs with a
 * Describe method name the JSON keys, small converters map them, and the two interactors send a
 * request and pass the converted answer on. Both answers share ToButton, but they choose pictures
 * differently: the list goes through ToListed, while the single popup goes through the shop's
 * MapGraphicalAssets.
 */
#include "lobby/promotions/promotion_interactors.h"

#include "platform/text/strings.h"

namespace plexo::lobby {
namespace {

struct PromotionPopupButtonDataLayerPoco {
    std::string text;
    std::string action;

    void Describe(JsonFields& fields) {
        fields("text", text);
        fields("action", action);
    }
};

struct PromotionBannerDataLayerPoco {
    std::string header;
    std::string body;
    shop::GraphicalAssetsDto graphicalAssets;

    void Describe(JsonFields& fields) {
        fields("header", header);
        fields("body", body);
        fields("graphicalAssets", graphicalAssets);
    }
};

struct PromotionPopupDataLayerPoco : PromotionBannerDataLayerPoco {
    std::optional<PromotionPopupButtonDataLayerPoco> button;

    void Describe(JsonFields& fields) {
        // This Describe hides the base's, so without the explicit call the header, body and
        // pictures of a popup would stay unread.
        PromotionBannerDataLayerPoco::Describe(fields);
        fields("button", button);
    }
};

struct PromotionDataLayerPoco {
    PromotionBannerDataLayerPoco banner;
    PromotionPopupDataLayerPoco popUp;

    void Describe(JsonFields& fields) {
        fields("banner", banner);
        fields("popUp", popUp);
    }
};

struct PromotionsResponseDto {
    std::optional<std::vector<PromotionDataLayerPoco>> promos;

    void Describe(JsonFields& fields) { fields("promos", promos); }
};

using PromoPopupInfoResponseDto = PromotionPopupDataLayerPoco;

PromotionAction ToAction(std::string_view text) {
    using enum PromotionAction;
    constexpr std::pair<std::string_view, PromotionAction> kActions[] = {
        {"GOTO_SHOP_CREDITS", GotoShopCredits},
        {"GOTO_SHOP_MEGAPACKS", GotoShopMegapacks},
        {"GOTO_GIFTS_ZONE", GotoGiftsZone},
        {"GOTO_INVENTORY", GotoInventory},
        {"GOTO_VELMARO", GotoVelmaro},
        {"GOTO_USER_ZONE", GotoUserZone},
        {"GOTO_PINORA", GotoPinora},
        {"GOTO_FRIENDS_ZONE", GotoFriendsZone},
        {"GOTO_SUPPORT", GotoSupport},
        {"GOTO_TERMS_AND_CONDITIONS", GotoTermsAndConditions},
        {"GOTO_FACEBOOK", GotoFacebook},
    };
    // The match is exact and case-sensitive, unlike that of picture types: "GOTO_FACEBOOK" gives
    // GotoFacebook, while "goto_facebook" falls through to the friends zone.
    for (const auto& [name, action] : kActions) {
        if (name == text) return action;
    }
    // The server also names game and event destinations that no button leads to; those, and any unknown name, open the
    // friends zone, which every player has.
    Log::Error("Action {} is not implemented", text);
    return GotoFriendsZone;
}

PromotionPopupButtonPoco ToButton(const std::optional<PromotionPopupButtonDataLayerPoco>& button) {
    if (!button) return {};
    return {button->text, ToAction(button->action)};
}

/// The list's rule is laxer than the shop's: types match in any case, and the last of each holds.
PromotionBannerPoco ToListed(const PromotionBannerDataLayerPoco& dto) {
    std::optional<shop::GraphicQualityPoco> sd, hd;
    // value_or returns a list by value, which the loop keeps alive until it ends; without pictures
    // the loop runs zero times.
    for (const shop::GraphicalAssetResponsePoco& asset :
         dto.graphicalAssets.value_or(shop::GraphicalAssetsDto::value_type())) {
        // With types "SD", "hd" and "Hd" in that order, sd comes from the first asset and hd from
        // the third.
        const std::string type = ToLower(asset.type);
        if (type == "sd") sd = {asset.url, asset.hash};
        if (type == "hd") hd = {asset.url, asset.hash};
    }
    // A picture needs both qualities. With hd alone the text is kept without a picture, the
    // download skips that turn, and PromotionsModel then leaves the whole promotion out of the
    // published list.
    if (sd && hd) return {dto.header, dto.body, shop::GraphicalAssetPoco{*sd, *hd}};
    Log::Info("<color=#ffe900> Warning: There is a promotion that doesn't contain hd or sd quality");
    return {dto.header, dto.body};
}

PromotionPoco ToPromotion(const PromotionDataLayerPoco& dto) {
    // The popup is passed to ToListed as its banner base, which has no button, so the button is
    // converted separately.
    return {ToListed(dto.banner), {ToListed(dto.popUp), ToButton(dto.popUp.button)}};
}

}  // namespace

void RequestPromotionsInteractor::Interact(const RestRequestVo& request) {
    Send<PromotionsResponseDto>(request, [](const PromotionsResponseDto& dto) {
        return PromotionsResponseVo{MapEach(Required(dto.promos), ToPromotion)};
    });
}

void GetPromoPopupInfoInteractor::Interact(const RestRequestVo& request) {
    Send<PromoPopupInfoResponseDto>(request, [](const PromoPopupInfoResponseDto& dto) {
        return PromoPopupInfoResponseVo{{dto.header, dto.body, shop::MapGraphicalAssets(dto.graphicalAssets)},
                                        ToButton(dto.button)};
    });
}

}  // namespace plexo::lobby
