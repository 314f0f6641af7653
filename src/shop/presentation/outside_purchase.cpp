/*
 * Sells one product outside the shop window. Buy blocks input and calls the purchase, or first
 * waits in a coroutine while the store initializes and then runs again. The outcome leaves through
 * OnBought or OnFailed, and input is given back here unless another purchase is still under way.
 * PurchaseErrorPopup decides by error code whether a failure also opens the restart popup.
 */
#include "shop/presentation/outside_purchase.h"

#include "app/popups/generic_popups.h"

namespace plexo::shop {

bool PurchaseErrorPopup::OpenFor(const ResponseErrorVo& error) {
    constexpr std::string_view kCodes[] = {"SHP-0001",     "SHP-0004",     "SHP-0005",    "SHP-0006", "SHP-0007",
                                           "GAM-0001",     "GAM-0024",     "GAM-0030",    "SOC-0005", "MGS-0005",
                                           "CLI_SHP_0002", "CLI_SHP_0007", "CLI_SHP_0008"};
    // The whole code must match: "SHP-0001" opens the popup, while "SHP-0002" is not listed and
    // returns false with nothing shown.
    if (std::ranges::count(kCodes, error.serverErrorCode) == 0) return false;
    _openSystemPopup->Fire(
        ErrorSlotPopup(*_popUps, _popUps->popUpGeneralOneButton,
                       GeneralOneButtonPoco{_popUps->popUpPurchaseErrorTitle, _popUps->popUpPurchaseErrorText,
                                            _popUps->popUpPurchaseErrorButton, SignalContainer(_restart)}));
    return true;
}

void OutsidePurchase::Buy(const ShopProductResponseVo& product) {
    _disableUi->Fire(true);
    if (_shop->Initializing()) {
        _waiting = _routines->StartCoroutine(this, BuyOnceTheStoreIsReady(product));
        return;
    }
    // The id is copied because the answer may come after the caller's product is gone.
    const auto failed = [this, id = product.id](const ResponseErrorVo& error) {
        if (error.ranUntold) {
            // Validated for a copy whose answer was lost: bought, though the server did not tell what it granted.
            _enableUi->Fire();
            return OnBought.Fire({.product = id, .balanceTold = false});
        }
        _report->Fire({ReportErrorExceptionTypes::kPurchaseError, _failureReport + error.ToString()});
        OnFailed.Fire();
        _enableUi->Fire();
        _errorPopup.OpenFor(error);
    };
    _purchase->Call(
        this, product,
        [this](const InAppConsumePurchaseResponseVo& result) {
            _enableUi->Fire();
            OnBought.Fire(result);
        },
        failed,
        [this, failed](AbortReason reason) {
            // Another purchase under way gives the input back when it ends; this one has failed.
            if (_purchase->IsBusy()) return OnFailed.Fire();
            // A stopped purchase takes the full failure path, with report and popup check.
            if (reason == AbortReason::Stopped) return failed(AbortedError());
            // Left unanswered, the purchase is the next start's to validate: nothing is reported or shown.
            OnFailed.Fire();
            _enableUi->Fire();
        });
}

// The product is taken by value: a reference could dangle once the coroutine has suspended.
Routine OutsidePurchase::BuyOnceTheStoreIsReady(ShopProductResponseVo product) {
    _notice =
        _creator->Create(ErrorSlotPopup(*_popUps, _popUps->shopInitializingPopup, _configuration->storeInitializing));
    _noticeAccepted->Add(this, [this, product] { GiveUp(product); });
    while (_shop->Initializing()) co_await Wait::NextFrame();
    CloseNotice();
    co_await Wait::NextFrame();
    Buy(product);
}

void OutsidePurchase::GiveUp(const ShopProductResponseVo& product) {
    _reportStart->Fire({EnumName(product.productType), product.id});
    _reportCancel->Fire({"UserCancelled", "User cancelled during store initialization"});
    // Left running, the coroutine would go on to Buy as soon as the store is ready.
    _waiting.Stop();
    // Here product refers to the copy held by the notice's listener, which CloseNotice removes, so
    // it must be read before this call.
    CloseNotice();
    _enableUi->Fire();
    OnFailed.Fire();
}

void OutsidePurchase::CloseNotice() {
    _noticeAccepted->RemoveAll(this);
    if (_notice) _notice->Close();
}

}  // namespace plexo::shop
