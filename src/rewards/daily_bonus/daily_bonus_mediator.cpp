// The ball game's window, and the popups over it.
#include "app/popups/dynamic_game_object.h"
#include "app/popups/popup_models.h"
#include "app/texts/text_manager.h"
#include "engine/animation/animator.h"
#include "engine/graphics/groups.h"
#include "engine/scene/methods.h"
#include "engine/text/text.h"
#include "foundation/culture.h"
#include "managers/input/ui_receiver.h"
#include "managers/scenes/pause_manager.h"
#include "marketing/marketing_signals.h"
#include "rewards/daily_bonus/daily_bonus_flows.h"
#include "rewards/daily_bonus/daily_bonus_views.h"

namespace plexo::rewards {
namespace {

using marketing::EventsNames;

// Runs one shot at a time as a walk through Phase. A button loads the shooter, _play asks for the
// shot, _played brings the result, a release lets the ball go, and the end of its path or the skip
// button opens the result popup. _restarted brings the window back to Ready from wherever it
// stands.
class DailyBonusMediator final : public DynamicWindow {
public:
    void Describe(Fields& fields) override {
        DynamicWindow::Describe(fields);
        fields.Required("close", _close);
        fields.Required("animator", _animator);
        fields.Required("audio", _audio);
        fields.Required("holes", _holes);
        fields.Required("paytable", _paytable);
        fields.Required("buttons", _buttons);
        fields.Required("freePlay", _freePlay);
        fields.Required("accumulatedPlay", _accumulatedPlay);
        fields.Required("premium", _premium);
        fields.Required("fireBumper", _fireBumper);
        fields.Required("price", _price);
        fields.Required("shooter", _shooter);
        fields.Required("skip", _skip);
        fields.Required("multiplier", _multiplier);
    }

    void Expose(Methods& methods) override {
        methods.Add("OnLetterPathAnimationEnded", this, &DailyBonusMediator::ShowResult);
        methods.Add("OnPowerOnEnded", [this] { _animator->SetBool("PowerOn", false); });
    }

private:
    // The order counts: Enter shows the shooter for the phases after Ready and before Flight, so a
    // new phase has to be put in at the right place.
    enum class Phase {
        /// The player chooses a shot.
        Ready,
        /// The premium ball is in the shooter, and is asked for when that is pressed.
        Loaded,
        // The shot has been asked for and its result is awaited. A release in this phase is
        // remembered, not carried out.
        Requested,
        /// The result is in, and the ball may go.
        Armed,
        // The ball is on its way, and the skip button is shown.
        Flight,
        Result,
    };

    // The listeners are added before the board is set up, so that nothing fired from then on is
    // missed.
    void OnInstanciated() override {
        _sendEvent->Fire(EventsNames::PinoraEnter);
        _pause->Fire(PauseAgent::PINORA);
        _sounds->Pause(SoundType::Master);
        Listen();

        const auto& login = GetPoco<DailyBonusLoginPoco>();
        Initialize(login);
        ShowState(login.state);
        // The result popup of the uncollected shot opens over this window, so there is no intro
        // sound and a paid ball is not loaded under it.
        if (login.unreedemedPlay) return;
        _audio->PlayIntroSound();
        // A ball that was already paid for goes straight into the shooter when the window opens.
        if (login.state == PinoraState::PinoraFire) LoadTheShooter();
    }

    void OnClosePopup() override { _closeWindow->Fire(); }

    // Undoes what OnInstanciated did to the sound and the pause. Firing _closed also clears the
    // model's note that the game is on screen.
    void OnDeInstanciated() override {
        _sounds->Resume(SoundType::Master);
        _sendEvent->Fire(EventsNames::PinoraExit);
        _resume->Fire(PauseAgent::PINORA);
        _closed->Fire();
    }

