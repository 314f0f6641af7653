#pragma once

#include "app/popups/generic_popups.h"
#include "foundation/error_report.h"
#include "foundation/main_thread_dispatcher.h"
#include "platform/store/app_store.h"
#include "server/rest/purchase_error.h"
#include "shop/shop_configuration.h"

namespace plexo::shop {

/// What a receipt says of a purchase; the game server needs all of it.
struct InAppPurchaseResponseDto {
    std::string orderId;
    std::string packageName;
    std::string productId;
    Long purchaseTime = 0;
    std::string token;
};

/// The only one who talks to the app store. A purchase stays pending there until ConsumePurchase, and the store
/// announces it again at every start until then: that is what makes an interrupted one recoverable.
class InAppPurchaseService final : public Object, public ITickable, private IStoreListener {
public:
    Event<> OnInitializeEnded;
    Event<ResponseErrorDto> OnInitializeError;
    /// Exactly one of these follows each Purchase, perhaps inside the call.
    Event<InAppPurchaseResponseDto> OnPurchaseEnded;
    Event<PurchaseProcessResponseErrorDto> OnPurchaseError;

    void Initialize(const std::vector<std::string>& productIds);
    void Purchase(const std::string& productId);
    void ConsumePurchase(const std::string& productId);

    // Both give nothing while the store is not ready.
    std::optional<ProductMetadata> GetProductMetadata(const std::string& productId) const;
    /// Takes the purchases that the store has delivered unasked.
    std::optional<std::vector<InAppPurchaseResponseDto>> GetPendingPurchases();

    void Tick() override { _store->Poll(*this); }

private:
    enum class State { NotInitialized, Initializing, Initialized };

    void OnInitialized() override;
    void OnInitializeFailed(InitializationFailureReason reason) override;
    void ProcessPurchase(const StoreProduct& product) override;
    void OnPurchaseFailed(const StoreProduct& product, const StoreFailure& failure) override;

    void RefuseNotReady(const char* category, const char* message, const char* textKey);
    void Restore(PurchaseFailureReason reason, const std::string& message);
    Routine TimeOutRestore(std::function<void()> finish);
    void EndPurchase();
    void Succeed(const StoreProduct& product);
    void Fail(PurchaseFailureReason reason, const std::string& message,
              IapResponseStatus status = IapResponseStatus::PurchaseFailed);
    std::optional<InAppPurchaseResponseDto> ReadReceipt(const StoreProduct& product, const char* category);
    void ForgetPending(const std::string& productId);

    Inject<IAppStore> _store;
    Inject<ShopConfiguration> _configuration;
    Inject<Routines> _routines;
    Inject<MainThreadDispatcher> _dispatcher;
    Inject<OpenOneButtonGenericPopupAction> _openPopup;
    Inject<DoAnErrorReportSignal> _report;

    State _state = State::NotInitialized;
    /// The product whose answer is awaited.
    std::optional<std::string> _purchasing;
    /// Tells the end of a restore from that of an earlier purchase's.
    int _endedPurchases = 0;
    RoutineHandle _restoreTimeout;
    std::vector<StoreProduct> _pendingProducts;
};

}  // namespace plexo::shop
