/*
 * Polls the desktop store for an open checkout, shows its product and price, and lets three
 * buttons settle it as paid, cancelled or failed. Awake decides whether the component works at
 * all; the rest relies on the store it found there.
 */
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "foundation/culture.h"
#include "platform/store/test_store.h"

namespace plexo::shop {
namespace {

/// The checkout of the desktop's store, which has no screen of its own. With any other store it never shows.
class TestStoreDialog final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("dialog", _dialog);
        fields.Required("product", _product);
        fields.Required("price", _price);
        fields.Required("pay", _pay);
        fields.Required("cancel", _cancel);
        fields.Required("fail", _fail);
        fields.Required("prices", _prices);
    }

private:
    void Awake() override {
        _store = dynamic_cast<TestStore*>(&*_appStore);
        // Update uses _store without a test, and relies on this switching the component off. The
        // buttons get no listeners either.
        if (!_store) return SetEnabled(false);
        _store->SetPrices(_prices);
        _pay->OnClick.Add(this, [this] { _store->Pay(); });
        _cancel->OnClick.Add(this, [this] { _store->Refuse(PurchaseFailureReason::UserCancelled); });
        _fail->OnClick.Add(this, [this] { _store->Refuse(PurchaseFailureReason::Unknown); });
    }

    void Update() override {
        const std::optional<std::string>& checkout = _store->Checkout();
        // The dialog follows the store's state and not the buttons, so it goes when the checkout
        // is gone, whatever ended it.
        _dialog->SetActive(checkout.has_value());
        if (!checkout) return;
        // A checkout must name a product that the store lists, as value() leaves no fallback here.
        const ProductMetadata listed = _store->FindProduct(*checkout).value().metadata;
        _product->SetPlainText(listed.title);
        _price->SetText(Format::Currency(listed.price));
    }

    Inject<IAppStore> _appStore;
    TestStore* _store = nullptr;
    Handle<Node> _dialog;
    Handle<Text> _product;
    Handle<Text> _price;
    Handle<Button> _pay;
    Handle<Button> _cancel;
    Handle<Button> _fail;
    std::map<std::string, double> _prices;
};
PLEXO_COMPONENT(TestStoreDialog);

}  // namespace
}  // namespace plexo::shop
