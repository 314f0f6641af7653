/*
 * Registers the camera component and an installer that binds the instance held in its field, so
 * injected classes receive that very camera.
 */
#include "app/ui/single_camera.h"

#include "engine/scene/installer.h"

namespace plexo::app {

PLEXO_COMPONENT(SingleCamera);

class MainCameraInstaller final : public Installer {
public:
    void Describe(Fields& fields) override { fields.Required("camera", _camera); }
    void InstallBindings(Container& container) override { container.BindReference(*_camera); }

private:
    Handle<SingleCamera> _camera;
};
PLEXO_COMPONENT(MainCameraInstaller);

}  // namespace plexo::app
