/*
 * Registers everything the settings need in the container that it is given, by calling each area's
 * binding function and adding the configuration from its own required field.
 */
#include "engine/scene/installer.h"
#include "lobby/settings/settings_bindings.h"
#include "lobby/settings/settings_menu_configuration.h"

namespace plexo::lobby {
namespace {

class SettingsInstaller final : public Installer {
public:
    void Describe(Fields& fields) override { fields.Required("configuration", _configuration); }

    void InstallBindings(Container& container) override {
        BindUserSettings(container);
        BindTranslations(container);
        BindLanguagePopups(container);
        // Binds the content itself, so that the button sounds and the open button can have it
        // injected.
        container.BindValue(_configuration);
        BindSettingsMenu(container);
        BindSettingsNotificationIcons(container);
        BindAccountRefresh(container);
    }

private:
    SettingsMenuConfiguration _configuration;
};
PLEXO_COMPONENT(SettingsInstaller);

}  // namespace
}  // namespace plexo::lobby
