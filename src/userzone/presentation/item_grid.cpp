/*
 * Shows a list of items as a scrolling grid and keeps its tiles in step with the selection. Show
 * wraps each item in a cell, and the tiles then share those item objects with the manager: it
 * changes a flag on an item and repaints the active tiles from it. A click marks the item as seen
 * and passes it on through OnItemClicked, while moving the selection is left to SetSelectedItem.
 */
#include "userzone/presentation/item_grid.h"

#include "engine/graphics/image.h"
#include "engine/text/text.h"
#include "foundation/zur_parser.h"
#include "userzone/presentation/item_lists.h"
#include "userzone/presentation/user_zone_sounds.h"

namespace plexo::userzone {
namespace {

constexpr float kScrollSeconds = 0.2f;

/// One tile.
class UserZoneItemRowCell final : public DynamicScrollRowCell {
public:
    void Describe(Fields& fields) override {
        DynamicScrollRowCell::Describe(fields);
        fields.Required("highlight", _highlight);
        fields.Required("unlockedEffect", _unlockedEffect);
        fields.Required("badge", _badge);
        fields.Required("whenOwned", _whenOwned);
        fields.Required("whenLocked", _whenLocked);
        fields.Required("price", _price);
        fields.Optional("name", _name);
    }

    /// Null past the end of the list.
    UserZoneItem Item() const { return GetData() ? *GetData()->GetPoco<UserZoneItem>() : nullptr; }

    void Refresh() {
        const UserZoneItem item = Item();
        if (!item) return;
        _highlight->SetActive(item->isSelected);
        _badge->SetActive(item->notSeenElement);
        _image->SetGrey(!item->isUnlocked);
        _whenOwned->SetActive(item->isUnlocked);
        _whenLocked->SetActive(!item->isUnlocked);
    }

    void CelebrateIfJustUnlocked() {
        // Reading the flag also clears it, so one unlock gives one sound and one effect. The tile
        // must hold an item here; SetSelectedItem sees to that by asking only the tile of a listed
        // item.
        if (!std::exchange(Item()->justUnlocked, false)) return;
        _sounds.PlayNewItem();
        _unlockedEffect->SetActive(true);
    }

private:
    void OnDataSetted() override {
        const UserZoneItem item = Item();
        // A tile past the end of the list is hidden and keeps its old contents, which Refresh then
        // leaves alone too.
        GetNode().SetActive(item != nullptr);
        if (!item) return;
        GetNode().SetName(item->nameId);
        if (_name) _name->SetPlainText(item->name);
        _zur->SetFormattedText(*_price, item->price, _zur->Types().common.userZone.skinsShopTicketsPrize);
        // The tile may have shown another item before, whose effect must not carry over to this
        // one.
        _unlockedEffect->SetActive(false);
        Refresh();
    }

    // The effect plays whenever it is activated, so it must not come back with its tab.
    void OnEnable() override { _unlockedEffect->SetActive(false); }

    void ButtonWasClicked() override {
        _sounds.PlayButton();
        _sounds.PlaySelectItem();
        // The flag is cleared on the shared item, not just on the tile, so the badge stays off
        // when the item is shown in a tile again.
        Item()->notSeenElement = false;
        Refresh();
    }

    UserZoneSounds _sounds;
    Inject<ZurParser> _zur;
    Handle<Node> _highlight;
    Handle<Node> _unlockedEffect;
    Handle<Node> _badge;
    Handle<Node> _whenOwned;
    Handle<Node> _whenLocked;
    Handle<Text> _price;
    Handle<Text> _name;
};
PLEXO_COMPONENT(UserZoneItemRowCell);

}  // namespace

PLEXO_COMPONENT(UserZoneDynamicScrollManager);

void UserZoneDynamicScrollManager::OnInjected() {
    OnCellClickedHandler.Add(this, [this](const Handle<DynamicScrollRowCell>& tile) {
        OnItemClicked.Fire(tile.As<UserZoneItemRowCell>()->Item());
    });
}

void UserZoneDynamicScrollManager::Show(UserZoneItems items, const PictureSet& pictures, const ConfigDynamicAB& row,
                                        Int indexToJump) {
    _listed = std::move(items);
    Items cells;
    for (const UserZoneItem& item : _listed) {
        // When nothing in the new list is selected, _selected keeps the earlier item, and the next
        // SetSelectedItem still clears the flag on it.
        if (item->isSelected) _selected = item;
        cells.push_back({.imageName = pictures.prefix + item->nameId, .moduleType = pictures.module, .poco = item});
    }
    Configure(row, std::move(cells), std::max(PlaceOf(indexToJump), 0));
}

void UserZoneDynamicScrollManager::SetSelectedItem(Int itemIndex) {
    // Place and index differ when only part of a kind is listed: with items of index 4, 7 and 9,
    // index 7 is at place 1.
    const Int place = PlaceOf(itemIndex);
    if (_selected) _selected->isSelected = false;
    _selected = place == kNoItem ? nullptr : _listed[place];
    if (_selected) _selected->isSelected = true;
    RefreshTiles();

    // Without a row there is no tile to celebrate on, and justUnlocked stays set for a later
    // selection.
    if (const Handle<DynamicScrollCell> row = _selected ? FindRowOf(place) : nullptr) {
        row->RowCellViews()
            .at(GetRowIndex(place).cellIndexInGroup)
            .As<UserZoneItemRowCell>()
            ->CelebrateIfJustUnlocked();
    }
}

void UserZoneDynamicScrollManager::DisableCurrentSelected() {
    SetSelectedItem(kNoItem);
}

void UserZoneDynamicScrollManager::JumpToItem(Int itemIndex) {
    if (const Int place = PlaceOf(itemIndex); place != kNoItem) JumpToIndexData(place, false);
}

void UserZoneDynamicScrollManager::ScrollAround(Int itemIndex) {
    const Int place = PlaceOf(itemIndex);
    if (place == kNoItem) return;
    // Aims one row above the item, kept between 0 and the last start that still fills three rows.
    // With 10 rows, row 5 scrolls to 4, row 9 to 7 and row 0 to 0; with 2 rows the result is 0.
    const int row = std::max(std::min(GetRowIndex(place).row - 1, GetNumberOfCells() - 3), 0);
    GetScroller().JumpToDataIndex(row, {.tweenType = TweenType::EaseInSine, .tweenTime = kScrollSeconds});
}

void UserZoneDynamicScrollManager::RefreshValuesForJustUnlocked(Int itemIndex) {
    UserZoneItemPoco* const item = ItemAt(_listed, PlaceOf(itemIndex));
    if (!item) return;
    // This only prepares the celebration, which SetSelectedItem plays. It does not unlock the item
    // either: the repaint shows whatever isUnlocked says by now.
    item->justUnlocked = true;
    RefreshTiles();
    JumpToItem(itemIndex);
}

Int UserZoneDynamicScrollManager::PlaceOf(Int itemIndex) const {
    return FindItem(_listed, [&](const UserZoneItemPoco& item) { return item.itemIndex == itemIndex; });
}

void UserZoneDynamicScrollManager::RefreshTiles() const {
    for (const Handle<ScrollerCellView>& row : GetScroller().ActiveCellViews()) {
        for (const auto& tile : row.As<DynamicScrollCell>()->RowCellViews()) tile.As<UserZoneItemRowCell>()->Refresh();
    }
}

}  // namespace plexo::userzone
