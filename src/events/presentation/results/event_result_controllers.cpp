// The result of a draw: where it is shown, and how its prize reaches the credits on screen.
#include <deque>

#include "app/popups/popup_models.h"
#include "app/popups/popup_signals.h"
#include "engine/core/clock.h"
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
#include "server/rest/rest_configuration.h"
#include "server/session/user_model.h"
#include "server/session/user_signals.h"

namespace plexo::events {
namespace {

std::string ResultMessageType() {
    return push::FastToString(push::MessageBrokerType::EventResultSkylune);
}

/// The wins that wait to be counted into the credits, and those of other events that came in a room.
///
/// A win's balance is counted in as its view closes, unless the server has given a later one by then, which holds it.
/// The server forgets every result that waits for the player whenever the game tells it that the results were seen, so
/// a win of another event that came in a room, which waits for the lobby, where the server offers it again, is shown by
/// the game itself once the game has told the server so since it came, or so shortly before that the server may have
/// heard it after (the road sends an acknowledgement again for as long as any request): after the reveals of the room.
class EventResults final : public Object, public IInitializable {
public:
    void Initialize() override {
        _acknowledged->Add(this, [this](const std::string& type) {
            if (type != ResultMessageType()) return;
            _acknowledgedAt = _clock->RealTime();
            for (const Kept& kept : std::exchange(_kept, {})) _openPopup->Fire(kept.win);
        });
    }

    EventRedeemPoco Hear(const EventResultSkyluneMessageBrokerVo& result, bool wasMissed) {
        // One kept for the lobby that the server offers again is the one heard in the room.
        const auto kept = std::ranges::find(_kept, result, &Kept::result);
        if (kept != _kept.end()) {
            const EventRedeemPoco win = kept->win;
            _kept.erase(kept);
            return win;
        }
        EventRedeemPoco win{.balance = result.balance,
                            .eventPrizeType = result.wonPrize.value().type,
                            .prize = result.wonPrize.value().prize,
                            .prizes = result.prizes};
        // Nobody knows how old a missed result is, so it must agree with the credits as they are.
        if (!wasMissed || !win.balance || Agrees(win)) {
            win.balanceOrder = _user->HearPush(Granted(win, wasMissed));
            _unpaid.push_back(win.balanceOrder->push);
            if (_unpaid.size() > kMostKept) _unpaid.pop_front();
        }
        return win;
    }

    /// A win of another event, heard in a room.
    void Keep(const EventResultSkyluneMessageBrokerVo& result, const EventRedeemPoco& win) {
        const bool mayBeForgotten = _acknowledgedAt && _clock->RealTime() - *_acknowledgedAt < _rest->retryTimeoutTime;
        if (mayBeForgotten) {
            _openPopup->Fire(win);
            return ShowHeldBack();
        }
        _kept.push_back({result, win});
        if (_kept.size() > kMostKept) _kept.pop_front();
    }

    /// Counts the prize up to the balance, once. Without credits, the server is asked for its balance.
    void Pay(const EventRedeemPoco& result) {
        if (!result.balanceOrder || !TakeUnpaid(result.balanceOrder->push)) return;
        if (!result.balance) return _askBalance->Fire();
        const std::optional<Long> credits = _user->SetCreditsAt(result.balance->credits, *result.balanceOrder);
        if (!credits) return;
        _playCollectSound->Fire();
        _countCredits->Fire(std::max<Long>(CheckedSubtract(*credits, result.prize), 0), *credits);
    }

    /// Shows the popups held back in a room, unless a reveal or a popup is on the screen: they follow it.
    void ShowHeldBack() {
        if (!_events->IsSkyluneShow() && !_popups->CurrentPopup() && _popups->ArePriorizedDelayedPopupsPending())
            _showDelayed->Fire();
    }

private:
    struct Kept {
        EventResultSkyluneMessageBrokerVo result;
        EventRedeemPoco win;
    };
    static constexpr std::size_t kMostKept = 32;

    /// What the result adds to the credits shown: its prize, unless it was missed and they hold it already.
    std::optional<Long> Granted(const EventRedeemPoco& result, bool wasMissed) const {
        if (!wasMissed) return result.prize;
        if (!result.balance) return std::nullopt;
        return _user->Credits() == result.balance->credits ? 0 : result.prize;
    }

    bool Agrees(const EventRedeemPoco& result) const {
        const Long credits = _user->Credits();
        return credits == result.balance->credits || credits == CheckedSubtract(result.balance->credits, result.prize);
    }

