#include <gtest/gtest.h>

#include "devserver/core/server.h"

namespace plexo::devserver {
namespace {

class SocialPromoRoute : public testing::Test {
protected:
    SocialPromoRoute() {
        server.Control(R"(shared promotions {"keys": {"START": 1000, "BINGO": 200}})");
        SignIn(player);
    }

    void SignIn(const Player& who) { headers.Set("authorization", server.Players().IssueToken(who)); }

    /// With the run that the client names each redeem by, the same for each copy of it.
    Json Redeem(const std::string& key, const std::string& run = "") {
        const std::string path = "/api/SocialPromoRedeem/" + key;
        return Json::Parse(server.Handle({.path = path, .query = run.empty() ? "" : "runId=" + run, .headers = headers})
                               .response.body);
    }

    std::int64_t Credits(const Player& who) const { return who.Wallet().credits; }

    Server server;
    Player player = server.Players().Create();
    HttpHeaders headers;
};

// A key pays each player once. A copy of the redeem that paid is refused with what it answered, at the wallet as it is
// now; another run, even days later, is the player's own second use.
TEST_F(SocialPromoRoute, ACopyOfTheRunThatPaidIsRefusedWithItsAnswerAndAnotherRunAsRedeemed) {
    const std::int64_t before = Credits(player);
    const Json paid = Redeem("START", "run-1");
    EXPECT_EQ(paid.At("prize").AsInteger(), 1000);
    EXPECT_EQ(paid.At("balance").At("credits").AsInteger(), before + 1000);

    server.Control("balance credits 5");
    for (const char* advance : {"0", "86400"}) {
        SCOPED_TRACE(advance);
        server.Control(std::string("clock advance ") + advance);
        const Json copy = Redeem("START", "run-1");
        EXPECT_EQ(copy.At("errorCode").AsString(), "MKT-0013");
        EXPECT_EQ(copy.At("answer").At("prize").AsInteger(), 1000);
        EXPECT_EQ(copy.At("answer").At("balance").At("credits").AsInteger(), 5);
        for (const char* run : {"run-2", ""}) {
            const Json again = Redeem("START", run);
            EXPECT_EQ(again.At("errorCode").AsString(), "MKT-0012") << run;
            EXPECT_FALSE(again.Find("answer"));
        }
    }
    EXPECT_EQ(Credits(player), 5);

    // Another key, and another player, are no repeats.
    EXPECT_EQ(Redeem("BINGO", "run-1").At("prize").AsInteger(), 200);
    const Player other = server.Players().Create();
    SignIn(other);
    EXPECT_EQ(Redeem("START", "run-1").At("prize").AsInteger(), 1000);
    EXPECT_EQ(Redeem("OLD", "run-3").At("errorCode").AsString(), "MKT-0010");
}

// A client that names no run has the repeat known as a copy only within a minute of the redeem that paid.
TEST_F(SocialPromoRoute, ARedeemWithoutARunIsACopyOnlyWithinAMinute) {
    EXPECT_EQ(Redeem("START").At("prize").AsInteger(), 1000);
    server.Control("clock advance 50");
    const Json copy = Redeem("START");
    EXPECT_EQ(copy.At("errorCode").AsString(), "MKT-0013");
    EXPECT_EQ(copy.At("answer").At("prize").AsInteger(), 1000);
    server.Control("clock advance 20");
    EXPECT_EQ(Redeem("START").At("errorCode").AsString(), "MKT-0012");
    EXPECT_EQ(Redeem("START", "run-1").At("errorCode").AsString(), "MKT-0012");
}

}  // namespace
}  // namespace plexo::devserver
