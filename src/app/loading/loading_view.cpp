// The scene that start-up runs behind.
#include "app/loading/random_text_helper.h"
#include "engine/animation/tweens.h"
#include "foundation/animation_events.h"
#include "managers/scenes/scene_signals.h"
#include "managers/scenes/scenes_manager.h"
#include "managers/sound/sound.h"
#include "marketing/marketing_signals.h"

namespace plexo::app {
namespace {

// Plays the intro and then the outro while tips change in the label. When the animation reports
// its end, the view swaps it for the background and tells the scenes manager that the transition
// may go on.
class LoadingView final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("introClip", _introClip);
        fields.Required("outroClip", _outroClip);
        fields.Required("text", _text);
        fields.Required("background", _background);
        fields.Required("animation", _animation);
    }

private:
    void Start() override {
        _sendDataEvent->Fire(marketing::EventsNames::LoaderStart);
        _intro = _sounds->Create(_introClip, SoundType::Music, false);
        _outro = _sounds->Create(_outroClip, SoundType::Music, false);
        _intro->OnEnd.Add(this, [this] { _outro->Play(); });
        _animation->OnEnded.Add(this, &LoadingView::OnAnimationEnded);
        _text->SetText("");
        _background->SetActive(false);
        StartRoutine(Play());
    }

    // The tips come from the text manager, so the animation, the music and the label all wait, a
    // frame at a time, until it is initialized.
    Routine Play() {
        while (!_textManager->IsInitialized()) co_await Wait::NextFrame();
        _animation->GetNode().SetActive(true);
        _intro->Play();
        // ShowTips loops without end, so a step placed after this line would not be reached.
        co_await _tips.ShowTips(_text, SceneType::Transition, TextViewEnum::AppInitialization);
    }

    void OnAnimationEnded() {
        _animation->GetNode().SetActive(false);
        _background->SetActive(true);
        _scenesManager->SetTransitionAnimationReady();
    }

    void OnDestroy() override {
        // The sounds are created in Start, so a view destroyed before then has null pointers here.
        if (!HasStarted()) return;
        // Removed before the disposal, so that an end event raised by it could not start the
        // outro.
        _intro->OnEnd.RemoveAll(this);
        _intro->Dispose();
        _outro->Dispose();
    }

    Inject<ITextManager> _textManager;
    Inject<ISoundManagerForViews> _sounds;
    Inject<IScenesManager> _scenesManager;
    Inject<marketing::SendDataEventAction> _sendDataEvent;
    RandomTextHelper _tips;
    Asset<Sound> _introClip;
    Asset<Sound> _outroClip;
    Handle<Text> _text;
    Handle<Node> _background;
    Handle<AnimationEventsHandlerView> _animation;
    SoundPtr _intro;
    SoundPtr _outro;
};
PLEXO_COMPONENT(LoadingView);

/// Its node is the tip of the bar, which travels along the bottom of the screen.
class LoaderBar final : public Component {
    static constexpr Vec2 kStart{-9.5f, -5.34f};
    static constexpr float kEnd = 9.5f;
    static constexpr float kSeconds = 0.5f;

    void Start() override {
        _percentage->Add(this, &LoaderBar::MoveTo);
        GetNode().SetPosition(kStart);
        GetNode().SetZ(-1);
    }

    void MoveTo(Float percentage) {
        // The earlier move is dropped first, so that two tweens never pull the bar towards
        // different places.
        _move.Kill();
        // The percentage runs from 0 to 100: 25 gives Lerp(-9.5, 9.5, 0.25) = -4.75, 50 gives 0,
        // and 120 is clamped and stops at 9.5.
        _move = _tweens->MoveWorldX(this, GetNode(), Lerp(kStart.x, kEnd, Clamp01(percentage / 100)), kSeconds);
    }

    Inject<LoadingPercentageUpdatedNotification> _percentage;
    Inject<Tweens> _tweens;
    Tween _move;
};
PLEXO_COMPONENT(LoaderBar);

}  // namespace
}  // namespace plexo::app
