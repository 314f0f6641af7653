// A win on its way to the player's credits: the full-screen prize of a big one, the shower of coins and the count.
#include "app/ui/positioning.h"
#include "engine/animation/animator.h"
#include "engine/core/clock.h"
#include "foundation/view_factory.h"
#include "games/common/full_screen_prize.h"
#include "games/slots/presentation/recount/recount_sound.h"
#include "games/slots/presentation/slots_prizes_configuration.h"
#include "games/slots/presentation/slots_signals.h"
#include "managers/scenes/task_manager.h"
#include "rewards/bar/credits_game_bar_view.h"

namespace plexo::games::slots {
namespace {

/// The win animator's parameter for each tier.
constexpr std::array kWinAnimationNames{"BigWinAnimationSmall", "BigWinAnimationMedium", "BigWinAnimationLarge"};

/// Tells the win animator the shape of the screen, and only that one.
class BigWinAnimationChooser final : public PositioningBase {
public:
    void Describe(Fields& fields) override { fields.Required("animator", _animator); }
    void SetAnimationByAspectRatio() const {
        const std::string_view shape = Shape();
        // Sets the other flags to false as well, so a resize leaves no earlier shape on. Shape
        // must return one of these names.
        for (const std::string_view each : {"IsW185H9", "IsW18H9", "IsW16H9", "IsW3H2", "IsW4H3"}) {
            _animator->SetBool(each, each == shape);
        }
    }

private:
    void Awake() override { ScreenResized().Add(this, &BigWinAnimationChooser::SetAnimationByAspectRatio); }
    void OnEnable() override { SetAnimationByAspectRatio(); }

    const char* Shape() const {
        // 19.5:9 shares the flag of 18.5:9, and a screen that matches no test counts as 4:3.
        if (IsW185H9() || IsW195H9()) return "IsW185H9";
        if (IsW18H9()) return "IsW18H9";
        if (IsW16H9()) return "IsW16H9";
        return IsW3H2(false) ? "IsW3H2" : "IsW4H3";
    }

    Handle<Animator> _animator;
};

class RecountTransferCreditsMedia final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("winAnimator", _winAnimator);
        fields.Required("coins", _coins);
        fields.Required("chooser", _chooser);
        fields.Required("credits", _credits);
    }

    /// Once for each count: at the end of its sound or of the bar's counting, whichever comes first.
    Event<> OnStopAnimationState;

    void SlotsRecountWinsAnimation(WinAnimationType tier, const SlotsCreditsRecountPoco& credits) {
        // Clears the previous count first, and has to precede the flag below, which it sets to
        // false.
        Stop();
        _isCounting = true;
        // The tier's number is the index into the names, so both must keep the same order.
        if (tier != WinAnimationType::None) _winAnimator->SetBool(kWinAnimationNames.at(static_cast<int>(tier)), true);

        // In autoplay only the won counter is heard.
        const bool isHeard = credits.lastFreeGamesSpin || credits.gameMode == GameModes::Idle;
        if (isHeard) {
            _sound.Play(credits.recountSound);
            _sounds->Stop(SoundType::Music, true);
        }
        // The bar gets the sound's length even when the sound is not played. Its completion then
        // ends the count.
        if (credits.currentCredits < credits.newCredits)
            return _count->Fire({credits.currentCredits, credits.newCredits, credits.recountSound->Length()});
        // With nothing to count up, the bar will not report. A sound that is playing ends the
        // count; without one it must end here, or the game would wait for good.
        _credits->SetText(credits.newCredits);
        if (!isHeard) Finish();
    }

private:
    void Awake() override {
        _coins->SetActive(false);
        _sound.OnEnd.Add(this, &RecountTransferCreditsMedia::Finish);
        _countCompleted->Add(this, &RecountTransferCreditsMedia::Finish);
    }

    void OnDestroy() override { _sound.Stop(); }

    void Finish() {
        // The sound and the bar can both report the same count. The first one clears the flag
        // through Stop, and the second returns here.
        if (!_isCounting || IsDestroyed()) return;
        // Before the event, so that a count started by a listener is not stopped again.
        Stop();
        OnStopAnimationState.Fire();
    }

    void Stop() {
        // Cleared before the sound is stopped, so an end reported from inside that call is
        // ignored.
        _isCounting = false;
        _sound.Stop();
        _winAnimator->Rebind();
        // Follows the rebind, so the animator knows the shape of the screen before the next tier
        // is set.
        _chooser->SetAnimationByAspectRatio();
    }

    Inject<ISoundManagerForViews> _sounds;
    Inject<rewards::CollectCreditsTweenNotification> _count;
    Inject<rewards::CollectCreditsTweenCompletedNotification> _countCompleted;
    RecountSound _sound;

