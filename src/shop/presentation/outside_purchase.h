#pragma once

#include "app/popups/dynamic_game_object.h"
#include "app/popups/popup_configuration.h"
#include "app/popups/popup_signals.h"
#include "app/system_actions.h"
#include "app/ui_blocker/ui_blocker_model.h"
#include "foundation/error_report.h"
#include "foundation/errors/error_signals.h"
#include "managers/routines/coroutine_manager.h"
#include "marketing/marketing_signals.h"
#include "shop/domain/purchase_interactors.h"
#include "shop/presentation/shop_model.h"
#include "shop/shop_configuration.h"

namespace plexo::shop {

/// Opens the popup that leads to a restart, for the refusals that call for one. A member of whoever sells.
class PurchaseErrorPopup final {
public:
    /// False for any other error.
    bool OpenFor(const ResponseErrorVo& error);

private:
    Inject<OpenSystemPopupAction> _openSystemPopup;
    Inject<app::PopUpConfiguration> _popUps;
    Inject<RestartAppAction> _restart;
};

/// Sells a product outside the shop's window, with input blocked meanwhile. If the store is still starting it waits
/// behind a notice, at which the player may give up. A member of whoever sells.
class OutsidePurchase final : public Object {
public:
    /// A failure is reported as `failureReport` followed by the error.
    explicit OutsidePurchase(std::string failureReport) : _failureReport(std::move(failureReport)) {}

    /// Without the balance told, and for a kind other than a pack or a megapack without its content, when the server
    /// validated a copy whose answer was lost.
    Event<InAppConsumePurchaseResponseVo> OnBought;
    Event<> OnFailed;

    void Buy(const ShopProductResponseVo& product);

private:
    Routine BuyOnceTheStoreIsReady(ShopProductResponseVo product);
    void GiveUp(const ShopProductResponseVo& product);
    void CloseNotice();

    Inject<IShopModel> _shop;
    Inject<ShopConfiguration> _configuration;
    Inject<app::PopUpConfiguration> _popUps;
    Inject<PurchaseProductInteractor> _purchase;
    Inject<ICoroutineManager> _routines;
    Inject<IDynamicGameObjectCreator> _creator;
    Inject<DisableUiAction> _disableUi;
    Inject<EnableUiAction> _enableUi;
    Inject<CloseWindowOnCustomTimeoutErrorSignal> _noticeAccepted;
    Inject<marketing::SetInitPurchaseEventAction> _reportStart;
    Inject<marketing::SendCancelPurchaseEventAction> _reportCancel;
    Inject<DoAnErrorReportSignal> _report;
    const std::string _failureReport;
    PurchaseErrorPopup _errorPopup;
    Handle<DynamicGameObject> _notice;
    RoutineHandle _waiting;
};

}  // namespace plexo::shop
