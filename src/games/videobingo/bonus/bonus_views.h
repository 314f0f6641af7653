// The views that the bonus games share.
#pragma once

#include "engine/animation/animator.h"
#include "engine/animation/tweens.h"
#include "engine/scene/methods.h"
#include "engine/text/text.h"
#include "foundation/animation_events.h"
#include "foundation/dynamic_mono.h"
#include "foundation/zur_parser.h"
#include "games/videobingo/bonus/bonus_signals.h"
#include "managers/sound/sound.h"

namespace plexo::games::videobingo {

/// Started on a view, the wait ends with that view.
Routine CallAfter(Float seconds, std::function<void()> callback);

/// A sound that must not outlast its view, which stops it when it goes.
class ViewSound {
public:
    void Loop(const Asset<Sound>& clip, SoundType type = SoundType::Music);
    /// Plays music once. `onEnd` also runs when another stops its channel.
    void PlayOnce(const Asset<Sound>& clip, const Object* owner, std::function<void()> onEnd);
    /// Tells nobody.
    void Stop();

private:
    Inject<ISoundManagerForViews> _sounds;
    SoundPtr _sound;
};

enum class BonusIntroType { Card, FullScreen };

struct BonusIntroConfig : AssetBundleSceneInfo {
    Asset<Sound> music;
    BonusIntroType type = BonusIntroType::FullScreen;

    void Describe(Fields& fields);
};

/// Lasts as long as its music. Its animation may let the bonus begin earlier, by calling OnEnded.
class BonusIntroView final : public DynamicMono<BonusIntroConfig> {
public:
    /// Once, and never for an intro that goes with its room.
    Event<> Ended;

    void Expose(Methods& methods) override { methods.Add("OnEnded", this, &BonusIntroView::OnEnded); }

private:
    void OnInitialize() override;
    void OnDispose() override;
    void OnEnded();

    ViewSound _music;
    bool _hasEnded = false;
};

/// A running amount. It shows no zero: while it has none to show, the node `empty`, if any, stands in its place.
class BonusMarkerView final : public DynamicMono<TextType, AssetBundleSceneInfo> {
public:
    void Describe(Fields& fields) override;
    void UpdateValue(Long value);

private:
    void OnInitialize() override { ShowEmpty(); }
    void ShowEmpty();

    Inject<ZurParser> _zur;
    Handle<Text> _number;
    Handle<Node> _empty;
};

class BonusBackgroundView : public DynamicMono<AssetBundleSceneInfo> {};

struct BonusSummaryConfig : AssetBundleSceneInfo {
    Asset<Sound> music;
    // Each count lasts as long as its sound.
    Asset<Sound> bonusWin;
    Asset<Sound> gameWin;
    Asset<Sound> totalWin;
    /// Optional.
    Asset<Sound> multiplicator;
    Float startAwaitDuration = 2;
    Float endAwaitDuration = 3;

    void Describe(Fields& fields);
};

/// Counts the bonus's win, its multiplication, the game's win and the total. Its animator brings each line in on a
/// trigger, and asks for the count with an event of the same name.
class BonusSummaryView final : public DynamicMono<BonusSummaryConfig> {
public:
    void Describe(Fields& fields) override;
    void Play(const SummaryViewValue& value, std::function<void()> callback);

private:
    void Open();
    void OnAnimationEvent(const std::string& event);
    void Count(Handle<Text> text, TextType type, Long from, Long to, const Asset<Sound>& sound,
               std::string nextTrigger);

    Inject<ISoundManagerForViews> _sounds;
    Inject<Tweens> _tweens;
    Inject<ZurParser> _zur;
    Handle<Animator> _animator;
    Handle<AnimatorEventsListenerComponent> _events;
    Handle<Text> _bonusWinText;
    Handle<Text> _gameWinText;
    Handle<Text> _totalWinText;
    Handle<Text> _multiplicatorText;
    SummaryViewValue _value;
    std::function<void()> _callback;
};

}  // namespace plexo::games::videobingo
