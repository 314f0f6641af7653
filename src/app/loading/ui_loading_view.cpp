#include "app/ui/animation_state.h"
#include "engine/animation/animator.h"
#include "managers/assetbundles/asset_bundle_manager.h"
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
        if (!_in) {
            _in = CreateSound(_audioIn);
            _loop = CreateSound(_audioLoop);
            _out = CreateSound(_audioOut);
        }
        _in->Play();
        StartRoutine(WaitForIntro());
    }

    Routine WaitForIntro() {
        co_await Wait::RealSeconds(_animator->CurrentState().length);
        _scenesManager->SetAnimationReady();
        _loop->Stop(true);
        _loop->Play();
    }

    void OnTransitionEnded() {
        if (!_animator->GetNode().IsActiveInHierarchy()) return;
        _animator->SetTrigger(AnimationState::kEnd);
        _out->Play();
        if (_loop->IsPlaying()) _loop->FadeOut();
    }

    SoundPtr CreateSound(const std::string& name) {
        const Asset<Sound> clip = _bundles->GetAssetFromCommonAssetBundle<Sound>(AssetBundleTypes::WithoutVariant,
                                                                                 ModuleType::CommonApplication, name);
        if (!clip) throw ContentError("The loading overlay has no sound " + name);
        return _sounds->Create(clip, SoundType::Fx, false);
    }

    Inject<StartLoadingSceneNotification> _startLoading;
    Inject<TransitionSceneFullyUnloadedNotification> _transitionEnded;
    Inject<ISoundManagerForViews> _sounds;
    Inject<IAssetBundleManager> _bundles;
    Inject<IScenesManager> _scenesManager;
    Handle<Animator> _animator;
    std::string _audioIn;
    std::string _audioLoop;
    std::string _audioOut;
    SoundPtr _in;
    SoundPtr _loop;
    SoundPtr _out;
};
PLEXO_COMPONENT(UILoadingView);

}  // namespace
}  // namespace plexo::app
