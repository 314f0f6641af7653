// Buying what the shop sells, and showing what was bought.
#include "app/popups/popup_models.h"
#include "app/system_actions.h"
#include "app/ui_blocker/ui_blocker_model.h"
#include "managers/scenes/task_manager.h"
#include "rewards/powerups/power_up_signals.h"
#include "rewards/powerups/power_ups_configuration.h"
#include "shop/domain/purchase_interactors.h"
#include "shop/presentation/megapack_delivery.h"
#include "shop/presentation/outside_purchase.h"
#include "shop/presentation/shop_bindings.h"
#include "shop/shop_configuration.h"

namespace plexo::shop {
namespace {

// The course shared by purchases made from a tile: block input, call the interactor, then either
// let the subclass show what was bought or handle the error. Subclasses differ in the popup, in
// how the shop is closed, and in whether the catalogue can stand in for a lost answer.
class AbstractPurchaseProductController : public Object {
public:
    void Execute(const ShopProductResponseVo& product) {
        _disableUi->Fire(true);
        _purchase->Call(
            this, product,
            [this, product](const InAppConsumePurchaseResponseVo& result) {
                // The callbacks hold a copy of the product, since the answer may come after
                // Execute has returned and its argument is gone.
                ShowPurchaseConfirmedPopup(product, result);
            },
            [this, product](const ResponseErrorVo& error) {
                // The server validated a copy whose answer was lost, and refused the one sent again without telling
                // what it granted: what was bought is shown from the catalogue, and the balance asked for.
                if (error.ranUntold && ShowsWhatTheCatalogueSays()) {
                    // The content must hold a ToldBalance, even an empty one, because the credits
                    // controller reads it with std::get, which throws on any other kind.
                    return ShowPurchaseConfirmedPopup(
                        product, {.product = product.id, .content = ToldBalance{}, .balanceTold = false});
                }
                OnErrorHandler(error);
            },
            &AbstractPurchaseProductController::OnAborted);
    }

protected:
    /// Whether the catalogue's entry tells all that the popup shows.
    virtual bool ShowsWhatTheCatalogueSays() const { return true; }

    /// Must also give the input back.
    virtual void ShowPurchaseConfirmedPopup(const ShopProductResponseVo& product,
                                            const InAppConsumePurchaseResponseVo& result) = 0;

    Inject<EnableUiAction> _enableUi;

private:
    // A purchase is aborted only when it finds another under way, which gives the input back when it ends.
    void OnAborted() {
        if (!_purchase->IsBusy()) OnErrorHandler(AbortedError());
    }

    void OnErrorHandler(const ResponseErrorVo& error) {
        // Input comes back for each error, also when no popup opens.
        _enableUi->Fire();
        // Errors without a restart popup end here and are not reported, unlike in OutsidePurchase,
        // which reports a failure before it tries the popup.
        if (!_errorPopup.OpenFor(error)) return;
        _report->Fire({ReportErrorExceptionTypes::kPurchaseError,
                       "Server purchase validation with Error code: " + error.serverErrorCode});
    }

    Inject<PurchaseProductInteractor> _purchase;
    Inject<DisableUiAction> _disableUi;
    PurchaseErrorPopup _errorPopup;
    Inject<DoAnErrorReportSignal> _report;
};

class PurchaseCreditsProductController final : public AbstractPurchaseProductController {
    void ShowPurchaseConfirmedPopup(const ShopProductResponseVo& product,
                                    const InAppConsumePurchaseResponseVo& result) override {
        // A room stays paused until the popup, too, closes the shop.
        _popups->CloseWindow();
        // The balance and the request number belong to the same answer and travel together. The
        // flag is false because no popup of this purchase is on show yet.
        _openConfirmation->Fire({product.Pack(), std::get<ToldBalance>(result.content), false, result.answeredRequest});
        _enableUi->Fire();
    }

    Inject<IApplicationDynamicObjectsModel> _popups;
    Inject<OpenConfirmationCreditsPurchaseAction> _openConfirmation;
};

class PurchasePowerUpsProductController final : public AbstractPurchaseProductController {
    void ShowPurchaseConfirmedPopup(const ShopProductResponseVo& product,
                                    const InAppConsumePurchaseResponseVo&) override {
        // The confirmation is queued for one frame ahead, so the shop is told to close first. At
        // time 10.00 with a frame of 0.02 it is due at 10.02. The power-up is put into the signal
        // now, so nothing here needs the product later.
        _tasks->EnqueueTask(SignalContainer(_openConfirmation, product.PowerUp()),
                            _clock->Time() + _clock->DeltaTime());
        _closeShop->Fire();
        _enableUi->Fire();
    }

