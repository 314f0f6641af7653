#include "engine/scene/installer.h"
#include "userzone/presentation/editor_controller.h"
#include "userzone/presentation/user_zone_bindings.h"
#include "userzone/presentation/user_zone_sounds.h"

namespace plexo::userzone {

class UserZoneInstaller final : public Installer {
public:
    void Describe(Fields& fields) override { fields.Required("audios", _audios); }

    void InstallBindings(Container& container) override {
        container.BindValue(_audios);
        container.Bind<UserZoneAvatarsAndSkinsModel, IUserZoneAvatarsAndSkinsModel>();
        container.Bind<UserZoneFramesModel, IUserZoneFramesModel>();
        container.Bind<UserZoneTabsModel>();

        BindOpening(container);
        BindEditor(container);
        BindUnlocking(container);
        BindSaving(container);
        BindNickChange(container);
    }

private:
    UserZoneAudiosConfiguration _audios;
};
PLEXO_COMPONENT(UserZoneInstaller);

}  // namespace plexo::userzone
