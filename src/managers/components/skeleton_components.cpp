// Components that drive decorative skeletons, always on track 0. Animation events call their methods.
#include "engine/animation/skeleton_animation.h"
#include "plexo.h"

namespace plexo::managers {

/// Alternates two animations: the first for `loopDelay` of its lengths, the second once.
class AnimationChangeAfterSeconds final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("animationObject", _skeleton);
        fields.Required("animationFromName", _from);
        fields.Required("animationToName", _to);
        fields.Required("loopDelay", _loopDelay);
    }

private:
    // Both waits are worked out once, at load. A first animation of 2 seconds with a loopDelay of
    // 3 waits 6 seconds; the second waits for exactly one of its lengths.
    void OnLoaded() override {
        _fromSeconds = _skeleton->Duration(_from) * _loopDelay;
        _toSeconds = _skeleton->Duration(_to);
    }

    void OnEnable() override { StartRoutine(Alternate()); }
    void OnDisable() override { StopAllRoutines(); }

    Routine Alternate() {
        // Nothing here starts the first animation before this wait: the skeleton is taken to be
        // playing it already.
        co_await Wait::Seconds(_fromSeconds);
        // Tested again after each wait, so the routine ends by itself once the handle is empty.
        while (_skeleton) {
            // The flag flips before it is read, so the name set and the wait below belong to the
            // same animation.
            _changed = !_changed;
            _skeleton->SetInitialAnimation(_changed ? _to : _from);
            _skeleton->Initialize(true);
            co_await Wait::Seconds(_changed ? _toSeconds : _fromSeconds);
        }
    }

    Handle<SkeletonAnimation> _skeleton;
    std::string _from;
    std::string _to;
    float _loopDelay = 1;
    float _fromSeconds = 0;
    float _toSeconds = 0;
    bool _changed = false;
};
PLEXO_COMPONENT(AnimationChangeAfterSeconds);

// Calls Initialize on the skeleton each time the component is enabled, passing on the overwrite
// flag, which stays false unless the data sets it.
class ResetSkeletonAnimation final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("animationObject", _skeleton);
        fields.Optional("overwrite", _overwrite);
    }

private:
    void OnEnable() override { _skeleton->Initialize(_overwrite); }

    Handle<SkeletonAnimation> _skeleton;
    bool _overwrite = false;
};
PLEXO_COMPONENT(ResetSkeletonAnimation);

// Offers two methods by name: opening plays once, shaking loops until something else takes the
// track. Neither leads to the other, so the caller decides when to go from one to the next.
class ShakerSkeletonController final : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("skeleton", _skeleton); }

    void Expose(Methods& methods) override {
        methods.Add("OpenShakerAnimation", [this] { _skeleton->SetAnimation(0, "Abriendose", false); });
        methods.Add("LoopShakerAnimation", [this] { _skeleton->SetAnimation(0, "Agitandose", true); });
    }

private:
    // Sets the pose only. No animation is started until one of the exposed methods is called.
    void Start() override { _skeleton->SetToSetupPose(); }

    Handle<SkeletonAnimation> _skeleton;
};
PLEXO_COMPONENT(ShakerSkeletonController);

// Gives each hat animation a method that plays it once. When the one in the hat completes, a loop
// follows without a call from outside; the colour animations have no such follow-up.
class HatSkyluneSkeletonController final : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("skeletonAnimation", _skeleton); }

    void Expose(Methods& methods) override {
        constexpr std::pair<std::string_view, std::string_view> kAnimations[] = {
            {"PlayInHatAnimation", kInHat},         {"PlayUncoverBlueAnimation", "AZUL"},
            {"PlayUncoverRedAnimation", "ROJO"},    {"PlayUncoverYellowAnimation", "AMARILLO"},
            {"PlayUncoverGreenAnimation", "VERDE"}, {"PlayUncoverExitAnimation", "GRIS"},
        };
        // Each lambda copies the string_view, not the text. The names are literals, so they
        // outlive this local table.
        for (const auto& [method, animation] : kAnimations) {
            methods.Add(method, [this, animation] { _skeleton->SetAnimation(0, animation, false); });
        }
        methods.Add("ResetHatAnimations", [this] { _skeleton->SetToSetupPose(); });
    }

private:
    static constexpr std::string_view kInHat = "InHat";

    void OnLoaded() override {
        _skeleton->OnComplete.Add(this, [this] {
            // The check is by name, so the completion of any other animation, LoopHat included,
            // changes nothing.
            if (_skeleton->CurrentAnimation() == kInHat) _skeleton->SetAnimation(0, "LoopHat", true);
        });
    }

    Handle<SkeletonAnimation> _skeleton;
};
PLEXO_COMPONENT(HatSkyluneSkeletonController);

}  // namespace plexo::managers
