/*
 * Turns touches on the play controls into presses, autoplay requests and a fast recount. Each
 * playing button keeps its own copy of the game state, fed by a notification, and sends that copy
 * along with a press, so the listener decides what the press means. The play button also times the
 * touch to tell a tap from a hold, and the reels' button chooses by game mode before it reports
 * anything. Visibility and locking come from outside through signals, which the mediator passes on
 * to the three buttons.
 */
#include "games/slots/presentation/hud/play_buttons.h"

#include "engine/animation/animator.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"

namespace plexo::games::slots {
namespace {

/// A press that lasts longer is a hold.
constexpr double kTapSeconds = 0.2;

/// Hides the play-to-auto animation when it has played through.
class SlotsAutoPlayEndAnimation final : public StateBehaviour {
    // The test is for 1 or more because a frame can step over the end, say from 0.97 to 1.02.
    void OnStateUpdate(Animator&, const AnimatorStateInfo& state) override {
        if (state.normalizedTime >= 1) GetNode().SetActive(false);
    }
};

// Ends autoplay as soon as it is touched, without waiting for the release. The handler changes
// only the mode, so a spin under way still runs to its end.
class SlotsAutoButtonView final : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("receiver", _receiver); }

private:
    void Awake() override {
        _receiver->OnTouch.Add(this, [this] { _setAutoPlay->Fire(false); });
    }

    Inject<UpdateAutoPlayButtonStateAction> _setAutoPlay;
    Handle<UiReceiver> _receiver;
};

/// Shows the one button of the current mode, and locks all three together.
class SlotsPlayButtonsMediator final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("play", _play);
        fields.Required("auto", _auto);
        fields.Required("freeGames", _freeGames);
    }

private:
    void Awake() override {
        Link(_play, *_showPlay);
        Link(_auto, *_showAuto);
        Link(_freeGames, *_showFreeGames);
    }

    // Visibility has a signal for each button, while the lock is one signal shared by all that are
    // linked. The lambdas copy the handle, as they live on after this call has returned.
    void Link(const Handle<UiReceiver>& button, Signal<Bool>& visibility) const {
        visibility.Add(this, [button](bool visible) { button->GetNode().SetActive(visible); });
        _interactable->Add(this, [button](bool interactable) { button->SetClickable(interactable); });
    }

    Inject<AreSlotsPlayButtonsInteractableNotification> _interactable;
    Inject<UpdatedSlotsPlayButtonVisibilityNotification> _showPlay;
    Inject<UpdatedSlotsAutoButtonVisibilityNotification> _showAuto;
    Inject<UpdatedSlotsFreeGamesPlayButtonVisibilityNotification> _showFreeGames;

    Handle<UiReceiver> _play;
    Handle<UiReceiver> _auto;
    Handle<UiReceiver> _freeGames;
};

/// Lays the reels' button over their frame.
class InteractableReelsButtonAutoSize final : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("frame", _frame); }

private:
    // Size and position are taken once, at the start; a frame that moves or grows later is not
    // followed.
    void Start() override {
        GetNode().SetSize(_frame->Size());
        GetNode().SetWorldPosition(_frame->WorldPosition());
    }

    Handle<Node> _frame;
};

}  // namespace

PLEXO_COMPONENT(SlotsPlayButtonView);
PLEXO_COMPONENT(SlotsAutoPlayEndAnimation);
PLEXO_COMPONENT(SlotsAutoButtonView);
PLEXO_COMPONENT(SlotsFreeGamesButtonView);
PLEXO_COMPONENT(SlotsFrameSpinButtonView);
PLEXO_COMPONENT(SlotsPlayButtonsMediator);
PLEXO_COMPONENT(InteractableReelsButtonAutoSize);

// Derived views that override this must call it first thing, as they do here; otherwise their
// state would stay Idle and each press would be reported as an idle one.
void SlotsStateButtonView::OnInjected() {
    _stateChanged->Add(this, [this](GameStates state) { _state = state; });
}

void SlotsPlayButtonView::Describe(Fields& fields) {
    fields.Required("receiver", _receiver);
    fields.Required("playToAutoAnimation", _playToAutoAnimation);
}

