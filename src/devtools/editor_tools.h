// Aids for laying a scene out. Nothing in the game's own flow uses them.
#pragma once

#include "engine/core/clock.h"
#include "plexo.h"

namespace plexo::engine {
class Camera;
}

namespace plexo::devtools {

/// Marks a node that is only there while a scene is being laid out: it takes the node away when the scene runs.
class EditorCameraManagerEditorTool final : public Component {
public:
    /// Gives every canvas at or below these nodes the camera.
    static void SetCameraToCanvases(const std::vector<Handle<Node>>& nodes, Camera& camera);

private:
    void Awake() override { GetNode().Destroy(); }
};

/// Stacks its node's pictures in a column below the first, and then removes itself.
class ReelSpritesOrganizerEditorTool final : public Component {
    void Start() override;
};

namespace PlayModeTestsUtils {
Routine WaitForTime(Handle<Clock> clock, float timeToWait);
}

}  // namespace plexo::devtools
