/*
 * Turns a tap on an event into its info popup: the event is requested by name with input blocked,
 * the answer goes into the popup model, and the popup opens with the poco which that model gives
 * back. The other handlers move the model between the event's sizes, and note that the popup was
 * seen or has closed. Each way out of a request has to lift the block; on success this is left to
 * the popup, unless it cannot show at once.
 */
#include "app/popups/popup_models.h"
#include "app/popups/popup_signals.h"
#include "app/ui/ui_blocker.h"
#include "events/domain/event_interactors.h"
#include "events/presentation/event_actions.h"
#include "events/presentation/event_bindings.h"
#include "events/presentation/event_popup_info_model.h"
#include "events/presentation/event_signals.h"
#include "events/presentation/events_configuration.h"
#include "events/presentation/events_model.h"
#include "foundation/error_codes.h"
#include "foundation/global_constants.h"
#include "server/session/end_points.h"
#include "server/storage/local_storage.h"

namespace plexo::events {
namespace {

constexpr auto& kHasSeenPopupKey = GlobalConstants::PlayerPrefsKeys::kEventsInfoPopupSeen;

class ShowEventInfoPopupController final : public Object {
public:
    void Execute(const EventButtonPoco& button) {
        // Stands before the block, so that a second tap during a request neither blocks again nor
        // replaces the button whose answer is awaited.
        if (_getInfo.IsBusy()) return;
        _blocker->DisableUi(IBlockingUiHelper::kLoaderNotVisible);
        _events->SetNewEventNotSeen(false);
        const auto unblock = [this] { _blocker->EnableUi(); };
        // The button is captured by value because the answer comes after Execute has returned.
        // OnFailed lifts the block itself; the last callback does nothing else.
        _getInfo.Call(
            this, {HttpRequestMethod::Get, _endPoints->Common().events.eventsInfo, {button.name}},
            [this, button](const EventInfoResponseVo& info) { Open(info, button); },
            &ShowEventInfoPopupController::OnFailed, unblock);
    }

private:
    void OnFailed(const ResponseErrorVo& error) {
        // Comes before the error is looked at, so that input returns for every code and not just
        // for the one handled below.
        _blocker->EnableUi();
        // The server knows no such event: the lists that showed it are older than its end, so they are asked for
        // again. Any other failure says nothing of the event.
        if (error.serverErrorCode != ErrorCodes::Events::kEventNotFound) return;
        // The window is reloaded only while it is open, but the notification goes out in both
        // cases, for whatever else showed the event.
        if (_popup->EventsWindowVisible()) _reloadWindow->Fire();
        _notDescribed->Fire();
    }

    void Open(const EventInfoResponseVo& info, const EventButtonPoco& button) {
        // Has to come before GetEventInfoPoco, which reads what is stored here.
        _popup->Initialize(info, button);
        EventInfoPoco poco = _popup->GetEventInfoPoco();
        // Read again at each opening; while it is false the popup starts with its help showing.
        poco.hasSeenPopupInfoEvents = _storage.GetBool(kHasSeenPopupKey);
        const auto* const popup = FindPopupOrLog(*_configuration, EventsConfiguration::PopupNames::EventInfoPopup);
        // Without an entry no popup will come to lift the block, so it is lifted here.
        if (!popup) return _blocker->EnableUi();
        _openPopup->Fire({.prefabUrl = popup->prefabName,
                          .moduleType = ModuleType::Events,
                          .dynamicType = DynamicObjectType::Priorized,
                          .options = DynamicObjectsConfiguration::kEventInfo,
                          .poco = poco,
                          .sortingLayer = popup->sortingLayer});

        // The popup lifts the block as it opens. While it waits its turn, the one ahead must take touches.
        const ManagedDynamicObjectCreatorData* const shown = _popups->CurrentPopup();
        // Popups are told apart by prefab. If another prefab is current, or none is, this one
        // counts as waiting.
        if (!shown || shown->prefabUrl != popup->prefabName) _blocker->EnableUi();
    }

    Inject<EventsConfiguration> _configuration;
    DoEventInfoInteractor _getInfo;
    PlayerPrefStorageInteractor _storage;
    Inject<IBlockingUiHelper> _blocker;
    Inject<IEndPointsModel> _endPoints;
    Inject<IEventsModel> _events;
    Inject<IEventPopupInfoModel> _popup;
    Inject<IApplicationDynamicObjectsModel> _popups;
    Inject<OpenPriorizedPopupAction> _openPopup;
    Inject<ReloadEventsAction> _reloadWindow;
    Inject<EventNoLongerDescribedNotification> _notDescribed;
};

// The popup asks for this when the player closes it, launches a room or goes on to buy one. The
// flag is never set back here, so the help opens by itself only until the first of these.
class CloseEventInfoController final {
public:
    void Execute() { _storage.SetBool(kHasSeenPopupKey, true); }

private:
    PlayerPrefStorageInteractor _storage;
};

// Kept apart from the seen flag because it answers the popup's removal, whatever caused it, and
// not a choice of the player.
class EventOnClosePopupInfoController final {
public:
    void Execute() { _popup->SetEventInfoPopupOpened(false); }

private:
    Inject<IEventPopupInfoModel> _popup;
};

using EventNextSizeInfoController = ModelController<IEventPopupInfoModel, &IEventPopupInfoModel::SetNextSizeEventInfo>;
using EventPreviousSizeInfoController =
    ModelController<IEventPopupInfoModel, &IEventPopupInfoModel::SetPreviousSizeEventInfo>;

}  // namespace

// The two size actions need no controller of their own: ModelController forwards each to a method
// of the popup model.
void BindEventInfoPopup(Container& container) {
    container.BindHandler<ShowEventInfoPopupAction, ShowEventInfoPopupController>();
    container.BindHandler<EventsNextSizeInfoAction, EventNextSizeInfoController>();
    container.BindHandler<EventsPreviousSizeInfoAction, EventPreviousSizeInfoController>();
    container.BindHandler<CloseEventInfoAction, CloseEventInfoController>();
    container.BindHandler<EventOnClosePopupInfoAction, EventOnClosePopupInfoController>();
}

}  // namespace plexo::events
