#include "app/popups/popup_bindings.h"
#include "engine/scene/installer.h"

namespace plexo::app {

class DynamicGameObjectsInstaller final : public Installer {
public:
    void InstallBindings(Container& container) override {
        BindViewCreator(container);
        BindApplicationPopups(container);
        BindSystemPopups(container);
        BindEventShows(container);
        BindGenericPopups(container);
        BindLegalLinks(container);
    }
};
PLEXO_COMPONENT(DynamicGameObjectsInstaller);

}  // namespace plexo::app
