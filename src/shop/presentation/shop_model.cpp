/*
 * Keeps the latest catalogue and offer of free tickets, and turns changes into notifications that
 * the window's views listen to. A loaded catalogue comes through SetAvailableProducts, a later
 * refresh of the offers through UpdateMegaPacks, and both replace the whole stored catalogue
 * before anything is fired. The private Draw methods read the catalogue without testing it, so
 * they may be called only after one is stored.
 */
#include "shop/presentation/shop_model.h"

#include "foundation/error_report.h"
#include "server/session/user_signals.h"
#include "shop/presentation/shop_bindings.h"
#include "shop/presentation/window_signals.h"

namespace plexo::shop {
namespace {

class ShopModel final : public Object, public IShopModel {
public:
    bool Initializing() const override { return _initializing; }
    void SetInitializing(bool initializing) override { _initializing = initializing; }

    const std::optional<AvailableProductsResponseVo>& AvailableProducts() const override { return _products; }

    // With drawProducts false the catalogue is only stored, and no listener hears of it.
    void SetAvailableProducts(AvailableProductsResponseVo products, bool drawProducts) override {
        _products = std::move(products);
        if (!drawProducts) return;
        // The bar goes first because a navigation bar ignores a position while its node is off;
        // the other way round, this notification would miss the bar that is about to be shown.
        DrawNavigationBar();
        _changePosition->Fire(_initialShopPosition);
        _productsReady->Fire(*_products);
        DrawMegaPacks();
    }

    void UpdateMegaPacks(AvailableProductsResponseVo products) override {
        _products = std::move(products);
        GetMegapackIsAvailable();
        DrawNavigationBar();
        DrawMegaPacks();
    }

    // Returns nothing in spite of its name: the answer is one of two notifications. Without a
    // catalogue it reports an error and fires neither.
    void GetMegapackIsAvailable() override {
        if (!_products) return Report("ShopModel not initialized, availableProductsResponseVo null");
        _products->IsMegaPackAvailable() ? _megapackAvailable->Fire() : _megapackUnavailable->Fire();
    }

    // Walks the offers in order and returns the first whose qualifier matches. A missing catalogue
    // and an unknown qualifier end alike, with a report and an empty result.
    std::optional<MegaPackProductContentPoco> GetPurchasedMegapack(const std::string& qualifier) override {
        if (_products) {
            for (const ShopProductResponseVo& product : _products->megaPacks) {
                if (GetProductTypeQualifierParameter(product) == qualifier) return product.MegaPack();
            }
        }
        Report("Can't find this product content: " + qualifier);
        return std::nullopt;
    }

    void SetInitialShopPosition(ShopPositionPreset position) override { _initialShopPosition = position; }
    void SetLoadingVisible(bool visible) override { _loadingVisible->Fire(visible); }
    void SetBackgroundImage(Asset<Sprite> picture, Int id) override { _background->Fire(std::move(picture), id); }
    void SetDefaultBackgroundImage(Int id) override { _defaultBackground->Fire(id); }
    void UpdateShopBonus(const ShopBonusAvailabilityResponseVo& bonus) override {
        // Stored before it is fired, so a listener that asks ShopBonus() gets the new offer.
        _bonus = bonus;
        _bonusAvailability->Fire(bonus);
    }

    const std::optional<ShopBonusAvailabilityResponseVo>& ShopBonus() const override { return _bonus; }

    // ShopView answers ShopBonusRedeemNotification by switching its animation on, ShopScrollView
    // by fitting the list again.
    void ShowTicketsCollectAnimation() override {
        _playCollectSound->Fire();
        _bonusRedeemed->Fire();
    }

    void ShowCreditsCollectAnimation() override {
        _playCollectSound->Fire();
        _creditsCollected->Fire();
    }

private:
    void DrawNavigationBar() { _products->IsMegaPackAvailable() ? _megapackBar->Fire() : _standardBar->Fire(); }

    // Silent without offers; the standard bar's notification is what makes the content hide them.
    void DrawMegaPacks() {
        if (_products->IsMegaPackAvailable()) _megaPacks->Fire(_products->megaPacks);
    }

    void Report(std::string message) { _report->Fire({ReportErrorExceptionTypes::kOpenShopError, std::move(message)}); }

    Inject<ShopLoadingVisibleNotification> _loadingVisible;
    Inject<SetStandardNavigationBarNotification> _standardBar;
    Inject<SetMegaPackNavigationarNotification> _megapackBar;
    Inject<ChangeShopPositionNotification> _changePosition;
    Inject<ShopAvailableProductsReadyNotification> _productsReady;
    Inject<SetMegaPackProductsNotification> _megaPacks;
    Inject<MegapackAvailableNotification> _megapackAvailable;
    Inject<MegapackUnavailableNotification> _megapackUnavailable;
    Inject<SetMegapackBackgrounImageNotification> _background;
    Inject<SetMegapackDefaultBackgrounImageNotification> _defaultBackground;
    Inject<ShopBonusAvailabilityNotification> _bonusAvailability;
    Inject<ShopBonusRedeemNotification> _bonusRedeemed;
    Inject<ShowCollectCreditsShopAnimationNotification> _creditsCollected;
    Inject<PlayCollectSoundNotification> _playCollectSound;
    Inject<DoAnErrorReportSignal> _report;

    std::optional<AvailableProductsResponseVo> _products;
    std::optional<ShopBonusAvailabilityResponseVo> _bonus;
    // Kept from one opening to the next; OpenShopController sets it before it asks for the window.
    ShopPositionPreset _initialShopPosition = ShopPositionPreset::Credits;
    bool _initializing = false;
};

}  // namespace

void BindShopModel(Container& project) {
    project.Bind<ShopModel, IShopModel>();
}

}  // namespace plexo::shop
