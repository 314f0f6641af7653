/*
 * Opens game sessions, checks that each request belongs to the open one, and moves credits for
 * bets and wins. A login goes through GameSession::Open, which stores the room and a new session
 * number; later requests pass through InSession, which compares both headers with the stored
 * numbers before it runs the game's handler. Each answer carries the operation number that the
 * next request must send back. Record keeps this in the player's state for each kind of game,
 * apart from the state of the rooms, the latest stakes and the total of winnings.
 */
#include "devserver/games/game_session.h"

#include <algorithm>
#include <stdexcept>

#include "devserver/rewards/power_ups.h"
#include "platform/base/numbers.h"

namespace plexo::devserver {
namespace {

constexpr char kSessionHeader[] = "game-session";
constexpr char kOperationHeader[] = "game-operation";
constexpr char kStakesState[] = "stakes";

struct Protocol {
    const char* name;
    const char* sessionClosed;
    const char* unexpectedOperation;
};

Protocol ProtocolOf(GameKind kind) {
    if (kind == GameKind::Slots) return {"slot", "SLT-0005", "SLT-0003"};
    return {"vb", "VBO-0005", "VBO-0004"};
}

/// The stored side of a session. Both numbers only ever grow, so no header's value comes twice.
class Record {
public:
    // The kinds have separate states, "session/slot" and "session/vb", so a login to one leaves
    // the other open.
    Record(Player player, GameKind kind) : _state(player.State(std::string("session/") + ProtocolOf(kind).name)) {}

    /// Nothing once it is closed.
    std::optional<std::string> Room() const {
        const Json* const room = _state.Find("room");
        return room && room->IsString() ? std::optional(room->AsString()) : std::nullopt;
    }
    std::string Session() const { return std::to_string(Count("session")); }
    std::string Operation() const { return std::to_string(Count("operation")); }

    // A first login stores session 1 and answers with operation 1. If one request follows, its
    // answer carries operation 2, and a second login then gives session 2 with operation 3, as a
    // login does not start the operations again.
    void Open(const std::string& room) {
        _state.Set("room", room);
        _state.Set("session", Count("session") + 1);
    }
    // Leaves both counters alone, so the next login still gets a number that the closed session
    // never had.
    void Close() { _state.Set("room", nullptr); }

    void AnswerWithNextOperation(Call& call) {
        _state.Set("operation", Count("operation") + 1);
        call.answerHeaders.Set(kSessionHeader, Session());
        call.answerHeaders.Set(kOperationHeader, Operation());
    }

private:
    std::int64_t Count(std::string_view key) const {
        const Json* const count = _state.Find(key);
        return count ? count->AsInteger() : 0;
    }

    // A reference into the player's state, so even a temporary Record, as in CloseSessions,
    // changes what is stored.
    Json& _state;
};

Json CloseSessions(Server& server, Arguments&) {
    const std::optional<Player> player = server.CurrentPlayer();
    if (!player) throw ControlError("Nobody has signed in yet");
    for (const GameKind kind : {GameKind::Slots, GameKind::VideoBingo}) Record(*player, kind).Close();
    return nullptr;
}

const Feature kGameSessions([](Routes& routes) { routes.Control("close-rooms", CloseSessions); });

}  // namespace

GameSession GameSession::Open(Call& call, GameKind kind, std::string room) {
    Record record(call.Caller(), kind);
    record.Open(room);
    record.AnswerWithNextOperation(call);
    return {call, kind, std::move(room)};
}

Json& GameSession::State() const {
    return _player.State("game/" + _room);
}

Json GameSession::Bets() {
    return Json::Array(kBetLadder.begin(), kBetLadder.end());
}

std::int64_t GameSession::MaxBet() const {
    const Level level = LevelOf(_player);
    return _kind == GameKind::Slots ? level.MaxBetSlots() : level.MaxBetVideoBingo();
}

std::int64_t GameSession::PlaceBet(std::int64_t bet, std::int64_t multiplier) const {
    // The binary search needs kBetLadder in ascending order. A multiplier of zero or less is
    // refused here, since it would make a stake that costs nothing or is negative.
    if (!std::ranges::binary_search(kBetLadder, bet) || bet > MaxBet() || multiplier <= 0) {
        throw std::invalid_argument("The player may not bet " + std::to_string(bet) + " x " +
                                    std::to_string(multiplier));
    }
    const std::int64_t stake = platform::CheckedMultiply(bet, multiplier);
    // Comes before the stake is noted, so a charge that throws leaves the earlier stake in place.
    // A bet of 50 on 20 lines charges and notes 1000.
    Charge(stake);
    _player.State(kStakesState).Set(_room, stake);
    return stake;
}

void GameSession::Charge(std::int64_t credits) const {
    _player.Spend({.credits = credits});
    // Reached only if the credits could be spent, so a refused charge earns no experience. An
    // active "xp" power-up passes 2 in place of 1.
    AwardExperience(_player, credits, ActiveRarity(*_server, _player, "xp") > 0 ? 2 : 1);
}

std::optional<std::int64_t> TakeLastStake(Player player, std::string_view room) {
    Json& stakes = player.State(kStakesState);
    const Json* const last = stakes.Find(room);
    // Null marks a stake that has been taken. After bets of 100 and 200 in a room the first call
    // returns 200 and the next one nothing.
    if (!last || last->IsNull()) return std::nullopt;
    const std::int64_t stake = last->AsInteger();
    stakes.Set(room, nullptr);
    return stake;
}

Route::Handler InSession(GameKind kind, GameSession::Handler handler) {
    return [kind, handler = std::move(handler)](Call& call) {
        Record record(call.Caller(), kind);
        const std::optional<std::string> room = record.Room();
        if (!room || call.Header(kSessionHeader) != record.Session()) throw ApiError(ProtocolOf(kind).sessionClosed);
        if (call.Header(kOperationHeader) != record.Operation()) throw ApiError(ProtocolOf(kind).unexpectedOperation);

        // The room comes from the stored session and not from the request, so a handler works on
        // the room of the last login. The operation moves on only after the handler returns.
        Response response = handler(call, GameSession(call, kind, *room));
        record.AnswerWithNextOperation(call);
        return response;
    };
}

void GameSession::Pay(std::int64_t credits) const {
    _player.Earn({.credits = credits});
    RecordWin(_player, credits);
}

std::int64_t TotalWon(Player player) {
    const Json* const total = player.State("winnings").Find("total");
    return total ? total->AsInteger() : 0;
}

// Changes the total alone and leaves the wallet as it is; Pay does both.
void RecordWin(Player player, std::int64_t credits) {
    player.State("winnings").Set("total", TotalWon(player) + credits);
}

}  // namespace plexo::devserver