    void Listen() {
        _played->Add(this, &DailyBonusMediator::OnPlayed);
        _restarted->Add(this, [this](const DailyBonusLoginPoco& login) {
            // The board, already powered on, is lit for the new state. What the last game asked of it and it did
            // not take (a skip at the end of a path, a second hold) must not play in the new one.
            for (const char* stale : {"PlayButtonPressed", "HoldDownBall", "ReleaseBall", "FastForwardButtonPressed"}) {
                _animator->ResetTrigger(stale);
            }
            Initialize(login);
            _animator->SetTrigger("PlayAgain");
            // Both flags are cleared before ShowState sets the one for the new state. Otherwise a
            // board going from PinoraFire to PinoraStar would keep both set.
            _animator->SetBool("PinoraStar", false);
            _animator->SetBool("PinoraFire", false);
            ShowState(login.state);
        });
        // The model has set the state to PinoraFire before this arrives, so Initialize already
        // sees a paid ball. It also enters Ready, which is why the shooter is loaded after it and
        // not before.
        _purchased->Add(this, [this](const DailyBonusLoginPoco& login) {
            Initialize(login);
            _animator->SetTrigger("PinoraFireButtonPressed");
            _animator->SetBool("PinoraStar", true);
            LoadTheShooter();
        });
        // Takes back what the click on the premium button did, so that the player can try the
        // purchase again.
        _purchaseFailed->Add(this, [this] {
            _premium->SetInteractable(true);
            _fireBumper->Rebind();
        });

        _freePlay->OnClick().Add(this, [this] {
            _audio->PlayButtonClickSound();
            StartShot(ShotType::Free);
        });
        _accumulatedPlay->OnClick().Add(this, [this] {
            _audio->PlayButtonClickSound();
            // When TakeOne answers false, no shot is asked for: the explanation opens and the
            // phase stays Ready.
            _accumulatedPlay->TakeOne() ? StartShot(ShotType::Accumulated) : _explainAccumulated->Fire();
        });
        _premium->OnClick.Add(this, [this] {
            if (HasAPaidBall()) return LoadTheShooter();
            // The button stays off until the purchase has succeeded or failed, so a second tap
            // cannot start another one.
            _premium->SetInteractable(false);
            _fireBumper->SetTrigger("Buying");
            _purchase->Fire();
        });
        // A touch takes over from the timer, which would otherwise pull back and release while the
        // player is still holding the ball.
        _shooter->OnTouch.Add(this, [this] {
            _autoPlay.Stop();
            PullBack();
        });
        // Both events may lead here for one gesture. That does no harm: the second call finds the
        // phase already at Flight, or sets the same flag again.
        _shooter->OnRelease.Add(this, &DailyBonusMediator::Release);
        _shooter->OnReleaseAnywhere.Add(this, &DailyBonusMediator::Release);
        _skip->OnClick.Add(this, [this] {
            // ShowResult leaves Flight at once, so the end of the path animation, if it still
            // calls, opens no second popup.
            _animator->SetTrigger("FastForwardButtonPressed");
            ShowResult();
        });
    }

    // Brings the window back to Ready for a new login. The login is stored first because
    // HasAPaidBall, Enter and WaitForTheReset all read it.
    void Initialize(const DailyBonusLoginPoco& login) {
        _login = login;
        _autoPlay.Stop();
        _fireBumper->Rebind();
        _audio->SetState(login.state);
        _holes->Show(login.state, login.openHoles);
        _accumulatedPlay->Show(login.accumulatedPlays);
        _freePlay->Show(login.millisecondsToNextPlay);
        _price->SetText(HasAPaidBall() ? _texts->GetText("DAILY_BONUS_PAID") : Format::Currency(login.pinoraFirePrice));
        _premium->SetInteractable(!login.unreedemedPlay);
        // A release remembered from the last game must not launch the next ball by itself.
        _willShootBall = false;
        Enter(Phase::Ready);
        WaitForTheReset();
    }

    /// Each state lights the board in its own way.
    void ShowState(PinoraState state) {
        Log::Info("Set state: {}", EnumName(state));
        // None has no flag in the animator, so the board is left as it is.
        if (state != PinoraState::None) _animator->SetBool(EnumName(state), true);
    }

    /// After a reload or a failed shot it waits behind the premium button, which must not sell it again.
    bool HasAPaidBall() const { return _login.state == PinoraState::PinoraFire; }

