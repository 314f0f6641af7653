// Small components that any scene or template may carry. No code refers to them.
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/graphics/graphic.h"
#include "engine/ui/button.h"
#include "foundation/scenes_properties.h"
#include "managers/scenes/scenes_manager.h"
#include "managers/sound/sound.h"

namespace plexo::app {
namespace {

/// Gives its images the colour of the scene that is being loaded, or was last.
class SceneColorSetter final : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("images", _images); }

private:
    // The colour is read once; a later change of the target scene leaves the images as they are.
    void Start() override {
        const Color color = _sceneProperties->GetColorFromScene(_scenes->GetTargetScene());
        for (const Handle<Graphic>& image : _images) image->SetColor(color);
    }

    Inject<ScenesPropertiesConfiguration> _sceneProperties;
    Inject<IScenesManager> _scenes;
    std::vector<Handle<Graphic>> _images;
};
PLEXO_COMPONENT(SceneColorSetter);

/// Scenery that comes and goes by itself ("Intro", "Outro") and answers a tap with a sound and a "Shake".
class InteractableAnimationView final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("animations", _animations);
        fields.Optional("audioClips", _audioClips);
        fields.Optional("timeShowed", _timeShowed);
        fields.Optional("timeHided", _timeHided);
    }

private:
    struct InteractableAnimation {
        Handle<Animator> animator;
        Handle<Button> button;

        void Describe(Fields& fields) {
            fields.Required("animator", animator);
            fields.Required("button", button);
        }
    };

    // The sounds are created once here and reused by every tap. The routine is started for all the
    // elements together, so they come and go in step.
    void Start() override {
        StartRoutine(ComeAndGo());
        for (const Asset<Sound>& clip : _audioClips)
            _sounds.push_back(_soundManager->Create(clip, SoundType::Fx, false));
        for (const InteractableAnimation& element : _animations) {
            // Copies the animator's handle into the handler, so that a later tap does not depend
            // on the loop's reference.
            element.button->OnClick.Add(this, [this, animator = element.animator] { Shake(*animator); });
        }
    }

    void OnDestroy() override {
        // The view created these sounds itself, so it also disposes of them.
        for (const SoundPtr& sound : _sounds) sound->Dispose();
    }

    // Each turn waits first and then flips the state, beginning hidden. With the default times
    // "Intro" comes after 5 seconds, "Outro" after 10 and "Intro" again after 15. The loop has no
    // end of its own.
    Routine ComeAndGo() {
        for (bool shown = false;; shown = !shown) {
            co_await Wait::Seconds(shown ? _timeShowed : _timeHided);
            for (const InteractableAnimation& element : _animations)
                element.animator->SetTrigger(shown ? "Outro" : "Intro");
        }
    }

    void Shake(Animator& animator) {
        // The clips are optional, and the test also keeps the remainder from dividing by zero.
        // With 3 sounds, a random 7 picks index 1. Without sounds the tap still shakes.
        if (!_sounds.empty()) _sounds[_random->Next() % _sounds.size()]->Play();
        animator.SetTrigger("Shake");
    }

    Inject<ISoundManagerForViews> _soundManager;
    Inject<Random> _random;
    std::vector<InteractableAnimation> _animations;
    std::vector<Asset<Sound>> _audioClips;
    float _timeShowed = 5;
    float _timeHided = 5;
    std::vector<SoundPtr> _sounds;
};
PLEXO_COMPONENT(InteractableAnimationView);

// Sits on an animator state and switches off the animator's whole node as soon as that state is
// entered, so that state has to be the one that closes the animation.
class DeactivateLogoAnimationOnEndBehaviour final : public StateBehaviour {
    void OnStateEnter(Animator& animator, const AnimatorStateInfo&) override { animator.GetNode().SetActive(false); }
};
PLEXO_COMPONENT(DeactivateLogoAnimationOnEndBehaviour);

}  // namespace
}  // namespace plexo::app
