/*
 * Fetches the rooms that carry an event, and opens, refreshes and closes the window that lists
 * them. Opening takes two steps: the fetch stores the rooms, and then OpenEventsAction builds the
 * window from the active ones. A reload makes the same fetch but hands the active rooms to the
 * window already there. The popup model's visible flag, set on opening and cleared on closing,
 * decides whether a reload is made at all.
 */
#include "app/popups/popup_signals.h"
#include "app/ui_blocker/ui_blocker_model.h"
#include "events/domain/room_interactors.h"
#include "events/presentation/event_actions.h"
#include "events/presentation/event_bindings.h"
#include "events/presentation/event_popup_info_model.h"
#include "events/presentation/event_signals.h"
#include "events/presentation/events_configuration.h"
#include "events/presentation/events_model.h"
#include "lobby/settings/settings_signals.h"
#include "lobby/worlds/room_list.h"

namespace plexo::events {
namespace {

/// Fetches the rooms that carry an event, and keeps input blocked meanwhile.
class EventRoomsController : public Object {
protected:
    /// Asked again before the answer, it asks the server again after it: that answer may be out of date.
    void Fetch(bool showsLoader) {
        _disableUi->Fire(showsLoader);
        // Say a second call comes while request A runs: the flag is set and nothing is sent. A's
        // answer is then dropped and Fetch sends B, which clears the flag, so B's answer is
        // stored. This needs the interactor to be free again by the time it delivers an answer.
        _isOutdated = _getRooms.IsBusy();
        if (_isOutdated) return;
        // Serves both outcomes other than an answer. The rooms stored earlier stay as they were.
        const auto unblock = [this] { _enableUi->Fire(); };
        _getRooms.Call(this, {HttpRequestMethod::Get, _endPoints->Common().events.eventLobby},
                       &EventRoomsController::OnAnswer, unblock, unblock);
    }

    Inject<IEventsModel> _events;

private:
    // Called once both models hold the new rooms, so an override may read them back.
    virtual void OnRoomsStored() = 0;

    void OnAnswer(const lobby::RoomsResponseVo& rooms) {
        if (_isOutdated) return Fetch(true);
        _enableUi->Fire();
        // Both models are filled before OnRoomsStored, since the window is built or refreshed from
        // GetActiveEvents.
        _games->SetEventsWindowListItems(rooms.roomInfo);
        _events->SetEventGames(rooms);
        OnRoomsStored();
    }

    DoEventsWindowInfoInteractor _getRooms;
    Inject<IEndPointsModel> _endPoints;
    Inject<lobby::IEventWindowGamesListModel> _games;
    Inject<DisableUiAction> _disableUi;
    Inject<EnableUiAction> _enableUi;
    bool _isOutdated = false;
};

class EventsWindowsInfoController final : public EventRoomsController {
public:
    void Execute() {
        Fetch(false);
        // Noted as the player asks and not when the rooms arrive, so the events count as seen even
        // if the fetch fails.
        _events->SetNewEventNotSeen(false);
        _setSeen->Fire(true);
    }

private:
    void OnRoomsStored() override { _open->Fire(); }

    Inject<lobby::SetEventsNotificationSeenAction> _setSeen;
    Inject<OpenEventsAction> _open;
};

class ReloadEventsController final : public EventRoomsController {
public:
    void Execute() {
        // With no window to refresh, neither a request nor a block of input is started.
        if (_popup->EventsWindowVisible()) Fetch(true);
    }

private:
    void OnRoomsStored() override { _popup->RefreshPopup(_events->GetActiveEvents()); }

    Inject<IEventPopupInfoModel> _popup;
};

class OpenEventsController final {
public:
    void Execute() {
        const auto* const window = FindPopupOrLog(*_configuration, EventsConfiguration::PopupNames::Events);
        // Leaves before the flag is set, so a window that could not open is not taken for a
        // visible one.
        if (!window) return;
        _openWindow->Fire({.prefabUrl = window->prefabName,
                           .moduleType = ModuleType::Events,
                           .dynamicType = DynamicObjectType::Window,
                           .options = DynamicObjectsConfiguration::kEventsWindow,
                           .poco = _events->GetActiveEvents(),
                           .sortingLayer = window->sortingLayer});
        _popup->SetEventsWindowVisible(true);
    }

private:
    Inject<EventsConfiguration> _configuration;
    Inject<IEventsModel> _events;
    Inject<IEventPopupInfoModel> _popup;
    Inject<OpenWindowAction> _openWindow;
};

class CloseEventsController final {
public:
    void Execute() {
        _closeWindow->Fire();
        // The window clears this too as it is removed, for the cases that do not come through
        // here.
        _popup->SetEventsWindowVisible(false);
    }

private:
    Inject<IEventPopupInfoModel> _popup;
    Inject<CloseWindowAction> _closeWindow;
};

}  // namespace

void BindEventsWindow(Container& container) {
    container.BindHandler<GetEventsRoomInfoAction, EventsWindowsInfoController>();
    container.BindHandler<ReloadEventsAction, ReloadEventsController>();
    container.BindHandler<OpenEventsAction, OpenEventsController>();
    container.BindHandler<CloseEventsAction, CloseEventsController>();
}

}  // namespace plexo::events
