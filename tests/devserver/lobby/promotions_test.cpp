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

    Json Redeem(const std::string& key) {
        return Json::Parse(server.Handle({.path = "/api/SocialPromoRedeem/" + key, .headers = headers}).response.body);
    }

    std::int64_t Credits(const Player& who) const { return who.Wallet().credits; }

    Server server;
    Player player = server.Players().Create();
    HttpHeaders headers;
};

// A key pays each player once; its repeat is refused with what the redeem answered, at the wallet as it is now.
TEST_F(SocialPromoRoute, ARepeatOfAKeyIsRefusedWithItsAnswerAndPaysNothing) {
    const std::int64_t before = Credits(player);
    const Json paid = Redeem("START");
    EXPECT_EQ(paid.At("prize").AsInteger(), 1000);
    EXPECT_EQ(paid.At("balance").At("credits").AsInteger(), before + 1000);

    server.Control("balance credits 5");
    for (int repeat = 0; repeat < 2; ++repeat) {
        const Json refused = Redeem("START");
        EXPECT_EQ(refused.At("errorCode").AsString(), "MKT-0013");
        EXPECT_EQ(refused.At("answer").At("prize").AsInteger(), 1000);
        EXPECT_EQ(refused.At("answer").At("balance").At("credits").AsInteger(), 5);
    }
    EXPECT_EQ(Credits(player), 5);

    // Another key, and another player, are no repeats.
    EXPECT_EQ(Redeem("BINGO").At("prize").AsInteger(), 200);
    const Player other = server.Players().Create();
    SignIn(other);
    EXPECT_EQ(Redeem("START").At("prize").AsInteger(), 1000);
    EXPECT_EQ(Redeem("START").At("errorCode").AsString(), "MKT-0013");
    EXPECT_EQ(Redeem("OLD").At("errorCode").AsString(), "MKT-0010");
}

}  // namespace
}  // namespace plexo::devserver
