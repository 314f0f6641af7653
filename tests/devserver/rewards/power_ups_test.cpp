#include "devserver/rewards/power_ups.h"

#include "tests/devserver/game_routes.h"

namespace plexo::devserver {
namespace {

struct PowerUpRoutes : GameRoutes {
    Json Activate(std::string_view run, bool force = false) {
        Json body = Json::Object{{"scope", "common"}, {"type", "xp"}, {"rarity", "1"}, {"force", force}};
        if (!run.empty()) body.Set("runId", std::string(run));
        return Post("ActivatePowerUp", body);
    }

    /// What the answer says: the code of a refusal, with "+answer" when it tells what the run answered.
    static std::string Outcome(const Json& answer) {
        const Json* const code = answer.Find("errorCode");
        if (!code) return answer.At("powerUp").IsNull() ? "none" : "activated";
        return code->AsString() + (answer.Find("answer") ? "+answer" : "");
    }
};

// A copy sent again of the activation that ran is told what it answered; the player's own next activation of the same
// power-up, however soon, is another run: it is refused while one runs, and replaces it when the player insists.
TEST_F(PowerUpRoutes, KnowsARepeatByItsRunAndNotByTheMoment) {
    GrantPowerUp(player, "xp", 1, 3);
    const struct {
        const char* run;
        bool force;
        const char* outcome;
        std::int64_t left;
    } steps[] = {
        {"first", false, "activated", 2}, {"first", false, "USR-0013+answer", 2},
        {"second", false, "USR-0013", 2}, {"second", false, "USR-0013", 2},
        {"third", true, "activated", 1},  {"third", true, "USR-0013+answer", 1},
        {"first", false, "USR-0013", 1},  {"", false, "USR-0013", 1},
        {"", true, "activated", 0},       {"", true, "USR-0014", 0},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(fmt::format("{} {}", step.run, step.force));
        const Json answer = Activate(step.run, step.force);
        EXPECT_EQ(Outcome(answer), step.outcome);
        EXPECT_EQ(CountPowerUps(player), step.left);
        if (const Json* const told = answer.Find("answer")) {
            EXPECT_EQ(told->At("powerUp"), ActivePowerUp(server, player)) << "as it runs now";
        }
    }

    // Long after its run, the same name is no copy, which a client stops sending after 20 s.
    GrantPowerUp(player, "xp", 1, 2);
    EXPECT_EQ(Outcome(Activate("fourth", true)), "activated");
    server.Control("clock advance 61");
    EXPECT_EQ(Outcome(Activate("fourth", true)), "activated");
}

}  // namespace
}  // namespace plexo::devserver
