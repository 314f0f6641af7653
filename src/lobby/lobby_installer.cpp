/*
 * Binds the serialized game loaders as a value and then the lobby's worlds, game chooser,
 * unlocking and launching into one container; download cancelling stays out, as it belongs to a
 * world scene's container.
 */
#include "engine/scene/installer.h"
#include "lobby/lobby_bindings.h"
#include "lobby/worlds/world_configuration.h"

namespace plexo::lobby {
namespace {

class LobbyInstaller final : public Installer {
public:
    void Describe(Fields& fields) override { fields.Required("gameLoaders", _gameLoaders); }

    void InstallBindings(Container& container) override {
        container.BindValue(_gameLoaders);
        BindWorlds(container);
        BindGameChooser(container);
        BindUnlocking(container);
        BindLaunching(container);
    }

private:
    GameLoadersConfiguration _gameLoaders;
};
PLEXO_COMPONENT(LobbyInstaller);

}  // namespace
}  // namespace plexo::lobby
