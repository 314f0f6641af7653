/*
 * Sends each push message to the feature or the model that handles it. Live messages come from the
 * service's event through RouteLive, which adds the effects meant for a message arriving now and
 * then uses the shared Route; missed ones go straight to Route, marked as missed. Both ways run
 * inside DropIfBroken, so an unreadable record costs one message. A lost channel is answered by
 * firing the action that opens it anew.
 */
#include "push/presentation/message_broker_controller.h"

#include "app/popups/generic_popups.h"
#include "app/popups/popup_signals.h"
#include "app/texts/text_manager.h"
#include "lobby/promotions/promotion_signals.h"
#include "lobby/settings/settings_signals.h"
#include "marketing/marketing_signals.h"
#include "push/presentation/message_broker_model.h"
#include "social/social_signals.h"

namespace plexo::push {

using enum MessageBrokerType;

void MessageBrokerController::Initialize() {
    _service->OnMessage.Add(
        this, [this](const MessageBrokerResponseVo& message) { DropIfBroken([&] { RouteLive(message); }); });
    _service->OnDisconnected.Add(this, [this] {
        Log::Info("On disconnected");
        Fire<InitializeMessageBrokerAction>();
    });
}

// The cases that return are finished here; those that break go on to Route. A live GiftReceived
// fires its action and then reaches the model through Route, while a missed one reaches the model
// alone.
void MessageBrokerController::RouteLive(const MessageBrokerResponseVo& message) {
    switch (message.type) {
        case Megapack: return _model->Fire(message);
        case PromosUpdated: return Fire<lobby::RequestPromotionsAction>();
        case GiftReceived: Fire<NewGiftRecievedMessageAction>(); break;
        case EventStart:
            // The record is read for its exception alone: if it is broken, the seen flag below
            // stays untouched and Route is not reached.
            message.GetData<EventStartMessageBrokerInfo>();
            Fire<lobby::SetEventsNotificationSeenAction>(false);
            break;
        case DailyBonus:
            Fire<lobby::SetPinoraNotificationSeenAction>(false);
            Fire<marketing::SendDataEventAction>(marketing::EventsNames::PinoraReady);
            break;
        default: break;
    }
    if (!Route(message)) Log::Error("MessageBrokerController :: Type {} not found", EnumName(message.type));
}

void MessageBrokerController::RouteMissed(MessageBrokerResponseVo message) {
    // Set before routing, because several actions carry the whole message on to their handlers.
    message.wasMissed = true;
    DropIfBroken([&] {
        if (!Route(message)) Log::Error("GetPendingMessagesController :: Type {0} not found", EnumName(message.type));
    });
}

// RouteLive finishes Megapack and PromosUpdated itself, so they get here from RouteMissed, which
// logs them as not found. Types without a case of their own, such as Inventory or JackpotWon, go
// to the model, which may hold them until a change of scene has ended.
bool MessageBrokerController::Route(const MessageBrokerResponseVo& message) {
    switch (message.type) {
        // Known types that need no action; they count as routed, so the callers log no error.
        case Connected:
        case Subscribed: break;
        case NewLogin: OpenNewLoginPopup(message.GetData<NewLoginMessageBrokerInfo>()); break;
        case EventStart: Fire<EventStartMessageAction>(message); break;
        case EventEnd: Fire<EventEndMessageAction>(message); break;
        case EventResultSkylune: Fire<EventResultMessageAction>(message); break;
        case EventInfoSkylune: Fire<EventInfoSkyluneMessageAction>(message); break;
        case QimReferralUser: Fire<social::ShowReferralUserPopupAction>(); break;
        case ShowPromoPopup: Fire<OpenPromoPopupMessageAction>(message); break;
        case MoffiBonus: Fire<ShowMoffiBonusAction>(message); break;
        case Megapack:
        case PromosUpdated:
        case None: return false;
        default: _model->Fire(message);
    }
    return true;
}

void MessageBrokerController::OpenNewLoginPopup(const NewLoginMessageBrokerInfo& login) {
    /// Stands in for the other device's name when the push leaves it out.
    constexpr char kUnnamedDevice[] = "PLAYING_ON_UNNAMED_DEVICE";
    const auto& texts = _container->Resolve<ITextManager>();
    const auto& popUps = _container->Resolve<PopUpConfiguration>();
    const std::string device = login.deviceName.empty() ? texts.GetText(kUnnamedDevice) : login.deviceName;
    const std::string text = texts.GetTextWithValues(popUps.popUpNewLoginText, device);
    Fire<OpenSystemPopupAction>(SystemPopupCreatorData(popUps.popUpNewLoginPrefab,
                                                       InfoPopupPoco{popUps.popUpNewLoginTitle, text},
                                                       ModuleType::SystemPopup, popUps.popupErrorSortingLayer));
}

}  // namespace plexo::push
