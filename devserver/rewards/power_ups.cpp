/*
 * Keeps a player's stock of power-ups, the one that is running, and a bonus that can be collected
 * every four hours. GrantPowerUp adds to the stock, Activate takes one out and records when it
 * ends, and ActivePowerUp works out from that record what is still running. End times are stored
 * in milliseconds and compared with the server's clock, so expiry needs no timer. Activate and
 * CollectBonus refuse a repeated request with an error that carries what the client may have
 * missed.
 */
#include "devserver/rewards/power_ups.h"

#include "devserver/session/levels.h"

namespace plexo::devserver {
namespace {

using namespace std::chrono_literals;
using Milliseconds = std::chrono::milliseconds;

struct Kind {
    std::string_view type;
    std::string_view scope;
};

constexpr Kind kKinds[] = {{"xp", "common"}, {"free-plays", "slots"}, {"sales", "videobingo"}};
// Indexed by rarity less 1, so rarity 2 lasts 15 minutes. The length of the array is also the
// highest rarity.
constexpr Milliseconds kDurations[] = {5min, 15min, 30min};
constexpr Milliseconds kAlert = 30s;
constexpr Milliseconds kBonusInterval = 4h;

std::int64_t NowOf(const Server& server) {
    return platform::ToUnixMilliseconds(server.Now());
}

std::int64_t Count(const Json& object, std::string_view key) {
    const Json* const count = object.Find(key);
    return count ? count->AsInteger() : 0;
}

/// The name under which the states "powerUps" and "powerUpsNotSeen" count it.
std::string KeyOf(std::string_view type, std::int64_t rarity) {
    return fmt::format("{}/{}", type, rarity);
}

// A missing key counts as 0. A count that falls to 0 keeps its key, so readers test the amount and
// not whether the key exists.
void Add(Json& counts, const std::string& key, std::int64_t amount) {
    counts.Set(key, Count(counts, key) + amount);
}

/// The key of the power-up that a request names, which the player must own.
std::string OwnedKey(Player player, const Json& item) {
    // A request carries the rarity as text, so the key is joined here in the form that KeyOf
    // gives, such as "xp/2".
    const std::string key = item.At("type").AsString() + "/" + item.At("rarity").AsString();
    if (Count(player.State("powerUps"), key) <= 0) throw ApiError("USR-0014");
    return key;
}

Response Inventory(Call& call) {
    const Player player = call.Caller();
    // Taking the unseen counts out empties them, so the next inventory shows 0 for whatever has
    // not been granted since.
    const Json notSeen = std::exchange(player.State("powerUpsNotSeen"), Json::Object());
    Json::Array items;
    for (const Kind& kind : kKinds) {
        for (std::int64_t rarity = 1; rarity <= std::ssize(kDurations); ++rarity) {
            const std::string key = KeyOf(kind.type, rarity);
            const std::int64_t amount = Count(player.State("powerUps"), key);
            if (amount <= 0) continue;
            Json& item = items.emplace_back(PowerUpItem(kind.type, rarity));
            item.Set("amount", amount);
            item.Set("amountNotSeen", Count(notSeen, key));
        }
    }
    return Json::Object{{"powerUps", items}, {"code", 0}};
}

/// A copy of the activation that ran last, which the client sent again because its answer may have been lost on the
/// way: the client names each activation by a run of its own, and each copy of it by the same. An activation that names
/// no run is never taken for a repeat, as the player's own second one of a power-up is as alike as a copy. A client
/// sends a request again for 20 s at most.
bool IsARepeat(Call& call) {
    constexpr Milliseconds kRepeats = 1min;
    const Json& active = call.Caller().State("activePowerUp");
    const Json* const run = call.Body().Find("runId");
    const Json* const ran = active.Find("runId");
    // An activation without a run is stored with a null one, which no non-empty text equals.
    return run && run->IsString() && !run->AsString().empty() && ran && *ran == *run &&
           NowOf(call.server) - Count(active, "activatedAt") <= kRepeats.count();
}

Response Activate(Call& call) {
    const Player player = call.Caller();
    const Json& body = call.Body();
    // Tested before the stock is touched, so a repeat does not cost a second power-up.
    if (IsARepeat(call)) throw ApiError("USR-0013", Json::Object{{"powerUp", ActivePowerUp(call.server, player)}});
    const std::int64_t rarity = std::stoi(body.At("rarity").AsString());
    // A client that never replaces a power-up may leave "force" out.
    const Json* const forceMember = body.Find("force");
    const bool force = forceMember && forceMember->AsBool();
    Add(player.State("powerUps"), OwnedKey(player, body), -1);
    if (!ActivePowerUp(call.server, player).IsNull() && !force) throw ApiError("USR-0013");

    const std::int64_t now = NowOf(call.server);
    const Json* const run = body.Find("runId");
    // The whole record is replaced, so time left on a power-up that is forced out is lost. Rarity
    // 1 ends 300,000 ms from now.
    player.State("activePowerUp") = Json::Object{{"type", body.At("type")},
                                                 {"rarity", rarity},
                                                 {"endsAt", now + kDurations[rarity - 1].count()},
                                                 {"activatedAt", now},
                                                 {"runId", run ? *run : Json()}};
    return Json::Object{{"powerUp", ActivePowerUp(call.server, player)}};
}

Response Save(Call& call) {
    OwnedKey(call.Caller(), call.Body().At("powerUp"));
    call.server.Publish(call.Caller(), "inventory", nullptr);
    return Json::Object();
}

std::int64_t MillisToBonus(Call& call) {
    // A player who has never collected has no "readyAt", which reads as 0, so the first bonus is
    // ready at once.
    return std::max<std::int64_t>(0, Count(call.Caller().State("intervalBonus"), "readyAt") - NowOf(call.server));
}

Response TimeToBonus(Call& call) {
    return Json::Object{{"nextIntervalBonusMillis", MillisToBonus(call)},
                        {"intervalBonusDuration", kBonusInterval.count()}};
}

Json DrawBonus(Server& server, Player player) {
    Dice& dice = server.Random();
    // The second chance applies to the 90 percent left by the first: rarity 3 comes up in 10
    // percent of draws, rarity 2 in 27 and rarity 1 in 63.
    const std::int64_t rarity = dice.Chance(0.1) ? 3 : dice.Chance(0.3) ? 2 : 1;
    // A braced list is evaluated in order, so the dice serve the credits and then the type;
    // swapping the members changes what the same dice yield. A 6 at level 3 gives 6 * 500 * 3 =
    // 9000.
    return Json::Object{{"credits", dice.Between(4, 10) * 500 * LevelOf(player).number},
                        {"type", kKinds[dice.Between(0, std::ssize(kKinds) - 1)].type},
                        {"rarity", rarity}};
}

/// What the collect of a moment ago answered, with the wallet as it is now, or null. A client sends a request again for
/// 20 s at most.
Json CollectedJustNow(Call& call) {
    constexpr Milliseconds kRepeats = 1min;
    const Json& state = call.Caller().State("intervalBonus");
    if (!state.Find("answer") || NowOf(call.server) - Count(state, "collectedAt") > kRepeats.count()) return nullptr;
    Json answer = state.At("answer");
    // The stored answer holds the balance of its own time, which may have changed since.
    answer.Set("balance", call.Caller().Wallet().ToJson());
    return answer;
}

Response CollectBonus(Call& call) {
    const Player player = call.Caller();
    // A second collect within a minute of the first gets its answer inside the error, and a later
    // one gets null, so neither is paid again.
    if (MillisToBonus(call) > 0) throw ApiError("ERR-0003", CollectedJustNow(call));
    Json& state = player.State("intervalBonus");
    state.Set("readyAt", NowOf(call.server) + kBonusInterval.count());

    // value_or evaluates its argument in either case, so the dice are rolled even when a set
    // outcome is used.
    const Json prize = call.server.TakeOutcome("interval-bonus").value_or(DrawBonus(call.server, player));
    const std::string& type = prize.At("type").AsString();
    const std::int64_t rarity = prize.At("rarity").AsInteger();
    GrantPowerUp(player, type, rarity);
    Json answer =
        Json::Object{{"prize", Json::Object{{"credits", prize.At("credits")}, {"powerUp", PowerUpItem(type, rarity)}}},
                     {"balance", player.Earn({.credits = prize.At("credits").AsInteger()}).ToJson()},
                     {"code", 0}};
    state.Set("collectedAt", NowOf(call.server));
    state.Set("answer", answer);
    return answer;
}

Json Give(Server& server, Arguments& arguments) {
    const std::optional<Player> player = server.CurrentPlayer();
    if (!player) throw ControlError("Nobody has signed in yet");
    const std::string type = arguments.Word();
    GrantPowerUp(*player, type, arguments.Integer());
    server.Publish(*player, "inventory", nullptr);
    return player->State("powerUps");
}

const Feature kPowerUps([](Routes& routes) {
    routes.Get("PowerUpInventory", Inventory);
    routes.Post("ActivatePowerUp", Activate);
    routes.Post("SavePowerUp", Save);
    routes.Get("TimeToCollectIntervalBonus", TimeToBonus);
    routes.Get("Bono4HInitialization", [](Call&) { return Response(Json::Object{{"code", 0}}); });
    routes.Post("Bono4HObtain", CollectBonus);
    routes.Control("power-up TYPE RARITY", Give);
});

}  // namespace

std::int64_t CountPowerUps(Player player) {
    std::int64_t count = 0;
    // Sums the amounts, not the keys: two of "xp/1" and one of "sales/3" make 3.
    for (const auto& [key, amount] : player.State("powerUps").AsObject()) count += amount.AsInteger();
    return count;
}

// Builds the form in which the inventory and a prize show a power-up, with the rarity as text. It
// is also the check that a power-up exists: the type must be in kKinds and the rarity from 1 to 3.
Json PowerUpItem(std::string_view type, std::int64_t rarity) {
    const auto kind = std::ranges::find(kKinds, type, &Kind::type);
    if (kind == std::end(kKinds) || rarity < 1 || rarity > std::ssize(kDurations)) {
        throw std::invalid_argument("There is no power-up " + KeyOf(type, rarity));
    }
    return Json::Object{{"scope", kind->scope}, {"type", type}, {"rarity", std::to_string(rarity)}};
}

void GrantPowerUp(Player player, std::string_view type, std::int64_t rarity, std::int64_t amount) {
    // Going through PowerUpItem makes an unknown type or rarity throw before either count changes.
    const std::string key = KeyOf(PowerUpItem(type, rarity).At("type").AsString(), rarity);
    Add(player.State("powerUps"), key, amount);
    Add(player.State("powerUpsNotSeen"), key, amount);
}

Json ActivePowerUp(const Server& server, Player player) {
    const Json& active = player.State("activePowerUp");
    const std::int64_t left = Count(active, "endsAt") - NowOf(server);
    // An expired record stays in the state and is merely no longer shown, so IsARepeat can still
    // read its run.
    if (left <= 0) return nullptr;

    const std::int64_t rarity = Count(active, "rarity");
    Json record = PowerUpItem(active.At("type").AsString(), rarity);
    // Replaces the text from PowerUpItem with a number, which ActiveRarity reads as an integer.
    record.Set("rarity", rarity);
    record.Set("expiresWithinMillis", left);
    record.Set("timeAlertInMilliseconds", kAlert.count());
    record.Set("duration", kDurations[rarity - 1].count());
    return record;
}

// A result of 0 means that no power-up of this type is running, as rarities start at 1.
std::int64_t ActiveRarity(const Server& server, Player player, std::string_view type) {
    const Json active = ActivePowerUp(server, player);
    return !active.IsNull() && active.At("type").AsString() == type ? active.At("rarity").AsInteger() : 0;
}

}  // namespace plexo::devserver