    // Sets everything that depends on the phase in one place, so the controls cannot drift apart
    // from it. Closing and the play buttons belong to Ready, which means the window cannot be
    // closed with its button while a shot is under way.
    void Enter(Phase phase) {
        _phase = phase;
        const bool isReady = phase == Phase::Ready;
        _close->SetActive(isReady);
        _buttons->SetInteractable(isReady);
        _buttons->SetAlpha(isReady ? 1 : 0.4f);
        _paytable->Show(_login.paytable, _login.state, isReady);
        // True for Loaded, Requested and Armed; false for Ready, Flight and Result.
        _shooter->GetNode().SetActive(!isReady && phase < Phase::Flight);
        _skip->GetNode().SetActive(phase == Phase::Flight);
    }

    // Reloads the board when the server's period runs out. The old wait is stopped first, so at
    // most one is running.
    void WaitForTheReset() {
        _resetWait.Stop();
        // A paid ball has no deadline here, and a reload must not come between the player and the
        // shot.
        if (_login.state == PinoraState::PinoraFire) return;
        if (_login.millisecondsToReset < 0) {
            return Log::Error("Server in inconsistent state: Miliseconds to reset is negative {}",
                              _login.millisecondsToReset);
        }
        // The wait takes seconds: 90500 milliseconds become 90.5. Dividing as double keeps the
        // half second.
        _resetWait = StartRoutine(ReloadAfter(static_cast<double>(_login.millisecondsToReset) / 1000));
    }

    // The action asks for a new login, whose answer comes back through _restarted and Initialize,
    // and that starts the next wait.
    Routine ReloadAfter(double seconds) {
        co_await Wait::RealSeconds(seconds);
        _playAgain->Fire();
    }

    // Stops the reset wait, since a reload in the middle of a shot would throw the window back to
    // Ready. From here the ball also shoots by itself if the player does nothing.
    void LoadTheShooter() {
        _resetWait.Stop();
        Enter(Phase::Loaded);
        _animator->SetTrigger("PlayButtonPressed");
        _audio->PlayBallAppearedSound();
        _autoPlay = StartRoutine(ShootByItself());
    }

    // Takes the same two steps as the player's hand. For a premium ball, PullBack asks for the
    // shot and Release is remembered until the result is in.
    Routine ShootByItself() {
        co_await Wait::RealSeconds(_configuration->waitTimeUntilAutoPlay);
        PullBack();
        Release();
    }

    // Free and accumulated shots are asked for at once, so the result may be there before the
    // player pulls. A premium ball stays in Loaded until the first pull.
    void StartShot(ShotType type) {
        LoadTheShooter();
        Request(type);
    }

    // The phase changes before the action is fired. Were the answer to come within that call,
    // entering Requested afterwards would overwrite Armed.
    void Request(ShotType type) {
        Enter(Phase::Requested);
        _play->Fire(type);
    }

    // Asks for a shot in Loaded only. Further pulls while the result is awaited or in replay the
    // sound and the animation without spending another ball.
    void PullBack() {
        _audio->PlayPrepareLaunchSound();
        _animator->SetTrigger("HoldDownBall");
        if (_phase == Phase::Loaded) Request(ShotType::Premium);
    }

    // Requested notes the wish, Armed launches the ball, and all other phases ignore the release.
    // A ball therefore never leaves before its path is known.
    void Release() {
        if (_phase == Phase::Requested) _willShootBall = true;
        if (_phase != Phase::Armed) return;
        _autoPlay.Stop();
        _sendEvent->Fire(EventsNames::PinoraPlay);
        _audio->PlayTrowingBallMusic();
        _animator->SetTrigger("ReleaseBall");
        Enter(Phase::Flight);
    }

