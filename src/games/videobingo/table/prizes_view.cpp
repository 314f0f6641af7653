/*
 * Turns a list of won prizes into displays, plays them, and tells the round when it may go on.
 * Each playing starts with a reset, sorts the hints from the real prizes, makes a display for each
 * prize that can be shown, and hands over to a subclass that decides whether they run together or
 * in turn. The ends are counted, and the last one leads to the hint sounds and the final signal.
 * Cancelling discards the displays without sending that signal.
 */
#include "foundation/error_report.h"
#include "games/videobingo/table/cards_mediator.h"
#include "games/videobingo/table/prize_display_view.h"
#include "marketing/marketing_signals.h"

namespace plexo::games::videobingo {

/// Shows the prizes that a ball has won, then lets the round go on. The two hints that a ball is missing only sound.
class BasePrizesView : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("bigBall", _bigBall); }

protected:
    /// The displays have been made, and there is at least one.
    virtual void Begin() = 0;
    /// So many have ended, and others have not.
    virtual void Continue(std::size_t /*ended*/) {}
    virtual void OnPrizePrepared(const PrizeConfiguration&) {}

    std::vector<Handle<PrizeDisplayView>> _displays;

private:
    void Start() override {
        _oneToJackpotSound = _sounds->Create(_audio->uncoverLoop, SoundType::Fx, false);
        _oneToBingoSound = _sounds->Create(_audio->oneForBingo, SoundType::Fx, false);
        _play->Add(this, &BasePrizesView::PlayPrizesAnimation);
        _cancel->Add(this, &BasePrizesView::Reset);
    }

    void OnDestroy() override {
        for (const SoundPtr& sound : {_oneToJackpotSound, _oneToBingoSound}) {
            if (sound) sound->Dispose();
        }
    }

    void PlayPrizesAnimation(const std::vector<PrizeAnimationViewValue>& prizes) {
        Reset();
        // The hints are only noted here and sound in Finish, after the displays. Reset leaves the
        // flags alone, because Finish calls it before reading them.
        _isOneToJackpot = _isOneToBingo = false;
        for (const PrizeAnimationViewValue& prize : prizes) {
            if (prize.hasBeenPlayed) continue;
            if (prize.prizeId == _prizes->oneToJackpotId) {
                _isOneToJackpot = true;
            } else if (prize.prizeId == _prizes->oneToBingoId) {
                _isOneToBingo = true;
            } else {
                // A real prize silences the loop that may still be running from an earlier ball.
                _oneToJackpotSound->Stop(true);
                Prepare(prize);
            }
        }
        // With only hints, played prizes or unshowable ones there is no display whose end could be
        // awaited.
        if (_displays.empty()) return Finish();
        Begin();
    }

    /// A prize that cannot be shown counts as ended, or the round would wait for ever.
    void Prepare(const PrizeAnimationViewValue& prize) {
        const PrizeConfiguration* const configuration = _prizes->FindPrize(prize.prizeId);
        if (!configuration) return Report(prize, "not found in prize configuration");
        // This comes before the remaining checks, so a jackpot is announced even if its display
        // cannot be made.
        OnPrizePrepared(*configuration);

        const Handle<CardView> card = _cards->FindCard(prize.cardIndex);
        if (!card) return Report(prize, fmt::format("is on the unknown card {}", prize.cardIndex));
        // PrizeDisplayView looks the pattern up with at() and uses its sound unchecked, so both
        // are verified before a display exists.
        if (prize.patternIndex < 0 || prize.patternIndex >= std::ssize(configuration->patterns)) {
            return Report(prize, fmt::format("has no pattern {}", prize.patternIndex));
        }
        if (!configuration->sound) return Report(prize, "has no sound");

        auto& display = GetNode()
                            .CreateChild("PrizeDisplay")
                            .AddComponent<PrizeDisplayView>(
                                PrizeDisplayView::Parameters{prize, *configuration, card->GetNode(), _bigBall});
        display.OnEnd.Add(this, &BasePrizesView::OnDisplayEnded);
        _displays.emplace_back(display);
    }

    void Report(const PrizeAnimationViewValue& prize, std::string_view problem) const {
        _report->Fire({ReportErrorExceptionTypes::kVBGameError, fmt::format("{} prize {}", prize.prizeId, problem)});
    }

    void OnDisplayEnded() {
        // With three displays, the first two ends call Continue(1) and Continue(2), and the third
        // finishes.
        if (++_ended < _displays.size()) return Continue(_ended);
        Finish();
    }

    void Finish() {
        // This sets the count back to 0 and removes the displays, including the one whose end led
        // here.
        Reset();
        if (_isOneToBingo) {
            _oneToBingoSound->Play();
        } else {
            _oneToBingoSound->Stop(true);
        }

        if (_isOneToJackpot) {
            // The loop goes on through the balls that follow.
            _oneToJackpotSound->Play(true);
            // The round waits for one length of the sound, although the loop itself keeps playing.
            _oneToJackpotWait = StartRoutine(EndAfter(_oneToJackpotSound->Duration()));
        } else {
            _oneToJackpotSound->Stop(true);
            _animationEnded->Fire();
        }
    }

    Routine EndAfter(float seconds) {
        co_await Wait::Seconds(seconds);
        _animationEnded->Fire();
    }

    void Reset() {
        for (Handle<PrizeDisplayView>& display : _displays) Discard(display);
        _displays.clear();
        _ended = 0;
        // A wait left running would report the end of an animation that was cancelled or replaced.
        _oneToJackpotWait.Stop();
    }

    Inject<ISoundManagerForViews> _sounds;
    Inject<CardsMediator> _cards;
    Inject<VideoBingoPrizesConfiguration> _prizes;
    Inject<VideoBingoAudioConfiguration> _audio;
    Inject<PlayPrizesAnimationNotification> _play;
    Inject<CancelPrizesAnimationsNotification> _cancel;
    Inject<PrizeAnimationEndedAction> _animationEnded;
    Inject<DoAnErrorReportSignal> _report;
    Handle<Node> _bigBall;
    SoundPtr _oneToJackpotSound;
    SoundPtr _oneToBingoSound;
    RoutineHandle _oneToJackpotWait;
    std::size_t _ended = 0;
    bool _isOneToJackpot = false;
    bool _isOneToBingo = false;
};

/// Shows them all at once.
class PrizesView final : public BasePrizesView {
    void Begin() override {
        // The round goes on when the longest display has ended.
        for (const Handle<PrizeDisplayView>& display : _displays) display->Play();
    }

    void OnPrizePrepared(const PrizeConfiguration& prize) override {
        // Fired during preparation, before any display plays, and once for each jackpot prize.
        if (prize.isJackpot) _jackpotWon->Fire();
    }

    Inject<marketing::SendJackpotWonEventAction> _jackpotWon;
};
PLEXO_COMPONENT(PrizesView);

/// Shows them one after the other.
class PrizesView2 final : public BasePrizesView {
    void Begin() override { _displays.front()->Play(); }

    void Continue(std::size_t ended) override {
        // At Continue(1), display 0 loses its card animation and display 1 starts. The rest of
        // display 0 stays until Reset, so the indexes remain valid.
        _displays[ended - 1]->DeactivateCardPrizeAnimation();
        _displays[ended]->Play();
    }
};
PLEXO_COMPONENT(PrizesView2);

}  // namespace plexo::games::videobingo
