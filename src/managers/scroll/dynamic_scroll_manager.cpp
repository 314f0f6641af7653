/*
 * Groups a flat list of items into rows and serves them to the scroller as its delegate. Configure
 * sets the delegate and the templates, LoadData builds the row table and reloads the scroller, and
 * the scroller then asks back for sizes and views by row index. When a row comes into sight its
 * pictures are loaded and its taps are forwarded; when it leaves, both are undone. Callers speak
 * in item indices, which GetRowIndex turns into rows.
 */
#include "managers/scroll/dynamic_scroll_manager.h"

#include "foundation/exceptions.h"

namespace plexo::managers {

PLEXO_COMPONENT(DynamicScroll);
PLEXO_COMPONENT(DynamicScrollManager);

Handle<ScrollerCellView> DynamicScroll::InstantiateCell(const ConfigDynamicAB& config, Node& parent) {
    return config.moduleType == ModuleType::None ? _sceneRows.Create(config, parent)
                                                 : _moduleRows.Create(config, parent);
}

void DynamicScrollPrefabData::Describe(Fields& fields) {
    fields.Optional("prefabId", prefabId);
    fields.Required("cellSize", cellSize);
    fields.Optional("cellsPerRow", numberOfCellsPerRow);
    // LoadData steps forward by this number; with 0 it would never get past the first item.
    if (numberOfCellsPerRow < 1) fields.Fail("a row holds at least one item");
}

void DynamicScrollManager::Describe(Fields& fields) {
    if (!fields.Optional("scroller", _scroller)) _scroller = GetNode().GetComponent<DynamicScroll>();
    if (!_scroller) fields.Fail("there is no DynamicScroll on this node, and the field 'scroller' is missing");
    fields.Required("kinds", _prefabData);
    if (_prefabData.empty()) fields.Fail("DynamicScrollManager: PrefabData array is empty, Set it in the inspector.");
}

void DynamicScrollManager::OnLoaded() {
    _scroller->CellViewVisibilityChanged.Add(this, &DynamicScrollManager::OnRowVisibilityChanged);
}

void DynamicScrollManager::OnEnable() {
    // The exchange clears the flag, so the scroller snaps once for a list configured while
    // inactive, not each time the node is enabled.
    if (std::exchange(_refreshOnEnable, false)) _scroller->Snap();
}

void DynamicScrollManager::Configure(Templates templates, Items items, int jumpToDataIndex) {
    _scroller->SetDelegate({this, GetLife()});
    // Set before LoadData, which refuses any row whose kind has no template.
    _templates = std::move(templates);
    LoadData(std::move(items));
    // An index past the end is ignored, which also covers an empty list with the default index 0.
    if (jumpToDataIndex < std::ssize(_items)) JumpToIndexData(jumpToDataIndex, true);
    _refreshOnEnable = !GetNode().IsActiveInHierarchy();
}

void DynamicScrollManager::Configure(const ConfigDynamicAB& rowTemplate, Items items, int jumpToDataIndex) {
    Configure(Templates{{0, rowTemplate}}, std::move(items), jumpToDataIndex);
}

void DynamicScrollManager::LoadData(Items items) {
    // Built aside, so that an unknown kind throws before the present rows and items are touched.
    std::vector<Row> rows;
    // With 3 items to a row, 7 items give rows that start at 0, 3 and 6. Only the first item of a
    // row picks its kind; the kinds of the others are not looked at.
    for (int first = 0; first < std::ssize(items); first += rows.back().kind->numberOfCellsPerRow) {
        const int kind = items[first].prefabId;
        rows.push_back({first, FindPrefabData(kind)});
        if (!rows.back().kind || !_templates.contains(kind)) {
            throw PresentationLayerException(fmt::format("{} has no rows of kind {}", GetNode().Path(), kind));
        }
    }
    _rows = std::move(rows);
    _items.clear();
    for (CellInitializationData& item : items)
        _items.push_back(std::make_shared<CellInitializationData>(std::move(item)));
    // The scroller reads rows and items back through the delegate, so both must be complete by
    // now.
    _scroller->ReloadData();
    OnDataLoaded();
}

void DynamicScrollManager::JumpToIndexData(int indexData, bool forceJump) {
    if (forceJump || !FindRowOf(indexData)) _scroller->JumpToDataIndex(GetRowIndex(indexData).row);
}

// Finds the last row that starts at or before the item. With rows starting at 0, 3 and 6, item 4
// gives row 1 and place 1. An index before the first row, or an empty list, gives row 0 and place
// 0; the upper end is not checked.
DynamicScrollManager::RowPlace DynamicScrollManager::GetRowIndex(int targetCell) const {
    const auto next = std::ranges::upper_bound(_rows, targetCell, {}, &Row::firstItem);
    if (next == _rows.begin()) return {};
    return {static_cast<int>(next - _rows.begin()) - 1, targetCell - std::prev(next)->firstItem};
}

Handle<DynamicScrollCell> DynamicScrollManager::FindRowOf(int indexData) const {
    const Scroller::CellViews& views = _scroller->ActiveCellViews();
    const auto view = std::ranges::find(views, GetRowIndex(indexData).row, &ScrollerCellView::DataIndex);
    return view == views.end() ? nullptr : view->As<DynamicScrollCell>();
}

// The pointer leads into _prefabData, and the rows keep such pointers, so that vector must not
// grow or shrink while rows exist.
DynamicScrollPrefabData* DynamicScrollManager::FindPrefabData(int prefabId) {
    const auto kind = std::ranges::find(_prefabData, prefabId, &DynamicScrollPrefabData::prefabId);
    return kind == _prefabData.end() ? nullptr : &*kind;
}

float DynamicScrollManager::GetCellViewSize(int dataIndex) const {
    return _rows.at(dataIndex).kind->cellSize;
}

Handle<ScrollerCellView> DynamicScrollManager::GetCellView(Scroller& scroller, int dataIndex) {
    const auto [first, kind] = _rows.at(dataIndex);
    const Handle<DynamicScrollCell> view = scroller.GetCellView(_templates.at(kind->prefabId)).As<DynamicScrollCell>();
    view->GetNode().SetName(fmt::format("Cell {} to {}", first, first + kind->numberOfCellsPerRow - 1));
    // The whole list is passed with the row's first index; the row itself works out which slots
    // have an item.
    view->SetData(_items, first);
    return view;
}

void DynamicScrollManager::OnRowVisibilityChanged(const Handle<ScrollerCellView>& view) {
    const Handle<DynamicScrollCell> row = view.As<DynamicScrollCell>();
    if (row->IsShown()) {
        row->LoadImage();
        // Added on showing and removed on hiding, so a view that is reused for many rows does not
        // gather listeners and report one tap several times.
        row->OnCellClickedHandler.Add(this, &DynamicScrollManager::OnCellClicked);
    } else {
        row->ClearCellRowImages();
        row->OnCellClickedHandler.Remove(this, &DynamicScrollManager::OnCellClicked);
    }
}

}  // namespace plexo::managers
