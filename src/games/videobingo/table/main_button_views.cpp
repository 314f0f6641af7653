/*
 * Turns the touches handed over by the mediator into the round's actions, and keeps each button's
 * look in step. Play is driven by its animation: touching starts the clip, the clip's events arm
 * auto play and report its end, and the release decides between playing and disarming. The extra
 * button limits itself by a clickable flag and a resting routine, since it is called repeatedly
 * during a hold.
 */
#include "games/videobingo/table/main_button_views.h"

#include "engine/scene/methods.h"
#include "foundation/exceptions.h"

namespace plexo::games::videobingo {

void TableButtonView::Enable(bool enabled) {
    _isClickable = enabled;
    _face->SetAlpha(enabled ? 1 : 0.5f);
}

void PlayButtonView::Describe(Fields& fields) {
    TableButtonView::Describe(fields);
    fields.Required("animator", _animator);
}

void PlayButtonView::Expose(Methods& methods) {
    methods.Add("AnimationEventHandle", this, &PlayButtonView::AnimationEventHandle);
}

void PlayButtonView::Enable(bool enabled) {
    TableButtonView::Enable(enabled);
    // Without this, a button disabled in mid-hold would go on animating and keep the mediator from
    // swapping it.
    if (!enabled) SetAutoAnimating(false);
}

void PlayButtonView::Touched() {
    _setBetButtonState->Fire(false);
    SetAutoAnimating(true);
}

// The armed flag is dropped without firing false, so auto play stays armed for the game that this
// starts.
void PlayButtonView::Released() {
    EndPress();
    _play->Fire();
}

void PlayButtonView::ReleasedAnywhere() {
    // Left armed, auto play would turn the next single tap into endless games.
    if (_hasStartedAutoPlay) _updateAutoPlay->Fire(false);
    EndPress();
}

void PlayButtonView::EndPress() {
    _hasStartedAutoPlay = false;
    _setBetButtonState->Fire(true);
    // This must precede the event below, because the mediator answers it by asking
    // IsAutoAnimating.
    SetAutoAnimating(false);
    OnAnimationEnded.Fire();
}

void PlayButtonView::AnimationEventHandle(const std::string& name) {
    if (name == "Play") {
        _hasStartedAutoPlay = true;
        _updateAutoPlay->Fire(true);
    } else if (name == "End") {
        // The button keeps the clip's last pose, which says that auto play is armed, until it is released.
        _isAutoAnimating = false;
        OnAnimationEnded.Fire();
    } else {
        throw PresentationLayerException("PlayButtonView Wrong animation event name: " + name);
    }
}

void PlayButtonView::SetAutoAnimating(bool animating) {
    _isAutoAnimating = animating;
    _animator->SetBool("Start", animating);
}

void ExtraButtonView::Describe(Fields& fields) {
    TableButtonView::Describe(fields);
    fields.Required("animator", _animator);
    fields.Required("buyLabel", _buyLabel);
    fields.Required("kwikBallLabel", _kwikBallLabel);
}

void ExtraButtonView::OnInjected() {
    _kwikBallConfirmed->Add(this, [this] { SetKwikBallState(false); });
}

void ExtraButtonView::Touching() {
    // Both conditions must hold for each purchase: the round has enabled the button again, and the
    // rest since the last one is over. A quick new offer alone does not let a held button buy.
    if (!_isClickable || _rest) return;
    // The round enables it again with its next offer.
    _isClickable = false;
    _rest = _routines->StartCoroutine(this, Rest());
    _animator->SetTrigger("Start");

    if (_kwikBallState) {
        _forceBuyKwikBall->Fire();
    } else {
        _buy->Fire(kNextFreeSlot);
    }
}

void ExtraButtonView::SetKwikBallState(bool isKwikBall) {
    // The flag chooses the action in Touching and the labels show the same choice, so they change
    // together. Confirmation puts the button back to buying.
    _kwikBallState = isKwikBall;
    _buyLabel->SetActive(!isKwikBall);
    _kwikBallLabel->SetActive(isKwikBall);
}

Routine ExtraButtonView::Rest() {
    co_await Wait::Seconds(_general->buyExtraDelay);
}

void EndOfBetButtonView::Describe(Fields& fields) {
    TableButtonView::Describe(fields);
    fields.Required("receiver", _receiver);
}

void EndOfBetButtonView::OnInjected() {
    _receiver->OnTouch.Add(this, [this] {
        if (_isClickable) _endExtraGame->Fire();
    });
}

PLEXO_COMPONENT(PlayButtonView);
PLEXO_COMPONENT(SkipButtonView);
PLEXO_COMPONENT(StopAutoButtonView);
PLEXO_COMPONENT(ExtraButtonView);
PLEXO_COMPONENT(EndOfBetButtonView);

}  // namespace plexo::games::videobingo
