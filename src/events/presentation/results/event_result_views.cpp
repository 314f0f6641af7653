// The two ways to see a draw's result: a reveal over the event's room, and a popup anywhere else.
#include <map>

#include "app/popups/dynamic_game_object.h"
#include "app/ui/base_buttons.h"
#include "app/ui_blocker/ui_blocker_model.h"
#include "engine/animation/animator.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "events/presentation/event_actions.h"
#include "events/presentation/events_configuration.h"
#include "foundation/exceptions.h"
#include "foundation/zur_parser.h"
#include "lobby/settings/settings_signals.h"
#include "managers/scenes/pause_manager.h"
#include "push/push_signals.h"

namespace plexo::events {
namespace {

using AmountTexts = std::map<EventPrizeType, Handle<Text>>;

// The colour's number picks the trigger, so the order here must follow that of EventPrizeType: a
// colour whose value is 2 gives "Yellow". A value past the fourth makes at() throw
// std::out_of_range instead of reading beyond the array.
const char* TriggerOf(EventPrizeType colour) {
    constexpr std::array kTriggers{"Red", "Blue", "Yellow", "Green"};
    return kTriggers.at(static_cast<std::size_t>(colour));
}

std::string ResultMessageType() {
    return push::FastToString(push::MessageBrokerType::EventResultSkylune);
}

// The popup acknowledges a win as it appears and has it counted into the credits as it closes. The
// same poco serves both steps, and the balanceOrder inside it is what lets EventResults recognise
// the win as unpaid.
class SkyluneFromLobbyPopupView final : public DynamicPopup {
public:
    void Describe(Fields& fields) override {
        DynamicPopup::Describe(fields);
        fields.Required("animator", _animator);
        fields.Required("wins", _wins);
        fields.Required("sound", _sound);
    }

private:
    // The acknowledgement goes out before the colour is looked up, so a win whose colour has no
    // text here is still acknowledged and still paid at closing; it only lacks its amount, trigger
    // and sound. EventResults listens to the same action, and opens popups for the wins it has
    // kept.
    void OnInstanciated() override {
        const auto& result = GetPoco<EventRedeemPoco>();
        _acknowledge->Fire(ResultMessageType());
        _closeSettings->Fire();
        const auto win = _wins.find(result.eventPrizeType);
        if (win == _wins.end()) return;
        _zur->SetFormattedText(*win->second, result.prize, _zur->Types().common.events.redeemPrice);
        _animator->SetTrigger(TriggerOf(result.eventPrizeType));
        _sounds->PlayOnce(_sound);
    }

    // EventResults takes the push off its unpaid list at the first payment, so firing this again
    // for the same win would not count the prize twice.
    void OnClosePopup() override {
        _updateCredits->Fire(GetPoco<EventRedeemPoco>());
        ClosePopup();
    }

    Inject<ZurParser> _zur;
    Inject<ISoundManagerForViews> _sounds;
    Inject<push::SendAckAction> _acknowledge;
    Inject<lobby::CloseUserSettingsAction> _closeSettings;
    Inject<EventShowUpdateCreditsAction> _updateCredits;
    Handle<Animator> _animator;
    AmountTexts _wins;
    Asset<Sound> _sound;
};
PLEXO_COMPONENT(SkyluneFromLobbyPopupView);

/// The game is paused while it lasts, so its animators must be unscaled.
class EventSkyluneInGameView final : public DynamicGameObject {
public:
    void Describe(Fields& fields) override {
        fields.Required("animator", _animator);
        fields.Required("closeRedeem", _closeRedeem);
        fields.Required("prizes", _prizes);
        fields.Required("wins", _wins);
    }

    // Reached from EventUncoverAnimationStateMachineBehaviour. Until then CloseWindowHandler
    // ignores presses, so the reveal cannot be cut short.
    void OnEndUncoverAnimation() { _enableClose = true; }
    void OnEndExitAnimation() { CloseShow(); }

private:
    const EventRedeemPoco& Result() const { return GetPoco<EventRedeemPoco>(); }