void SlotsPlayButtonView::OnInjected() {
    SlotsStateButtonView::OnInjected();
    _modeChanged->Add(this, [this](GameModes mode) { _gameMode = mode; });
    const auto setClickable = [this](bool clickable) {
        // Setting it ends a press in progress, which the end of a spin must not do to a hold.
        if (_receiver->IsClickable() != clickable) _receiver->SetClickable(clickable);
    };
    // Both signals drive the same flag and are not combined, so the one that fired last decides.
    _enabled->Add(this, setClickable);
    _interactable->Add(this, setClickable);

    _receiver->OnTouch.Add(this, [this] { _pressedAt = _clock->Time(); });
    _receiver->OnTouching.Add(this, &SlotsPlayButtonView::OnTouching);
    // Both events lead to the same method. If both come for one release, the second finds the
    // press time already taken and reports nothing.
    _receiver->OnRelease.Add(this, &SlotsPlayButtonView::OnRelease);
    _receiver->OnReleaseAnywhere.Add(this, &SlotsPlayButtonView::OnRelease);
}

void SlotsPlayButtonView::OnTouching() {
    if (_gameMode == GameModes::Bonus || !_pressedAt || _clock->Time() - *_pressedAt <= kTapSeconds) return;
    // Emptying the time makes the later calls of this same press return early, so the routine
    // starts once, and it keeps the release from counting as a tap.
    _pressedAt.reset();
    _playToAutoAnimation->SetActive(true);
    _enterAutoPlay = StartRoutine(EnterAutoPlay());
}

// Ends either kind of press. Letting go during a hold stops the routine before it can switch
// autoplay on; after a tap the time is still there and the press is reported.
void SlotsPlayButtonView::OnRelease() {
    _enterAutoPlay.Stop();
    _playToAutoAnimation->SetActive(false);
    const std::optional<double> pressedAt = std::exchange(_pressedAt, std::nullopt);
    if (pressedAt && _clock->Time() - *pressedAt <= kTapSeconds) OnPressed.Fire(_state);
}

// The wait starts only once the press has become a hold, so it adds to the tap time: configured as
// 1 second, autoplay begins about 1.2 seconds after the touch.
Routine SlotsPlayButtonView::EnterAutoPlay() {
    co_await Wait::Seconds(_configuration->timePressingPlayButtonToEnterInAutoPlay);
    _playToAutoAnimation->SetActive(false);
    _setAutoPlay->Fire(true);
}

void SlotsFreeGamesButtonView::Describe(Fields& fields) {
    fields.Required("receiver", _receiver);
    fields.Required("animator", _animator);
    fields.Required("count", _count);
}

void SlotsFreeGamesButtonView::OnInjected() {
    SlotsStateButtonView::OnInjected();
    _enabled->Add(this, [this](bool enabled) { _receiver->SetClickable(enabled); });
    _freeGamesChanged->Add(this, [this](Long left) { _count->SetText(std::to_string(left)); });
    // Reports on touch, not on release, as there is no hold to tell apart here.
    _receiver->OnTouch.Add(this, [this] {
        _animator->SetTrigger("Pressed");
        OnPressed.Fire(_state);
    });
}

void SlotsFrameSpinButtonView::Describe(Fields& fields) {
    fields.Required("button", _button);
}

void SlotsFrameSpinButtonView::OnInjected() {
    SlotsStateButtonView::OnInjected();
    _modeChanged->Add(this, [this](const FrameSpinButtonPoco& button) { _gameMode = button.currentGameMode; });
    _button->OnClick.Add(this, &SlotsFrameSpinButtonView::OnClick);
}

// Only the idle mode passes the press on to the listener. In autoplay a press ends the autoplay
// and does nothing else, so stopping it never asks for a spin as well.
void SlotsFrameSpinButtonView::OnClick() {
    switch (_gameMode) {
        case GameModes::Idle: return OnPressed.Fire(_state);
        case GameModes::Auto: return _setAutoPlay->Fire(false);
        case GameModes::Bonus:
            // The recount is hurried from here and not through OnPressed, because the HUD's
            // handler for this button does nothing in BonusLastRecount.
            if (_state == GameStates::Recount || _state == GameStates::BonusLastRecount)
                _tasks->ExecuteTaskInmediately(SignalContainer(_fastRecount));
            return;
        case GameModes::Restoration:
            return Log::Error("Restoration it's an inconsistent state when we press frame spin button. Check why.");
    }
}

}  // namespace plexo::games::slots
