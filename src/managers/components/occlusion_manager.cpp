#include "engine/animation/animator.h"
#include "managers/components/occlusion_signals.h"

namespace plexo::managers {

/// Switches off the parts of a scene that a full-screen window hides. Their animators go on where they stopped.
class OcclusionManager final : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("gameObjectsOccluded", _occluded); }

private:
    void Start() override {
        _deactivate->Add(this, [this] { SetShown(false); });
        _activate->Add(this, [this] { SetShown(true); });
    }

    void SetShown(bool shown) {
        for (const Handle<Node>& node : _occluded) {
            if (!node) continue;
            const std::vector<Handle<Animator>> animators = node->GetComponentsInChildren<Animator>(true);
            for (const Handle<Animator>& animator : animators) animator->SetKeepsStateWhileInactive(!shown);
            node->SetActive(shown);
        }
    }

    Inject<DeactivateOccludedObjectsNotification> _deactivate;
    Inject<ActivateOccludedGameObjectsNotification> _activate;
    std::vector<Handle<Node>> _occluded;
};
PLEXO_COMPONENT(OcclusionManager);

}  // namespace plexo::managers
