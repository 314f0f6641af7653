/*
 * Draws one reel in three layers: a ReelView passes symbols and drawing orders to its slots, each
 * slot looks its symbol up and keeps one reusable picture, and the picture shows either a still
 * sprite or the win animation. A slot has no picture until its first Init, and until then the
 * calls that animate or reorder it do nothing. The drawing order is set apart from the symbol, so
 * whoever changes symbols must also see to the order.
 */
#include "games/slots/presentation/reels/reel_view.h"

#include "engine/animation/animator.h"
#include "engine/graphics/groups.h"
#include "engine/graphics/image.h"
#include "foundation/exceptions.h"

namespace plexo::games::slots {

PLEXO_COMPONENT(ReelSymbolAnimatorView);
PLEXO_COMPONENT(ReelSymbolView);
PLEXO_COMPONENT(ReelView);

void ReelSymbolAnimatorView::Describe(Fields& fields) {
    fields.Required("animator", _animator);
    fields.Required("image", _image);
    fields.Required("sortingGroup", _sortingGroup);
    fields.Optional("skeletons", _skeletons);
}

void ReelSymbolAnimatorView::OnLoaded() {
    // Read once, before any SetOrder, because later orders are offsets from the template's own
    // value and must not pile up.
    _initialOrder = _sortingGroup->SortingOrder();
}

void ReelSymbolAnimatorView::SetSymbol(const SymbolData& symbol) {
    _symbol = symbol;
    StandStill();
}

void ReelSymbolAnimatorView::Animate() {
    if (!_symbol.IsAnimated()) return;
    // The order rises only for a symbol that has an animation; others stay level with their
    // neighbours.
    SetOrder(Order::Animated);
    _animator->Rebind();
    _animator->SetEnabled(true);
    _animator->SetBool(_symbol.animationName, true);
    for (const Handle<Node>& skeleton : _skeletons) {
        // Where no skeleton bears the animation's name, the image stays visible and the animator
        // alone does the work.
        if (skeleton->Name() != _symbol.animationName) continue;
        skeleton->SetActive(true);
        _image->SetEnabled(false);
    }
}

void ReelSymbolAnimatorView::SetDefaultAnimationToSymbol() {
    StandStill();
    // Goes back to the order of a stopped reel, not to Initial, so the symbol stays above the
    // lines after its animation.
    SetOrder(Order::OnReelStop);
}

void ReelSymbolAnimatorView::SetOrder(Order order) {
    // A template whose own order is 0 is never reordered. With 5, the three orders give 5, 25 and
    // 45.
    if (_initialOrder != 0) _sortingGroup->SetSortingOrder(_initialOrder + static_cast<int>(order));
}

// Undoes what Animate did to the animator, the skeletons and the image, but leaves the drawing
// order to the caller.
void ReelSymbolAnimatorView::StandStill() {
    if (_animator->IsEnabled()) _animator->Rebind();
    _animator->SetEnabled(false);
    for (const Handle<Node>& skeleton : _skeletons) skeleton->SetActive(false);
    _image->SetEnabled(true);
    _image->SetSprite(_symbol.sprite);
}

void ReelSymbolView::Init(const std::string& symbolId, GameModes gameMode) {
    const SymbolData& symbol = _symbols->Find(symbolId, gameMode == GameModes::Bonus);
    _symbolId = symbolId;
    // The picture is made once and then only given new symbols, since a spinning reel calls Init
    // for every slot at each step.
    if (!_picture)
        _picture = _pictures.Create(AssetBundleSceneInfo{_configuration->reelSymbolAnimatorPrefab}, GetNode());
    _picture->SetSymbol(symbol);
}

void ReelSymbolView::HideIfNotAnimated() const {
    // A slot without a picture counts as not animated and is hidden too. ReelView::ResetSymbols
    // brings the slots back.
    if (!GetIsAnimatedSymbol()) GetNode().SetActive(false);
}

void ReelSymbolView::Animate() const {
    if (_picture) _picture->Animate();
}

void ReelSymbolView::SetDefaultAnimationToSymbol() const {
    if (_picture) _picture->SetDefaultAnimationToSymbol();
}

void ReelSymbolView::SetOrder(ReelSymbolAnimatorView::Order order) const {
    if (_picture) _picture->SetOrder(order);
}

void ReelSymbolView::PlaySymbolSound(GameModes gameMode) const {
    if (const Asset<Sound> clip = _audio->FindSymbolSound(_symbolId, gameMode == GameModes::Bonus))
        _sounds->PlayOnce(clip);
}

void ReelView::Init(const Symbols& symbols, GameModes gameMode) const {
    // Checks the scene against the configuration, not the number of symbols. Fewer symbols than
    // slots are fine, as when a stopped window leaves the last slot alone; more make GetReelSymbol
    // throw.
    if (SlotCount() != _configuration->reelsWindowAllRows) {
        throw SlotsException(
            fmt::format("Symbols does not match with expected length [symbols.Length:{}, "
                        "DefaultSlotConfiguration.REELS_WINDOW_ALL_ROWS:{}]",
                        SlotCount(), _configuration->reelsWindowAllRows));
    }
    for (Int slot = 0; slot < std::ssize(symbols); ++slot) GetReelSymbol(slot).Init(symbols[slot], gameMode);
}

void ReelView::MoveReelOrderInLayerToInitialOrder() const {
    for (const Handle<ReelSymbolView>& slot : _slots) slot->SetOrder(ReelSymbolAnimatorView::Order::Initial);
}

void ReelView::ResetSymbols() const {
    for (const Handle<ReelSymbolView>& slot : _slots) slot->Show();
}

void ReelView::MoveToFront(Int begin, Int end) const {
    // The end is exclusive. With four slots, ignoring the first raises 1 to 3, the visible ones at
    // rest, and ignoring the last raises 0 to 2, the visible ones after a spin.
    for (Int slot = begin; slot < end; ++slot) _slots[slot]->SetOrder(ReelSymbolAnimatorView::Order::OnReelStop);
}

}  // namespace plexo::games::slots
