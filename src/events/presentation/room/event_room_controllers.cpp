// Taking part in an event: joining it, following it from inside its room, and leaving it.
#include <deque>

#include "app/popups/generic_popups.h"
#include "app/popups/popup_models.h"
#include "app/popups/popup_signals.h"
#include "app/ui/ui_blocker.h"
#include "events/domain/event_interactors.h"
#include "events/presentation/event_actions.h"
#include "events/presentation/event_bindings.h"
#include "events/presentation/event_info_model.h"
#include "events/presentation/event_popup_info_model.h"
#include "events/presentation/event_signals.h"
#include "events/presentation/events_configuration.h"
#include "events/presentation/events_model.h"
#include "foundation/error_codes.h"
#include "foundation/scenes_properties.h"
#include "games/common/bets_model.h"
#include "games/videobingo/round/presentation/round_models.h"
#include "lobby/chooser/game_chooser_layout.h"
#include "managers/scenes/scenes_manager.h"
#include "server/session/end_points.h"

namespace plexo::events {
namespace {

/// The room is launched meanwhile, whatever the answer.
class EventLoginController final {
public:
    void Execute(const EventLoginActionPoco& login) {
        _logIn.Interact(
            {{HttpRequestMethod::Post, _endPoints->Common().events.eventsLogin}, login.eventName, login.bet});
    }

private:
    EventLoginInteractor _logIn;
    Inject<IEndPointsModel> _endPoints;
};

class EventLogoutController final {
public:
    void Execute() {
        // The change of scene that follows lifts it.
        _blocker->DisableUi(IBlockingUiHelper::kLoaderNotVisible);
        // The UI is blocked in either case, but the server hears of a logout only if an event is
        // active.
        if (_events->ActiveEvent())
            _logOut.Interact({HttpRequestMethod::Get, _endPoints->Common().events.eventsLogout});
    }

private:
    DoEventLogoutInteractor _logOut;
    Inject<IEndPointsModel> _endPoints;
    Inject<IEventsModel> _events;
    Inject<IBlockingUiHelper> _blocker;
};

/// Fetches the descriptions of the named events, one after the other. A failure changes nothing.
class EventInfoController : public Object {
public:
    // The name at the front is the one being asked for, so a size of 1 after the push means that
    // nothing was under way. If B comes while A is in request, the size is 2 and B waits until
    // GoOn has removed A.
    void Execute(const std::string& eventName) {
        _names.push_back(eventName);
        if (_names.size() == 1) RequestFirst();
    }

protected:
    Inject<IEventInfoModel> _eventInfo;

private:
    // Runs after the queue has moved on, so the next request may already be under way by then.
    virtual void EventsResultHandler(const EventInfoResponseVo& info) = 0;

    // The name stays at the front until its request is over, which keeps Execute from starting a
    // second one beside it. On an answer the queue goes on before the result is handled, so an
    // exception in the handler cannot leave the names behind it stuck.
    void RequestFirst() {
        const auto handle = [this](const EventInfoResponseVo& info) {
            GoOn();
            EventsResultHandler(info);
        };
        // GoOn given by itself skips a name with nothing handled. The last callback drops every
        // waiting name, and the queue must be left empty there: with a name still in it, the next
        // Execute would find a size of 2 and never send a request.
        _getInfo.Call(this, {HttpRequestMethod::Get, _endPoints->Common().events.eventsInfo, {_names.front()}}, handle,
                      &EventInfoController::GoOn, [this] { _names.clear(); });
    }

    void GoOn() {
        _names.pop_front();
        if (!_names.empty()) RequestFirst();
    }

    DoEventInfoInteractor _getInfo;
    Inject<IEndPointsModel> _endPoints;
    // The name in request, then those waiting in order of arrival. The same name may stand here
    // twice and is then fetched twice.
    std::deque<std::string> _names;
};

/// An event has started somewhere, perhaps in this room.
class RequestEventInfoController final : public EventInfoController {
    // The room is looked up when the answer arrives, not when the request left, so an answer about
    // any other room changes nothing. A scene without a room name never matches, even if the
    // answer has none either.
    void EventsResultHandler(const EventInfoResponseVo& info) override {
        const std::string& room = _sceneProperties->GetScenePropertiesByName(_scenes->GetCurrentScene()).roomName;
        if (room.empty() || room != info.roomName) return;

        // The model gets the event's description before its marker is opened, and the bets get
        // their sizes before the present stake is reported to the model.
        _events->SetActiveEvent(true);
        _eventInfo->Initialize(info);
        _eventInfo->InstantiateAndOpenEventMarker();
        _bets->UpdateBetItemsWithSizes(info.prizes);
        _eventInfo->BetUpdated(_bets->Stake(), true);
        if (_paytable) _paytable->SetVisiblePaytable(false);
    }

