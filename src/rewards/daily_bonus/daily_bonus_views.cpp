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
    const auto reached = static_cast<std::size_t>(state);
    for (std::size_t i = 0; i < _lamps.size() && state != PinoraState::None; ++i) {
        _lamps[i]->SetActive(i < reached);
        _looks.at(i)->SetActive(i + 1 == reached);
        _balls.at(i)->SetActive(i + 1 == reached);
    }
    if (openHoles.size() > _litLetters.size()) Log::Error("The board has no room for {} holes", openHoles.size());
    for (std::size_t i = 0; i < std::min(openHoles.size(), _litLetters.size()); ++i) {
        _closedHoles.at(i)->SetActive(!openHoles[i]);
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
        if (picked != _shown) _browse->Fire(picked);
    });
    _browsed->Add(this, &DailyBonusPaytableMediator::ShowRow);
}

void DailyBonusPaytableMediator::Show(std::vector<DailyBonusPaytablePoco> paytable, PinoraState state, bool canBrowse) {
    const int index = static_cast<int>(state) - 1;
    _paytable = std::move(paytable);
    _picker->ScrollTo(index, true);
    _picker->SetEnabled(canBrowse);
    ShowRow(state);
}

void DailyBonusPaytableMediator::ShowRow(PinoraState state) {
    _shown = state;
    const int index = static_cast<int>(state) - 1;
    const bool exists = index >= 0 && index < std::ssize(_paytable);
    if (!exists) Log::Error("The daily bonus's paytable has no row {}", index);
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
    _countdown.Stop();
    _countdown.OnEndedHandler.RemoveAll(this);
    const bool available = millisecondsToNextPlay <= RealMilliseconds(*_clock);
    SetAvailable(available);
    if (available) return;
    _countdown.OnEndedHandler.Add(this, [this] { SetAvailable(true); });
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

bool DailyBonusAccumulatedPlaysButtonView::TakeOne() {
    if (_accumulatedPlaysValue < 1) return false;
    _counterText->SetText(std::to_string(--_accumulatedPlaysValue));
    return true;
}

void DailyBonusAudioView::Describe(Fields& fields) {
    fields.Required("clips", _clips);
    // Those that the code plays must be there; the animations' own are looked for when they are played.
    std::vector<std::string> wanted{"click",        "intro", "waiting",  "stateChange", "fire",
                                    "ballAppeared", "claim", "throwing", "multiplier"};
    for (const PinoraState state : EnumValues<PinoraState>()) {
        if (state == PinoraState::None) continue;
        for (const char* moment : {"launch", "entering"}) wanted.push_back(moment + EnumName(state));
    }
    for (const std::string& cue : wanted) {
        if (!_clips.contains(cue)) fields.Fail(fmt::format("the clip of the cue '{}' is missing", cue));
    }
}

void DailyBonusAudioView::Expose(Methods& methods) {
    methods.Add("PlayCue", this, &DailyBonusAudioView::PlayCue);
    methods.Add("PlayStateCue", this, &DailyBonusAudioView::PlayStateCue);
    methods.Add("PlayMultiplierSound", [this] {
        if (_multiplierShown && !std::exchange(_multiplierPlayed, true)) Play("multiplier");
    });
}

void DailyBonusAudioView::PlayCue(const std::string& cue) {
    if (!_clips.contains(cue)) return Log::Error("The daily bonus has no clip for the cue '{}'", cue);
    Play(cue);
}

void DailyBonusAudioView::PlayStateCue(const std::string& cue) {
    if (_state != PinoraState::None) PlayCue(cue + EnumName(_state));
}

void DailyBonusAudioView::PlayIntroSound() {
    Play("intro", SoundType::Music).OnEnd.Add(this, [this] { Play("waiting", SoundType::Music); });
}

void DailyBonusAudioView::SetState(PinoraState state) {
    const PinoraState before = std::exchange(_state, state);
    if (before != PinoraState::None && before != state) Play("stateChange");
    _multiplierPlayed = false;
    Stop("claim");
}

void DailyBonusAudioView::PlayFireMusic() {
    if (!_sounds.contains("fire")) Play("fire", SoundType::Fx, true);
}

void DailyBonusFireButtonView::PlayPinoraFireMusic() {
    if (const Handle<DailyBonusAudioView> audio = GetNode().GetComponentInParent<DailyBonusAudioView>()) {
        audio->PlayFireMusic();
    }
}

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

    static Handle<DailyBonusFireButtonView> FireView(const Animator& animator) {
        return animator.GetNode().GetComponentInChildren<DailyBonusFireButtonView>(true);
    }
};
PLEXO_COMPONENT(PinoraFireStateMachineBehaviour);

}  // namespace

void DailyBonusAudioView::PlayBallAppearedSound() {
    Stop("intro");
    Stop("waiting");
    Play("ballAppeared").OnEnd.Add(this, [this] { Play("claim", SoundType::Fx, true); });
}

void DailyBonusAudioView::PlayPrepareLaunchSound() {
    Play("ballAppeared");
    Stop("claim");
}

void DailyBonusAudioView::OnDestroy() {
    while (!_sounds.empty()) Stop(_sounds.begin()->first);
}

ISound& DailyBonusAudioView::Play(const std::string& cue, SoundType type, bool loop) {
    Stop(cue);
    const SoundPtr sound = _sounds[cue] = _soundManager->Create(_clips.at(cue), type, false);
    sound->Play(loop);
    return *sound;
}

void DailyBonusAudioView::Stop(const std::string& cue) {
    const auto entry = _sounds.extract(cue);
    if (!entry) return;
    entry.mapped()->OnEnd.RemoveAll(this);
    entry.mapped()->Dispose();
}

}  // namespace plexo::rewards
