#pragma once

#include "events/presentation/event_row_signals.h"
#include "events/presentation/event_signals.h"
#include "lobby/worlds/world_signals.h"
#include "managers/scenes/scenes_manager.h"
#include "managers/scroll/dynamic_scroll_manager.h"

namespace plexo::lobby {

/// The list of a world's games. It follows the event row as that opens and closes, and has the rooms fetched again when
/// an event starts or ends, or when the server no longer describes one that it showed.
class GameChooserDynamicScrollManager : public DynamicScrollManager {
public:
    void Describe(Fields& fields) override;

    /// The item is a game's. If it is in sight, its lock is seen to open.
    void UnlockGame(int indexData);
    /// A row jumped to comes to rest clear of the screen's edge, at most as far from it as the first one stands when
    /// the list opens; the rows before it are wholly in sight there or wholly out of it, and of one out of it nothing
    /// that it draws past its side shows when a separator lies between.
    void JumpToIndexData(int indexData, bool forceJump) override;

protected:
    void Awake() override;
    void RefreshRooms();

private:
    void OnDestroy() override { _destroyed->Fire(); }
    void OnDataLoaded() override { _loadingCanvas->SetActive(false); }
    float& SkyluneSize();
    bool IsSeparatorRow(int row) const;
    void ResizeSkylune(float size);

    Inject<IScenesManager> _scenes;
    Inject<RefreshGameChooserDataAction> _refresh;
    Inject<GameChooserRefreshEndedNotification> _refreshEnded;
    Inject<events::SkyluneSizeUpdatedNotification> _skyluneSizeUpdated;
    Inject<events::OpenedSkyluneScrollNotification> _skyluneOpened;
    Inject<events::ClosedSkyluneScrollNotification> _skyluneClosed;
    Inject<events::EventNoLongerDescribedNotification> _eventNotDescribed;
    Inject<events::GameChooserDestroyedAction> _destroyed;
    Handle<Node> _loadingCanvas;
    /// How far a row may draw out of its side, as the closed event row's opener does.
    float _rowOverhang = 0;
    float _originalSkyluneSize = 0;
    float _openedSkyluneSize = 0;
};

}  // namespace plexo::lobby