    Inject<IScenesManager> _scenes;
    Inject<ScenesPropertiesConfiguration> _sceneProperties;
    Inject<IEventsModel> _events;
    Inject<games::IBetsModel> _bets;
    /// A bingo room's lies where the marker goes.
    InjectOptional<games::videobingo::IPaytableModel> _paytable;
};

/// The player may now bet more, which can bring a larger size within reach.
class RefreshEventInfoController final : public EventInfoController {
    // Prizes and highest bet are both renewed before the model is asked about a new size. They
    // stay renewed when no popup follows, be it that no size was unlocked or that the chooser does
    // not know the room.
    void EventsResultHandler(const EventInfoResponseVo& info) override {
        _eventInfo->RefreshPrizesValues(info.prizes);
        _eventInfo->UpdateMaxBet(info.maxUserBet);
        if (!_eventInfo->IsNewSizeUnlocked()) return;
        const lobby::RoomGame game = _chooser->GetRoomGame(info.roomName);
        if (!game) return;

        EventButtonPoco button = lobby::EventButtonOf(*game);
        // The chooser's list may be older than the event.
        button.name = info.name;
        _showEventInfo->Fire(button);
    }

    Inject<lobby::IGameChooserModel> _chooser;
    Inject<ShowEventInfoPopupAction> _showEventInfo;
};

class EventEndInGameController final {
public:
    // Only the end of the event that this room follows counts. The check for an empty name keeps
    // such a message from matching a model that holds no name.
    void Execute(const std::string& eventName) {
        if (eventName.empty() || eventName != _eventInfo->Name()) return;
        _eventInfo->EndEvent();
        _openEndedPopup->Fire();
        // The counterpart of the call in RequestEventInfoController, this time with no prizes.
        _bets->UpdateBetItemsWithSizes({});
    }

private:
    Inject<IEventInfoModel> _eventInfo;
    Inject<games::IBetsModel> _bets;
    Inject<OpenEventEndedPopUpAction> _openEndedPopup;
};

class OpenEventEndedPopUpController final {
public:
    void Execute() {
        // Cleared before the popup is looked up, so the flag does not stay set when content has no
        // such popup.
        _popup->SetEventEndedWhilePopupOpened(false);
        const auto* const popup = FindPopupOrLog(*_configuration, EventsConfiguration::PopupNames::EventEndPopup);
        if (!popup) return;
        // SkyluneEventEndView reads its title, description and button label from a
        // GeneralOneButtonPoco, so the type given here and the one read there must change
        // together.
        _openPopup->Fire({.prefabUrl = popup->prefabName,
                          .moduleType = ModuleType::SystemPopup,
                          .dynamicType = _popups->PriorizedUnlessBlocked(),
                          .options = DynamicObjectsConfiguration::kEventEnd,
                          .poco = GeneralOneButtonPoco{EventsMessages::kEndEventTitle,
                                                       EventsMessages::kEndEventDescription, "BUTTON_OK"},
                          .sortingLayer = popup->sortingLayer});
    }

private:
    Inject<EventsConfiguration> _configuration;
    Inject<IEventPopupInfoModel> _popup;
    Inject<IApplicationDynamicObjectsModel> _popups;
    Inject<OpenPriorizedPopupAction> _openPopup;
};

using EventMarkerInfoController = ModelController<IEventInfoModel, &IEventInfoModel::OpenMarkerInfo>;
using EventCloseMarkerInfoController = ModelController<IEventInfoModel, &IEventInfoModel::CloseMarkerInfo>;

}  // namespace

void BindEventParticipation(Container& container) {
    container.BindHandler<EventLoginAction, EventLoginController>();
    container.BindHandler<EventLogoutAction, EventLogoutController>();
    container.BindHandler<RefreshEventInfoAction, RefreshEventInfoController>();
    container.BindHandler<OpenEventMarkerInfoAction, EventMarkerInfoController>();
    container.BindHandler<CloseEventMarkerInfoAction, EventCloseMarkerInfoController>();
}

// Kept apart from the handlers above because joining and ending an event in a room work on
// games::IBetsModel, which none of those use.
void BindRoomEvents(Container& room) {
    room.BindHandler<RequestEventInfoAction, RequestEventInfoController>();
    room.BindHandler<EventEndInGameAction, EventEndInGameController>();
    room.BindHandler<OpenEventEndedPopUpAction, OpenEventEndedPopUpController>();
}

}  // namespace plexo::events
