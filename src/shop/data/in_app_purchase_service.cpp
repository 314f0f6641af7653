/*
 * Drives one purchase at a time through the app store and turns its outcome into an event. Tick
 * polls the store, which answers through the listener methods; _purchasing tells an awaited answer
 * from an unasked delivery, which waits in _pendingProducts. Both endings, Succeed and Fail, pass
 * through EndPurchase before they fire. Purchases, consumption and the queries do their work only
 * once the store has answered Initialize.
 */
#include "shop/data/in_app_purchase_service.h"

#include "platform/json/json_mapping.h"

namespace plexo::shop {
namespace {

using namespace ReportErrorExceptionTypes;
using enum PurchaseFailureReason;

constexpr double kRestoreTimeout = 10;
constexpr char kBuyProductError[] = "BuyProductID FAIL. Not initialized.";

std::string NotForSale(std::string_view operation, std::string_view productId) {
    return fmt::format(
        "{}: FAIL. Not purchasing product with productId: {}. Either is not found in _controller.products or is not "
        "available for purchase",
        operation, productId);
}

/// A receipt is three levels of JSON, each a text inside the one before.
InAppPurchaseResponseDto ParseReceipt(const std::string& receipt) {
    const Json payload = Json::Parse(Json::Parse(receipt).At("Payload").AsString());
    const Json data = Json::Parse(payload.At("json").AsString());
    InAppPurchaseResponseDto purchase{.productId = data.At("productId").AsString(),
                                      .token = data.At("purchaseToken").AsString()};
    JsonFields fields = JsonFields::Reading(data);
    fields("orderId", purchase.orderId);
    fields("packageName", purchase.packageName);
    fields("purchaseTime", purchase.purchaseTime);
    return purchase;
}

}  // namespace

void InAppPurchaseService::Initialize(const std::vector<std::string>& productIds) {
    _state = State::Initializing;
    _store->Initialize(productIds);
    _pendingProducts.clear();
}

void InAppPurchaseService::OnInitialized() {
    _state = State::Initialized;
    OnInitializeEnded.Fire();
}

void InAppPurchaseService::OnInitializeFailed(InitializationFailureReason reason) {
    _report->Fire({kInitializeShopError, "InAppPurchaseService OnInitializeFailed reason: " + EnumName(reason)});
    // Set before the event, so a listener may call Initialize again from its handler and not have
    // the new state overwritten.
    _state = State::NotInitialized;
    OnInitializeError.Fire({.serverErrorCode = EnumName(reason), .message = kBuyProductError});
}

void InAppPurchaseService::Purchase(const std::string& productId) {
    if (!_configuration->purchasesEnabled)
        return RefuseNotReady(kPurchaseError, "Purchases are disabled", "BUY_PRODUCT_ERROR");
    if (_state == State::Initializing) {
        return RefuseNotReady(kInitializeShopError, "Store is initializing", "STORE_INITIALIZING_ERROR_POPUP");
    }
    if (_state == State::NotInitialized) return RefuseNotReady(kPurchaseError, kBuyProductError, "BUY_PRODUCT_ERROR");

    const std::optional<StoreProduct> product = _store->FindProduct(productId);
    if (product && product->availableToPurchase) {
        // Set before the store is asked, because ProcessPurchase and OnPurchaseFailed compare
        // against it. A delivery that found it empty would be filed as pending, and the buyer left
        // without an answer.
        _purchasing = productId;
        return _store->InitiatePurchase(productId);
    }
    const std::string message = NotForSale("BuyProductID", productId);
    _report->Fire({kInitializeShopError, message});
    // A receipt on a product that cannot be bought now is taken as a purchase already made, so it
    // is delivered instead of refused.
    product && product->HasReceipt() ? Succeed(*product) : Fail(PurchasingUnavailable, message);
}

void InAppPurchaseService::RefuseNotReady(const char* category, const char* message, const char* textKey) {
    _report->Fire({category, message});
    Fail(PurchasingUnavailable, message, IapResponseStatus::NotInitialized);
    _openPopup->Fire({"GENERAL_ERROR_TITLE", textKey, "BUTTON_OK"});
}

void InAppPurchaseService::ProcessPurchase(const StoreProduct& product) {
    // An empty _purchasing equals no id, so a delivery that comes before any Purchase falls
    // through to the pending list.
    if (_purchasing == product.id) return Succeed(product);
    Log::Info("New pending product: {}", product.id);
    // A repeated delivery replaces the earlier copy, so the list holds a product id once at most.
    ForgetPending(product.id);
    _pendingProducts.push_back(product);
}

void InAppPurchaseService::OnPurchaseFailed(const StoreProduct& product, const StoreFailure& failure) {
    const std::string message = fmt::format("OnPurchaseFailed --> PurchaseFailureReason: {} StoreError-{}): '{}'",
                                            EnumName(failure.reason), failure.code, failure.message);
    _report->Fire({kPurchaseError, message});
    if (_purchasing != product.id) return;
    // With these two the player may have paid all the same.
    if (failure.reason != DuplicateTransaction && failure.reason != Unknown) return Fail(failure.reason, message);
    product.HasReceipt() ? Succeed(product) : Restore(failure.reason, message);
}

void InAppPurchaseService::Restore(PurchaseFailureReason reason, const std::string& message) {
    // May run twice, from the store's answer and from the timeout, and the copied count lets the
    // first one win. Say it is 4: the first run ends the purchase and makes it 5, so the second
    // finds 4 against 5 and returns. An unchanged count also means that _purchasing still holds
    // its id, which value() relies on.
    const auto finish = [this, reason, message, purchase = _endedPurchases] {
        if (purchase != _endedPurchases) return;
        const std::optional<StoreProduct> product = _store->FindProduct(_purchasing.value());
        product && product->HasReceipt() ? Succeed(*product) : Fail(reason, message);
    };
    // The callback does not run finish itself but queues it for the main thread. Its `restored`
    // flag is logged and decides nothing; what counts is whether the product has a receipt
    // afterwards.
    _store->RestoreTransactions([finish, mainThread = _dispatcher->Instance()](bool restored) {
        Log::Info("Transaction restored {}", restored);
        mainThread->Enqueue(finish);
    });
    _restoreTimeout = _routines->Start(this, TimeOutRestore(finish));
}

// Ends the wait when the store gives no answer within 10 seconds. The function is taken by value,
// since the routine outlives the Restore call that made it.
Routine InAppPurchaseService::TimeOutRestore(std::function<void()> finish) {
    co_await Wait::RealSeconds(kRestoreTimeout);
    finish();
}

// Comes before the result event in Succeed and Fail: a listener may start the next purchase from
// its handler, and resetting afterwards would wipe that one out.
void InAppPurchaseService::EndPurchase() {
    _purchasing.reset();
    ++_endedPurchases;
    _restoreTimeout.Stop();
}

void InAppPurchaseService::Succeed(const StoreProduct& product) {
    const std::optional<InAppPurchaseResponseDto> purchase = ReadReceipt(product, kPurchaseError);
    if (!purchase) return Fail(Unknown, "The receipt cannot be read");
    EndPurchase();
    OnPurchaseEnded.Fire(*purchase);
}

void InAppPurchaseService::Fail(PurchaseFailureReason reason, const std::string& message, IapResponseStatus status) {
    EndPurchase();
    PurchaseProcessResponseErrorDto error(status, reason, message);
    error.url = EnumName(status);
    error.exception = "Purchase Failed";
    OnPurchaseError.Fire(error);
}

std::optional<InAppPurchaseResponseDto> InAppPurchaseService::ReadReceipt(const StoreProduct& product,
                                                                          const char* category) {
    try {
        return ParseReceipt(product.receipt);
    } catch (const JsonError&) {
        // The parser's message may quote the receipt, which is as good as money.
        _report->Fire({category, fmt::format("The receipt of {} cannot be read", product.id)});
        return std::nullopt;
    }
}

void InAppPurchaseService::ConsumePurchase(const std::string& productId) {
    if (_state != State::Initialized) {
        return _report->Fire({kConsumePendingPurchaseShopError, "ConsumeProductID FAIL. Not initialized."});
    }
    const std::optional<StoreProduct> product = _store->FindProduct(productId);
    if (!product || !product->availableToPurchase) {
        return _report->Fire({kConsumePendingPurchaseShopError, NotForSale("ConsumeProductID", productId)});
    }
    // Until this call the store keeps announcing the purchase, so it belongs after the goods are
    // credited; one confirmed earlier could not be recovered after an interruption.
    _store->ConfirmPendingPurchase(productId);
    ForgetPending(productId);
}

std::optional<ProductMetadata> InAppPurchaseService::GetProductMetadata(const std::string& productId) const {
    const auto product = _state == State::Initialized ? _store->FindProduct(productId) : std::nullopt;
    return product ? std::optional(product->metadata) : std::nullopt;
}

std::optional<std::vector<InAppPurchaseResponseDto>> InAppPurchaseService::GetPendingPurchases() {
    if (_state != State::Initialized) return std::nullopt;
    std::vector<InAppPurchaseResponseDto> purchases;
    // The list is emptied as it is taken, so a second call gives an empty vector, while nullopt
    // means that the store is not ready. An unreadable receipt is reported and left out, without
    // holding back the others.
    for (const StoreProduct& product : std::exchange(_pendingProducts, {})) {
        if (auto purchase = ReadReceipt(product, kConsumePendingPurchaseShopError)) purchases.push_back(*purchase);
    }
    return purchases;
}

void InAppPurchaseService::ForgetPending(const std::string& productId) {
    std::erase_if(_pendingProducts, [&](const StoreProduct& product) { return product.id == productId; });
}

}  // namespace plexo::shop
