// The daily ball game. A shot lights its letter, and a letter that was lit already pays double. With all five lit the
// next shot is a star shot, after which the board starts over; so it does when it is left alone for too long.
#include "devserver/core/server.h"
#include "devserver/session/levels.h"

namespace plexo::devserver {
namespace {

constexpr std::int64_t kDay = 24 * 3600 * 1000;
constexpr std::int64_t kDaysToReset = 3;
constexpr std::int64_t kPercentPerFriend = 2;
constexpr std::int64_t kMostFriends = 25;
// A letter's position is its hole, its bit in "lit" and its index in kHolePrizes, so the letters
// and prizes must stay equally many and in step.
constexpr std::string_view kLetters = "PLEXO";
// Five letters give (1 << 5) - 1 = 31, with bits 0 to 4 set.
constexpr std::int64_t kAllLit = (1 << kLetters.size()) - 1;
constexpr std::int64_t kHolePrizes[] = {1000, 2000, 5000, 3000, 1500};

struct BallState {
    const char* type;
    std::int64_t factor;
};

// Shoot tells the balls apart by address, so it must be given these objects themselves and never a
// copy.
constexpr BallState kPlain{"PINORA", 1}, kStar{"PINORA_STAR", 5}, kFire{"PINORA_FIRE", 25};

/// The player's state "dailyBonus". Other features add to "accumulatedPlays" and "firePlays".
class Board {
public:
    // Building a Board already writes to the state: it may start the wait for a free shot, and it
    // clears a board whose time is up. A new player has no "resetAt", which reads as 0, so the
    // first Board starts with no letter lit and three days to run.
    Board(Server& server, Player player)
        : _player(player), _state(player.State("dailyBonus")), _now(platform::ToUnixMilliseconds(server.Now())) {
        // The shared state {"playedToday": true} has new accounts wait a day for their first free shot.
        if (!_state.Find("nextPlayAt") && server.Players().SharedState("dailyBonus").Find("playedToday")) {
            _state.Set("nextPlayAt", _now + kDay);
        }
        if (Get("resetAt") <= _now) {
            _state.Set("lit", 0);
            _state.Set("resetAt", _now + kDaysToReset * kDay);
        }
    }

    std::int64_t Get(std::string_view key) const {
        const Json* const value = _state.Find(key);
        return value ? value->AsInteger() : 0;
    }

    /// False when there is none.
    bool Take(const std::string& stock) {
        if (Get(stock) <= 0) return false;
        _state.Set(stock, Get(stock) - 1);
        return true;
    }

    // The next wait of a day starts now, not when the shot fell due. "announce" is left at 1 for
    // AnnounceTheFreeShot to use up once that wait is over.
    bool TakeFreeShot() {
        if (MillisToNextPlay() > 0) return false;
        _state.Set("nextPlayAt", _now + kDay);
        _state.Set("announce", 1);
        return true;
    }

    std::int64_t MillisToNextPlay() const { return std::max<std::int64_t>(0, Get("nextPlayAt") - _now); }
    std::int64_t MillisToReset() const { return Get("resetAt") - _now; }
    // With lit at 5, hole 2 gives 5 >> 2 = 1, so it is lit; hole 1 gives 5 >> 1 = 2, whose lowest
    // bit is 0, so it is not.
    bool IsLit(std::size_t hole) const { return Get("lit") >> hole & 1; }
    const BallState& Earned() const { return Get("lit") == kAllLit ? kStar : kPlain; }
    std::int64_t Prize(const BallState& ball, std::size_t hole) const {
        return kHolePrizes[hole] * ball.factor * LevelOf(_player).number;
    }

    Json Unredeemed() const { return _state.Find("unredeemed") ? _state.At("unredeemed") : Json(); }
    Json TakeUnredeemed() {
        const Json shot = Unredeemed();
        _state.Set("unredeemed", nullptr);
        return shot;
    }

