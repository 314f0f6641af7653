/*
 * Runs one recount at a time. A start signal creates a sound, and the length of that sound sets
 * how long the credits are told to count. When the sound ends by itself, the icons and coins go
 * back to rest and the ended signal follows after a short wait. A stop signal cuts this short
 * without firing the ended signal, and a recount with no animation or no sound goes straight to
 * the final credits.
 */
#include "engine/animation/animator.h"
#include "games/videobingo/round/presentation/bingo_configuration.h"
#include "games/videobingo/round/presentation/round_signals.h"
#include "marketing/marketing_signals.h"
#include "rewards/bar/credits_game_bar_view.h"

namespace plexo::games::videobingo {

/// Counts a game's win into the credits, with a sound and a shower of coins that grow with it.
class RecountMediator final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("credits", _credits);
        fields.Required("standardIcon", _standardIcon);
        fields.Required("animatedIcon", _animatedIcon);
        fields.Required("coinsAnimator", _coinsAnimator);
        fields.Required("markAnimator", _markAnimator);
    }

private:
    using enum RecountAnimationType;

    void Start() override {
        ShowCounting(false);
        _start->Add(this, &RecountMediator::UpdateRecountAnimation);
        _stop->Add(this, &RecountMediator::StopRecountAnimation);
        _creditsUpdated->Add(this, [this](Long credits) { _credits->SetText(credits); });
    }

    void OnDestroy() override { DisposeSound(); }

    void UpdateRecountAnimation(const RecountAnimationStepViewValue& recount) {
        // The size of the win picks the step, which gives both the sound and the kind of coin
        // shower.
        const RecountAnimationStep& step = _recount->StepFor(recount.normalizedWin);
        if (recount.hasAnimation) {
            // The credits counted; where a balance shown meanwhile holds the whole win, so that none are, the game has
            // still won it.
            const Long counted = recount.creditsAfterAnimation - recount.creditsBeforeAnimation;
            // From 100 to 150 this reports 50. With 150 on both sides and a win of 50, the
            // difference is 0, so the win itself is reported.
            _gameWon->Fire({counted > 0 ? counted : recount.won, SceneType::VideobingoGame});
        }
        // The ended signal still has to fire here, since no sound will end to raise it.
        if (!recount.hasAnimation || !step.recountSound) {
            _credits->SetText(recount.creditsAfterAnimation);
            return _ended->Fire();
        }

        // A sound left from an earlier recount loses its handler here, so its end cannot finish
        // the new recount.
        DisposeSound();
        _sound = _sounds->Create(step.recountSound, SoundType::UnPausable, false);
        _sound->OnEnd.Add(this, &RecountMediator::OnSoundEnded);
        _sound->Play();
        _credits->SetText(recount.creditsBeforeAnimation);
        // Counting for the sound's duration lets the numbers and the sound finish together.
        _count->Fire({recount.creditsBeforeAnimation, recount.creditsAfterAnimation, _sound->Duration()});
        ShowCounting(true, step.animationType);
    }

    void OnSoundEnded() {
        DisposeSound();
        ShowCounting(false);
        _ending = StartRoutine(EndNextFrame());
    }

    /// In game time: the sound plays through a pause, but the round must not go on in one.
    Routine EndNextFrame() {
        co_await Wait::Seconds(0.001);
        _ended->Fire();
    }

    void StopRecountAnimation() {
        // The sound may be over with the wait still pending; the ended signal would then come
        // after the stop.
        _ending.Stop();
        _stopCount->Fire();
        DisposeSound();
        ShowCounting(false);
    }

    /// Without hearing the end that disposing raises.
    void DisposeSound() {
        // The member is emptied first, so a repeated call finds null and does nothing.
        if (const SoundPtr sound = std::exchange(_sound, nullptr)) {
            sound->OnEnd.RemoveAll(this);
            sound->Dispose();
        }
    }

    void ShowCounting(bool counting, RecountAnimationType coins = None) const {
        _markAnimator->SetBool("Start", counting);
        _standardIcon->SetActive(!counting);
        _animatedIcon->SetActive(counting);
        // One flag at most is true. The default of None clears all three, which is how the shower
        // stops.
        _coinsAnimator->SetBool("BigWinAnimationSmall", coins == Small);
        _coinsAnimator->SetBool("BigWinAnimationMedium", coins == Medium);
        _coinsAnimator->SetBool("BigWinAnimationLarge", coins == Large);
    }

    Inject<ISoundManagerForViews> _sounds;
    Inject<VideoBingoRecountConfiguration> _recount;
    Inject<StartRecountAnimationNotification> _start;
    Inject<StopRecountAnimationNotification> _stop;
    Inject<UpdateCreditsVideoBingoNotification> _creditsUpdated;
    Inject<WonRecountAnimationEndedAction> _ended;
    Inject<rewards::CollectCreditsTweenNotification> _count;
    Inject<rewards::CollectCreditsTweenStopNotification> _stopCount;
    Inject<marketing::SendGameWonEventAction> _gameWon;
    Handle<rewards::CreditsGameBarView> _credits;
    Handle<Node> _standardIcon;
    Handle<Node> _animatedIcon;
    Handle<Animator> _coinsAnimator;
    Handle<Animator> _markAnimator;
    SoundPtr _sound;
    RoutineHandle _ending;
};
PLEXO_COMPONENT(RecountMediator);

}  // namespace plexo::games::videobingo
