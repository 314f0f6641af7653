#include "lobby/chooser/game_chooser_scroll_manager.h"

#include "lobby/chooser/game_chooser_game_row_cell.h"
#include "push/push_signals.h"

namespace plexo::lobby {
namespace {

constexpr float kPercentageOfScrollDisplacement = 0.2f;

template <class EventStart, class EventEnd>
class WorldGameChooser final : public GameChooserDynamicScrollManager {
    void Awake() override {
        GameChooserDynamicScrollManager::Awake();
        _eventStarted->Add(this, [this] { RefreshRooms(); });
        _eventEnded->Add(this, [this] { RefreshRooms(); });
    }

    Inject<EventStart> _eventStarted;
    Inject<EventEnd> _eventEnded;
};

using SlotsGameChooserDynamicScrollManager =
    WorldGameChooser<push::SlotsEventStartNotification, push::SlotsEventEndNotification>;
using VideoBingoGameChooserDynamicScrollManager =
    WorldGameChooser<push::VideoBingoEventStartNotification, push::VideoBingoEventEndNotification>;
PLEXO_COMPONENT(SlotsGameChooserDynamicScrollManager);
PLEXO_COMPONENT(VideoBingoGameChooserDynamicScrollManager);

}  // namespace

void GameChooserDynamicScrollManager::Describe(Fields& fields) {
    DynamicScrollManager::Describe(fields);
    fields.Required("loadingCanvas", _loadingCanvas);
    fields.Optional("rowOverhang", _rowOverhang);
    if (!FindPrefabData(PrefabIdOf(GameChooserButtonType::Skylune))) fields.Fail("the event row's kind is missing");
}

void GameChooserDynamicScrollManager::Awake() {
    _originalSkyluneSize = SkyluneSize();
    _skyluneSizeUpdated->Add(this, [this](Float size) { _openedSkyluneSize = size; });
    _skyluneOpened->Add(this, [this] { ResizeSkylune(_openedSkyluneSize); });
    _skyluneClosed->Add(this, [this] { ResizeSkylune(_originalSkyluneSize); });
    _refreshEnded->Add(this, [this] { _loadingCanvas->SetActive(false); });
    _eventNotDescribed->Add(this, [this] { RefreshRooms(); });
}

void GameChooserDynamicScrollManager::UnlockGame(int indexData) {
    const CellItem& item = GetItems().at(indexData);
    std::any_cast<GameChooserItemPoco&>(item->poco).isLocked = false;
    if (const Handle<DynamicScrollCell> row = FindRowOf(indexData)) {
        row->RowCellViews().at(GetRowIndex(indexData).cellIndexInGroup).As<GameChooserGameRowCell>()->UnlockGame();
    }
}

void GameChooserDynamicScrollManager::RefreshRooms() {
    // The cover comes first, because the request may end inside the call.
    _loadingCanvas->SetActive(true);
    _refresh->Fire(WorldOf(_scenes->GetCurrentScene()));
}

void GameChooserDynamicScrollManager::JumpToIndexData(int indexData, bool forceJump) {
    if (!forceJump && FindRowOf(indexData)) return;
    const DynamicScroll& scroller = GetScroller();
    const int row = GetRowIndex(indexData).row;
    // The place of the list where the edge stands just before a row, with the one ahead of it wholly out of sight.
    const auto edgeBefore = [&](int cell) {
        if (cell == 0) return 0.0f;
        return scroller.GetScrollPositionForCellViewIndex(cell, CellViewPosition::Before) - scroller.Spacing();
    };
    // The row rests as far from the edge as the first one when the list opens, with the rows in that room in sight
    // only when they fit in it whole...
    const float nearest = edgeBefore(row) + scroller.Spacing() - scroller.LeadingPadding();
    int first = row;
    while (first > 0 && edgeBefore(first - 1) >= nearest) --first;
    // ...and a list that ends too soon to go that far shows whole the row that its end would cut.
    const int cells = scroller.NumberOfCells();
    const float farthest = std::min(scroller.ScrollSize(),
                                    scroller.GetScrollPositionForCellViewIndex(cells - 1, CellViewPosition::Before));
    while (first > 0 && edgeBefore(first) > farthest) --first;

    // A separator is blank, so the edge may rest inside one, as far past the row ahead of it as that row draws out of
    // its side.
    float edge = edgeBefore(first);
    if (first > 0 && first < row && IsSeparatorRow(first)) edge += std::min(_rowOverhang, GetCellViewSize(first));

    const float viewport = scroller.ScrollRectSize();
    const float room = edgeBefore(row) + scroller.Spacing() - edge;
    GetScroller().JumpToDataIndex(row, {.scrollerOffset = viewport > 0 ? room / viewport : 0, .useSpacing = false});
}

bool GameChooserDynamicScrollManager::IsSeparatorRow(int row) const {
    const std::vector<CellItem>& items = GetItems();
    for (int item = 0; item < static_cast<int>(items.size()); ++item) {
        if (GetRowIndex(item) == RowPlace{row, 0})
            return items[item]->prefabId == PrefabIdOf(GameChooserButtonType::Separator);
    }
    return false;
}

float& GameChooserDynamicScrollManager::SkyluneSize() {
    return FindPrefabData(PrefabIdOf(GameChooserButtonType::Skylune))->cellSize;
}

void GameChooserDynamicScrollManager::ResizeSkylune(float size) {
    SkyluneSize() = size;
    GetScroller().ReloadData(kPercentageOfScrollDisplacement);
}

}  // namespace plexo::lobby
