// What takes turns in the middle of the table: the drum between games, and the last ball during them.
#include "engine/animation/animator.h"
#include "games/videobingo/round/presentation/round_signals.h"
#include "games/videobingo/table/ball_view.h"
#include "managers/routines/coroutine_manager.h"

namespace plexo::games::videobingo {

// Shows the last drawn ball. The number and the visibility come by separate notifications: one
// sets the ball and plays its animation, the other decides whether it is seen, at once or in two
// steps with a delay between them.
class BigBallView final : public BallView {
public:
    void Describe(Fields& fields) override {
        BallView::Describe(fields);
        fields.Required("animator", _animator);
    }

private:
    void OnInjected() override {
        _stateUpdated->Add(this, &BigBallView::UpdateVisibility);
        // A reset takes the same path as a state update, so it also cancels a delay that is still
        // running.
        _reset->Add(this, [this] { UpdateVisibility(BigBallViewValue::Hidden()); });
        _numberUpdated->Add(this, &BigBallView::ShowNumber);
    }

    const std::vector<Asset<Sprite>>& GetBallSprites() const override { return _balls->bigBallSprites; }

    void ShowNumber(Int number) {
        SetBall(number);
        _animator->SetTrigger("Drawn");
    }

    void UpdateVisibility(const BigBallViewValue& value) {
        // Has to come first: a delay left from the previous state would later change the
        // visibility and could fire the next-state action for a state that is over.
        _delay.Stop();
        if (value.bigBallDelay != BigBallDelayType::None) {
            _delay = _routines->StartCoroutine(this, Linger(value));
            return;
        }
        Show(value.itStartsVisible);
        if (value.hasToPerformNextState) _nextState->Fire();
    }

    // The value is taken by copy because the routine goes on after the notification has returned,
    // when a reference might no longer be valid.
    Routine Linger(BigBallViewValue value) {
        Show(value.itStartsVisible);
        // WaitDrum uses the same delay as the drum's own late showing, so when both start together
        // the ball changes as the drum appears. Every other delay type that gets here uses the
        // extra-ball delay.
        const bool waitsForDrum = value.bigBallDelay == BigBallDelayType::WaitDrum;
        co_await Wait::Seconds(waitsForDrum ? _general->showDrumDelay : _general->bigBallExtraBallDelay);
        Show(value.itEndsVisible);
        // Fires only after the final visibility is set; if the routine is stopped during the wait,
        // it does not fire at all.
        if (value.hasToPerformNextState) _nextState->Fire();
    }

    /// A room that has drawn nothing yet has no ball to show.
    void Show(bool visible) { ShowBall(visible && HasBallSprite()); }

    Inject<ICoroutineManager> _routines;
    Inject<VideoBingoGeneralConfiguration> _general;
    Inject<UpdatedBigBallStateNotification> _stateUpdated;
    Inject<UpdatedBigBallNumberNotification> _numberUpdated;
    Inject<ResetBallsForNextExtractionNotification> _reset;
    Inject<GoToNextVideoBingoStateAction> _nextState;
    Handle<Animator> _animator;
    RoutineHandle _delay;
};
PLEXO_COMPONENT(BigBallView);

class DrumView final : public Component {
    void OnInjected() override { _showDrum->Add(this, &DrumView::ShowDrum); }

    void ShowDrum(const DrumViewValue& value) {
        // An immediate show may leave a late one pending. That does no more than show the drum
        // again, and a hide stops it first.
        if (value.isVisible && !value.hasDelay) return GetNode().SetActive(true);

        // Without this, a drum hidden during the delay would come back when the delay ends.
        _delay.Stop();
        if (value.isVisible) {
            _delay = _routines->StartCoroutine(this, ShowLater());
        } else {
            GetNode().SetActive(false);
        }
    }

    Routine ShowLater() {
        co_await Wait::Seconds(_general->showDrumDelay);
        GetNode().SetActive(true);
    }

    Inject<ICoroutineManager> _routines;
    Inject<VideoBingoGeneralConfiguration> _general;
    Inject<ShowDrumNotification> _showDrum;
    RoutineHandle _delay;
};
PLEXO_COMPONENT(DrumView);

/// Locks the drum when a game has used up its extra balls.
class ClampView final : public Component {
    void OnInjected() override { _visibilityUpdated->Add(this, &ClampView::UpdateClampVisibility); }

    void UpdateClampVisibility(Bool visible) {
        GetNode().SetActive(visible);
        // Plays on every notification that says visible, even if the clamp was on show already.
        if (visible) _sounds->PlayOnce(_audio->showClamp);
    }

    Inject<ISoundManagerForViews> _sounds;
    Inject<VideoBingoAudioConfiguration> _audio;
    Inject<UpdatedClampVisibilityNotification> _visibilityUpdated;
};
PLEXO_COMPONENT(ClampView);

}  // namespace plexo::games::videobingo
