/*
 * Runs the development server's game sessions through real requests, once for each game kind.
 * "Enter" opens a session and "Play" places a bet inside it; the answer's headers carry the
 * session state, so a test picks which operation it continues from by choosing which earlier
 * response to pass on. Wallet balances then show whether a bet was charged.
 */
#include "devserver/games/game_session.h"

#include <gtest/gtest.h>

namespace plexo::devserver {
namespace {

// The error codes differ by game kind although the rules tested are the same: one for a session
// that is closed, one for an operation sent again.
struct Kind {
    GameKind kind;
    const char* closed;
    const char* repeated;
};

class GameSessionTest : public testing::TestWithParam<Kind> {
protected:
    GameSessionTest() {
        const GameKind kind = GetParam().kind;
        server.Routing().Post("Enter",
                              [kind](Call& call) { return GameSession::Open(call, kind, "room").Gamification(); });
        server.Routing().Post("Play", InSession(kind, [](Call& call, const GameSession& session) {
                                  // The body is the bare bet and 50 multiplies it, so the default
                                  // bet of 10 costs 500 credits.
                                  session.PlaceBet(call.Body().AsInteger(), 50);
                                  return session.Gamification();
                              }));
        server.SetCurrentPlayer(player);
        server.Control("balance credits 1200");
    }

    /// Sends back the session headers of an earlier answer.
    Response Post(const std::string& key, const Response& after = {}, int bet = 10) {
        HttpHeaders headers = after.headers;
        headers.Set("authorization", server.Players().IssueToken(player));
        return server.Handle({HttpMethod::Post, "/api/" + key, "", headers, std::to_string(bet)}).response;
    }

    // An empty result means that the answer holds no error code, which the tests read as success.
    static std::string ErrorOf(const Response& response) {
        const Json body = Json::Parse(response.body);
        return body.Find("errorCode") ? body.At("errorCode").AsString() : "";
    }

    Server server;
    // Created from the server, so it has to be declared after it: members are initialized in the
    // order of declaration.
    Player player = server.Players().Create();
};

TEST_P(GameSessionTest, ChargesEachOperationOnce) {
    const Response login = Post("Enter");
    const Response first = Post("Play", login);
    // Sends the login's headers a second time, so it repeats the operation that the first play
    // used up. The wallet stays at 1200 - 500 = 700.
    EXPECT_EQ(ErrorOf(Post("Play", login)), GetParam().repeated);
    EXPECT_EQ(player.Wallet().credits, 700);
    EXPECT_EQ(player.Wallet().xps, 50);

    // Continuing from the first play's answer is a new operation and costs another 500.
    EXPECT_EQ(ErrorOf(Post("Play", first)), "");
    EXPECT_EQ(player.Wallet().credits, 200);
}

TEST_P(GameSessionTest, ARefusedBetUsesUpNothing) {
    const Response login = Post("Enter");
    server.Control("balance credits 499");
    EXPECT_EQ(ErrorOf(Post("Play", login, 10)), "USR-0005");
    server.Control("balance credits 999999");
    EXPECT_EQ(ErrorOf(Post("Play", login, 3)), "ERR-0001") << "off the ladder";
    EXPECT_EQ(ErrorOf(Post("Play", login, 500)), "ERR-0001") << "above the level";

    // Uses the same login headers as the three refused bets, so it succeeds only if none of them
    // consumed the operation. It costs 1 * 50.
    EXPECT_EQ(ErrorOf(Post("Play", login, 1)), "");
    EXPECT_EQ(player.Wallet().credits, 999999 - 50);
}

TEST_P(GameSessionTest, AnotherLoginOrTheCommandClosesIt) {
    EXPECT_EQ(ErrorOf(Post("Play")), GetParam().closed);
    // The second login closes the first session without any play in between.
    const Response first = Post("Enter");
    const Response second = Post("Enter");
    EXPECT_EQ(ErrorOf(Post("Play", first)), GetParam().closed);
    server.Control("close-rooms");
    EXPECT_EQ(ErrorOf(Post("Play", second)), GetParam().closed);
}

INSTANTIATE_TEST_SUITE_P(Kinds, GameSessionTest,
                         testing::Values(Kind{GameKind::Slots, "SLT-0005", "SLT-0003"},
                                         Kind{GameKind::VideoBingo, "VBO-0005", "VBO-0004"}));

}  // namespace
}  // namespace plexo::devserver
