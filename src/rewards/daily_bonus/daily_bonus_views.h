// The parts of the ball game's window. Each draws what it is told and reports presses; DailyBonusMediator joins them.
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/picker.h"
#include "foundation/show_remaining_time.h"
#include "foundation/zur_parser.h"
#include "managers/sound/sound.h"
#include "rewards/daily_bonus/daily_bonus_flows.h"
#include "rewards/daily_bonus/daily_bonus_interactors.h"

namespace plexo::rewards {

/// The lamps of the three states, and the five letters over their holes.
class DailyBonusHolesMediator final : public Component {
public:
    void Describe(Fields& fields) override;
    void Show(PinoraState state, const std::vector<bool>& openHoles);

private:
    std::vector<Handle<Node>> _lamps;
    /// A node for each state, of which one is shown.
    std::vector<Handle<Node>> _looks;
    std::vector<Handle<Node>> _balls;
    std::vector<Handle<Node>> _litLetters;
    std::vector<Handle<Node>> _closedHoles;
};

/// One state's prizes at a time. The picker lets the player look at the others.
class DailyBonusPaytableMediator final : public Component {
public:
    void Describe(Fields& fields) override;
    void Show(std::vector<DailyBonusPaytablePoco> paytable, PinoraState state, bool canBrowse);

private:
    void Awake() override;
    void ShowRow(PinoraState state);

    Inject<ZurParser> _zur;
    Inject<DailyBonusUpdatePaytableStateAction> _browse;
    Inject<DailyBonusPaytableStateChangedNotification> _browsed;
    PinoraState _shown = PinoraState::None;
    bool _pickerHasReported = false;
    Handle<Picker> _picker;
    std::vector<Handle<Text>> _prizes;
    Handle<Node> _multiplierBadge;
    std::vector<DailyBonusPaytablePoco> _paytable;
};

class DailyBonusFreePlaysButtonView final : public Component {
public:
    void Describe(Fields& fields) override;
    Event<>& OnClick() { return _button->OnClick; }
    /// Counts down to that moment of the real-time clock.
    void Show(Long millisecondsToNextPlay);

private:
    void OnDestroy() override { _countdown.Stop(); }
    void SetAvailable(bool available);

    Inject<Clock> _clock;
    ShowRemainingTime _countdown;
    Handle<Button> _button;
    Handle<Node> _clockFace;
    Handle<Text> _remaining;
};

class DailyBonusAccumulatedPlaysButtonView final : public Component {
public:
    void Describe(Fields& fields) override;
    Event<>& OnClick() { return _button->OnClick; }
    void Show(Int plays);
    /// False when none is left.
    bool TakeOne();

private:
    Handle<Button> _button;
    Handle<Text> _counterText;
    Handle<Node> _counter;
    Handle<Node> _noPlaysLeft;
    Int _accumulatedPlaysValue = 0;
};

/// The game's sounds, with the clips of the audio configuration. The board's animations call the cues of the ball's
/// flight.
class DailyBonusAudioView final : public Component {
public:
    void Expose(Methods& methods) override;

    void PlayIntroSound();
    void PlayButtonClickSound() { Play(_clips->pinoraButtonClickEffect); }
    /// At each start of a game: plays the change of state, if it is one, and lets the multiplier sound once more.
    void SetState(PinoraState state);
    /// The fire's loop goes on until it is stopped, however often it is asked for.
    void PlayFireMusic();
    void StopFireMusic() { Stop(_clips->pinoraFireEffectLoop); }
    void SetMultiplierShown(bool shown) { _multiplierShown = shown; }
    void PlayBallAppearedSound();
    void PlayPrepareLaunchSound();
    void PlayTrowingBallMusic() { Play(_clips->throwingBallLoop, SoundType::Music, true); }
    void StopTrowingBallMusic() { Stop(_clips->throwingBallLoop); }

private:
    void OnDestroy() override;
    /// Those of the state that the ball was shot in; none before a state is known.
    void PlayBallLaunchSound();
    void PlayBallEnteringSound();
    void PlayMultiplierSound();
    /// Null when the clip cannot be played.
    ISound* Play(const SoundClip& clip, SoundType type = SoundType::Fx, bool loop = false);
    void Stop(const SoundClip& clip);

    Inject<ISoundManagerForViews> _soundManager;
    Inject<DailyBonusAudioConfiguration> _clips;
    /// By the clip's field, so that two cues of one sound stay apart.
    std::map<const SoundClip*, SoundPtr> _sounds;
    PinoraState _state = PinoraState::None;
    bool _multiplierShown = false;
    bool _multiplierPlayed = false;
};

/// Keeps the fire's loop playing while its node is shown.
class DailyBonusFireButtonView final : public Component {
public:
    void PlayPinoraFireMusic();
    void DisposePinoraFireMusic();

private:
    void OnEnable() override { PlayPinoraFireMusic(); }
    void OnDisable() override { DisposePinoraFireMusic(); }
};

}  // namespace plexo::rewards
