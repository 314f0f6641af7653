/*
 * Holds the view parts that bonus games share: a delayed call, a holder for one sound, the intro,
 * the number markers and the summary. The intro lasts as long as its music. The summary is a loop
 * between animator and code: an animation event starts a count, and the end of the count sets the
 * trigger for the next animation, until the Exit event leads to the caller's callback.
 */
#include "games/videobingo/bonus/bonus_views.h"

#include "platform/base/numbers.h"

namespace plexo::games::videobingo {

PLEXO_COMPONENT(BonusIntroView);
PLEXO_COMPONENT(BonusMarkerView);
PLEXO_COMPONENT(BonusBackgroundView);
PLEXO_COMPONENT(BonusSummaryView);

// The callback is taken by value so that the coroutine keeps it over the wait; a reference could
// be gone by then.
Routine CallAfter(Float seconds, std::function<void()> callback) {
    co_await Wait::Seconds(seconds);
    callback();
}

// The clip and type count only when no sound is held. To change the clip, call Stop first.
void ViewSound::Loop(const Asset<Sound>& clip, SoundType type) {
    if (!_sound) _sound = _sounds->Create(clip, type, false);
    _sound->Play(true);
}

void ViewSound::PlayOnce(const Asset<Sound>& clip, const Object* owner, std::function<void()> onEnd) {
    // Also drops the end callback of the sound before, which must not run for one that has been
    // replaced.
    Stop();
    _sound = _sounds->Create(clip, SoundType::Music, false);
    _sound->OnEnd.Add(owner, std::move(onEnd));
    _sound->Play();
}

void ViewSound::Stop() {
    // The member is emptied first, so a second Stop, even one made during the disposal, finds
    // nothing to do. OnEnd is cleared before Dispose so that a stopped sound does not call its
    // owner.
    if (const SoundPtr sound = std::exchange(_sound, nullptr)) {
        sound->OnEnd.Clear();
        sound->Dispose();
    }
}

void BonusIntroConfig::Describe(Fields& fields) {
    AssetBundleSceneInfo::Describe(fields);
    fields.Required("music", music);
    fields.Optional("type", type);
}

void BonusIntroView::OnInitialize() {
    // The end of the music only destroys the node; the listeners are told from OnDispose, so
    // closing the intro early ends it in the same way.
    _music.PlayOnce(Configuration().music, this, [this] { GetNode().Destroy(); });
}

void BonusIntroView::OnDispose() {
    _music.Stop();
    // When the whole container is already destroyed, there is no bonus left to go on, and Ended
    // stays silent.
    if (!GetContainer().IsDestroyed()) OnEnded();
}

void BonusIntroView::OnEnded() {
    // The flag is set before the signal fires, so Ended fires once at most, even if a listener
    // calls back into here.
    if (!std::exchange(_hasEnded, true)) Ended.Fire();
}

void BonusMarkerView::Describe(Fields& fields) {
    fields.Required("number", _number);
    fields.Optional("empty", _empty);
}

// Zero counts as no number: the text is cleared, which turns the optional empty marker on. A value
// such as 250 is formatted and turns it off.
void BonusMarkerView::UpdateValue(Long value) {
    _number->SetText(value == 0 ? "" : _zur->GetFormattedText(value, Params()));
    ShowEmpty();
}

void BonusMarkerView::ShowEmpty() {
    if (_empty) _empty->SetActive(_number->GetText().empty());
}

void BonusSummaryConfig::Describe(Fields& fields) {
    AssetBundleSceneInfo::Describe(fields);
    fields.Required("music", music);
    fields.Required("bonusWin", bonusWin);
    fields.Required("gameWin", gameWin);
    fields.Required("totalWin", totalWin);
    fields.Optional("multiplicator", multiplicator);
    fields.Optional("startAwaitDuration", startAwaitDuration);
    fields.Optional("endAwaitDuration", endAwaitDuration);
}

void BonusSummaryView::Describe(Fields& fields) {
    fields.Required("animator", _animator);
    fields.Required("events", _events);
    fields.Required("bonusWin", _bonusWinText);
    fields.Required("gameWin", _gameWinText);
    fields.Required("totalWin", _totalWinText);
    fields.Required("multiplicator", _multiplicatorText);
}

// The value and the callback are stored because the animation events need them later. The listener
// is added before the routine starts, so that the first event is not missed.
void BonusSummaryView::Play(const SummaryViewValue& value, std::function<void()> callback) {
    _value = value;
    _callback = std::move(callback);
    _multiplicatorText->SetText(std::to_string(value.multiplicator));
    _events->OnAnimationEvent.Add(this, &BonusSummaryView::OnAnimationEvent);
    StartRoutine(CallAfter(Configuration().startAwaitDuration, [this] { Open(); }));
}

void BonusSummaryView::Open() {
    // Comes before the music, which it would otherwise silence.
    _sounds->Stop(SoundType::Master, true);
    _sounds->PlayOnce(Configuration().music);
    _animator->SetTrigger("Start");
}

void BonusSummaryView::OnAnimationEvent(const std::string& event) {
    const BonusSummaryConfig& config = Configuration();
    const auto& types = _zur->Types().videoBingo.bonus;
    // With a bonus win of 200, a multiplicator of 3 and a game win of 50, the counts run 0 to 200,
    // 200 to 600 in the same text, 0 to 50, and then up to the total. A multiplicator of 1 or a
    // game win of 0 skips its step.
    const char* const afterBonus = _value.HasGameWin() ? "GameWin" : "TotalWin";
    if (event == "BonusWin") {
        Count(_bonusWinText, types.resultsWindoWinOnBonus, 0, _value.bonusWon, config.bonusWin,
              _value.HasMultiplicator() ? "Multiplicator" : afterBonus);
    } else if (event == "Multiplicator") {
        Count(_bonusWinText, types.resultsWindoWinOnBonus, _value.bonusWon,
              CheckedMultiply(_value.bonusWon, _value.multiplicator), config.multiplicator, afterBonus);
    } else if (event == "GameWin") {
        Count(_gameWinText, types.resultsWindoWinOnGame, 0, _value.gameWon, config.gameWin, "TotalWin");
    } else if (event == "TotalWin") {
        Count(_totalWinText, types.resultsWindoWinTotal, 0, _value.totalWon, config.totalWin, "Exit");
    } else if (event == "Exit") {
        StartRoutine(CallAfter(config.endAwaitDuration, _callback));
    }
}

// The sound's length sets how long the count takes. Without a sound the final amount shows at once
// and the next trigger is set immediately, so a summary with no multiplicator sound still goes on.
void BonusSummaryView::Count(Handle<Text> text, TextType type, Long from, Long to, const Asset<Sound>& sound,
                             std::string nextTrigger) {
    // Both lambdas hold copies of what they use, because the tween calls them after Count has
    // returned.
    const auto show = [this, text, type](Long amount) { _zur->SetFormattedText(*text, amount, type); };
    const auto goOn = [this, nextTrigger] { _animator->SetTrigger(nextTrigger); };
    show(sound ? from : to);
    if (!sound) return goOn();
    _sounds->PlayOnce(sound);
    _tweens->Count(this, from, to, sound->Length(), show).OnComplete(goOn);
}

}  // namespace plexo::games::videobingo
