/*
 * Decides whether tickets about to be added bring a new game within the player's reach, and relays
 * the switch for the large ticket display. AnnounceNewGames fetches the rooms of the current
 * scene's kind, compares their prices with the old and new amounts, queues the popup if one lies
 * between, and hands control back to the caller. The two controllers turn the room's enable and
 * disable actions into notifications. The caller must leave the tickets unadded until `then` runs,
 * since the old amount is read from the user model when the rooms arrive.
 */
#include "games/common/in_game_model.h"

#include <algorithm>

#include "app/popups/popup_signals.h"
#include "events/domain/room_interactors.h"
#include "foundation/scenes_properties.h"
#include "games/common/new_game_available_configuration.h"
#include "games/common/room_bindings.h"
#include "games/common/room_signals.h"
#include "managers/scenes/scenes_manager.h"
#include "server/session/user_model.h"

namespace plexo::games {
namespace {

// The old amount is excluded and the new one included, so a price is passed just once: going from
// 100 to 250 tickets counts a locked room at 250 but not one at 100, and going on from 250 to 300
// no longer counts the first.
bool GamePriceThresholdPassed(const std::vector<lobby::RoomInfoDomainPoco>& rooms, Long oldTickets, Long newTickets) {
    return std::ranges::any_of(rooms, [&](const lobby::RoomInfoDomainPoco& room) {
        const bool isPlayable = room.gameState == lobby::GameState::ACTIVE || room.gameState == lobby::GameState::NEW;
        return isPlayable && !room.unlocked && oldTickets < room.price && room.price <= newTickets;
    });
}

class InGameModel final : public Object, public IInGameModel {
public:
    std::string GetRoomInfoGameType() const override {
        using enum lobby::GameTypeQueryString;
        const SceneType type = _sceneProperties->GetScenePropertiesByName(_scenes->GetCurrentScene()).type;
        // A scene of any type but SlotsGame is asked for as vb.
        return EnumName(type == SceneType::SlotsGame ? slot : vb);
    }

    void AnnounceNewGames(Long newTickets, const Object* owner, std::function<void()> then) override {
        // The request may outlast the owner, so its life is held here and looked at only when
        // `then` is due.
        const auto goOn = [life = owner->GetLife(), then = std::move(then)] {
            if (!life.IsFreed()) then();
        };
        const auto onRooms = [this, newTickets, goOn](const lobby::RoomsResponseVo& rooms) {
            if (GamePriceThresholdPassed(rooms.roomInfo, _user->Tickets(), newTickets)) QueueNewGamePopup();
            goOn();
        };
        const auto onError = [goOn](const ResponseErrorVo& error) {
            Log::Error("Error getting room info: {}", error.ToString());
            goOn();
        };
        // goOn is the last handler as well, so a request that is aborted still leads on to `then`.
        _roomInfo.Call(this, {HttpRequestMethod::Get, _endPoints->Casino().lobbyWorld, {GetRoomInfoGameType()}},
                       onRooms, onError, goOn);
    }

private:
    void QueueNewGamePopup() {
        // The tickets are added all the same; only the announcement is left out.
        const PopupConfiguration* const popup =
            PopupOrLog(*_configuration, PopupNames::NewGameAvailable, "new game's announcement");
        if (!popup) return;
        _insertPopup->Fire({.prefabUrl = popup->prefabName,
                            .moduleType = ModuleType::GameModule,
                            .dynamicType = DynamicObjectType::Dispatchable,
                            .options = DynamicObjectsConfiguration::kPopupNewGameAvailable,
                            .container = _container.ToHandle(),
                            .sortingLayer = _configuration->sortingLayer});
    }

    events::DoRoomInfoInteractor _roomInfo;
    Inject<NewGameAvailableConfiguration> _configuration;
    Inject<Container> _container;
    Inject<IEndPointsModel> _endPoints;
    Inject<IUserModel> _user;
    Inject<IScenesManager> _scenes;
    Inject<ScenesPropertiesConfiguration> _sceneProperties;
    Inject<InsertPopupAction> _insertPopup;
};

class EnableDirevaBigTicketsController final {
public:
    void Execute() { _enabled->Fire(_user->Tickets()); }

private:
    Inject<IUserModel> _user;
    Inject<EnableDirevaBigTicketsNotification> _enabled;
};

class DisableDirevaBigTicketsController final {
public:
    void Execute() { _disabled->Fire(); }

private:
    Inject<DisableDirevaBigTicketsNotification> _disabled;
};

}  // namespace

void BindInGameModel(Container& room) {
    room.Bind<InGameModel, IInGameModel>();
    room.BindHandler<EnableDirevaBigTicketsAction, EnableDirevaBigTicketsController>();
    room.BindHandler<DisableDirevaBigTicketsAction, DisableDirevaBigTicketsController>();
}

}  // namespace plexo::games
