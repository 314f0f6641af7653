/*
 * Takes purchases from the store to the game server and back. A live purchase and the pending ones
 * come from two interactors, which first report the start to marketing and then use one shared
 * validator. That validator keeps a queue with a single request under way, and its front turn
 * stays in place until its outcome has been handled. Depending on the outcome it confirms the
 * purchase to the store, tells marketing and calls the listener, then begins the next turn.
 */
#include "shop/domain/purchase_interactors.h"

#include <algorithm>

#include "shop/data/shop_answers.h"

namespace plexo::shop {
namespace {

/// Sent with its blank, it confirms the purchase without a word to the player.
constexpr char kConfirmedQuietly[] = "SHP-0007 ";
/// Refusals after which the server never wants to see the purchase again.
constexpr std::string_view kConfirmingErrorCodes[] = {"SHP-0002", "SHP-0007", kConfirmedQuietly};
/// The server has validated the receipt already, maybe on an earlier copy of the same request.
constexpr std::string_view kAlreadyValidated[] = {kConfirmingErrorCodes[0]};

struct AndroidInAppValidatePurchaseRestRequestDto : RestRequestDto {
    InAppPurchaseResponseDto purchase;
    std::string qualifier;

    void Describe(JsonFields& fields) {
        fields("orderId", purchase.orderId);
        fields("packageName", purchase.packageName);
        fields("productId", purchase.productId);
        fields("token", purchase.token);
        fields("purchaseTime", purchase.purchaseTime);
        fields("qualifier", qualifier);
    }
};

}  // namespace

void ValidateAndConsumePurchaseInteractor::Request::Interact(const InAppValidatePurchaseRequestVo& request) {
    const AndroidInAppValidatePurchaseRestRequestDto body{.purchase = request.purchase, .qualifier = request.qualifier};
    const ProductType type = request.productType;
    SendWithBody<Json>(
        RestRequestVo(HttpRequestMethod::Post, _endPoints->Common().androidPurchase,
                      {GetProductTypeUrlParameter(type)}),
        [&](const RestRequestVo&) { return body; },
        [this, type](const Json& answer) {
            // The type is captured by value, since the answer may arrive after Interact has
            // returned and its request is gone.
            InAppConsumePurchaseResponseVo purchase = MapValidatedPurchase(answer, type);
            // Asked for while the answer is being read, which is when the number is known; 0
            // stands for none. A megapack's content gets its own copy.
            purchase.answeredRequest = _requests->AnswerBeingRead().value_or(0);
            if (auto* megapack = std::get_if<MegapackPurchaseContentPoco>(&purchase.content))
                megapack->answeredRequest = purchase.answeredRequest;
            return purchase;
        },
        {.alreadyDone = kAlreadyValidated, .namesItsRun = true});
}

// The road reads every code without the white space about it; this server tells one of its codes apart by its blank.
ResponseErrorVo ValidateAndConsumePurchaseInteractor::Request::ParseResponseError(const ResponseErrorDto& error) {
    // The base class does the whole parsing, and only the code is put back afterwards. "SHP-0007"
    // with and without its blank both confirm the purchase, so the difference matters to the
    // listener alone.
    ResponseErrorVo parsed = RestInteractor::ParseResponseError(error);
    // The pointer form of any_cast gives null instead of throwing when the data is empty or of
    // another type; the parsed error then stays as it is.
    const Json* const answer = std::any_cast<Json>(&error.additionalData);
    const Json* const code = answer ? answer->Find("errorCode") : nullptr;
    if (code && code->IsString() && code->AsString() == kConfirmedQuietly) parsed.serverErrorCode = kConfirmedQuietly;
    return parsed;
}

void ValidateAndConsumePurchaseInteractor::Validate(const Object* owner, InAppValidatePurchaseRequestVo request,
                                                    Ended onEnded, Failed onError, Left onLeft) {
    _turns.push_back({std::move(request), owner->GetLife(), std::move(onEnded), std::move(onError), std::move(onLeft)});
    // The size is 1 only if the queue was empty before. A listener that calls Validate while its
    // own turn ends finds that turn still at the front, so nothing is sent here, and the wrapper
    // in SendNext starts the new turn after the pop.
    if (_turns.size() == 1) SendNext();
}

void ValidateAndConsumePurchaseInteractor::SendNext() {
    if (_turns.empty()) return;
    // A turn is given up only after its listener has run, whatever that does, and then the next begins.
    const auto thenNext = [this](auto handler) {
        return [this, handler](const auto& outcome) {
            // Guarded so that a throw cannot skip the pop below. A turn left at the front would
            // keep the size above 1 for later calls, and no request would be sent again.
            _loop->Guard([&] { (this->*handler)(outcome); });
            _turns.pop_front();
            SendNext();
        };
    };
    const auto onFailed = thenNext(&ValidateAndConsumePurchaseInteractor::OnFailed);
    const auto onLeft = thenNext(&ValidateAndConsumePurchaseInteractor::OnLeft);
    // The request is handed over as a copy because the turn must keep its own: OnFailed and OnLeft
    // still read the product id from it.
    _request.Call(
        this, InAppValidatePurchaseRequestVo(_turns.front().request),
        thenNext(&ValidateAndConsumePurchaseInteractor::OnValidated),
        [onFailed](const ResponseErrorVo& error) { onFailed(error); },
        [onFailed, onLeft](AbortReason reason) {
            // Only Leaving counts as left. Any other abort becomes a failure without a server
            // code, which matches no confirming code, so the store is not told to consume the
            // purchase.
            if (reason == AbortReason::Leaving) return onLeft(reason);
            onFailed(ResponseErrorVo{.message = "The validation was aborted"});
        });
}

void ValidateAndConsumePurchaseInteractor::OnValidated(const InAppConsumePurchaseResponseVo& response) {
    // The reference stays good even if the listener queues another turn, as push_back on a deque
    // does not move its elements. The pop comes only after this method.
    const Turn& turn = _turns.front();
    Log::Info("Validated the product {}, payment {}", response.product, response.paymentId);
    // The server has granted it, so it is shown even if the store cannot be told.
    _loop->Guard([&] { _service->ConsumePurchase(response.product); });
    // Before the listener, which may start on another product.
    _sendSuccessful->Fire();
    // A freed owner only misses the call: the store and marketing have been told by now.
    if (!turn.owner.IsFreed()) turn.onEnded(response);
}

void ValidateAndConsumePurchaseInteractor::OnFailed(const ResponseErrorVo& error) {
    const Turn& turn = _turns.front();
    // With any other code the purchase stays unconfirmed, and so remains with the store.
    if (std::ranges::count(kConfirmingErrorCodes, error.serverErrorCode) != 0) {
        // The id comes from the request, as an error names no product.
        _loop->Guard([&] { _service->ConsumePurchase(turn.request.purchase.productId); });
    }
    // A copy whose answer was lost has been validated.
    error.ranUntold ? _sendSuccessful->Fire() : _sendFailed->Fire({error.serverErrorCode, error.message});
    // The server may have credited a copy whose answer is lost, or one that came without the balance.
    _askBalance->Fire();
    if (!turn.owner.IsFreed()) turn.onError(error);
}

// Neither reported nor counted as a failed purchase.
void ValidateAndConsumePurchaseInteractor::OnLeft(AbortReason) {
    const Turn& turn = _turns.front();
    Log::Info("The validation of {} is left to the next start", turn.request.purchase.productId);
    if (!turn.owner.IsFreed()) turn.onLeft();
}

void PurchaseStartReporter::Report(const ShopProductResponseVo& product) const {
    // When the store has no metadata for the id, a default one stands in, so the event is sent all
    // the same.
    const ProductMetadata listed = _service->GetProductMetadata(product.id).value_or(ProductMetadata());
    _setInitPurchase->Fire(
        {EnumName(product.productType), product.id, static_cast<Float>(listed.price), listed.currency});
}

void PurchaseProductInteractor::OnInjected() {
    _service->OnPurchaseEnded.Add(this, &PurchaseProductInteractor::OnPaid);
    _service->OnPurchaseError.Add(this, &PurchaseProductInteractor::OnStoreError);
}

void PurchaseProductInteractor::Interact(const ShopProductResponseVo& product) {
    // A call during a purchase is dropped without any callback to the caller.
    if (IsBusy()) return;
    Log::Info("Purchasing product: {}", product.id);
    _start.Report(product);
    // Set before the store is called: OnPaid needs the kind and the qualifier, and IsBusy rests on
    // this member.
    _product = product;
    _service->Purchase(product.id);
}

void PurchaseProductInteractor::OnPaid(const InAppPurchaseResponseDto& purchase) {
    // A braced list is evaluated from left to right, so value() checks that there is a product
    // before the plain dereference after it.
    _validation->Validate(
        this, {purchase, _product.value().productType, GetProductTypeQualifierParameter(*_product)},
        [this](const InAppConsumePurchaseResponseVo& response) {
            // Cleared before the handler, so that IsBusy is already false and the listener may
            // start another purchase. The other outcomes keep the same order.
            _product.reset();
            EndedHandler(response);
        },
        [this](const ResponseErrorVo& error) {
            _product.reset();
            RaiseError(error);
        },
        [this] {
            _product.reset();
            AbortedHandler(AbortReason::Leaving);
        });
}

void PurchaseProductInteractor::OnStoreError(const PurchaseProcessResponseErrorDto& error) {
    Log::Warning("{}", error.message);
    _product.reset();
    _sendCancel->Fire({EnumName(error.purchaseFailureReason), error.message});
    ErrorHandler(error);
}

void ConsumePendingPurchasesInteractor::Interact(const std::vector<ShopProductResponseVo>& products) {
    const auto purchases = _service->GetPendingPurchases();
    // No list at all is the one failure of this interactor. An empty list goes on and ends with an
    // empty result.
    if (!purchases) return RaiseError({.message = "Null response ConfirmPendingPurchasesResponseVo"});
    for (const InAppPurchaseResponseDto& purchase : *purchases) {
        const auto product = std::ranges::find(products, purchase.productId, &ShopProductResponseVo::id);
        if (product == products.end()) {
            // A purchase that is not among the given products is reported and skipped, for its
            // kind is unknown; the others still go on.
            Report(fmt::format("Product with ID{} not found", purchase.productId));
        } else {
            _waiting.emplace_back(purchase, *product);
        }
    }
    ValidateNext();
}

void ConsumePendingPurchasesInteractor::ValidateNext() {
    // The results are taken out before the handler runs, so the next run starts from an empty
    // list. Of three purchases where the second is refused, the handler gets two.
    if (_waiting.empty()) return EndedHandler(std::exchange(_settled, {}));
    // Moved into locals first, because pop_front destroys the element and the callbacks below need
    // the product.
    const auto [purchase, product] = std::move(_waiting.front());
    _waiting.pop_front();
    _start.Report(product);
    _validation->Validate(
        this, {purchase, product.productType, GetProductTypeQualifierParameter(product)},
        [this, product](const InAppConsumePurchaseResponseVo& response) {
            _settled.push_back({response, product});
            ValidateNext();
        },
        [this](const ResponseErrorVo& error) {
            // A refusal is reported instead of raised, so one bad purchase does not stop those
            // behind it.
            Report("OnValidateProductError error: " + error.ToString());
            ValidateNext();
        },
        [this] { ValidateNext(); });
}

void ConsumePendingPurchasesInteractor::Report(std::string message) const {
    _report->Fire({ReportErrorExceptionTypes::kConsumePendingPurchaseShopError, std::move(message)});
}

}  // namespace plexo::shop
