/*
 * Fills markers for cells close to a prize and recycles them through three pools, one for each
 * level of nearness. A marker is free when its node is inactive, so spawning and despawning need
 * no other bookkeeping than switching the node and moving it between the cell and the holder.
 * Values are set before the node is shown.
 */
#include "games/videobingo/table/near_views.h"

namespace plexo::games::videobingo {

void NearView::Describe(Fields& fields) {
    fields.Required("number", _numberText);
    fields.Required("amount", _amountText);
}

void NearView::SetValues(Int number, Long amount, bool isBonus) {
    _numberText->SetText(std::to_string(number));
    _amount = amount;
    _isBonus = isBonus;
    Refresh();
}

void NearView::Refresh() {
    // A bonus with amount 0 shows just its name, a bonus with amount 500 blinks between name and
    // 500, and a plain prize shows its amount.
    if (_isBonus && _amount != 0) {
        // A running blink is kept, as it reads the amount afresh on each turn.
        if (!_blink) _blink = StartRoutine(Blink());
        return;
    }
    _blink.Stop();
    if (_isBonus) {
        _amountText->SetText(_general->nearBonusText);
    } else {
        ShowAmount();
    }
}

void NearView::ShowAmount() const {
    _zur->SetFormattedText(*_amountText, _amount, _zur->Types().videoBingo.game.nears);
}

Routine NearView::Blink() {
    while (true) {
        _amountText->SetText(_general->nearBonusText);
        co_await Wait::Seconds(_general->nearBonusBlinkTime);
        ShowAmount();
        co_await Wait::Seconds(_general->nearBonusBlinkTime);
    }
}

PLEXO_COMPONENT(NearView);

void NearViewsPoolManager::Initialize() {
    _holder = _root->node->CreateChild("NearPool");
    Fill(_low, _prefabs->nearLow, 20);
    Fill(_medium, _prefabs->nearMedium, 3);
    Fill(_high, _prefabs->nearHigh, 3);
}

Handle<NearView> NearViewsPoolManager::Spawn(Node& parent, const CellViewValue& cell) {
    // Any state other than NearHigh and NearMedium gets a low marker.
    const Handle<NearView> marker = TakeFree(cell.state == CellStateType::NearHigh     ? _high
                                             : cell.state == CellStateType::NearMedium ? _medium
                                                                                       : _low);
    marker->SetValues(cell.number, cell.nearAmount, cell.isBonus);
    marker->GetNode().SetParent(parent, Keep::Local);
    marker->GetNode().SetActive(true);
    return marker;
}

void NearViewsPoolManager::Despawn(const Handle<NearView>& marker) {
    if (!marker) return;
    marker->GetNode().SetActive(false);
    // Back under the holder, the marker no longer depends on the life of the cell's node.
    marker->GetNode().SetParent(*_holder, Keep::Local);
}

void NearViewsPoolManager::Fill(NearPool& pool, const AssetBundleSceneInfo& look, int size) {
    pool.look = look;
    for (int i = 0; i < size; ++i) CreateNear(pool);
}

Handle<NearView> NearViewsPoolManager::CreateNear(NearPool& pool) {
    const Handle<NearView> marker = _factory.Create(pool.look, _holder);
    marker->GetNode().SetActive(false);
    return pool.markers.emplace_back(marker);
}

Handle<NearView> NearViewsPoolManager::TakeFree(NearPool& pool) {
    for (const Handle<NearView>& marker : pool.markers) {
        // Handles whose marker is gone are passed over.
        if (marker && !marker->GetNode().IsActiveSelf()) return marker;
    }
    // With 3 medium markers in use, a fourth request adds one to the pool, where it stays for
    // reuse.
    return CreateNear(pool);
}

}  // namespace plexo::games::videobingo
