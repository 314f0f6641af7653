#include "platform/store/test_store.h"

#include <algorithm>
#include <chrono>
#include <random>
#include <thread>

#include "platform/base/log.h"
#include "platform/files/files.h"
#include "platform/json/json_mapping.h"

namespace plexo::platform {
namespace {

// A few receipts of a few hundred bytes each, waiting to be confirmed.
constexpr std::uint64_t kMostFileBytes = 4 << 20;

/// Three levels of JSON, each a text inside the one before.
std::string NewReceipt(const std::string& productId) {
    using namespace std::chrono;
    std::random_device chance;
    const std::string token = fmt::format("{:08x}{:08x}{:08x}", chance(), chance(), chance());
    const std::string orderId = "TEST-" + token.substr(0, 8);
    const Json purchase =
        Json::Object{{"orderId", orderId},
                     {"packageName", "test.plexo"},
                     {"productId", productId},
                     {"purchaseTime", duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count()},
                     {"purchaseState", 0},
                     {"purchaseToken", token}};
    const Json payload = Json::Object{{"json", purchase.Dump()}};
    return Json(Json::Object{{"Store", "Test"}, {"TransactionID", orderId}, {"Payload", payload.Dump()}}).Dump();
}

}  // namespace

TestStore::TestStore(std::filesystem::path file) : _file(std::move(file)) {
    if (std::error_code ignored; !std::filesystem::exists(_file, ignored)) return;
    try {
        _unconfirmed = FromJsonText<std::map<std::string, std::string>>(ReadFile(_file, kMostFileBytes));
    } catch (const std::runtime_error& error) {
        // Also one that is no file or is too large to read, which would cost every start.
        Log::Error("The test store's purchases cannot be read, and are set aside: {}", error.what());
        SetAside(_file);
    }
}

void TestStore::Initialize(const std::vector<std::string>& productIds) {
    _answers.clear();
    _checkout.reset();
    _registered.clear();
    std::optional failure = _script.initializationFailure;
    if (productIds.empty()) failure = InitializationFailureReason::NoProductsAvailable;
    if (failure) return _answers.push_back([failure](IStoreListener& to) { to.OnInitializeFailed(*failure); });
    _registered = productIds;
    _answers.push_back(&IStoreListener::OnInitialized);
    AnnounceAll();
}

std::optional<StoreProduct> TestStore::FindProduct(std::string_view id) const {
    const auto found = std::ranges::find(_registered, id);
    return found == _registered.end() ? std::nullopt : std::optional(ProductOf(*found));
}

void TestStore::InitiatePurchase(const std::string& id) {
    if (!FindProduct(id)) return Fail(id, PurchaseFailureReason::ProductUnavailable);
    if (_checkout) return Fail(id, PurchaseFailureReason::ExistingPurchasePending);
    if (_unconfirmed.contains(id)) return Fail(id, PurchaseFailureReason::DuplicateTransaction);
    _checkout = id;
}

void TestStore::ConfirmPendingPurchase(const std::string& id) {
    // A confirmation that cannot be written is only announced again at the next start, as a phone's store does.
    if (_unconfirmed.erase(id) != 0) Save();
}

void TestStore::RestoreTransactions(std::function<void(bool)> done) {
    if (_script.restoreNeverEnds) return;
    AnnounceAll();
    // From another thread, as a phone's store does; joined, so that runs stay repeatable.
    _answers.push_back([done = std::move(done)](IStoreListener&) { std::thread(done, true).join(); });
}

void TestStore::Poll(IStoreListener& listener) {
    // What a listener asks for now is answered by the next call.
    for (std::size_t left = _answers.size(); left > 0 && !_answers.empty() && !_script.isSilent; --left) {
        const Answer answer = std::move(_answers.front());
        _answers.pop_front();
        answer(listener);
    }
}

void TestStore::Pay() {
    if (const auto id = std::exchange(_checkout, std::nullopt)) Deliver(*id);
}

void TestStore::Refuse(PurchaseFailureReason reason) {
    if (const auto id = std::exchange(_checkout, std::nullopt)) Fail(*id, reason);
}

void TestStore::Deliver(const std::string& id, std::optional<std::string> receipt) {
    const auto before = _unconfirmed.find(id);
    std::optional<std::string> replaced;
    if (before != _unconfirmed.end()) replaced = before->second;
    _unconfirmed[id] = receipt ? std::move(*receipt) : NewReceipt(id);
    if (!Save()) {
        if (replaced) {
            _unconfirmed[id] = std::move(*replaced);
        } else {
            _unconfirmed.erase(id);
        }
        return Fail(id, PurchaseFailureReason::Unknown);
    }
    Announce(id);
}

StoreProduct TestStore::ProductOf(const std::string& id) const {
    StoreProduct product{.id = id, .metadata = {.title = id, .description = "Test purchase"}};
    if (_prices.contains(id)) product.metadata.price = _prices.at(id);
    if (_unconfirmed.contains(id)) product.receipt = _unconfirmed.at(id);
    return product;
}

void TestStore::Announce(const std::string& id) {
    if (const std::optional<StoreProduct> product = FindProduct(id)) {
        _answers.push_back([product](IStoreListener& to) { to.ProcessPurchase(*product); });
    }
}

void TestStore::AnnounceAll() {
    for (const auto& [id, receipt] : _unconfirmed) Announce(id);
}

void TestStore::Fail(const std::string& id, PurchaseFailureReason reason) {
    _answers.push_back([product = ProductOf(id), reason](IStoreListener& to) {
        to.OnPurchaseFailed(product, {reason, EnumName(reason), "The test purchase was not made"});
    });
}

bool TestStore::Save() const {
    // What the next start would set aside unread is not written over what it reads.
    const std::string text = ToJsonText(_unconfirmed);
    if (text.size() > kMostFileBytes) {
        Log::Error("The test store's purchases would take {} bytes, more than a start reads, and are not kept",
                   text.size());
        return false;
    }
    try {
        ReplaceFile(_file, text, FileAccess::OwnerOnly);
        return true;
    } catch (const FileError& error) {
        // A store's trouble with its own disk ends the purchase as any other failure does.
        Log::Error("The test store's purchases were not kept: {}", error.what());
        return false;
    }
}

}  // namespace plexo::platform
