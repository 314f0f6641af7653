/*
 * Puts the popup configuration and the bindings of every popup part into one container, calling
 * each part's own Bind function in turn.
 */
#include "app/popups/popup_bindings.h"
#include "app/popups/popup_configuration.h"
#include "engine/scene/installer.h"

namespace plexo::app {

class DynamicGameObjectsInstaller final : public Installer {
public:
    // The configuration as a whole is required, even though most of its entries are optional.
    void Describe(Fields& fields) override { fields.Required("configuration", _configuration); }

    void InstallBindings(Container& container) override {
        container.BindValue(_configuration);
        BindViewCreator(container);
        BindApplicationPopups(container);
        BindSystemPopups(container);
        BindEventShows(container);
        BindGenericPopups(container);
        BindLegalLinks(container);
    }

private:
    PopUpConfiguration _configuration;
};
PLEXO_COMPONENT(DynamicGameObjectsInstaller);

}  // namespace plexo::app
