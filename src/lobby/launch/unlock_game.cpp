// Buying a locked game for tickets. The server alone decides whether there are enough.
#include "app/popups/dynamic_objects_configuration.h"
#include "app/popups/generic_popups.h"
#include "app/popups/popup_signals.h"
#include "app/ui_blocker/ui_blocker_model.h"
#include "events/presentation/event_signals.h"
#include "foundation/error_report.h"
#include "foundation/errors/server_errors.h"
#include "foundation/scenes_properties.h"
#include "lobby/chooser/game_chooser_layout.h"
#include "lobby/launch/launch_signals.h"
#include "lobby/lobby_bindings.h"
#include "lobby/worlds/room_list.h"
#include "lobby/worlds/world_signals.h"
#include "managers/scenes/scenes_manager.h"
#include "marketing/marketing_signals.h"
#include "server/rest/rest_interactor.h"
#include "server/session/end_points.h"
#include "server/session/user_model.h"
#include "server/session/user_signals.h"
#include "userzone/unlock_item_popup.h"
#include "userzone/user_zone_configuration.h"

namespace plexo::lobby {
namespace {

struct UnlockGameRequestVo {
    /// Empty for the world that the player is in.
    std::string world;
    std::string roomName;
};

// An answer without a balance still counts as a success; the counters are then asked for
// separately.
struct UnlockGameResponseDto {
    std::optional<BalanceResponseDto> balance;

    void Describe(JsonFields& fields) { fields("balance", balance); }
};

struct UnlockGameResponseVo {
    /// The counters that the answer told.
    ToldBalance balance;
};

class UnlockGameInteractor final : public RestInteractor<UnlockGameRequestVo, UnlockGameResponseVo> {
public:
    void Interact(const UnlockGameRequestVo& request) override {
        Send<UnlockGameResponseDto>(
            {HttpRequestMethod::Get, _endPoints->Common().unlockGame, {GetWorld(request.world), request.roomName}},
            [](const UnlockGameResponseDto& dto) { return UnlockGameResponseVo{MapBalance(dto.balance)}; });
    }

    // An empty world becomes the name of the current scene's world, read at the moment of the
    // call. It is public because UnlockGameFromEventsController fills in its event's world by the
    // same rule.
    std::string GetWorld(const std::string& world) const {
        return world.empty() ? EnumName(WorldOf(_scenes->GetCurrentScene())) : world;
    }

private:
    Inject<IEndPointsModel> _endPoints;
    Inject<IScenesManager> _scenes;
};

// Used for the offer and for the purchase, so both marketing events name the game and its price
// alike.
marketing::UnlockEvent UnlockEventOf(const RoomGamePresentationPoco& game) {
    return {.isGame = true, .itemName = game.roomName, .itemPrice = game.price};
}

// Opens the unlock popup for a room given by name and leaves the game in the chooser model, where
// UnlockGameController picks it up when the player buys.
class OpenUnlockGameController final : public Object {
public:
    void Execute(const UnlockGamePoco& poco) {
        RoomGame game = _chooser->GetRoomGame(poco.gameName);
        // A game of an event's window need not be in the list of the world last entered, so the
        // event's games are the second place to look.
        if (!game) game = _eventGames->GetRoomGame(poco.gameName);
        if (!game) return;

        // The game's popup is the one that buys an avatar.
        const auto* const popup =
            userzone::FindPopupOrReport(*_userZone, userzone::UserZoneConfiguration::PopupNames::BuyAvatar, *_report);
        if (!popup) return;
        // Comes after the popup check, so a failed lookup keeps the earlier game, and before the
        // popup opens, because buying reads the game from here.
        _chooser->SetLastClickedGamePresentationPoco(game);
        _unlockOffered->Fire(UnlockEventOf(*game));
        _openPopup->Fire({.prefabUrl = popup->prefabName,
                          .moduleType = ModuleType::CommonApplication,
                          .dynamicType = DynamicObjectType::Priorized,
                          .options = DynamicObjectsConfiguration::kUnlockGamePopup,
                          .poco = UnlockItemPopupPoco{UnlockPopupType::Game, "POPUP_UNLOCK_GAME_HEADER", game->price,
                                                      game->eventName},
                          .sortingLayer = static_cast<SortingLayer>(popup->sortingLayer)});
    }

private:
    Inject<IGameChooserModel> _chooser;
    Inject<IEventWindowGamesListModel> _eventGames;
    Inject<marketing::SendInitUnlockEventAction> _unlockOffered;
    Inject<OpenPriorizedPopupAction> _openPopup;
    Inject<userzone::UserZoneConfiguration> _userZone;
    Inject<DoAnErrorReportSignal> _report;
};

// Buys the game last clicked, with the UI disabled from the request to its end. A subclass adds to
// a successful purchase by overriding OnBuyGameEnded.
class UnlockGameController : public Object {
public:
    void Execute() {
        // Kept for the answer, which may come later and needs the game for its marketing event.
        // With a null game nothing is sent and the UI stays enabled.
        _game = _chooser->LastClickedGamePresentationPoco();
        if (!_game) return;
        _disableUi->Fire(true);
        // The pointer to OnBuyGameEnded calls the override where there is one. The last callback
        // only enables the UI and reports neither a purchase nor an error.
        _unlock.Call(this, {_game->world, _game->roomName}, &UnlockGameController::OnBuyGameEnded,
                     &UnlockGameController::OnBuyGameError, [this] { _enableUi->Fire(); });
    }

protected:
    virtual void OnBuyGameEnded(const UnlockGameResponseVo& response) {
        _enableUi->Fire();
        _unlocked->Fire(UnlockEventOf(*_game));
        _chooser->UnlockGame();
        // The game is the player's; a balance that the answer does not tell whole is asked for.
        if (response.balance.tickets) _user->SetTickets(*response.balance.tickets);
        // If the answer tells 40 tickets but lacks another counter, the 40 are set at once and the
        // full balance is still requested.
        if (!response.balance.IsWhole()) _askBalance->Fire();
    }