    // The pause comes first and the UI is enabled last, once the texts are set and the animation
    // has been triggered.
    void OnInstanciated() override {
        for (const Handle<BaseButtonMonobehaviour>& button : _closeRedeem) {
            button->OnButtonPressed.Add(this, &EventSkyluneInGameView::CloseWindowHandler);
        }
        _pause->Fire(PauseAgent::SKYLUNE_ANIMATION);
        try {
            InitAnimationWorkFlow();
        } catch (...) {
            // A colour without its text makes the set-up throw. Closing here lifts the pause fired
            // just above, which would otherwise outlast a show that never began; the error then
            // goes on to the caller.
            CloseShow();
            throw;
        }
        _enableUi->Fire();
    }

    // SetClosedSkyluneShowController answers this by ending the show in the events model and
    // letting the popups held back follow.
    void OnDeInstanciated() override { _closed->Fire(); }

    // The prizes on offer are set for both outcomes. An exit carries no colour or amount of its
    // own, so it leaves before the part about the win. For a win, a prize of an unknown colour
    // throws before the server is told that the result was seen.
    void InitAnimationWorkFlow() {
        const EventRedeemPoco& result = Result();
        for (const EventPrizeInfoResponseVo& prize : result.prizes) SetValue(_prizes, prize.type, prize.prize);
        if (result.exit) return Begin("ToExit", _configuration->skyluneExit.Get());

        _acknowledge->Fire(ResultMessageType());
        SetValue(_wins, result.eventPrizeType, result.prize);
        Begin(TriggerOf(result.eventPrizeType), _configuration->skyluneWinEng.Get());
    }

    // Stricter than the popup, which passes over a colour it has no text for: here the exception
    // ends the show through OnInstanciated.
    void SetValue(const AmountTexts& texts, EventPrizeType colour, Long amount) const {
        const auto text = texts.find(colour);
        if (text == texts.end()) {
            throw PresentationLayerException(fmt::format("Prize type {} not expected", static_cast<int>(colour)));
        }
        _zur->SetFormattedText(*text->second, amount, _zur->Types().common.skyluneEvent.prizes);
    }

    void Begin(const char* trigger, const Asset<Sound>& sound) {
        _sounds->Create(sound, SoundType::Music, true)->Play();
        _animator->SetTrigger(trigger);
    }

    // The credits start counting before the show is removed. An exit has nothing to pay, so it
    // only closes.
    void CloseWindowHandler() {
        if (!_enableClose) return;
        if (!Result().exit) _updateCredits->Fire(Result());
        CloseShow();
    }

    void CloseShow() {
        // Once closed, it must not remove the show that follows it.
        if (IsClosed()) return;
        _removeShow->Fire();
        // The agent must be the one that OnInstanciated paused with.
        _resume->Fire(PauseAgent::SKYLUNE_ANIMATION);
    }

    Inject<ZurParser> _zur;
    Inject<ISoundManagerForViews> _sounds;
    Inject<PauseGameAction> _pause;
    Inject<ResumeGameAction> _resume;
    Inject<EnableUiAction> _enableUi;
    Inject<push::SendAckAction> _acknowledge;
    Inject<EventShowUpdateCreditsAction> _updateCredits;
    Inject<RemoveCurrentShowAction> _removeShow;
    Inject<SetClosedSkyluneShowAction> _closed;
    Handle<Animator> _animator;
    /// One for a win, one for no luck.
    std::vector<Handle<BaseButtonMonobehaviour>> _closeRedeem;
    // What each colour pays, filled for every result; _wins gets only the colour that was drawn.
    AmountTexts _prizes;
    AmountTexts _wins;
    Inject<EventsConfiguration> _configuration;
    bool _enableClose = false;
};
PLEXO_COMPONENT(EventSkyluneInGameView);

// Looks for the view on its own node, so the two must share one.
class EventUncoverAnimationStateMachineBehaviour final : public StateBehaviour {
    void OnStateEnter(Animator&, const AnimatorStateInfo&) override {
        GetNode().GetComponent<EventSkyluneInGameView>()->OnEndUncoverAnimation();
    }
};
PLEXO_COMPONENT(EventUncoverAnimationStateMachineBehaviour);

// Acts on leaving its state, where the uncover one acts on entering, so the show stays up for as
// long as the state lasts.
class EventExitAnimationStateMachineBehaviour final : public StateBehaviour {
    void OnStateExit(Animator&, const AnimatorStateInfo&) override {
        GetNode().GetComponent<EventSkyluneInGameView>()->OnEndExitAnimation();
    }
};
PLEXO_COMPONENT(EventExitAnimationStateMachineBehaviour);

}  // namespace
}  // namespace plexo::events