    // Works out the prize and stores it as unredeemed; the credits are paid by Redeem. No stock is
    // reduced here, so the caller must have taken the shot first.
    Json Shoot(const BallState& ball, std::size_t hole) {
        if (!Unredeemed().IsNull()) throw ApiError("ERR-0003");
        const Json* const friendIds = _player.State("friends").Find("ids");
        const std::int64_t friends = friendIds && &ball != &kFire ? std::ssize(friendIds->AsArray()) : 0;
        // At most 25 friends count, for 50 percent, though numFriends tells the full number. A
        // fire shot gets nothing for friends.
        const std::int64_t percentage = std::min(friends, kMostFriends) * kPercentPerFriend;
        // Only a plain ball doubles, as a star is earned with all letters lit and would double at
        // every hole. A plain ball at lit hole 0, at level 1 with 10 friends, wins 1000 * 2 * 120
        // / 100 = 2400; dividing last keeps the rounding to a single step.
        const std::int64_t multiplier = &ball == &kPlain && IsLit(hole) ? 2 : 1;
        const Json shot = Json::Object{{"type", ball.type},
                                       {"wonCredits", Prize(ball, hole)},
                                       {"multiplier", multiplier},
                                       {"numFriends", friends},
                                       {"percentageFriends", percentage},
                                       {"totalWonCredits", Prize(ball, hole) * multiplier * (100 + percentage) / 100},
                                       {"letter", kLetters.substr(hole, 1)},
                                       {"millisecondsToNextPlay", MillisToNextPlay()}};
        // A star empties the board, a fire ball leaves it alone, and a plain ball adds its bit: 5
        // with hole 1 becomes 5 | 2 = 7.
        if (&ball != &kFire) _state.Set("lit", &ball == &kStar ? 0 : Get("lit") | 1 << hole);
        _state.Set("resetAt", _now + kDaysToReset * kDay);
        _state.Set("unredeemed", shot);
        return shot;
    }

private:
    Player _player;
    Json& _state;
    std::int64_t _now;
};

// An outcome set beforehand names a letter, such as "E" for hole 2, and goes before the dice.
std::size_t NextHole(Server& server) {
    if (const std::optional<Json> letter = server.TakeOutcome("pinora")) {
        if (const std::size_t hole = kLetters.find(letter->AsString()); hole != kLetters.npos) return hole;
        throw std::invalid_argument("No hole has that letter");
    }
    return static_cast<std::size_t>(server.Random().Between(0, std::ssize(kLetters) - 1));
}

Response Login(Call& call) {
    const Board board(call.server, call.Caller());
    Json::Array table, openHoles;
    for (const BallState& ball : {kPlain, kStar, kFire}) {
        Json::Array prizes;
        for (std::size_t hole = 0; hole < kLetters.size(); ++hole) prizes.emplace_back(board.Prize(ball, hole));
        table.push_back(Json::Object{{"holePrizes", prizes}, {"type", ball.type}});
    }
    for (std::size_t hole = 0; hole < kLetters.size(); ++hole) openHoles.emplace_back(!board.IsLit(hole));

    // Same order as in Play: a fire shot in stock goes before the ball that the letters have
    // earned.
    const BallState& ball = board.Get("firePlays") > 0 ? kFire : board.Earned();
    return Json::Object{{"payTable", table},
                        {"state", Json::Object{{"type", ball.type}, {"openHoles", openHoles}}},
                        {"accumulatedPlays", board.Get("accumulatedPlays")},
                        {"pinoraFirePrice", 99},
                        {"pinoraFireProductId", "pinora_fire"},
                        {"millisecondsToReset", board.MillisToReset()},
                        {"millisecondsToNextPlay", board.MillisToNextPlay()},
                        {"unreedemedPlay", board.Unredeemed()}};
}

/// A shot waits to be redeemed: the play that shot it is asked for again, whose answer may have been lost on the way.
void RefuseARepeat(const Board& board) {
    // The stored wait dates from the shot, so this copy gets the time left now.
    Json shot = board.Unredeemed();
    if (shot.IsNull()) return;
    shot.Set("millisecondsToNextPlay", board.MillisToNextPlay());
    throw ApiError("ERR-0003", std::move(shot));
}

Response Play(Call& call) {
    Board board(call.server, call.Caller());
    // Comes before anything is taken, so a repeated request costs no shot.
    RefuseARepeat(board);
    if (board.Take("firePlays")) return board.Shoot(kFire, NextHole(call.server));
    if (!board.TakeFreeShot()) throw ApiError("ERR-0003");
    return board.Shoot(board.Earned(), NextHole(call.server));
}

// Spends a stocked shot and leaves the daily wait alone; it lights letters and can be a star just
// as a free shot can.
Response PlayAccumulated(Call& call) {
    Board board(call.server, call.Caller());
    RefuseARepeat(board);
    if (!board.Take("accumulatedPlays")) throw ApiError("ERR-0003");
    return board.Shoot(board.Earned(), NextHole(call.server));
}

/// With nothing to pay it only tells the balance, so a repeat whose first answer was lost still lets the player go on.
Response Redeem(Call& call) {
    const Json shot = Board(call.server, call.Caller()).TakeUnredeemed();
    const std::int64_t won = shot.IsNull() ? 0 : shot.At("totalWonCredits").AsInteger();
    return Json::Object{{"balance", call.Caller().Earn({.credits = won}).ToJson()}};
}

void AnnounceTheFreeShot(Server& server) {
    const std::optional<Player> player = server.CurrentPlayer();
    if (!player || !player->State("dailyBonus").Find("announce")) return;
    Board board(server, *player);
    // The wait is tested first, since Take would otherwise use up the announcement too early.
    // Afterwards the count is 0, so the push goes out once for each wait.
    if (board.MillisToNextPlay() == 0 && board.Take("announce")) server.Publish(*player, "daily-bonus", nullptr);
}

const Feature kDailyBonus([](Routes& routes) {
    routes.Get("DailyBonusLogin", Login);
    routes.Get("DailyBonusPlay", Play);
    routes.Get("DailyBonusAccumPlay", PlayAccumulated);
    routes.Get("DailyBonusRedeem", Redeem);
    routes.EverySecond(AnnounceTheFreeShot);
});

}  // namespace
}  // namespace plexo::devserver