    UnlockGameInteractor _unlock;
    RoomGame _game;

private:
    // The UI is enabled before the error is handed on, so whatever its handler opens is not
    // blocked. For marketing, the purchase counts as cancelled.
    void OnBuyGameError(const ResponseErrorVo& error) {
        _report->Fire({ReportErrorExceptionTypes::kUnlockGameError, "Error unlocking a game: " + error.ToString()});
        _enableUi->Fire();
        _handleError->Fire({error, ErrorOrigin::General});
        _cancelled->Fire(true);
    }

    Inject<IGameChooserModel> _chooser;
    Inject<IUserModel> _user;
    Inject<AskUserBalanceAction> _askBalance;
    Inject<DisableUiAction> _disableUi;
    Inject<EnableUiAction> _enableUi;
    Inject<DoAnErrorReportSignal> _report;
    Inject<HandleServerErrorAction> _handleError;
    Inject<marketing::SendUnlockGameEventAction> _unlocked;
    Inject<marketing::SendCancelUnlockEventAction> _cancelled;
};

class UnlockGameFromEventsController final : public UnlockGameController {
    void OnBuyGameEnded(const UnlockGameResponseVo& response) override {
        // The base finishes the purchase first, so the event's popup is asked for after the
        // chooser has been told of the unlocking.
        UnlockGameController::OnBuyGameEnded(response);
        events::EventButtonPoco event = EventButtonOf(*_game);
        // The event may carry an empty world, meaning the present one; the popup gets it by name.
        event.world = _unlock.GetWorld(event.world);
        _showEventInfo->Fire(event);
    }

    Inject<events::ShowEventInfoPopupAction> _showEventInfo;
};

/// The room's own login brings the balance.
class UnlockGameBeforeLaunchController final : public Object {
public:
    void Execute(const LoadGamePoco& launch) {
        const events::EventLauncherData& event = launch.eventLauncherData;
        // Serves both failure callbacks; the game is not launched then.
        const auto failed = [this](const ResponseErrorVo& error) { _handleError->Fire({error, ErrorOrigin::General}); };
        // The room's name comes from the scene properties of the event's game. The launch is
        // captured by value, to outlive this call, and is fired unchanged once the server has
        // answered with success.
        _unlock.Call(
            this, {event.world, _scenes->GetScenePropertiesByName(event.gameName).roomName},
            [this, launch] { _loadGame->Fire(launch); }, failed, failed);
    }

private:
    Inject<ScenesPropertiesConfiguration> _scenes;
    Inject<LoadGameAction> _loadGame;
    Inject<HandleServerErrorAction> _handleError;
    UnlockGameInteractor _unlock;
};

}  // namespace

void BindUnlocking(Container& container) {
    container.BindHandler<OpenUnlockGamePopupAction, OpenUnlockGameController>();
    container.BindHandler<BuyGameAction, UnlockGameController>();
    container.BindHandler<BuyGameFromEventsAction, UnlockGameFromEventsController>();
    container.BindHandler<UnlockGameBeforeLaunchAction, UnlockGameBeforeLaunchController>();
}

}  // namespace plexo::lobby
