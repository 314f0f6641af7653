/*
 * Fills the shop's tiles and turns their button presses into purchase signals. A list hands
 * products to its tiles in order, and each tile keeps its product and writes its texts. An offer
 * tile also waits for a background, its own or the default one, and then fires BackgroundLoaded.
 * The offers list answers that by checking its active tiles, and announces the whole set when none
 * is still loading.
 */
#include "shop/presentation/product_views.h"

namespace plexo::shop {

void Shopitem::Describe(Fields& fields) {
    fields.Required("button", _button);
    fields.Required("animator", _animator);
    fields.Required("price", _price);
}

void Shopitem::Awake() {
    _button->OnClick.Add(this, [this] {
        // The product is read at the press, so a refilled tile sells what it was given last.
        if (_product) PurchaseProduct(*_product);
    });
}

void Shopitem::SetValues(const ShopProductResponseVo& product) {
    _product = product;
    _price->SetText(Format::Currency(product.price));
}

void ShopCreditsProductView::Describe(Fields& fields) {
    Shopitem::Describe(fields);
    fields.Required("credits", _credits);
    fields.Required("tickets", _tickets);
}

void ShopCreditsProductView::SetValues(const ShopProductResponseVo& product) {
    Shopitem::SetValues(product);
    _zur->SetFormattedText(*_credits, product.Pack().credits, _zur->Types().common.shop.credits);
    _zur->SetFormattedText(*_tickets, product.Pack().tickets, _zur->Types().common.shop.tickets);
}

void ShopSpecialOfferProductView::Describe(Fields& fields) {
    Shopitem::Describe(fields);
    fields.Required("id", _id);
    fields.Required("title", _title);
    fields.Required("lines", _lines);
    fields.Required("background", _background);
    fields.Required("defaultBackground", _defaultBackground);
    fields.Required("loading", _loading);
    fields.Required("content", _content);
    fields.Required("ribbon", _ribbon);
}

void ShopSpecialOfferProductView::OnInjected() {
    _backgroundArrived->Add(this, &ShopSpecialOfferProductView::OnBackground);
    // A failure brings only an id, so the default picture takes the same path as one that arrived.
    _backgroundFailed->Add(this, [this](Int id) { OnBackground(_defaultBackground, id); });
    // Only the look changes here. The tile counts as loading again when SetValues sets _isLoading.
    _offersChanged->Add(this, [this] { ShowLoading(true); });
}

void ShopSpecialOfferProductView::SetValues(const ShopProductResponseVo& product) {
    Shopitem::SetValues(product);
    const MegaPackProductContentPoco& megapack = product.MegaPack();
    _title->SetPlainText(megapack.description);
    _ribbon->SetActive(megapack.IsWelcome());
    // With three lines and two items the third line is switched off; with five items the last two
    // are not listed.
    for (std::size_t i = 0; i < _lines.size(); ++i) {
        _lines[i]->GetNode().SetActive(i < megapack.items.size());
        if (i >= megapack.items.size()) continue;
        const ItemsPoco& item = megapack.items[i];
        _lines[i]->SetText(_zur->GetFormattedText(item.Count(), _zur->Types().common.shop.megapackResume) + ' ' +
                           _texts->GetText(item.textKey));
    }
    // Set before the picture is asked for. Without a graphical asset OnBackground runs at once,
    // and would return early if the flag were still false.
    _isLoading = true;
    megapack.graphicalAsset ? _getImage->Fire({_id, *megapack.graphicalAsset}) : OnBackground(_defaultBackground, _id);
}

void ShopSpecialOfferProductView::OnBackground(const Asset<Sprite>& picture, Int id) {
    // The id picks out this tile's picture from the shared notification. It is tested first, so a
    // picture for another tile leaves the flag alone, and a second one for this tile is ignored
    // until the next SetValues.
    if (id != _id || !std::exchange(_isLoading, false)) return;
    _background->SetSprite(picture);
    ShowLoading(false);
    // Fired last, because the list's check reads IsLoading, which must be false by now.
    BackgroundLoaded.Fire();
}

void ShopSpecialOfferProductView::ShowLoading(bool loading) {
    _loading->SetActive(loading);
    _content->SetActive(!loading);
    _background->SetEnabled(!loading);
}

void ShopSpecialOfferProductView::PurchaseProduct(const ShopProductResponseVo& product) {
    _disableUi->Fire(false);
    _purchase->Fire(product);
    _sounds->PlayOnce(_configuration->buttonOk);
}

void ShopListView::Fill(std::span<const ShopProductResponseVo> products) {
    // Never more than there are tiles, so loops up to GetActiveItems can index _tiles. Six
    // products on four tiles give 4, two products give 2.
    _shown = std::min(products.size(), _tiles.size());
    for (std::size_t i = 0; i < _tiles.size(); ++i) {
        _tiles[i]->GetNode().SetActive(i < _shown);
        if (i < _shown) _tiles[i]->SetValues(products[i]);
    }
}

void ShopListView::Shine() {
    // A run still under way is stopped first, or two would shine the same tiles out of step.
    _shining.Stop();
    _shining = StartRoutine(ShineInTurn());
}

Routine ShopListView::ShineInTurn() {
    if (_shown > 0) _sounds->PlayOnce(_configuration->buttonShine);
    for (const Handle<Shopitem>& tile : _tiles) {
        // A tile that is switched off is passed over without costing a wait.
        if (!tile->IsActiveAndEnabled()) continue;
        tile->Shine();
        co_await BetweenShines();
    }
}

Wait ShopListView::BetweenShines() const {
    return Wait::RealSeconds(_configuration->timeBetweenShines);
}

Wait ShopSpecialOffersListView::BetweenShines() const {
    return Wait::Seconds(_configuration->timeBetweenShines);
}

void ShopCreditsListView::OnInjected() {
    _productsReady->Add(this, [this](const AvailableProductsResponseVo& products) { Fill(products.packs); });
}

void ShopSpecialOffersListView::OnInjected() {
    for (const Handle<Shopitem>& tile : _tiles) {
        tile.As<ShopSpecialOfferProductView>()->BackgroundLoaded.Add(this,
                                                                     &ShopSpecialOffersListView::CheckBackgrounds);
    }
}

void ShopSpecialOffersListView::SetMegaPacks(std::span<const ShopProductResponseVo> megapacks) {
    // Tiles may finish inside Fill. If the first of three did so with the flag set, the other two
    // would not be loading yet, and the set would be announced too early.
    _isWaiting = false;
    Fill(megapacks.first(std::min(megapacks.size(), _configuration->maxMegapacks)));
    _isWaiting = true;
    // Catches the case where each background arrived during Fill. With no offers at all the check
    // finds nothing loading and fires at once.
    CheckBackgrounds();
}

void ShopSpecialOffersListView::CheckBackgrounds() {
    for (std::size_t i = 0; i < GetActiveItems(); ++i) {
        if (_tiles[i].As<ShopSpecialOfferProductView>()->IsLoading()) return;
    }
    // Fires at most once for each SetMegaPacks, however many tiles report afterwards.
    if (std::exchange(_isWaiting, false)) MegapacksBackgroundLoaded.Fire();
}

PLEXO_COMPONENT(ShopCreditsProductView);
PLEXO_COMPONENT(ShopSpecialOfferProductView);
PLEXO_COMPONENT(ShopCreditsListView);
PLEXO_COMPONENT(ShopSpecialOffersListView);

}  // namespace plexo::shop
