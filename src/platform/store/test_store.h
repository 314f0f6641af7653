#pragma once

#include <deque>
#include <filesystem>
#include <map>

#include "platform/store/app_store.h"

namespace plexo::platform {

/// The desktop's store. It takes no money: a purchase waits at the checkout until somebody settles it, and those that
/// are not confirmed are kept in a file from one run to the next.
class TestStore final : public IAppStore {
public:
    /// Trouble to arrange beforehand.
    struct Script {
        std::optional<InitializationFailureReason> initializationFailure;
        /// While it is set, no answer is given.
        bool isSilent = false;
        bool restoreNeverEnds = false;
    };

    explicit TestStore(std::filesystem::path file);

    void Initialize(const std::vector<std::string>& productIds) override;
    std::optional<StoreProduct> FindProduct(std::string_view id) const override;
    void InitiatePurchase(const std::string& id) override;
    void ConfirmPendingPurchase(const std::string& id) override;
    void RestoreTransactions(std::function<void(bool)> done) override;
    void Poll(IStoreListener& listener) override;

    Script& Scripted() { return _script; }
    void SetPrices(std::map<std::string, double> prices) { _prices = std::move(prices); }

    /// The product that waits to be paid for or refused.
    const std::optional<std::string>& Checkout() const { return _checkout; }
    void Pay();
    void Refuse(PurchaseFailureReason reason);

    /// A purchase made apart from the checkout, as on another device; with a receipt of its own unless one is given.
    void Deliver(const std::string& id, std::optional<std::string> receipt = std::nullopt);
    /// Receipts by product id.
    const std::map<std::string, std::string>& Unconfirmed() const { return _unconfirmed; }

private:
    using Answer = std::function<void(IStoreListener&)>;

    StoreProduct ProductOf(const std::string& id) const;
    void Announce(const std::string& id);
    void AnnounceAll();
    void Fail(const std::string& id, PurchaseFailureReason reason);
    /// False, having written nothing, for purchases that the next start would not read back or that cannot be written.
    bool Save() const;

    const std::filesystem::path _file;
    Script _script;
    std::map<std::string, double> _prices;
    std::vector<std::string> _registered;
    std::map<std::string, std::string> _unconfirmed;
    std::optional<std::string> _checkout;
    std::deque<Answer> _answers;
};

}  // namespace plexo::platform
