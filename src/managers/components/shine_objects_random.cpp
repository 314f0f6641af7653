/*
 * Switches every listed animator off when enabled, then hands an endless routine to the coroutine
 * manager. The routine turns one animator on, waits a random time, rebinds it and turns it off
 * before it picks the next. Disabling the component stops the routine through its handle.
 */
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "managers/routines/coroutine_manager.h"

namespace plexo::managers {

/// Lets one of a product's shines play at a time, each for a random while and never the same twice in a row.
class ShineObjectsRandom final : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("shineObjects", _shines); }

private:
    static constexpr float kLongestShineSeconds = 5;

    void OnEnable() override {
        // A shine that was on when the routine was stopped is still on, and goes off here.
        for (const Handle<Animator>& shine : _shines) shine->SetEnabled(false);
        // With an empty list GenerateAnimatorIndex would divide by zero.
        if (!_shines.empty()) _routine = _coroutines->StartCoroutine(this, ShineRandom());
    }

    void OnDisable() override { _routine.Stop(); }

    Routine ShineRandom() {
        for (;;) {
            const Handle<Animator> shine = _shines[GenerateAnimatorIndex()];
            shine->SetEnabled(true);
            co_await Wait::RealSeconds(_random->Range(0.0f, kLongestShineSeconds));
            shine->Rebind();
            shine->SetEnabled(false);
        }
    }

    int GenerateAnimatorIndex() {
        const int count = static_cast<int>(_shines.size());
        // With four shines and a last index of 2, a step of 3 gives (2 + 3) % 4 = 1. Steps from 1
        // to 3 cannot lead back to 2.
        return _lastIndex = (_lastIndex + _random->Range(1, count)) % count;
    }

    Inject<ICoroutineManager> _coroutines;
    Inject<Random> _random;
    std::vector<Handle<Animator>> _shines;
    RoutineHandle _routine;
    int _lastIndex = 0;
};
PLEXO_COMPONENT(ShineObjectsRandom);

}  // namespace plexo::managers
