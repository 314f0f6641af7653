// The content of the shop's window, which comes with the shop's packages.
#include "app/popups/dynamic_game_object.h"
#include "shop/presentation/product_views.h"
#include "shop/presentation/shop_scroll_area_view.h"

namespace plexo::shop {
namespace {

/// The row of free tickets.
class ShopBonusView final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("button", _button);
        fields.Required("tickets", _tickets);
    }

    // Callers fit the list afterwards, because the row may have appeared or gone.
    void Show(const ShopBonusAvailabilityResponseVo& bonus) {
        _tickets->SetText(_texts->GetTextWithValues("BONO_SHOP_TICKETS", bonus.tickets));
        GetNode().SetActive(bonus.available);
    }

private:
    void Awake() override {
        // The row goes at once, before any answer, so a second press cannot ask again.
        _button->OnClick.Add(this, [this] {
            _redeem->Fire();
            GetNode().SetActive(false);
        });
    }

    Inject<ITextManager> _texts;
    Inject<ShopBonusRedeemAction> _redeem;
    Handle<Button> _button;
    Handle<Text> _tickets;
};
PLEXO_COMPONENT(ShopBonusView);

class ShopScrollView final : public DynamicGameObject {
public:
    void Describe(Fields& fields) override {
        fields.Required("area", _area);
        fields.Required("offersHeader", _offersHeader);
        fields.Required("offers", _offers);
        fields.Required("bonus", _bonus);
    }

private:
    void OnConstructed() override {
        // The content begins without offers and shows them only when OnMegaPacks brings some.
        ShowOffers(false);
        _offers->MegapacksBackgroundLoaded.Add(this, &ShopScrollView::OnBackgroundsLoaded);
        _megaPacks->Add(this, &ShopScrollView::OnMegaPacks);
        // It follows every catalogue without offers.
        _standardBar->Add(this, [this] {
            ShowOffers(false);
            Reveal();
        });
        _bonusAvailability->Add(this, [this](const ShopBonusAvailabilityResponseVo& bonus) {
            // The row is updated first, since InitView measures the height from what is active.
            _bonus->Show(bonus);
            _area->InitView();
        });
        _bonusRedeemed->Add(this, [this] { _area->InitView(); });
    }

    // Offers appear in two steps: the whole content is hidden here while their backgrounds load,
    // then OnBackgroundsLoaded shows it. Hiding comes before SetMegaPacks, so that a load ending
    // within that call would still leave the content visible.
    void OnMegaPacks(const std::vector<ShopProductResponseVo>& megapacks) {
        if (IsClosed()) return;
        ShowOffers(true);
        GetNode().SetActive(false);
        _offers->SetMegaPacks(megapacks);
    }

    void OnBackgroundsLoaded() {
        Reveal();
        // ShopView takes its spinner away on this signal, so it is fired once the content is
        // visible again.
        _megapacksLoaded->Fire();
    }

    // ShowOffers must have run before, as the list's height and scroll target depend on whether
    // the offers are active.
    void Reveal() {
        GetNode().SetActive(true);
        _area->InitView();
    }

    void ShowOffers(bool shown) {
        _offersHeader->SetActive(shown);
        _offers->GetNode().SetActive(shown);
    }

    Inject<SetMegaPackProductsNotification> _megaPacks;
    Inject<SetStandardNavigationBarNotification> _standardBar;
    Inject<ShopBonusAvailabilityNotification> _bonusAvailability;
    Inject<ShopBonusRedeemNotification> _bonusRedeemed;
    Inject<ShopMegapacksLoadedSignal> _megapacksLoaded;

    Handle<ShopScrollAreaView> _area;
    Handle<Node> _offersHeader;
    Handle<ShopSpecialOffersListView> _offers;
    Handle<ShopBonusView> _bonus;
};
PLEXO_COMPONENT(ShopScrollView);

}  // namespace
}  // namespace plexo::shop
