// What the routes of both kinds of room share; see docs/rooms.md.
//
//     routes.Post("SlotLoginRequest", [](Call& call) {
//         const GameSession session = GameSession::Open(call, GameKind::Slots, call.Body().At("roomName").AsString());
//         ...
//     });
//     routes.Post("SpinRequest", InSession(GameKind::Slots, Spin));     // Response Spin(Call&, const GameSession&)
#pragma once

#include <functional>

#include "devserver/core/server.h"
#include "devserver/session/levels.h"

namespace plexo::devserver {

enum class GameKind { Slots, VideoBingo };

/// A player's stay in a room. A player has one of each kind; the next login closes it.
class GameSession {
public:
    using Handler = std::function<Response(Call&, const GameSession&)>;

    /// For a room's login, whose answer then carries the first "game-session" and "game-operation".
    static GameSession Open(Call& call, GameKind kind, std::string room);

    Player GetPlayer() const { return _player; }
    const std::string& Room() const { return _room; }
    /// What this room keeps for the player, such as an unfinished game. It outlasts the session, and is the state
    /// "game/ROOM" to control commands.
    Json& State() const;

    /// The whole ladder, for the login's answer.
    static Json Bets();
    /// The highest of them that the player's level allows.
    std::int64_t MaxBet() const;

    /// Charges `bet` for each of so many lines or cards, and returns that stake. A bet that is off the ladder or above
    /// the highest is the client's fault, and throws.
    std::int64_t PlaceBet(std::int64_t bet, std::int64_t multiplier) const;
    /// Takes credits that are played, and awards their experience. Too few are the ApiError "USR-0005".
    void Charge(std::int64_t credits) const;
    void Pay(std::int64_t credits) const;
    std::int64_t Credits() const { return _player.Wallet().credits; }
    /// "gamificationData", with any pending level-up. Ask once the wallet has been settled.
    Json Gamification() const { return GamificationData(_player); }

private:
    friend Route::Handler InSession(GameKind kind, Handler handler);

    GameSession(Call& call, GameKind kind, std::string room)
        : _server(&call.server), _player(call.Caller()), _kind(kind), _room(std::move(room)) {}

    const Server* _server;
    Player _player;
    GameKind _kind;
    std::string _room;
};

/// The latest bet placed in a room since this was last asked, as a whole stake.
std::optional<std::int64_t> TakeLastStake(Player player, std::string_view room);

/// A route that runs only for the open session's next operation, and answers with the one after. Another session gets
/// "SLT-0005" or "VBO-0005", and another operation "SLT-0003" or "VBO-0004". A route that throws uses up nothing.
Route::Handler InSession(GameKind kind, GameSession::Handler handler);

/// All that the games have ever paid the player, for the leaderboard.
std::int64_t TotalWon(Player player);
void RecordWin(Player player, std::int64_t credits);

}  // namespace plexo::devserver
