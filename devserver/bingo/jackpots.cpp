/*
 * Keeps each pot as a value and the second at which it was right, and works out the growth since
 * then whenever it is read. Feeding and taking both read the grown value and store the result with
 * a new time, so growth is neither lost nor counted twice.
 */
#include "devserver/bingo/jackpots.h"

#include <algorithm>

namespace plexo::devserver::bingo {
namespace {

constexpr std::int64_t kGrowthPerSecond = 7;
constexpr std::int64_t kStakePerCredit = 100;

Json& Pots(Server& server) {
    return server.Players().SharedState("bingo/jackpots");
}

std::int64_t SecondsNow(const Server& server) {
    return std::chrono::floor<std::chrono::seconds>(server.Now()).time_since_epoch().count();
}

}  // namespace

const Jackpot& JackpotNamed(std::string_view name) {
    const auto found = std::ranges::find(kJackpots, name, &Jackpot::name);
    if (found == kJackpots.end()) throw std::invalid_argument("No jackpot is called " + std::string(name));
    return *found;
}

std::int64_t JackpotValue(Server& server, const Jackpot& jackpot) {
    if (!Pots(server).Find(jackpot.name)) SetJackpotValue(server, jackpot, jackpot.floor);
    const Json& pot = Pots(server).At(jackpot.name);
    // If the clock has gone back, the pot stands still instead of shrinking. After 60 seconds a
    // pot of 250,000 holds 250,420.
    const std::int64_t seconds = std::max<std::int64_t>(SecondsNow(server) - pot.At("at").AsInteger(), 0);
    return pot.At("value").AsInteger() + seconds * kGrowthPerSecond;
}

void SetJackpotValue(Server& server, const Jackpot& jackpot, std::int64_t value) {
    Pots(server).Set(jackpot.name, Json::Object{{"value", value}, {"at", SecondsNow(server)}});
}

void FeedJackpots(Server& server, std::int64_t stake) {
    // Whole credits only: a stake of 250 adds 2 to each pot, and one below 100 adds nothing.
    for (const Jackpot& jackpot : kJackpots)
        SetJackpotValue(server, jackpot, JackpotValue(server, jackpot) + stake / kStakePerCredit);
}

JackpotWin TakeJackpots(Server& server, int ball, std::int64_t stake) {
    JackpotWin win;
    for (const Jackpot& jackpot : kJackpots) {
        // Relies on kJackpots being listed from the highest limit to the lowest. Ball 28 wins only
        // BASE30, while ball 25 wins both.
        if (ball > jackpot.limitBall) break;
        const std::int64_t value = JackpotValue(server, jackpot);
        // A stake of 100 takes a quarter of the pot.
        const std::int64_t share = value * std::min(stake, kFullJackpotStake) / kFullJackpotStake;
        SetJackpotValue(server, jackpot, std::max(value - share, jackpot.floor));
        // The credits add up, but the name is that of the last pot won.
        win = {jackpot.name, win.credits + share};
    }
    return win;
}

}  // namespace plexo::devserver::bingo
