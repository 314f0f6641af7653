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
    if (!FindPrefabData(PrefabIdOf(GameChooserButtonType::Skylune))) fields.Fail("the event row's kind is missing");
}

void GameChooserDynamicScrollManager::Awake() {
    _originalSkyluneSize = SkyluneSize();
    _skyluneSizeUpdated->Add(this, [this](Float size) { _openedSkyluneSize = size; });
    _skyluneOpened->Add(this, [this] { ResizeSkylune(_openedSkyluneSize); });
    _skyluneClosed->Add(this, [this] { ResizeSkylune(_originalSkyluneSize); });
    _refreshEnded->Add(this, [this] { _loadingCanvas->SetActive(false); });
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
    const float viewport = scroller.ScrollRectSize();
    GetScroller().JumpToDataIndex(
        GetRowIndex(indexData).row,
        {.scrollerOffset = viewport > 0 ? scroller.LeadingPadding() / viewport : 0, .useSpacing = false});
}

float& GameChooserDynamicScrollManager::SkyluneSize() {
    return FindPrefabData(PrefabIdOf(GameChooserButtonType::Skylune))->cellSize;
}

void GameChooserDynamicScrollManager::ResizeSkylune(float size) {
    SkyluneSize() = size;
    GetScroller().ReloadData(kPercentageOfScrollDisplacement);
}

}  // namespace plexo::lobby