    bool TakeUnpaid(Long push) {
        const auto found = std::ranges::find(_unpaid, push);
        if (found == _unpaid.end()) return false;
        _unpaid.erase(found);
        return true;
    }

    Inject<IUserModel> _user;
    Inject<Clock> _clock;
    Inject<RestConfiguration> _rest;
    Inject<push::SendAckAction> _acknowledged;
    Inject<IEventsModel> _events;
    Inject<IApplicationDynamicObjectsModel> _popups;
    Inject<CreateSkylunePopUpFromGameAction> _openPopup;
    Inject<ShowDelayedPriorizedPopupAction> _showDelayed;
    Inject<AskUserBalanceAction> _askBalance;
    Inject<PlayCollectSoundNotification> _playCollectSound;
    Inject<UpdateCreditsAnimationNotification> _countCredits;
    /// The pushes of the wins not yet counted in, oldest first.
    std::deque<Long> _unpaid;
    std::deque<Kept> _kept;
    std::optional<double> _acknowledgedAt;
};

/// A result that content gives no show or popup for is counted in at once, and the server is told that it was seen.
void PayUnshown(const EventRedeemPoco& result, EventResults& results, push::SendAckAction& acknowledge) {
    if (!result.exit) results.Pay(result);
    acknowledge.Fire(ResultMessageType());
}

class EventShowUpdateCreditsController final {
public:
    void Execute(const EventRedeemPoco& result) { _results->Pay(result); }

private:
    Inject<EventResults> _results;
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
        const bool isOthers = isInRoom && result.eventName != _eventInfo->Name();
        // Unacknowledged, another room's exit comes again in the lobby, where nothing more is done with it.
        if (isOthers && result.exit) return;

        const bool isRevealed = isInRoom && !isOthers && !_popups->ExistsBlockingElement();
        if (result.exit) {
            if (isRevealed) return Reveal({.exit = true, .prizes = _eventInfo->GetPrizes()});
            return _acknowledge->Fire(push::FastToString(message.type));
        }
        // A win that does not say what it was cannot be shown, but the server has paid it.
        if (!result.wonPrize) {
            _askBalance->Fire();
            return _acknowledge->Fire(push::FastToString(message.type));
        }
        const EventRedeemPoco win = _results->Hear(result, message.wasMissed);
        if (isOthers) return _results->Keep(result, win);
        isRevealed ? Reveal(win) : _openPopup->Fire(win);
    }

private:
    void Reveal(const EventRedeemPoco& result) {
        const auto* const show = FindPopupOrLog(*_configuration, EventsConfiguration::PopupNames::SkyluneAnimation);
        if (!show) {
            PayUnshown(result, *_results, *_acknowledge);
            return _results->ShowHeldBack();
        }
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
    Inject<EventResults> _results;
    Inject<CreateSkylunePopUpFromGameAction> _openPopup;
    Inject<AskUserBalanceAction> _askBalance;
    Inject<push::SendAckAction> _acknowledge;
};

class CreateSkylunePopupFromGameController final : public ResultController {
public:
    void Execute(const EventRedeemPoco& result) {
        const auto* const popup = FindPopupOrLog(*_configuration, EventsConfiguration::PopupNames::SkylunePopup);
        if (!popup) return PayUnshown(result, *_results, *_acknowledge);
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
    Inject<EventResults> _results;
    Inject<push::SendAckAction> _acknowledge;
    Inject<InsertPopupAction> _insertPopup;
};

using RemoveCurrentShowController = ModelController<IEventShowManagerModel, &IEventShowManagerModel::RemoveCurrentShow>;

/// The popups held back while the room's reveals ran, such as the result of another event, show once the last has
/// closed.
class SetClosedSkyluneShowController final {
public:
    void Execute() {
        _events->EndSkyluneShow();
        _results->ShowHeldBack();
    }

private:
    Inject<IEventsModel> _events;
    Inject<EventResults> _results;
};

}  // namespace

void BindEventResults(Container& container) {
    container.Bind<EventResults>();
    container.BindHandler<push::EventResultMessageAction, EventResultMessageBrokerController>();
    container.BindHandler<CreateSkylunePopUpFromGameAction, CreateSkylunePopupFromGameController>();
    container.BindHandler<EventShowUpdateCreditsAction, EventShowUpdateCreditsController>();
    container.BindHandler<RemoveCurrentShowAction, RemoveCurrentShowController>();
    container.BindHandler<SetClosedSkyluneShowAction, SetClosedSkyluneShowController>();
}

}  // namespace plexo::events
