// Rewarded ads: a prize that grows with the level, a key for each showing, and a wait after each prize.

#include "devserver/core/server.h"
#include "devserver/session/levels.h"

namespace plexo::devserver {
namespace {

constexpr char kState[] = "ads";
constexpr std::int64_t kRequiredLevel = 2;
constexpr std::int64_t kWaitMilliseconds = 2 * 60 * 1000;
constexpr std::int64_t kCreditsPerLevel = 1250;

constexpr char kNotOnOffer[] = "ADS-0001";
constexpr char kUnknownKey[] = "ADS-0002";

// The fallback serves only when the key is absent, so a stored 0 counts as a value.
std::int64_t Read(const Json& state, std::string_view key, std::int64_t otherwise) {
    const Json* const value = state.Find(key);
    return value ? value->AsInteger() : otherwise;
}

// Shared state can override the constant, and it is read at each call, so a change there takes
// effect at once.
std::int64_t RequiredLevel(Server& server) {
    return Read(server.Players().SharedState(kState), "requiredLevel", kRequiredLevel);
}

std::int64_t WaitAfterAnAd(Server& server) {
    return Read(server.Players().SharedState(kState), "waitMillis", kWaitMilliseconds);
}

// With no prize yet the end is 0, and a past end gives a negative difference; both come out as 0.
// With an end 120000 ms ahead, 90000 is left after 30 seconds.
std::int64_t WaitLeft(Call& call) {
    const std::int64_t end = Read(call.Caller().State(kState), "nextAt", 0);
    return std::max<std::int64_t>(end - platform::ToUnixMilliseconds(call.server.Now()), 0);
}

// At level 4 the prize is 4 * 1250 = 5000 credits.
std::int64_t PrizeOf(Player player) {
    return kCreditsPerLevel * LevelOf(player).number;
}

Response Configuration(Call& call) {
    return Json::Object{
        {"utcHourRefresh", 0}, {"refreshIntervalMinutes", 1440}, {"requiredLevel", RequiredLevel(call.server)},
        {"maxAds", 720},       {"minEffectiveMaxBet", 1},        {"creditFactor", 1.0}};
}

Response Start(Call& call) {
    if (call.Body().At("appId").AsString().empty() || call.Body().At("blockId").AsString().empty())
        throw std::invalid_argument("An ad needs an application and a unit");
    const Player player = call.Caller();
    // A level too low and a wait still running are refused with the same code.
    if (LevelOf(player).number < RequiredLevel(call.server) || WaitLeft(call) > 0) throw ApiError(kNotOnOffer);

    Json& state = player.State(kState);
    // The count is never reset, so a player's keys don't repeat: the first ends in 1, the next in
    // 2. Starting another ad replaces a key not yet redeemed, which is then unknown.
    const std::int64_t shown = state.Set("shown", Read(state, "shown", 0) + 1).AsInteger();
    return Json::Object{{"adKey", state.Set("key", fmt::format("ad-{}-{}", player.Id(), shown))}};
}

/// What the redeem of the key answered, with the wallet as it is now, if the key is the last one redeemed.
Json RedeemedBefore(Call& call) {
    const Json* const last = call.Caller().State(kState).Find("redeemed");
    if (!last || last->At("key") != Json(call.Param(0))) return nullptr;
    // Works on a copy, so the stored answer stays as it was, and pays nothing.
    Json answer = *last;
    answer.Set("balance", call.Caller().Wallet().ToJson());
    answer.Set("millisToSeeNext", WaitLeft(call));
    return answer;
}

Response Redeem(Call& call) {
    const Player player = call.Caller();
    Json& state = player.State(kState);
    const Json* const key = state.Find("key");
    // A key is given for one showing only, so the last one redeemed that is asked for again is a repeat.
    if (!key || *key != Json(call.Param(0))) throw ApiError(kUnknownKey, RedeemedBefore(call));

    const std::int64_t wait = WaitAfterAnAd(call.server);
    // Clearing the key is what stops a second payment: a repeat of the request no longer matches
    // and gets the error above. The answer therefore takes the key from the call, not from the
    // state.
    state.Set("key", nullptr);
    state.Set("nextAt", platform::ToUnixMilliseconds(call.server.Now()) + wait);
    const std::int64_t prize = PrizeOf(player);
    Json answer = Json::Object{{"key", call.Param(0)},
                               {"userId", player.Id()},
                               {"prize", prize},
                               {"balance", player.Earn({.credits = prize}).ToJson()},
                               {"millisToSeeNext", wait}};
    // Only the latest answer is kept, for RedeemedBefore to find when the same key comes again.
    state.Set("redeemed", answer);
    return answer;
}

const Feature kAds([](Routes& routes) {
    routes.Get("GetAdsConfig", Configuration);
    routes.Get("MillisToNextAdMob",
               [](Call& call) -> Response { return Json::Object{{"millisToNextAd", WaitLeft(call)}}; });
    routes.Get("GetAdPrize", [](Call& call) -> Response { return Json::Object{{"prize", PrizeOf(call.Caller())}}; });
    routes.Post("StartDisplayAd", Start);
    routes.Get("RedeemAd", Redeem);
});

}  // namespace
}  // namespace plexo::devserver
