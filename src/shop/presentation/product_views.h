// The tiles of the shop. They listen from their injection on, because they are filled while switched off.
#pragma once

#include "app/texts/text_manager.h"
#include "app/ui_blocker/ui_blocker_model.h"
#include "engine/animation/animator.h"
#include "engine/graphics/image.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "foundation/zur_parser.h"
#include "managers/sound/sound.h"
#include "push/push_signals.h"
#include "shop/presentation/purchase_signals.h"
#include "shop/presentation/window_signals.h"
#include "shop/shop_configuration.h"

namespace plexo::shop {

/// A tile with a price. Its button does nothing until it has a product.
class Shopitem : public Component {
public:
    void Describe(Fields& fields) override;
    virtual void SetValues(const ShopProductResponseVo& product);
    void Shine() const { _animator->SetTrigger(_shine->shineTrigger); }

protected:
    void Awake() override;
    virtual void PurchaseProduct(const ShopProductResponseVo& product) = 0;

    Inject<ZurParser> _zur;

private:
    Inject<ShopConfiguration> _shine;
    Handle<Button> _button;
    Handle<Animator> _animator;
    Handle<Text> _price;
    std::optional<ShopProductResponseVo> _product;
};

class ShopCreditsProductView final : public Shopitem {
public:
    void Describe(Fields& fields) override;
    void SetValues(const ShopProductResponseVo& product) override;

private:
    void PurchaseProduct(const ShopProductResponseVo& product) override { _purchase->Fire(product); }

    Inject<CreditsPurchaseProductAction> _purchase;
    Handle<Text> _credits;
    Handle<Text> _tickets;
};

/// The tile of a megapack.
class ShopSpecialOfferProductView final : public Shopitem {
public:
    void Describe(Fields& fields) override;
    void SetValues(const ShopProductResponseVo& product) override;

    /// Once for each SetValues, with the offer's picture or without; perhaps inside the call.
    Event<> BackgroundLoaded;
    bool IsLoading() const { return _isLoading; }

private:
    void OnInjected() override;
    void PurchaseProduct(const ShopProductResponseVo& product) override;
    void OnBackground(const Asset<Sprite>& picture, Int id);
    void ShowLoading(bool loading);

    Inject<ShopConfiguration> _configuration;
    Inject<ITextManager> _texts;
    Inject<ISoundManagerForViews> _sounds;
    Inject<DisableUiAction> _disableUi;
    Inject<MegaPackPurchaseAction> _purchase;
    Inject<GetMegapackImageAction> _getImage;
    Inject<SetMegapackBackgrounImageNotification> _backgroundArrived;
    Inject<SetMegapackDefaultBackgrounImageNotification> _backgroundFailed;
    Inject<push::MegapackNotification> _offersChanged;

    Int _id = 0;
    Handle<Text> _title;
    std::vector<Handle<Text>> _lines;
    Handle<Image> _background;
    Handle<Node> _loading;
    Handle<Node> _content;
    Handle<Node> _ribbon;
    Asset<Sprite> _defaultBackground;
    bool _isLoading = false;
};

/// Tiles that are filled in order, as far as they go; the spare ones are switched off.
class ShopListView : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("tiles", _tiles); }
    std::size_t GetActiveItems() const { return _shown; }
    /// One tile after another.
    void Shine();

protected:
    void Fill(std::span<const ShopProductResponseVo> products);
    /// In real time, so that a paused game does not hold the shine up.
    virtual Wait BetweenShines() const;

    Inject<ShopConfiguration> _configuration;
    std::vector<Handle<Shopitem>> _tiles;

private:
    Routine ShineInTurn();

    Inject<ISoundManagerForViews> _sounds;
    std::size_t _shown = 0;
    RoutineHandle _shining;
};

class ShopCreditsListView final : public ShopListView {
    void OnInjected() override;

    Inject<ShopAvailableProductsReadyNotification> _productsReady;
};

class ShopSpecialOffersListView final : public ShopListView {
public:
    void SetMegaPacks(std::span<const ShopProductResponseVo> megapacks);

    /// Every offer on show has its background.
    Event<> MegapacksBackgroundLoaded;

private:
    void OnInjected() override;
    void CheckBackgrounds();
    /// The offers keep to the game's time.
    Wait BetweenShines() const override;

    bool _isWaiting = false;
};

}  // namespace plexo::shop
