#pragma once

#include "app/popups/popup_signals.h"
#include "lobby/settings/settings_signals.h"
#include "rewards/daily_bonus/daily_bonus_model.h"
#include "shop/presentation/purchase_signals.h"
#include "shop/presentation/shop_model.h"
#include "shop/shop_configuration.h"
#include "userzone/looks_refresher.h"

namespace plexo::shop {

/// Hands the plays and looks of one validated megapack to their features, and prepares the popup that opens it.
class MegapackDelivery final : public Object {
public:
    /// A priorized popup; nothing when it cannot be shown, and then the new balance has been collected without it.
    using Popup = std::optional<ManagedDynamicObjectCreatorData>;

    void Deliver(MegapackPurchaseContentPoco content, std::function<void(Popup)> done);

private:
    void PreparePopup();
    void CollectWithoutPopup();

    userzone::LooksRefresher _looks;
    Inject<IShopModel> _shop;
    Inject<ShopConfiguration> _configuration;
    Inject<DoAnErrorReportSignal> _report;
    Inject<rewards::IDailyBonusModel> _dailyBonus;
    Inject<lobby::SetPinoraNotificationSeenAction> _setPinoraSeen;
    Inject<CollectShopPopUpAction> _collect;

    MegapackPurchaseContentPoco _content;
    std::function<void(Popup)> _done;
};

}  // namespace plexo::shop
