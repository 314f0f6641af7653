/*
 * Draws the ball game's board, paytable and play buttons from values passed to Show, and plays its
 * sounds. A pick in the paytable goes out as an action, and the row changes only when the
 * notification comes back. The free-play button also runs a countdown that enables it at the end.
 * The sounds share one map that Play fills and Stop empties, with at most one sound for a clip.
 * SetState must come before the cues for launching and entering, which choose their clip by the
 * state.
 */
#include "rewards/daily_bonus/daily_bonus_views.h"

#include "engine/animation/animator.h"
#include "engine/scene/methods.h"
#include "engine/text/text.h"

namespace plexo::rewards {

PLEXO_COMPONENT(DailyBonusHolesMediator);
PLEXO_COMPONENT(DailyBonusPaytableMediator);
PLEXO_COMPONENT(DailyBonusFreePlaysButtonView);
PLEXO_COMPONENT(DailyBonusAccumulatedPlaysButtonView);
PLEXO_COMPONENT(DailyBonusAudioView);

void DailyBonusHolesMediator::Describe(Fields& fields) {
    fields.Required("lamps", _lamps);
    fields.Required("looks", _looks);
    fields.Required("balls", _balls);
    fields.Required("litLetters", _litLetters);
    fields.Required("closedHoles", _closedHoles);
}

void DailyBonusHolesMediator::Show(PinoraState state, const std::vector<bool>& openHoles) {
    // The enum's value serves as a count. PinoraStar is 2, so lamps 0 and 1 light up, and only the
    // look and the ball at index 1 are shown.
    const auto reached = static_cast<std::size_t>(state);
    // With None the loop does not run, and lamps, looks and balls stay as they were. There must be
    // at least as many looks and balls as lamps, because at() throws past the end.
    for (std::size_t i = 0; i < _lamps.size() && state != PinoraState::None; ++i) {
        _lamps[i]->SetActive(i < reached);
        _looks.at(i)->SetActive(i + 1 == reached);
        _balls.at(i)->SetActive(i + 1 == reached);
    }
    if (openHoles.size() > _litLetters.size()) Log::Error("The board has no room for {} holes", openHoles.size());
    // Holes beyond the last letter are only logged. Letters beyond the last told hole keep their
    // earlier look.
    for (std::size_t i = 0; i < std::min(openHoles.size(), _litLetters.size()); ++i) {
        _closedHoles.at(i)->SetActive(!openHoles[i]);
        // In Pinora a letter is lit only while its hole is closed; in the other states every told
        // letter is lit, open or not.
        _litLetters[i]->SetActive(!openHoles[i] || state != PinoraState::Pinora);
    }
}

void DailyBonusPaytableMediator::Describe(Fields& fields) {
    fields.Required("picker", _picker);
    fields.Required("prizes", _prizes);
    fields.Required("multiplierBadge", _multiplierBadge);
}

void DailyBonusPaytableMediator::Awake() {
    _picker->OnItemSelected.Add(this, [this] {
        // The picker's report of where it first rests is not the player's choice.
        if (!std::exchange(_pickerHasReported, true)) return _picker->ScrollTo(static_cast<int>(_shown) - 1, false);
        const auto picked = static_cast<PinoraState>(_picker->SelectedIndex() + 1);
        // A report of the row already shown asks for nothing. A new pick is drawn by ShowRow only
        // once the notification arrives.
        if (picked != _shown) _browse->Fire(picked);
    });
    _browsed->Add(this, &DailyBonusPaytableMediator::ShowRow);
}

void DailyBonusPaytableMediator::Show(std::vector<DailyBonusPaytablePoco> paytable, PinoraState state, bool canBrowse) {
    const int index = static_cast<int>(state) - 1;
    // Must be replaced before ShowRow, which reads its row from here.
    _paytable = std::move(paytable);
    _picker->ScrollTo(index, true);
    _picker->SetEnabled(canBrowse);
    ShowRow(state);
}

void DailyBonusPaytableMediator::ShowRow(PinoraState state) {
    _shown = state;
    const int index = static_cast<int>(state) - 1;
    // None gives index -1, which the signed comparison catches, as it does a state past the
    // table's last row.
    const bool exists = index >= 0 && index < std::ssize(_paytable);
    if (!exists) Log::Error("The daily bonus's paytable has no row {}", index);
    // A missing row becomes an empty one, so the badge is hidden and every prize is blank instead
    // of keeping the figures of another state.
    const DailyBonusPaytablePoco row = exists ? _paytable[static_cast<std::size_t>(index)] : DailyBonusPaytablePoco();

    _multiplierBadge->SetActive(row.state == PinoraState::Pinora);
    for (std::size_t i = 0; i < _prizes.size(); ++i) {
        _prizes[i]->SetText(i < row.holePrizes.size()
                                ? _zur->GetFormattedText(row.holePrizes[i], _zur->Types().common.dailyBonus.paytable)
                                : "");
    }
}

void DailyBonusFreePlaysButtonView::Describe(Fields& fields) {
    fields.Required("button", _button);
    fields.Required("clock", _clockFace);
    fields.Required("remaining", _remaining);
}

void DailyBonusFreePlaysButtonView::Show(Long millisecondsToNextPlay) {
    // A countdown from an earlier Show must not go on and enable the button for a moment that no
    // longer counts.
    _countdown.Stop();
    _countdown.OnEndedHandler.RemoveAll(this);
    // A moment equal to now already counts as reached.
    const bool available = millisecondsToNextPlay <= RealMilliseconds(*_clock);
    SetAvailable(available);
    if (available) return;
    _countdown.OnEndedHandler.Add(this, [this] { SetAvailable(true); });
    // Takes seconds, and the cast before the division keeps the fraction: 90500 becomes 90.5, not
    // 90.
    _countdown.Configure(_remaining, static_cast<double>(millisecondsToNextPlay) / 1000, 0,
                         ShowRemainingTime::Mode::HoursMinutesAndSeconds);
}

void DailyBonusFreePlaysButtonView::SetAvailable(bool available) {
    _button->SetInteractable(available);
    _clockFace->SetActive(!available);
}

void DailyBonusAccumulatedPlaysButtonView::Describe(Fields& fields) {
    fields.Required("button", _button);
    fields.Required("counter", _counter);
    fields.Required("counterText", _counterText);
    fields.Required("noPlaysLeft", _noPlaysLeft);
}

void DailyBonusAccumulatedPlaysButtonView::Show(Int plays) {
    _accumulatedPlaysValue = plays;
    _counter->SetActive(plays > 0);
    _noPlaysLeft->SetActive(plays <= 0);
    _counterText->SetText(std::to_string(plays));
}

// Lowers only the number. With 1 left it shows 0 and returns true, and the next call returns false
// and changes nothing. The counter and the notice are switched by Show alone.
bool DailyBonusAccumulatedPlaysButtonView::TakeOne() {
    if (_accumulatedPlaysValue < 1) return false;
    _counterText->SetText(std::to_string(--_accumulatedPlaysValue));
    return true;
}

// Callers find the cues by these strings, so a renamed method must keep its string.
void DailyBonusAudioView::Expose(Methods& methods) {
    methods.Add("PlayBallLaunchSound", this, &DailyBonusAudioView::PlayBallLaunchSound);
    methods.Add("PlayPrepareLaunchSound", this, &DailyBonusAudioView::PlayPrepareLaunchSound);
    methods.Add("PlayTriangleBounceSound", [this] { Play(_clips->triangleBouncerEffect); });
    methods.Add("PlayCircleBounceSound", [this] { Play(_clips->circleBouncerEffect); });
    methods.Add("PlayFlipperHitSound", [this] { Play(_clips->flipperHitEffect); });
    methods.Add("PlayBallEnteringSound", this, &DailyBonusAudioView::PlayBallEnteringSound);
    methods.Add("PlayMultiplierSound", this, &DailyBonusAudioView::PlayMultiplierSound);
}

void DailyBonusAudioView::PlayBallLaunchSound() {
    if (const SoundClip* clip = _clips->LaunchBall(_state)) Play(*clip);
}

void DailyBonusAudioView::PlayBallEnteringSound() {
    if (const SoundClip* clip = _clips->BallEntering(_state)) Play(*clip);
}

void DailyBonusAudioView::PlayMultiplierSound() {
    // The order of the test matters: a call while the multiplier is hidden does not use up its one
    // sound, which SetState gives back.
    if (_multiplierShown && !std::exchange(_multiplierPlayed, true)) Play(_clips->multiplierEffect);
}

void DailyBonusAudioView::PlayIntroSound() {
    if (ISound* const intro = Play(_clips->introPinoraEffect, SoundType::Music)) {
        // Runs only if the intro reaches its end, since Stop removes this handler first.
        intro->OnEnd.Add(this, [this] { Play(_clips->waitingPinoraLoop, SoundType::Music); });
    }
}

void DailyBonusAudioView::SetState(PinoraState state) {
    const PinoraState before = std::exchange(_state, state);
    // The first state after None is silent, and so is the same state again; from Pinora to
    // PinoraStar the change is heard.
    if (before != PinoraState::None && before != state) Play(_clips->changeWorldEffect);
    _multiplierPlayed = false;
    Stop(_clips->ballLauncherClaimEffect);
}

void DailyBonusAudioView::PlayFireMusic() {
    // Play would stop the running loop and start it afresh, so it is called only when the map
    // holds none.
    if (!_sounds.contains(&_clips->pinoraFireEffectLoop)) Play(_clips->pinoraFireEffectLoop, SoundType::Fx, true);
}

void DailyBonusFireButtonView::PlayPinoraFireMusic() {
    if (const Handle<DailyBonusAudioView> audio = GetNode().GetComponentInParent<DailyBonusAudioView>()) {
        audio->PlayFireMusic();
    }
}

// The loop is not counted by caller: one call ends it, whether the node's enabling or the
// animator's state had asked for it.
void DailyBonusFireButtonView::DisposePinoraFireMusic() {
    if (const Handle<DailyBonusAudioView> audio = GetNode().GetComponentInParent<DailyBonusAudioView>()) {
        audio->StopFireMusic();
    }
}
PLEXO_COMPONENT(DailyBonusFireButtonView);

namespace {

/// On the animator's state of the fire, which keeps the fire's loop playing.
class PinoraFireStateMachineBehaviour final : public StateBehaviour {
    void OnStateEnter(Animator& animator, const AnimatorStateInfo&) override {
        if (const auto view = FireView(animator)) view->PlayPinoraFireMusic();
    }
    void OnStateExit(Animator& animator, const AnimatorStateInfo&) override {
        if (const auto view = FireView(animator)) view->DisposePinoraFireMusic();
    }

