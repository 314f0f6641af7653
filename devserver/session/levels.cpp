/*
 * Turns the wallet's experience into levels, and levels into bet limits and rewards.
 * AwardExperience adds to the wallet's xps, PendingLevel compares them with what the current level
 * needs, and LevelUp describes the level that is then waiting. RedeemLevelUp pays the reward and
 * moves the player up, one level per call. The level number lives in the player's "level" state,
 * apart from the wallet, so a change of level has to keep the two in step.
 */
#include "devserver/session/levels.h"

#include <algorithm>

#include "devserver/core/server.h"
#include "platform/base/numbers.h"

namespace plexo::devserver {
namespace {

constexpr char kLevelState[] = "level";
constexpr std::int64_t kLastLevel = 999;
constexpr std::int64_t kCreditsPerXp = 10;

/// A step up the ladder at level 2, and another every third level.
std::int64_t MaxBet(std::int64_t level, std::int64_t firstStep) {
    // With firstStep 4, level 1 takes index 4, a bet of 20, and level 2 takes index 5, a bet of
    // 50. From level 20 on the index stays at 11, the last one.
    return kBetLadder.at(std::min(firstStep + (level + 1) / 3, std::ssize(kBetLadder) - 1));
}

std::optional<Level> PendingLevel(Player player) {
    const Level level = LevelOf(player);
    // At kLastLevel nothing is pending, however much experience piles up.
    if (level.number == kLastLevel || player.Wallet().xps < level.XpsToNext()) return std::nullopt;
    return Level{level.number + 1};
}

Json LevelUp(Player player) {
    const std::optional<Level> level = PendingLevel(player);
    if (!level) return nullptr;
    const Balance reward = level->Reward();
    return Json::Object{{"level", level->number},
                        {"credits", reward.credits},
                        {"vipPoints", reward.vips},
                        {"tickets", reward.tickets},
                        {"xpsToNextLevel", level->XpsToNext()},
                        {"maxBetSlots", level->MaxBetSlots()},
                        {"maxBetVideoBingo", level->MaxBetVideoBingo()}};
}

// With nothing pending it only answers, so that a repeated request pays nothing twice.
Response RedeemLevelUp(Call& call) {
    const Player player = call.Caller();
    if (const std::optional<Level> reached = PendingLevel(player)) {
        Balance wallet = player.Earn(reached->Reward());
        // However large the bet, one redeem is one level.
        wallet.xps = std::min(wallet.xps - LevelOf(player).XpsToNext(), reached->XpsToNext() - 1);
        player.SetWallet(wallet);
        // The level moves last, since the subtraction above needs the cost of the old one: at
        // level 1 with 2500 xps, 2500 - 500 = 2000 is cut to 1499, one short of the next level-up.
        SetLevel(player, *reached);
    }
    const Level level = LevelOf(player);
    return Json::Object{
        {"level", level.number}, {"xpsToNextLevel", level.XpsToNext()}, {"balance", player.Wallet().ToJson()}};
}

Json ControlLevel(Server& server, Arguments& arguments) {
    const std::optional<Player> player = server.CurrentPlayer();
    if (!player) throw ControlError("Nobody has signed in yet");

    Balance wallet = player->Wallet();
    if (arguments.Take("up")) {
        wallet.xps = LevelOf(*player).XpsToNext();
    } else if (arguments.Take("almost")) {
        wallet.xps = LevelOf(*player).XpsToNext() - 1;
    } else if (!arguments.AtEnd()) {
        // A number outside 1 to 999 is brought to the nearer end, and the experience restarts at
        // 0, so no level-up is pending.
        SetLevel(*player, {std::clamp<std::int64_t>(arguments.Count(), 1, kLastLevel)});
        wallet.xps = 0;
    }
    player->SetWallet(wallet);
    return GamificationInfo(*player);
}

const Feature kLevels([](Routes& routes) {
    routes.Get("RedeemLevelUp", RedeemLevelUp);
    routes.Control("level [N | almost | up]", ControlLevel);
});

}  // namespace

std::int64_t Level::XpsToNext() const {
    // Level 1 needs 500, level 2 needs 1500 and level 3 needs 3000.
    return 250 * number * (number + 1);
}

std::int64_t Level::MaxBetSlots() const {
    return MaxBet(number, 4);
}

std::int64_t Level::MaxBetVideoBingo() const {
    return MaxBet(number, 6);
}

Balance Level::Reward() const {
    return {.credits = 2500 * number, .tickets = 10 + 5 * number, .vips = number};
}

void SetLevel(Player player, Level level) {
    player.State(kLevelState).Set("number", level.number);
}

Level LevelOf(Player player) {
    const Json* const number = player.State(kLevelState).Find("number");
    // A player with no stored number is at level 1, and a stored one out of range is clamped on
    // reading.
    return number ? Level{std::clamp<std::int64_t>(number->AsInteger(), 1, kLastLevel)} : Level{};
}

void AwardExperience(Player player, std::int64_t stake, std::int64_t factor) {
    if (stake <= 0) return;
    // Whole tens are counted before the factor: a stake of 19 with factor 2 gives 1 * 2 = 2, and a
    // stake of 5 still counts as 1.
    player.Earn({.xps = platform::CheckedMultiply(std::max<std::int64_t>(stake / kCreditsPerXp, 1), factor)});
}

Json GamificationData(Player player) {
    return Json::Object{
        {"level", LevelOf(player).number}, {"balance", player.Wallet().ToJson()}, {"levelUp", LevelUp(player)}};
}

Json GamificationInfo(Player player) {
    const Level level = LevelOf(player);
    return Json::Object{{"currentLevel", level.number},
                        {"nextlevelXps", level.XpsToNext()},
                        {"balance", player.Wallet().credits},
                        {"maxBetSlots", level.MaxBetSlots()},
                        {"maxBetVideoBingo", level.MaxBetVideoBingo()},
                        {"levelUp", LevelUp(player)}};
}

}  // namespace plexo::devserver
