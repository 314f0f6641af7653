/*
 * Answers the lobby route with the caller's balance, active power-up and gamification info,
 * gathered afresh for each request, and keeps no state of its own.
 */
#include "devserver/rewards/power_ups.h"
#include "devserver/session/levels.h"

namespace plexo::devserver {
namespace {

Response Lobby(Call& call) {
    const Player player = call.Caller();
    return Json::Object{{"balance", player.Wallet().ToJson()},
                        {"powerUp", ActivePowerUp(call.server, player)},
                        {"userInfo", Json::Object{{"gamificationInfo", GamificationInfo(player)}}}};
}

const Feature kLobby([](Routes& routes) { routes.Get("lobby", Lobby); });

}  // namespace
}  // namespace plexo::devserver
