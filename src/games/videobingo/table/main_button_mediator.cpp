/*
 * Routes the touches of one shared receiver to whichever button the round's state makes current,
 * and lets the big ball's place act as a shortcut to the same actions. The state arrives by
 * notification and is kept in both components; the mediator redraws its buttons from it, while the
 * shortcut only consults it at the next touch. A press is followed from touch to release, with a
 * record of the state it began in, so that a change of state in the middle cannot turn it into a
 * tap on another button.
 */
#include "games/videobingo/table/main_button_views.h"
#include "games/videobingo/table/touch_area.h"

namespace plexo::games::videobingo {

/// Shows the button that the round's state names, and routes the touches of the one receiver that they share.
class MainButtonMediator final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("button", _button);
        fields.Required("play", _play);
        fields.Required("skip", _skip);
        fields.Required("stopAuto", _stopAuto);
        fields.Required("extra", _extra);
        fields.Required("endOfBet", _endOfBet);
    }

private:
    using enum MainButtonState;

    void OnInjected() override {
        _button->OnTouch.Add(this, &MainButtonMediator::Touched);
        _button->OnTouching.Add(this, &MainButtonMediator::Touching);
        _button->OnRelease.Add(this, &MainButtonMediator::Released);
        _button->OnReleaseAnywhere.Add(this, &MainButtonMediator::ReleasedAnywhere);
        // EnableItems may leave play and stop-auto untouched while the hold's animation runs, so
        // the end of that animation has to run it again.
        _play->OnAnimationEnded.Add(this, &MainButtonMediator::EnableItems);
        _stateUpdated->Add(this, &MainButtonMediator::UpdateState);
        _interactableUpdated->Add(this, &MainButtonMediator::SetPlayButtonsInteractableState);
        _kwikBallStarted->Add(this, &MainButtonMediator::EnterKwikBallState);
    }

    void UpdateState(MainButtonState state) {
        _state = state;
        // Marks a press under way as no longer able to play. Only the next fresh touch clears it.
        _changedState = true;
        EnableItems();
    }

    void SetPlayButtonsInteractableState(Bool interactable) {
        _button->SetClickable(interactable);
        // The receiver has forgotten any press under way, and will report no release for it.
        ReleasedAnywhere();
    }

    // Enabling happens here and not in EnableItems, so a repeated KwikBallEnabled state does not
    // make the button clickable again after its press.
    void EnterKwikBallState() {
        _extra->SetKwikBallState(true);
        _extra->Enable(true);
    }

    void EnableItems() {
        const auto show = [this](TableButtonView& view, MainButtonState dimmed, MainButtonState enabled) {
            view.SetVisible(_state == dimmed || _state == enabled);
            view.Enable(_state == enabled);
        };
        show(*_skip, SkipDisabled, SkipEnabled);
        // Auto play can switch on while the finger still holds play. Swapping the buttons then
        // would hide play in mid-animation, so both wait until IsAutoAnimating is false.
        if (_state != StopAutoEnabled || !_play->IsAutoAnimating()) {
            show(*_play, PlayDisabled, PlayEnabled);
            show(*_stopAuto, StopAutoDisabled, StopAutoEnabled);
        }
        if (_state == KwikBallEnabled) {
            _extra->SetVisible(true);
            _endOfBet->SetVisible(true);
            _endOfBet->Enable(false);
        } else {
            show(*_extra, ExtraDisabled, ExtraEnabled);
            show(*_endOfBet, ExtraDisabled, ExtraEnabled);
        }
    }

    void Touched() {
        // Further touches during a press are ignored until a release clears the flag.
        if (std::exchange(_isPressed, true)) return;
        _changedState = false;
        // Touching compares against this. A hold begun in ExtraEnabled pauses while the state is
        // ExtraDisabled and buys again once ExtraEnabled returns, but it never carries over to
        // PlayEnabled.
        _lastTouchState = _state;

        if (_state == SkipEnabled) return _skip->Touched();
        if (_state == StopAutoEnabled) return _stopAuto->Touched();
        Touching();
    }

    void Touching() {
        if (_state != _lastTouchState) return;
        if (_state == ExtraEnabled || _state == KwikBallEnabled) return _extra->Touching();
        if (IsPressingPlay()) _play->Touched();
    }

    void Released() {
        // The exchange comes first, so the press ends even when it was not on play. Whichever
        // release handler runs first uses it up, and the other then does nothing.
        if (std::exchange(_isPressed, false) && IsPressingPlay()) _play->Released();
    }

    void ReleasedAnywhere() {
        if (std::exchange(_isPressed, false) && IsPressingPlay()) _play->ReleasedAnywhere();
    }

    /// A press that spans a change of state never plays.
    bool IsPressingPlay() const { return _state == PlayEnabled && !_changedState; }

    Inject<UpdatedPlayButtonStateNotification> _stateUpdated;
    Inject<AreVbPlayButtonsInteractableNotification> _interactableUpdated;
    Inject<StartKwikBallInteractionNotification> _kwikBallStarted;
    Handle<UiReceiver> _button;
    Handle<PlayButtonView> _play;
    Handle<SkipButtonView> _skip;
    Handle<StopAutoButtonView> _stopAuto;
    Handle<ExtraButtonView> _extra;
    Handle<EndOfBetButtonView> _endOfBet;
    MainButtonState _state = SkipDisabled;
    MainButtonState _lastTouchState = SkipDisabled;
    bool _isPressed = false;
    bool _changedState = false;
};
PLEXO_COMPONENT(MainButtonMediator);

/// A touch on the big ball's place does what a tap on the main button would, except stopping auto play.
class BigBallButton final : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("touch", _touch); }

private:
    using enum MainButtonState;

    void OnInjected() override {
        _touch.OnTouch().Add(this, &BigBallButton::OnTouch);
        _stateUpdated->Add(this, [this](MainButtonState state) { _state = state; });
    }

    void OnTouch() {
        // Skipping and playing are one action, which the skip button fires too; the receiver of
        // the action tells them apart by its own state.
        if (_state == SkipEnabled || _state == PlayEnabled) return _play->Fire();
        if (_state == ExtraEnabled) return _buy->Fire(kNextFreeSlot);
        if (_state == KwikBallEnabled) _forceBuyKwikBall->Fire();
    }

    Inject<UpdatedPlayButtonStateNotification> _stateUpdated;
    Inject<PlayButtonClickedAction> _play;
    Inject<BuyExtraButtonClickedAction> _buy;
    Inject<ForceBuyKwikBallAction> _forceBuyKwikBall;
    TouchArea _touch;
    // Until the first state arrives, touches do nothing.
    MainButtonState _state = SkipDisabled;
};
PLEXO_COMPONENT(BigBallButton);

}  // namespace plexo::games::videobingo
