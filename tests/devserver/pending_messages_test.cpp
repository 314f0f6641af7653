#include <gtest/gtest.h>

#include "devserver/core/server.h"

namespace plexo::devserver {
namespace {

/// A player who fetches the pushes that were missed, as the client does after a relaunch or in a new room.
class PendingMessages : public testing::Test {
protected:
    PendingMessages() {
        headers.Set("authorization", server.Players().IssueToken(player));
        server.SetCurrentPlayer(player);
    }

    Json Get(const std::string& path) {
        return Json::Parse(server.Handle({.path = "/api/" + path, .headers = headers}).response.body);
    }

    /// The count of each type that the list tells, and the infos of the type's data.
    std::map<std::string, std::int64_t> Counts() {
        std::map<std::string, std::int64_t> counts;
        const Json list = Get("PendingMessages");
        for (const Json& entry : list.At("notifications").AsArray())
            counts[entry.At("type").AsString()] = entry.At("count").AsInteger();
        return counts;
    }
    std::vector<Json> Infos(const std::string& type) {
        std::vector<Json> infos;
        const Json data = Get("PendingMessagesData/" + type);
        for (const Json& envelope : data.At("notifications").AsArray()) {
            EXPECT_EQ(envelope.At("type").AsString(), type);
            infos.push_back(envelope.At("info"));
        }
        return infos;
    }
    /// What the mascot's offer says is left to catch it; none when it is not offered.
    std::optional<std::int64_t> MillisLeft() {
        const std::vector<Json> infos = Infos("moffi");
        if (infos.empty()) return std::nullopt;
        EXPECT_EQ(infos.size(), 1);
        EXPECT_EQ(infos.back().At("prizeForUser").AsInteger(), 500);
        return infos.back().At("playerRestingMillisToRedeem").AsInteger();
    }
    std::string RedeemError() {
        const Json answer = Get("MoffiBonusRedeem");
        const Json* const code = answer.Find("errorCode");
        return code ? code->AsString() : "";
    }

    Server server;
    Player player = server.Players().Create();
    HttpHeaders headers;
};

TEST_F(PendingMessages, TheMascotsOfferTellsTheTimeLeftAndIsWithdrawnWhenItIsUp) {
    server.Control("moffi 500");
    EXPECT_EQ(MillisLeft(), 60'000);
    server.Advance(20.5);
    EXPECT_EQ(MillisLeft(), 39'500) << "fetched again later";
    EXPECT_EQ(Counts()["moffi"], 1);

    server.Advance(39.5);
    EXPECT_EQ(MillisLeft(), std::nullopt) << "its time is up";
    EXPECT_FALSE(Counts().contains("moffi")) << "the list agrees with the data";
    server.Advance(60);
    EXPECT_EQ(MillisLeft(), std::nullopt) << "nor does it come back";
    EXPECT_EQ(RedeemError(), "ERR-0003");
}

TEST_F(PendingMessages, AMascotCaughtOrReplacedIsNoLongerOffered) {
    const std::int64_t credits = player.Wallet().credits;
    server.Control("moffi 500");
    server.Advance(5);
    EXPECT_EQ(RedeemError(), "");
    EXPECT_EQ(MillisLeft(), std::nullopt) << "its acknowledgement may be lost, but the prize has been taken";

    // A second offer takes the place of one not acknowledged: only the later one is told, with its own time.
    server.Control("moffi 300");
    server.Advance(10);
    server.Control("moffi 500");
    server.Advance(1);
    EXPECT_EQ(Counts()["moffi"], 1);
    EXPECT_EQ(MillisLeft(), 59'000);
    EXPECT_EQ(RedeemError(), "");
    EXPECT_EQ(player.Wallet().credits, credits + 1000);
}

TEST_F(PendingMessages, OtherTypesSayWhatTheySaidUntilAcknowledged) {
    server.Control(R"(push gift-received {"from": 7})");
    server.Control("moffi 500");
    server.Advance(3600);
    EXPECT_EQ(Counts(), (std::map<std::string, std::int64_t>{{"gift-received", 1}}));
    ASSERT_EQ(Infos("gift-received").size(), 1);
    EXPECT_EQ(Infos("gift-received").front().Dump(), R"({"from":7})");
    Get("MessageBrokerAck/gift-received");
    EXPECT_TRUE(Counts().empty());
}

}  // namespace
}  // namespace plexo::devserver
