#pragma once

#include "engine/graphics/camera.h"
#include "plexo.h"

namespace plexo::app {

/// The one camera, which belongs to the project. Scenes bring none, and every canvas finds it by itself.
class SingleCamera final : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("camera", _camera); }

    Camera& MainCamera() const { return *_camera; }

private:
    Handle<Camera> _camera;
};

}  // namespace plexo::app
