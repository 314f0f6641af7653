#include "app/ui/animation_state.h"
#include "engine/animation/animator.h"
#include "foundation/configuration.h"
#include "managers/scenes/scene_signals.h"
#include "managers/scenes/scenes_manager.h"
#include "managers/sound/sound.h"

namespace plexo::app {
namespace {

/// The curtain that closes over a direct change of scene, and opens when the new one is ready.
class UILoadingView final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("animator", _animator);
        fields.Required("audioIn", _audioIn);
        fields.Required("audioLoop", _audioLoop);
        fields.Required("audioOut", _audioOut);
    }

private:
    void Start() override {
        _animator->GetNode().SetActive(false);
        _startLoading->Add(this, &UILoadingView::OnStartLoading);
        _transitionEnded->Add(this, &UILoadingView::OnTransitionEnded);
    }

    void OnStartLoading(Bool showAnimation) {
        _animator->Rebind();
        _animator->GetNode().SetActive(showAnimation);
        if (!showAnimation) return;
        if (!std::exchange(_soundsMade, true)) {
            _in = CreateSound(_audioIn);
            _loop = CreateSound(_audioLoop);
            _out = CreateSound(_audioOut);
        }
        if (_in) _in->Play();
        StartRoutine(WaitForIntro());
    }

    Routine WaitForIntro() {
        co_await Wait::RealSeconds(_animator->CurrentState().length);
        _scenesManager->SetAnimationReady();
        if (!_loop) co_return;
        _loop->Stop(true);
        _loop->Play();
    }

    void OnTransitionEnded() {
        if (!_animator->GetNode().IsActiveInHierarchy()) return;
        _animator->SetTrigger(AnimationState::kEnd);
        if (_out) _out->Play();
        if (_loop && _loop->IsPlaying()) _loop->FadeOut();
    }

    /// Null for a clip that no open package has: the curtains then move in silence.
    SoundPtr CreateSound(const SoundClip& clip) {
        const Asset<Sound> sound = clip.Find();
        return sound ? _sounds->Create(sound, SoundType::Fx, false) : nullptr;
    }

    Inject<StartLoadingSceneNotification> _startLoading;
    Inject<TransitionSceneFullyUnloadedNotification> _transitionEnded;
    Inject<ISoundManagerForViews> _sounds;
    Inject<IScenesManager> _scenesManager;
    Handle<Animator> _animator;
    // In the common application package, which opens after the overlay is built.
    SoundClip _audioIn;
    SoundClip _audioLoop;
    SoundClip _audioOut;
    bool _soundsMade = false;
    SoundPtr _in;
    SoundPtr _loop;
    SoundPtr _out;
};
PLEXO_COMPONENT(UILoadingView);

}  // namespace
}  // namespace plexo::app
