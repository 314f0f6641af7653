/*
 * Puts the user zone's two configurations, filled from content, and its three models into the
 * container, then hands the same container to five binding functions for opening, editing,
 * unlocking, saving and changing the nick.
 */
#include "engine/scene/installer.h"
#include "userzone/presentation/editor_controller.h"
#include "userzone/presentation/user_zone_bindings.h"
#include "userzone/presentation/user_zone_sounds.h"

namespace plexo::userzone {

class UserZoneInstaller final : public Installer {
public:
    void Describe(Fields& fields) override {
        fields.Required("userConfiguration", _userConfiguration);
        fields.Required("avatarOnGamificationBarConfiguration", _avatarOnGamificationBarConfiguration);
    }

    void InstallBindings(Container& container) override {
        // Binding the values is what lets other classes inject a configuration by its type, as
        // UserZoneSounds does with UserZoneConfiguration.
        container.BindValue(_userConfiguration);
        container.BindValue(_avatarOnGamificationBarConfiguration);
        container.Bind<UserZoneAvatarsAndSkinsModel, IUserZoneAvatarsAndSkinsModel>();
        container.Bind<UserZoneFramesModel, IUserZoneFramesModel>();
        // Bound under its own type, while the two models above are also bound to an interface.
        container.Bind<UserZoneTabsModel>();

        BindOpening(container);
        BindEditor(container);
        BindUnlocking(container);
        BindSaving(container);
        BindNickChange(container);
    }

private:
    UserZoneConfiguration _userConfiguration;
    AvatarOnGamificationBarConfiguration _avatarOnGamificationBarConfiguration;
};
PLEXO_COMPONENT(UserZoneInstaller);

}  // namespace plexo::userzone
