/*
 * Helpers for setting up scenes and for waiting in tests: handing a camera to canvases, lining up
 * sibling pictures and waiting on a clock.
 */
#include "devtools/editor_tools.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/image.h"

namespace plexo::devtools {

PLEXO_COMPONENT(EditorCameraManagerEditorTool);
PLEXO_COMPONENT(ReelSpritesOrganizerEditorTool);

void EditorCameraManagerEditorTool::SetCameraToCanvases(const std::vector<Handle<Node>>& nodes, Camera& camera) {
    for (const Handle<Node>& node : nodes) {
        for (const Handle<Canvas>& canvas : node->GetComponentsInChildren<Canvas>(true)) canvas->SetCamera(camera);
    }
}

void ReelSpritesOrganizerEditorTool::Start() {
    Log::Info("Organizing reel sprites");
    const std::vector<Handle<Node>> sprites = GetNode().Children();
    // The first picture stays put and its height spaces all the others: at y 300 and 100 high, the
    // next two go to 200 and 100.
    for (std::size_t i = 1; i < sprites.size(); ++i) {
        const float height = sprites[0]->GetComponent<Image>()->Bounds().Size().y;
        const float y = sprites[0]->WorldPosition().y - height * static_cast<float>(i);
        sprites[i]->SetWorldPosition({sprites[i]->WorldPosition().x, y});
        sprites[i]->SetZ(-GetNode().WorldZ());
    }
    Destroy();
}

Routine PlayModeTestsUtils::WaitForTime(Handle<Clock> clock, float timeToWait) {
    // Counts whole frames, the current one included: 0.05 at 0.02 a frame waits three frames, and
    // zero or less waits none.
    for (float waited = 0; waited < timeToWait;) {
        waited += clock->DeltaTime();
        co_await Wait::NextFrame();
    }
}

}  // namespace plexo::devtools
