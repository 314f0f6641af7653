// The result of a draw: where it is shown, and how its prize reaches the credits on screen.
#include "app/popups/popup_models.h"
#include "app/popups/popup_signals.h"
#include "events/data/event_messages.h"
#include "events/presentation/event_actions.h"
#include "events/presentation/event_bindings.h"
#include "events/presentation/event_info_model.h"
#include "events/presentation/events_configuration.h"
#include "events/presentation/events_model.h"
#include "foundation/scenes_properties.h"
#include "managers/scenes/scenes_manager.h"
#include "platform/base/numbers.h"
#include "push/push_signals.h"
#include "server/session/user_model.h"
#include "server/session/user_signals.h"

namespace plexo::events {
namespace {

/// A result can wait long to be seen. Its balance is good only until the server names another.
class UnpaidResults final : public Object, public IInitializable {
public:
    void Initialize() override {
        _creditsStored->Add(this, [this] { _balances.clear(); });
    }

    void Add(const EventRedeemPoco& result, bool wasMissed) {
        // Nobody knows how old a missed result is, so it must agree with the credits as they are.
        const Long credits = _user->Credits();
        const bool agrees = credits == result.balance.value().credits || credits == CreditsBefore(result);
        if (agrees || !wasMissed) _balances.push_back(*result.balance);
    }

    /// Counts the prize up, and outdates the results that came before it.
    void Pay(const EventRedeemPoco& result) {
        const auto found = std::ranges::find(_balances, result.balance);
        if (found == _balances.end()) return;
        std::vector<BalanceResponseVo> later(found + 1, _balances.end());
        _user->SetCredits(CreditsBefore(result));
        _user->SetCreditsWithAnimation(result.balance->credits);
        _balances = std::move(later);
    }

private:
    static Long CreditsBefore(const EventRedeemPoco& result) {
        return CheckedSubtract(result.balance.value().credits, result.prize);
    }

    Inject<IUserModel> _user;
    Inject<CreditsStoredNotification> _creditsStored;
    /// Oldest first.
    std::vector<BalanceResponseVo> _balances;
};

/// A result that content gives no show or popup for is counted in at once, and the server is told that it was seen.
void PayUnshown(const EventRedeemPoco& result, UnpaidResults& unpaid, push::SendAckAction& acknowledge) {
    if (!result.exit) unpaid.Pay(result);
    acknowledge.Fire(push::FastToString(push::MessageBrokerType::EventResultSkylune));
}

class EventShowUpdateCreditsController final {
public:
    void Execute(const EventRedeemPoco& result) { _unpaid->Pay(result); }

private:
    Inject<UnpaidResults> _unpaid;
};

class ResultController {
protected:
    /// A room that is being left is none.
    bool IsInGameRoom() const {
        const SceneName scene = _scenes->GetCurrentScene();
        const SceneType type = _sceneProperties->GetScenePropertiesByName(scene).type;
        return scene == _scenes->GetTargetScene() &&
               (type == SceneType::SlotsGame || type == SceneType::VideobingoGame);
    }

    Inject<IApplicationDynamicObjectsModel> _popups;

private:
    Inject<IScenesManager> _scenes;
    Inject<ScenesPropertiesConfiguration> _sceneProperties;
};

class EventResultMessageBrokerController final : public ResultController {
public:
    void Execute(const push::MessageBrokerResponseVo& message) {
        const EventResultSkyluneMessageBrokerVo result = ReadEventResult(message);
        const bool isInRoom = IsInGameRoom();
        // Unacknowledged, another room's result comes again in the lobby.
        if (isInRoom && result.eventName != _eventInfo->Name()) return;

        const bool isRevealed = isInRoom && !_popups->ExistsBlockingElement();
        if (result.exit) {
            if (isRevealed) return Reveal({.exit = true, .prizes = _eventInfo->GetPrizes()});
            return _acknowledge->Fire(push::FastToString(message.type));
        }
        const EventRedeemPoco win{false, result.balance, result.wonPrize.type, result.wonPrize.prize, result.prizes};
        _unpaid->Add(win, message.wasMissed);
        isRevealed ? Reveal(win) : _openPopup->Fire(win);
    }

private:
    void Reveal(const EventRedeemPoco& result) {
        const auto* const show = FindPopupOrLog(*_configuration, EventsConfiguration::PopupNames::SkyluneAnimation);
        if (!show) return PayUnshown(result, *_unpaid, *_acknowledge);
        _shows->InsertShow({.prefabUrl = show->prefabName,
                            .moduleType = ModuleType::Events,
                            .dynamicType = DynamicObjectType::Window,
                            .options = DynamicObjectsConfiguration::kEventResultShow,
                            .poco = result,
                            .sortingLayer = show->sortingLayer});
        // Only now, so that a show which cannot be built holds no event's end back.
        _events->BeginSkyluneShow();
    }

    Inject<EventsConfiguration> _configuration;
    Inject<IEventsModel> _events;
    Inject<IEventInfoModel> _eventInfo;
    Inject<IEventShowManagerModel> _shows;
    Inject<UnpaidResults> _unpaid;
    Inject<CreateSkylunePopUpFromGameAction> _openPopup;
    Inject<push::SendAckAction> _acknowledge;
};

class CreateSkylunePopupFromGameController final : public ResultController {
public:
    void Execute(const EventRedeemPoco& result) {
        const auto* const popup = FindPopupOrLog(*_configuration, EventsConfiguration::PopupNames::SkylunePopup);
        if (!popup) return PayUnshown(result, *_unpaid, *_acknowledge);
        _insertPopup->Fire(
            {.prefabUrl = popup->prefabName,
             .moduleType = ModuleType::Events,
             .dynamicType = IsInGameRoom() ? DynamicObjectType::PriorizedDelayed : _popups->PriorizedUnlessBlocked(),
             .options = DynamicObjectsConfiguration::kSkyluneResultsWhileAwayPopup,
             .poco = result,
             .sortingLayer = popup->sortingLayer});
    }

private:
    Inject<EventsConfiguration> _configuration;
    Inject<UnpaidResults> _unpaid;
    Inject<push::SendAckAction> _acknowledge;
    Inject<InsertPopupAction> _insertPopup;
};

using RemoveCurrentShowController = ModelController<IEventShowManagerModel, &IEventShowManagerModel::RemoveCurrentShow>;
using SetClosedSkyluneShowController = ModelController<IEventsModel, &IEventsModel::EndSkyluneShow>;

}  // namespace

void BindEventResults(Container& container) {
    container.Bind<UnpaidResults>();
    container.BindHandler<push::EventResultMessageAction, EventResultMessageBrokerController>();
    container.BindHandler<CreateSkylunePopUpFromGameAction, CreateSkylunePopupFromGameController>();
    container.BindHandler<EventShowUpdateCreditsAction, EventShowUpdateCreditsController>();
    container.BindHandler<RemoveCurrentShowAction, RemoveCurrentShowController>();
    container.BindHandler<SetClosedSkyluneShowAction, SetClosedSkyluneShowController>();
}

}  // namespace plexo::events
