/*
 * Binds the table's cards, a pool manager and a start-up object into the container. When
 * initialized, that object first reports the access to the game for the install funnel, then asks
 * for a login to the room of the target scene.
 */
#include "engine/scene/installer.h"
#include "games/videobingo/table/cards_mediator.h"
#include "managers/scenes/scenes_manager.h"
#include "marketing/funnels.h"

namespace plexo::games::videobingo {
namespace {

class LaunchVideoBingoRoomLoginView final : public IInitializable {
public:
    void Initialize() override {
        _trackFunnel->Fire({marketing::FreshInstallFunnelEventValue::kFirstAccessToVbGame});
        _roomLogin->Fire(_scenes->GetTargetScene());
    }

private:
    Inject<IScenesManager> _scenes;
    Inject<marketing::TrackFreshInstallEventAction> _trackFunnel;
    Inject<RoomLoginAction> _roomLogin;
};

}  // namespace

/// What the table's views share. It goes after the round's installers, because it starts the login.
class VideoBingoTableInstaller final : public Installer {
public:
    void Describe(Fields& fields) override { fields.Required("cards", _cards); }

    void InstallBindings(Container& container) override {
        container.BindReference(*_cards);
        container.Bind<NearViewsPoolManager>();
        // Bound for the sake of its Initialize, which fires the login; no class here injects it.
        container.Bind<LaunchVideoBingoRoomLoginView>();
    }

private:
    Handle<CardsMediator> _cards;
};
PLEXO_COMPONENT(VideoBingoTableInstaller);

}  // namespace plexo::games::videobingo
