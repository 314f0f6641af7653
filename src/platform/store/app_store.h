#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/store/store_failures.h"

namespace plexo::platform {

/// In the player's language and currency.
struct ProductMetadata {
    double price = 0;
    std::string currency = "USD";
    std::string title;
    std::string description;
};

struct StoreProduct {
    std::string id;
    ProductMetadata metadata;
    bool availableToPurchase = true;
    /// Of the purchase that has not been confirmed yet, if there is one.
    std::string receipt;

    bool HasReceipt() const { return !receipt.empty(); }
};

/// The store's own account of a failed purchase.
struct StoreFailure {
    PurchaseFailureReason reason = PurchaseFailureReason::Unknown;
    std::string code;
    std::string message;
};

class IStoreListener {
public:
    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    /// The product has been paid for, now or earlier. The purchase stays pending until it is confirmed.
    virtual void ProcessPurchase(const StoreProduct& product) = 0;
    virtual void OnPurchaseFailed(const StoreProduct& product, const StoreFailure& failure) = 0;

protected:
    ~IStoreListener() = default;
};

/// The app store. Every product is a consumable, and no answer comes inside the call that asked for it.
class IAppStore {
public:
    virtual ~IAppStore() = default;

    /// Starts anew. Success is followed by every purchase that was never confirmed.
    virtual void Initialize(const std::vector<std::string>& productIds) = 0;
    /// Among the registered products.
    virtual std::optional<StoreProduct> FindProduct(std::string_view id) const = 0;
    virtual void InitiatePurchase(const std::string& id) = 0;
    virtual void ConfirmPendingPurchase(const std::string& id) = 0;
    /// Announces the unconfirmed purchases again. `done` may be called on any thread.
    virtual void RestoreTransactions(std::function<void(bool restored)> done) = 0;

    /// Gives the answers that have arrived since the last call.
    virtual void Poll(IStoreListener& listener) = 0;
};

}  // namespace plexo::platform