    void OnPlayed(const DailyBonusPlayPoco& shot) {
        _shot = shot;
        // A multiplier of 3 shows "x3" on a board in state Pinora, but nothing on one in
        // PinoraStar. A multiplier of 1 shows nothing anywhere.
        const bool showsMultiplier = shot.multiplier != 1 && _login.state == PinoraState::Pinora;
        _multiplier->SetText(showsMultiplier ? fmt::format("x{}", shot.multiplier) : "");
        _audio->SetMultiplierShown(showsMultiplier);
        // The path has to be set before ReleaseBall is triggered, which may happen at the end of
        // this method.
        _animator->SetInteger("PinoraPath", shot.randomPath);
        Enter(Phase::Armed);
        // The flag is cleared as it is read, so it launches one ball. Armed must be entered first,
        // or Release would just set the flag again.
        if (std::exchange(_willShootBall, false)) Release();
    }

    // Called by the skip button and by the end of the path animation. The first call in Flight
    // wins, and the check turns the other away.
    void ShowResult() {
        if (_phase != Phase::Flight) return;
        Enter(Phase::Result);
        _audio->StopTrowingBallMusic();
        _openResult->Fire(_shot);
    }

    Inject<DailybonusConfiguration> _configuration;
    Inject<ITextManager> _texts;
    Inject<ISoundManagerForViews> _sounds;
    Inject<PauseGameAction> _pause;
    Inject<ResumeGameAction> _resume;
    Inject<marketing::SendDataEventAction> _sendEvent;
    Inject<DailyBonusPlayAction> _play;
    Inject<DailyBonusPlayNotification> _played;
    Inject<DailyBonusOpenResumePopUpAction> _openResult;
    Inject<DailyBonusPlayAgainAction> _playAgain;
    Inject<DailyBonusPlayAgainNotification> _restarted;
    Inject<DailyBonusPurchasePinoraFireAction> _purchase;
    Inject<DailyBonusPinoraFireProductPurchasedNotification> _purchased;
    Inject<DailyBonusPinoraFirePurchaseFailedNotification> _purchaseFailed;
    Inject<DailyBonusAccumulatedPlaysHelpAction> _explainAccumulated;
    Inject<DailyBonusCloseWindowAction> _closeWindow;
    Inject<DailyBonusClosedAction> _closed;

    Handle<Node> _close;
    Handle<Animator> _animator;
    Handle<DailyBonusAudioView> _audio;
    Handle<DailyBonusHolesMediator> _holes;
    Handle<DailyBonusPaytableMediator> _paytable;
    Handle<CanvasGroup> _buttons;
    Handle<DailyBonusFreePlaysButtonView> _freePlay;
    Handle<DailyBonusAccumulatedPlaysButtonView> _accumulatedPlay;
    Handle<Button> _premium;
    /// Glows on the premium button, and charges while its purchase is under way.
    Handle<Animator> _fireBumper;
    Handle<Text> _price;
    Handle<UiReceiver> _shooter;
    Handle<Button> _skip;
    Handle<Text> _multiplier;

    DailyBonusLoginPoco _login;
    DailyBonusPlayPoco _shot;
    Phase _phase = Phase::Ready;
    /// The player let go before the result was in.
    bool _willShootBall = false;
    RoutineHandle _resetWait;
    RoutineHandle _autoPlay;
};
PLEXO_COMPONENT(DailyBonusMediator);

/// Either button collects the prize, and the popup stays until that has worked.
class DailyBonusResumePopupView final : public DynamicPopup {
public:
    void Describe(Fields& fields) override {
        DynamicPopup::Describe(fields);
        fields.Required("state", _stateText);
        fields.Required("prize", _prizeText);
        fields.Required("friendsBonus", _friendsBonus);
        fields.Required("friendsBonusText", _friendsBonusText);
        fields.Required("friends", _friendsText);
        fields.Required("total", _totalText);
        fields.Required("goToLobby", _goToLobby);
        fields.Required("playAgain", _playAgainButton);
    }

    /// For the popup's animation.
    void Expose(Methods& methods) override {
        methods.Add("PlayOpenPopupSound", [this] { Play(_clips->openResumePopupEffect); });
        methods.Add("PlayLateralPromoResumePopupSound", [this] { Play(_clips->lateralPromoResumePopupEffect); });
        methods.Add("PlayTotalWinResumePopupSound", [this] {
            if (!std::exchange(_totalWinPlayed, true)) Play(_clips->totalWinResumePopupEffect);
        });
    }

private:
    // A clip that is not found is passed over in silence.
    void Play(const SoundClip& clip) {
        if (Asset<Sound> sound = clip.Find()) _sounds->PlayOnce(std::move(sound));
    }

