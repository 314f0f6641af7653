#include "engine/scene/installer.h"
#include "lobby/settings/settings_bindings.h"

namespace plexo::lobby {
namespace {

class SettingsInstaller final : public Installer {
    void InstallBindings(Container& container) override {
        BindUserSettings(container);
        BindTranslations(container);
        BindLanguagePopups(container);
    }
};
PLEXO_COMPONENT(SettingsInstaller);

}  // namespace
}  // namespace plexo::lobby
