// An event starts, its prizes change, it ends. The result of a draw is in results/.
#include "engine/core/clock.h"
#include "events/data/event_messages.h"
#include "events/presentation/event_actions.h"
#include "events/presentation/event_bindings.h"
#include "events/presentation/event_info_model.h"
#include "events/presentation/event_popup_info_model.h"
#include "events/presentation/events_model.h"
#include "push/push_signals.h"

namespace plexo::events {
namespace {

using push::MessageBrokerResponseVo;

// Carries an end from the controller that receives the push to the one that acts on it, so that
// the step between them can be put off.
struct SendDelayedEventEndAction : Signal<MessageBrokerResponseVo> {};

class EventStartMessageBrokerController final {
public:
    void Execute(const MessageBrokerResponseVo& message) {
        // A broken message must fail before it changes anything.
        message.GetData<push::EventStartMessageBrokerInfo>();
        // The flag is set before the message is passed on, so whoever hears of the start through
        // the broker already finds it raised.
        _events->SetNewEventNotSeen(true);
        _broker->Fire(message);
        _reloadWindow->Fire();
    }

private:
    Inject<IEventsModel> _events;
    Inject<push::IMessageBrokerModel> _broker;
    Inject<ReloadEventsAction> _reloadWindow;
};

// Does the actual work of ending an event, either at once or when the last show closes. The
// broker's listeners come first, then the popup if it shows this event, then the window's reload.
class EventEndController final {
public:
    void Execute(const MessageBrokerResponseVo& message) {
        _broker->Fire(message);
        _popup->CompareEventEndedWithEventPopupOpened(message.GetData<push::EventEndMessageBrokerInfo>().eventName);
        _reloadWindow->Fire();
    }

private:
    Inject<IEventPopupInfoModel> _popup;
    Inject<push::IMessageBrokerModel> _broker;
    Inject<ReloadEventsAction> _reloadWindow;
};

/// An end waits for the results that are being shown.
class EventEndMessageBrokerController final {
public:
    void Execute(const MessageBrokerResponseVo& message) {
        // A broken message must fail now, and not take the others that wait with it.
        message.GetData<push::EventEndMessageBrokerInfo>();
        // Binds the signal to its message, so that the model can fire it later without knowing
        // what it carries.
        const SignalContainer end(_end, message);
        // During a show the end is queued in the model, and EndSkyluneShow fires it once the count
        // of shows is back to zero.
        _events->IsSkyluneShow() ? _events->DelayEventEnd(end) : end.Fire();
    }

private:
    Inject<IEventsModel> _events;
    Inject<SendDelayedEventEndAction> _end;
};

class EventInfoSkyluneMessageBrokerController final {
public:
    void Execute(const MessageBrokerResponseVo& message) {
        const std::optional<EventInfoResponseVo> info = ReadEventPrizes(message, _clock->Time());
        // A model without an event has an empty name, so a nameless message would match it and
        // give it prizes.
        if (!info || info->name.empty()) return;
        // The two checks are independent, because the room and the popup may hold the same event,
        // and each then takes its own copy of the sizes.
        if (_eventInfo->Name() == info->name) _eventInfo->RefreshPrizesValues(info->prizes);
        if (_popup->Name() == info->name) _popup->RefreshPrizesValues(info->prizes);
    }

private:
    Inject<Clock> _clock;
    Inject<IEventInfoModel> _eventInfo;
    Inject<IEventPopupInfoModel> _popup;
};

}  // namespace

void BindEventPushes(Container& container) {
    container.BindHandler<push::EventStartMessageAction, EventStartMessageBrokerController>();
    container.BindHandler<push::EventEndMessageAction, EventEndMessageBrokerController>();
    container.BindHandler<SendDelayedEventEndAction, EventEndController>();
    container.BindHandler<push::EventInfoSkyluneMessageAction, EventInfoSkyluneMessageBrokerController>();
}

}  // namespace plexo::events