    Inject<ITaskManager> _tasks;
    Inject<Clock> _clock;
    Inject<OpenConfirmationPowerUpsPurchaseAction> _openConfirmation;
    Inject<CloseShopAction> _closeShop;
};

// Shows the gifts through a delivery, which calls back with a popup or with none. Since the
// catalogue cannot replace the answer, a validated copy whose answer was lost ends in the error
// path, where input is given back.
class MegaPackPurchaseController final : public AbstractPurchaseProductController {
    /// Its gifts are told by the answer alone.
    bool ShowsWhatTheCatalogueSays() const override { return false; }

    void ShowPurchaseConfirmedPopup(const ShopProductResponseVo&,
                                    const InAppConsumePurchaseResponseVo& result) override {
        // Input stays blocked until the delivery calls back, so the callback has to release it
        // with or without a popup.
        _delivery.Deliver(std::get<MegapackPurchaseContentPoco>(result.content),
                          [this](const MegapackDelivery::Popup& popup) {
                              if (popup) _insertPopup->Fire(*popup);
                              _enableUi->Fire();
                              // Without a popup the shop stays open, as there is nothing to show
                              // in its place.
                              if (popup) _closeShop->Fire();
                          });
    }

    MegapackDelivery _delivery;
    Inject<InsertPopupAction> _insertPopup;
    Inject<CloseShopAction> _closeShop;
};

// Opens the confirmation for credits and power-ups. New purchases and pending ones settled at
// startup arrive through the same two signals, so a change here affects both.
class ShowConfirmationPurchasePopupController final {
public:
    // Without its popup, what was bought is collected, or saved, at once.
    void Execute(const ShopPopupCreditsPurchasePoco& pack) {
        const auto popup = _configuration->FindPopupOrReport(ShopConfiguration::PopupNames::ShopCreditPopUp, *_report);
        // The pack is passed on unchanged, so the collect still gets the balance and the request
        // number that came with it.
        if (!popup) return _collect->Fire(pack);
        Show(*popup, DynamicObjectsConfiguration::kPurchasePackPopup, pack);
    }

    void Execute(const ShopPopupPowerUpsPurchasePoco& powerUp) {
        const auto popup = _configuration->FindPopupOrReport(ShopConfiguration::PopupNames::ShopPowerupPopup, *_report);
        // Saving takes the server's form of the power-up, so the product is converted first; the
        // popup below is given the product itself.
        if (!popup) return _save->Fire(PowerUpItemOf(powerUp, *_powerUps));
        Show(*popup, DynamicObjectsConfiguration::kConfirmationPowerupPurchasePopup, powerUp);
    }

private:
    // The priority is asked for at the moment of showing, so it reflects what is blocked then. The
    // data is taken by value and moved into the request.
    void Show(const ShopConfiguration::PopupConfiguration& popup, DynamicObjectOptions options, Poco poco) {
        _insertPopup->Fire(ShopConfiguration::Request(popup, ModuleType::Shop, _popups->PriorizedUnlessBlocked(),
                                                      options, std::move(poco)));
    }

    Inject<ShopConfiguration> _configuration;
    Inject<rewards::PowerUpsConfiguration> _powerUps;
    Inject<DoAnErrorReportSignal> _report;
    Inject<CollectShopPopUpAction> _collect;
    Inject<rewards::SavePowerUpAction> _save;
    Inject<IApplicationDynamicObjectsModel> _popups;
    Inject<InsertPopupAction> _insertPopup;
};

}  // namespace

void BindPurchases(Container& project) {
    project.Bind<InAppPurchaseService>();
    project.Bind<ValidateAndConsumePurchaseInteractor>();
    // The controllers and OutsidePurchase ask this interactor whether it is busy to learn of each
    // other's purchases, which works only while they share one instance.
    project.Bind<PurchaseProductInteractor>();
    project.BindHandler<CreditsPurchaseProductAction, PurchaseCreditsProductController>();
    project.BindHandler<PowerUpPurchaseProductAction, PurchasePowerUpsProductController>();
    project.BindHandler<MegaPackPurchaseAction, MegaPackPurchaseController>();
    // One controller handles both signals; the type each signal carries selects the Execute
    // overload.
    project.BindHandler<OpenConfirmationCreditsPurchaseAction, ShowConfirmationPurchasePopupController>();
    project.BindHandler<OpenConfirmationPowerUpsPurchaseAction, ShowConfirmationPurchasePopupController>();
}

}  // namespace plexo::shop