    Handle<Animator> _winAnimator;
    Handle<Node> _coins;
    Handle<BigWinAnimationChooser> _chooser;
    Handle<rewards::CreditsGameBarView> _credits;
    bool _isCounting = false;
};

/// Ends the game when the credits have been counted, unless that falls to the won counter.
class RecountTransferCreditsView final : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("media", _media); }

private:
    void Awake() override {
        _countCredits->Add(this, &RecountTransferCreditsView::Count);
        _fullScreenClosed->Add(this, &RecountTransferCreditsView::CountBigWin);
        // The exchange lets one recount end the game once. When the won counter is to end it, the
        // flag is false and nothing happens here.
        _media->OnStopAnimationState.Add(this, [this] {
            if (std::exchange(_endsRecount, false)) EndGame();
        });
    }

    void OnDestroy() override { CancelQueuedEnd(); }

    void Count(const SlotsWinAnimationPoco& win) {
        // Drops what is left of an earlier win, so a full-screen prize that closes late finds
        // nothing to count.
        _endsRecount = false;
        _bigWin.reset();
        if (!win.credits.hasCreditsAnimation) return EndGame();
        win.animationType == WinAnimationType::None ? StartMedia(win) : ShowFullScreen(win);
    }

    void ShowFullScreen(const SlotsWinAnimationPoco& win) {
        // Stored before the view is created, because the closing notification carries no win and
        // CountBigWin takes it from here.
        _bigWin = win;
        const SlotFullScreenPrizeConfiguration& prize = _prizes->Of(win.animationType);
        const SoundPtr music = _sounds->PlayOnce(prize.sound, SoundType::Music);
        try {
            const Long won = win.credits.WonShown();
            _fullScreens.Create(BasePrizeFullScreenAnimationView::Parameters{0, won, music},
                                prize.fullScreenPrizeAnimation);
        } catch (const std::exception& error) {
            // Without a view there will be no closing notification, so the count starts directly
            // and the game can still end.
            Log::Error("Error Revisar esto: {}", error.what());
            music->Dispose();
            CountBigWin();
        }
    }

    void CountBigWin() {
        // Taken out as it is read, so a second closing does not count the same win again.
        const std::optional<SlotsWinAnimationPoco> win = std::exchange(_bigWin, std::nullopt);
        if (!win) return;
        StartMedia(*win);
        // RecountModel holds the won counter back while a full-screen prize is due, so it is
        // started here. A bonus win is left out.
        if (win->won.gameMode != GameModes::Bonus) _countWon->Fire(win->won);
    }

    void StartMedia(const SlotsWinAnimationPoco& win) {
        // Set before the media starts, since an unheard count with nothing to add finishes inside
        // that call. In autoplay with both animations, won.endsRecount is true and this becomes
        // false.
        _endsRecount = !win.won.endsRecount;
        _media->SlotsRecountWinsAnimation(win.animationType, win.credits);
    }

    void EndGame() {
        // Leaves at most one end waiting, even if the game is ended twice in a row.
        CancelQueuedEnd();
        // Due one frame's time from now: at a time of 10 seconds and a frame of 0.02, at 10.02.
        // The text below is requested first, without that delay.
        _queuedEnd = _tasks->EnqueueTask(SignalContainer(_endGame), _clock->Time() + _clock->DeltaTime());
        _tasks->ExecuteTaskInmediately(SignalContainer(_showGamePays), true);
    }

    // Also called on destruction, so that a queued end does not outlive this view.
    void CancelQueuedEnd() const {
        if (_queuedEnd) _tasks->CancelTask(*_queuedEnd);
    }

    Inject<SlotsPrizesConfiguration> _prizes;
    Inject<ISoundManagerForViews> _sounds;
    Inject<ITaskManager> _tasks;
    Inject<Clock> _clock;
    Inject<SlotsRecountCreditsAnimationNotification> _countCredits;
    Inject<FullScreenPrizeAnimationClosedNotification> _fullScreenClosed;
    Inject<SlotsRecountWonNotification> _countWon;
    Inject<SlotsEndGameAction> _endGame;
    Inject<SlotsSetGamePaysTextInfoAction> _showGamePays;
    FromSceneAssetBundles<BasePrizeFullScreenAnimationView> _fullScreens;

    Handle<RecountTransferCreditsMedia> _media;
    /// Waits for its full-screen prize to close.
    std::optional<SlotsWinAnimationPoco> _bigWin;
    std::optional<ITaskManager::TaskId> _queuedEnd;
    // True while the end of the credits count is also the end of the game.
    bool _endsRecount = false;
};

}  // namespace

PLEXO_COMPONENT(BigWinAnimationChooser);
PLEXO_COMPONENT(RecountTransferCreditsMedia);
PLEXO_COMPONENT(RecountTransferCreditsView);

}  // namespace plexo::games::slots