    void OnConstructed() override {
        // Indexed by the number of the state, so the enum's values must stay within 0 to 3 and in
        // this order.
        constexpr const char* kStateNames[] = {"", "PINORA", "PINORA STAR", "PINORA FIRE"};
        const auto& shot = GetPoco<DailyBonusPlayPoco>();
        const auto& types = _zur->Types().common.dailyBonus;

        _stateText->SetText(kStateNames[static_cast<int>(shot.state)]);
        _friendsBonus->SetActive(shot.state != PinoraState::PinoraFire);
        // A multiplier of 5 adds a small x and "5" after the prize; 1 or less adds nothing.
        const std::string times = shot.multiplier > 1 ? fmt::format(" <size=60%>x</size>{}", shot.multiplier) : "";
        _prizeText->SetText(_zur->GetFormattedText(shot.wonCredits, types.prize) + times);
        _friendsBonusText->SetText(
            _texts->GetTextWithValues(_configuration->dailyBonusWonFriendsSummaryTextID,
                                      _zur->GetFormattedText(shot.percentageFriends, types.percentage)));
        _friendsText->SetText(
            _texts->GetTextWithValues(_configuration->dailyBonusFriendsSummaryTextID, shot.numFriends));
        _zur->SetFormattedText(*_totalText, shot.totalWonCredits, types.total);
    }

    void OnInstanciated() override {
        Play(_clips->openResumePopupEffect);
        _goToLobby->OnClick.Add(this, [this] { Redeem(false); });
        _playAgainButton->OnClick.Add(this, [this] { Redeem(true); });
        // Comes once the prize has been collected. The popup is closed first, then the button
        // pressed last decides between a new game and the lobby.
        _redeemed->Add(this, [this] {
            _popups->CHAPUClosePinoraPopup();
            _wantsAnother ? _playAgain->Fire() : _closeWindow->Fire();
        });
    }

    // The choice is kept here because the notification does not carry it. After a failed attempt
    // the popup is still open, and the next tap may choose differently.
    void Redeem(bool playAgain) {
        _wantsAnother = playAgain;
        _redeem->Fire();
    }

    Inject<DailybonusConfiguration> _configuration;
    Inject<DailyBonusAudioConfiguration> _clips;
    Inject<ZurParser> _zur;
    Inject<ITextManager> _texts;
    Inject<ISoundManagerForViews> _sounds;
    Inject<IApplicationDynamicObjectsModel> _popups;
    Inject<DailyBonusRedeemAction> _redeem;
    Inject<DailyBonusCloseRedeemPopupNotification> _redeemed;
    Inject<DailyBonusPlayAgainAction> _playAgain;
    Inject<DailyBonusCloseWindowAction> _closeWindow;
    Handle<Text> _stateText;
    Handle<Text> _prizeText;
    Handle<Node> _friendsBonus;
    Handle<Text> _friendsBonusText;
    Handle<Text> _friendsText;
    Handle<Text> _totalText;
    Handle<Button> _goToLobby;
    Handle<Button> _playAgainButton;
    /// Heard once, however often the animation calls it.
    bool _totalWinPlayed = false;
    bool _wantsAnother = false;
};
PLEXO_COMPONENT(DailyBonusResumePopupView);

class DailyBonusHelpPopup final : public DynamicPopup {
    void OnClosePopup() override { _popups->CHAPUClosePinoraPopup(); }
    // Tied to the popup's removal and not to its close button, so the tutorial counts as seen
    // whichever way the popup goes.
    void OnDeInstanciated() override { _seen->Fire(); }

    Inject<IApplicationDynamicObjectsModel> _popups;
    Inject<DailyBonusCloseHelpPopupAction> _seen;
};
PLEXO_COMPONENT(DailyBonusHelpPopup);

}  // namespace
}  // namespace plexo::rewards
