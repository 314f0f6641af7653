// The catch bonus, offered every few minutes to a player who is playing.
#include "devserver/core/server.h"
#include "devserver/session/levels.h"

namespace plexo::devserver {
namespace {

constexpr std::int64_t kMillisBetweenOffers = 6 * 60'000;
constexpr std::int64_t kMillisToCatch = 60'000;
/// For a mascot that appeared at the last moment.
constexpr std::int64_t kMillisOfGrace = 30'000;
constexpr std::int64_t kPrizePerLevel = 500;
/// A client sends a request again for 20 s at most.
constexpr std::int64_t kMillisOfRepeats = 60'000;

std::int64_t Number(const Json& state, std::string_view key) {
    const Json* const value = state.Find(key);
    return value ? value->AsInteger() : 0;
}

void Offer(Server& server, Player player, std::int64_t prize) {
    Json& state = player.State("moffi");
    state.Set("offeredAt", platform::ToUnixMilliseconds(server.Now()));
    state.Set("prize", prize);
    server.Publish(player, "moffi",
                   Json::Object{{"prizeForUser", prize}, {"playerRestingMillisToRedeem", kMillisToCatch}});
}

/// Experience that has moved since the last look shows that the player is at a game.
void OfferWhenDue(Server& server) {
    const std::optional<Player> player = server.CurrentPlayer();
    if (!player) return;
    Json& state = player->State("moffi");
    const std::int64_t now = platform::ToUnixMilliseconds(server.Now());
    const std::int64_t xps = player->Wallet().xps;
    if (xps == Number(state, "xps")) return;
    state.Set("xps", xps);
    if (!state.Find("offeredAt")) state.Set("offeredAt", now);
    if (now - Number(state, "offeredAt") >= kMillisBetweenOffers)
        Offer(server, *player, kPrizePerLevel * LevelOf(*player).number);
}

Json Redeemed(const Balance& balance) {
    return Json::Object{{"balance", balance.ToJson()}, {"messageType", "moffi"}};
}

/// A later fetch of the offer tells the time still left to catch it. Once the redeem would be refused, because the time
/// is up or the prize has been taken, the offer is withdrawn, as is one that a later offer has replaced.
std::optional<Json> StillOffered(Server& server, Player player, const Json& info, DateTime publishedAt) {
    const Json& state = player.State("moffi");
    const std::int64_t offeredAt = Number(state, "offeredAt");
    if (Number(state, "prize") <= 0 || platform::ToUnixMilliseconds(publishedAt) < offeredAt) return std::nullopt;
    const std::int64_t left = kMillisToCatch - (platform::ToUnixMilliseconds(server.Now()) - offeredAt);
    if (left <= 0) return std::nullopt;
    Json reading = info;
    reading.Set("playerRestingMillisToRedeem", left);
    return reading;
}

/// An acknowledgement does not withdraw the offer, so it may overtake this request. A repeat of the redeem of a moment
/// ago is told what that answered, with the wallet as it is now.
Response Redeem(Call& call) {
    Json& state = call.Caller().State("moffi");
    const std::int64_t now = platform::ToUnixMilliseconds(call.server.Now());
    const std::int64_t prize = Number(state, "prize");
    if (prize <= 0 || now - Number(state, "offeredAt") > kMillisToCatch + kMillisOfGrace) {
        const bool isRepeat = state.Find("redeemedAt") && now - Number(state, "redeemedAt") <= kMillisOfRepeats;
        throw ApiError("ERR-0003", isRepeat ? Redeemed(call.Caller().Wallet()) : Json());
    }
    state.Set("prize", 0);
    state.Set("redeemedAt", now);
    return Redeemed(call.Caller().Earn({.credits = prize}));
}

Json OfferNow(Server& server, Arguments& arguments) {
    const std::optional<Player> player = server.CurrentPlayer();
    if (!player) throw ControlError("Nobody has signed in yet");
    Offer(server, *player, arguments.Integer());
    return nullptr;
}

const Feature kMoffi([](Routes& routes) {
    routes.Get("MoffiBonusRedeem", Redeem);
    routes.EverySecond(OfferWhenDue);
    routes.Pending("moffi", StillOffered);
    routes.Control("moffi PRIZE", OfferNow);
});

}  // namespace
}  // namespace plexo::devserver
