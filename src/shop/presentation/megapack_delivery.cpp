/*
 * Takes one megapack from its content to a popup request. Deliver adds the daily bonus plays,
 * refreshes the looks if the pack has any, and goes on to PreparePopup. Where no popup can be
 * made, CollectWithoutPopup has the balance collected and passes nothing to the callback. Content
 * and callback wait in fields between the steps, so one object serves one delivery at a time.
 */
#include "shop/presentation/megapack_delivery.h"

#include <algorithm>

#include "shop/shop_configuration.h"

namespace plexo::shop {
namespace {

/// A skin goes by the name of its avatar.
void NameLooks(std::vector<ItemsPoco>& items, const std::vector<userzone::AvatarPoco>& avatars) {
    for (ItemsPoco& item : items) {
        const auto wearer = std::ranges::find_if(avatars, [&](const userzone::AvatarPoco& avatar) {
            if (item.type == MegapackContentType::Avatar) return avatar.avatarId == item.value;
            return item.type == MegapackContentType::Skin &&
                   std::ranges::count(avatar.skins, item.value, &userzone::UserZoneSkinsPoco::skin) != 0;
        });
        // An item that matches no avatar, or is of another type, keeps the name it came with.
        if (wearer != avatars.end()) item.name = wearer->name;
    }
}

ShopConfiguration::PopupNames PopupFor(MegapackAnimationType animation) {
    using enum ShopConfiguration::PopupNames;
    switch (animation) {
        case MegapackAnimationType::XmasPack: return ShopMegaPackChristmas;
        case MegapackAnimationType::WelcomePack: return ShopMegaPackWelcomePopUp;
        default: return ShopMegaPackPopUp;
    }
}

}  // namespace

void MegapackDelivery::Deliver(MegapackPurchaseContentPoco content, std::function<void(Popup)> done) {
    _content = std::move(content);
    _done = std::move(done);

    if (const Int plays = _content.GetDailyBonusPlaysAmount(); plays > 0) {
        _dailyBonus->AddAccumulatedPlays(plays);
        _setPinoraSeen->Fire(false);
        _dailyBonus->NotifyPendingDailyBonus();
    }
    // The plays are added by now, so they do not depend on the looks or the popup.
    if (!_content.HasAvatarSkinsOrFrames()) return PreparePopup();

    _looks.Refresh([this](const userzone::UserZoneDataResponseVo* data) {
        if (!data) return CollectWithoutPopup();
        NameLooks(_content.items, data->catalogue.avatars);
        PreparePopup();
    });
}

void MegapackDelivery::PreparePopup() {
    // The animation and the skin come from the offer, so without it there is nothing to open the
    // content with.
    const std::optional<MegaPackProductContentPoco> offer = _shop->GetPurchasedMegapack(_content.qualifier);
    if (!offer) return CollectWithoutPopup();
    const auto popup = _configuration->FindPopupOrReport(PopupFor(offer->animation), *_report);
    if (!popup) return CollectWithoutPopup();
    _done(ShopConfiguration::Request(*popup, ModuleType::Shop, DynamicObjectType::Priorized,
                                     DynamicObjectsConfiguration::kPurchaseMegaPackPopup,
                                     MegapackViewPoco{offer->animation, offer->skin, _content}));
}

void MegapackDelivery::CollectWithoutPopup() {
    // An opened popup fires this when it goes. With no popup, it has to be fired here.
    _collect->Fire(ShopPopupCreditsPurchasePoco::Of(_content));
    _done(std::nullopt);
}

}  // namespace plexo::shop