    // Searches from the animator's node downwards. Without such a view, entering and leaving the
    // state do nothing.
    static Handle<DailyBonusFireButtonView> FireView(const Animator& animator) {
        return animator.GetNode().GetComponentInChildren<DailyBonusFireButtonView>(true);
    }
};
PLEXO_COMPONENT(PinoraFireStateMachineBehaviour);

}  // namespace

void DailyBonusAudioView::PlayBallAppearedSound() {
    Stop(_clips->introPinoraEffect);
    Stop(_clips->waitingPinoraLoop);
    if (ISound* const appeared = Play(_clips->ballLauncherAppearedBallEffect)) {
        // The claim sound repeats from the end of this one until SetState or
        // PlayPrepareLaunchSound stops it.
        appeared->OnEnd.Add(this, [this] { Play(_clips->ballLauncherClaimEffect, SoundType::Fx, true); });
    }
}

void DailyBonusAudioView::PlayPrepareLaunchSound() {
    // Playing this clip again first stops its earlier sound together with that sound's handler, so
    // the claim loop cannot start late. The next line ends a loop that has already begun.
    Play(_clips->ballLauncherAppearedBallEffect);
    Stop(_clips->ballLauncherClaimEffect);
}

void DailyBonusAudioView::OnDestroy() {
    while (!_sounds.empty()) Stop(*_sounds.begin()->first);
}

// Restarts a clip that is already playing. The returned pointer is borrowed: the next Play or Stop
// of the same clip disposes of its sound.
ISound* DailyBonusAudioView::Play(const SoundClip& clip, SoundType type, bool loop) {
    Stop(clip);
    // An earlier sound of the clip is gone by now, even when nothing is found to replace it.
    Asset<Sound> sound = clip.Find();
    if (!sound) return nullptr;
    // The entry stays after the sound has ended, until the clip is played again or stopped, or the
    // component is destroyed.
    const SoundPtr playing = _sounds[&clip] = _soundManager->Create(std::move(sound), type, false);
    playing->Play(loop);
    return playing.get();
}

void DailyBonusAudioView::Stop(const SoundClip& clip) {
    // Taking the entry out first keeps the map correct during the calls below, and lets the loop
    // in OnDestroy come to its end. A clip without an entry is simply ignored.
    const auto entry = _sounds.extract(&clip);
    if (!entry) return;
    // Removed before the disposal, so that a stopped sound cannot start the one chained to its
    // end.
    entry.mapped()->OnEnd.RemoveAll(this);
    entry.mapped()->Dispose();
}

}  // namespace plexo::rewards
