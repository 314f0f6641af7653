/*
 * Binds what slot and video bingo rooms have in common: the bets, the help, the pause, the shop's
 * collecting and the events. It also gives the room its own answer to a redeemed level-up. That
 * controller first hands the new limit to the bets model, which refills the selector, and then
 * lets the in-game model announce new games before the rewards are applied.
 */
#include "engine/scene/installer.h"
#include "events/presentation/event_bindings.h"
#include "games/common/bets_model.h"
#include "games/common/in_game_model.h"
#include "games/common/new_game_available_configuration.h"
#include "games/common/room_bindings.h"
#include "managers/scenes/pause_manager.h"
#include "platform/base/numbers.h"
#include "push/push_signals.h"
#include "rewards/levelup/redeem_level_up_controller.h"
#include "shop/presentation/shop_bindings.h"

namespace plexo::games {
namespace {

/// Fetches the pushes that were missed while the room loaded.
class GameView final : public IInitializable {
public:
    void Initialize() override { _getPendingMessages->Fire(); }

private:
    Inject<push::GetPendingMessagesAction> _getPendingMessages;
};

/// In a room, the new level's bets are offered at once, and its tickets may reach another game.
class InGameRedeemLevelUpController final : public rewards::RedeemLevelUpController {
    void OnRedeemed(const rewards::RedeemLevelUpResponseVo& response) override {
        // Every scene type other than slots takes the video bingo limit.
        const bool isSlots = CurrentSceneType() == SceneType::SlotsGame;
        _bets->UpdateMaxBet(isSlots ? _levelUp->MaxBetSlots() : _levelUp->MaxBetVideoBingo(),
                            _events->ActiveEvent() ? _eventInfo->PrizesInfo() : events::EventSizes());
        // Apply is left to the callback and does not run here by itself. The response is copied
        // into it, because the reference need not last until the callback is called.
        _inGame->AnnounceNewGames(TicketsAfter(response), this, [this, response] { Apply(response); });
    }

    /// Those that the answer tells, or those that the level-up granted.
    Long TicketsAfter(const rewards::RedeemLevelUpResponseVo& response) const {
        // The answer's balance is already a total and wins over the sum below. Without it, a
        // player with 40 tickets who was granted 5 has 45, and with no level-up data the count
        // stays 40.
        if (response.balance.tickets) return *response.balance.tickets;
        const std::optional<rewards::LevelUpPopupPresentationPoco>& granted = _levelUp->Data();
        return granted ? CheckedAdd(_user->Tickets(), granted->tickets) : _user->Tickets();
    }

    Inject<IBetsModel> _bets;
    Inject<IInGameModel> _inGame;
};

}  // namespace

/// What both kinds of room bind alike.
class GamesCommonPresentationLayerInstaller final : public Installer {
public:
    void Describe(Fields& fields) override { fields.Required("newGameAvailable", _newGameAvailable); }

    void InstallBindings(Container& container) override {
        container.BindValue(_newGameAvailable);
        BindBetsModel(container);
        BindBetControllers(container);
        BindInGameModel(container);
        BindHelp(container);
        BindPauseControllers(container);
        shop::BindCollecting(container);
        events::BindRoomEvents(container);
        container.Bind<GameView>();
        // Within the room, this makes the redeeming of a level-up end in the OnRedeemed above.
        container.BindHandler<rewards::RedeemLevelUpAction, InGameRedeemLevelUpController>();
    }

private:
    NewGameAvailableConfiguration _newGameAvailable;
};
PLEXO_COMPONENT(GamesCommonPresentationLayerInstaller);

}  // namespace plexo::games
