// The one road of every purchase: the store, then the game server, and only then the confirmation to the store.
#pragma once

#include <deque>

#include "engine/core/loop.h"
#include "marketing/marketing_signals.h"
#include "server/rest/rest_interactor.h"
#include "server/rest/rest_service_manager.h"
#include "server/session/end_points.h"
#include "server/session/user_signals.h"
#include "shop/data/in_app_purchase_service.h"
#include "shop/domain/products.h"

namespace plexo::shop {

struct InAppValidatePurchaseRequestVo {
    InAppPurchaseResponseDto purchase;
    ProductType productType = ProductType::Pack;
    std::string qualifier;
};

/// Has the server validate a purchase, and confirms it to the store. A live purchase and the pending ones share it,
/// so validations wait their turn.
class ValidateAndConsumePurchaseInteractor final : public Object {
public:
    using Ended = std::function<void(const InAppConsumePurchaseResponseVo&)>;
    using Failed = std::function<void(const ResponseErrorVo&)>;
    using Left = std::function<void()>;

    /// Calls exactly one of the three, unless `owner` has been freed by then. `onLeft` hears of a validation that the
    /// screen or the account left before it was answered: the store keeps the purchase, which the next start
    /// validates, so nothing has failed.
    void Validate(const Object* owner, InAppValidatePurchaseRequestVo request, Ended onEnded, Failed onError,
                  Left onLeft);

private:
    struct Turn {
        InAppValidatePurchaseRequestVo request;
        Life owner;
        Ended onEnded;
        Failed onError;
        Left onLeft;
    };

    class Request final : public RestInteractor<InAppValidatePurchaseRequestVo, InAppConsumePurchaseResponseVo> {
    public:
        void Interact(const InAppValidatePurchaseRequestVo& request) override;

    private:
        ResponseErrorVo ParseResponseError(const ResponseErrorDto& error) override;

        Inject<IEndPointsModel> _endPoints;
        Inject<IRestServiceManager> _requests;
    };

    void SendNext();
    void OnValidated(const InAppConsumePurchaseResponseVo& response);
    void OnFailed(const ResponseErrorVo& error);
    void OnLeft(AbortReason reason);

    Request _request;
    Inject<InAppPurchaseService> _service;
    Inject<Loop> _loop;
    Inject<marketing::SendSuccessfulPurchaseEventAction> _sendSuccessful;
    Inject<marketing::SendFailedPurchaseEventAction> _sendFailed;
    Inject<AskUserBalanceAction> _askBalance;
    /// The first is under way.
    std::deque<Turn> _turns;
};

/// Tells marketing which product the purchase events that follow are about, at the store's price.
class PurchaseStartReporter final {
public:
    void Report(const ShopProductResponseVo& product) const;

private:
    Inject<InAppPurchaseService> _service;
    Inject<marketing::SetInitPurchaseEventAction> _setInitPurchase;
};

/// Buys one product, of which only the id, the type and a megapack's qualifier count. Inject it, and block input
/// while it works. It ends once the store has its confirmation; an error's code is the server's, or one from
/// "CLI_SHP_0001" to "CLI_SHP_0009".
class PurchaseProductInteractor final : public Interactor<ShopProductResponseVo, InAppConsumePurchaseResponseVo> {
public:
    void Interact(const ShopProductResponseVo& product) override;
    bool IsBusy() const override { return _product.has_value(); }

private:
    void OnInjected() override;
    void OnPaid(const InAppPurchaseResponseDto& purchase);
    void OnStoreError(const PurchaseProcessResponseErrorDto& error);

    PurchaseStartReporter _start;
    Inject<InAppPurchaseService> _service;
    Inject<ValidateAndConsumePurchaseInteractor> _validation;
    Inject<marketing::SendCancelPurchaseEventAction> _sendCancel;
    std::optional<ShopProductResponseVo> _product;
};

/// Validates, one by one, the purchases that the store has delivered unasked, given all that is for sale. It ends with
/// those that passed, and fails only when the store is not ready.
class ConsumePendingPurchasesInteractor final
    : public Interactor<std::vector<ShopProductResponseVo>, std::vector<ConsumePendingPurchaseResponseVo>> {
public:
    void Interact(const std::vector<ShopProductResponseVo>& products) override;

private:
    void ValidateNext();
    void Report(std::string message) const;

    PurchaseStartReporter _start;
    Inject<InAppPurchaseService> _service;
    Inject<ValidateAndConsumePurchaseInteractor> _validation;
    Inject<DoAnErrorReportSignal> _report;
    std::deque<std::pair<InAppPurchaseResponseDto, ShopProductResponseVo>> _waiting;
    std::vector<ConsumePendingPurchaseResponseVo> _settled;
};

}  // namespace plexo::shop
