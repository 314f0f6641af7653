/*
 * Sends the requests of a video bingo room through a scripted HTTP fixture and checks which
 * answers become a response and which end in an error. The fixture sets up a tiny room and its
 * prize definitions first, because answers are judged against them. Play, Login and ExtraBall wrap
 * Exchange, which sends one request, gives one answer and returns the response or nothing. The
 * tests then change single members of two valid answers, or write short ones of their own.
 */
#include "games/videobingo/round/domain/bingo_interactors.h"
#include "games/videobingo/round/presentation/prize_definitions_model.h"
#include "tests/server/rest/road_fixture.h"

namespace plexo::test {
namespace {

using namespace games::videobingo;
using testing::ElementsAre;

constexpr char kPlay[] = R"({"balls": [4, 5], "balance": 70, "extraBallPriceDiscount": -1,
    "gameStatus": [{"prizes": [{"pp": true, "id": "Bingo", "win": 9, "cId": 0, "pIdx": 0}]}]})";

// The first two of the four balls are the room's base balls, so 6 and 7 are extra balls. The
// jackpot A is listed twice on purpose, with different limits.
constexpr char kLogin[] =
    R"({"bets": [1], "jackpotsProportional": [{"name": "A", "maxBet": 1}, {"name": "A", "maxBet": 2}],
    "prizeDefinitions": [{"prizeName": "Bingo", "prizePattern": [{"patterns": ["10", "x1"]}]}],
    "vbGameInfo": {"state": "START", "isEndBonus": true, "cards": [{"numbers": [1, 2]}], "balls": [4, 5, 6, 7],
                   "phantomBalls": [], "prizes": []}})";

/// A room of one card and two base balls.
class BingoProtocol : public RoadTest {
protected:
    BingoProtocol() {
        Project().BindValue(VideoBingoGeneralConfiguration{.cards = 1, .baseBalls = 2});
        Project().BindValue(VideoBingoPrizesConfiguration{{{.id = "Bingo", .patterns = {{}}}}});
        Project().Bind<PrizeDefinitionsModel, IRoomRules>();
        // The definitions must be set before an answer is read, and have to match the
        // configuration above: one prize, Bingo, with one pattern.
        Get<PrizeDefinitionsModel>().SetPrizeDefinitions({{.prizeName = "Bingo", .prizePattern = {{1, 1}}}}, {});
    }

    static GameRestRequestVo Post() { return {HttpRequestMethod::Post, kUrl, "s", "0"}; }

    /// Empty when the interactor ends in an error.
    template <class T, class Response, class Request>
    std::optional<Response> Exchange(const Request& request, const Json& answer, bool hasSession = true) {
        std::optional<Response> result;
        bool failed = false;
        const auto interactor = Project().Create<T>();
        interactor->Call(
            this, request, [&](const Response& response) { result = response; }, [&] { failed = true; },
            [&] { failed = true; });
        Step();
        Answer(http->copies.size() - 1, answer.Dump(), 200,
               hasSession ? HttpHeaders{{"game-session", "s"}, {"game-operation", "1"}} : HttpHeaders());
        Step();
        // Exactly one of the two must hold: a response or a failure. Neither means that the call
        // never ended, and both that it reported twice.
        EXPECT_NE(failed, result.has_value());
        return result;
    }

    auto Play(const Json& answer, bool hasSession = true) {
        return Exchange<DoPlayInteractor, PlayResponseVo>(PlayRequestVo{Post(), {true}, 20, 0.5}, answer, hasSession);
    }
    /// With one member of the game replaced.
    auto Login(std::string_view key, std::string_view value) {
        // The game sits inside the answer, so it is taken out, changed and set again; setting the
        // key on the answer itself would leave the game as it was.
        Json answer = Json::Parse(kLogin);
        Json game = answer.At("vbGameInfo");
        game.Set(key, Json::Parse(value));
        answer.Set("vbGameInfo", game);
        return Exchange<DoRoomLoginInteractor, RoomLoginResponseVo>(RoomLoginRequestVo{Post(), "room"}, answer);
    }
    auto ExtraBall(std::string_view answer) {
        return Exchange<GetExtraBallInteractor, ExtraBallResponseVo>(ExtraBallRequestVo{Post()}, Json::Parse(answer));
    }
};

TEST_F(BingoProtocol, APlayThatCouldNotBeShownIsAnError) {
    EXPECT_FALSE(Play(Json::Parse(kPlay)).value().gamificationData);
    EXPECT_EQ(Json::Parse(http->copies.back().request.body),
              Json::Parse(R"({"den": 0.5, "bet": 20, "active": [true], "Headers": null, "Body": null})"));
    // The same answer that was accepted above is an error without its session headers.
    EXPECT_FALSE(Play(Json::Parse(kPlay), false));

    // One ball is too few for a room of two base balls. Its single card has index 0, so prizes on
    // card 1 or -1 are refused, as is a prize Other that the room does not define.
    for (const auto& [key, value] : {std::pair{"balls", "null"},
                                     {"balls", "[4]"},
                                     {"gameStatus", "null"},
                                     {"gameStatus", "[{}]"},
                                     {"gameStatus", R"([{"prizes": [{"id": "Bingo", "cId": 1}]}])"},
                                     {"gameStatus", R"([{"prizes": [{"id": "Bingo", "cId": -1}]}])"},
                                     {"gameStatus", R"([{"prizes": [{"id": "Other", "pIdx": 1}]}])"}}) {
        Json answer = Json::Parse(kPlay);
        answer.Set(key, Json::Parse(value));
        EXPECT_FALSE(Play(answer)) << key << value;
    }
}

TEST_F(BingoProtocol, TheLoginPairsExtraBallsWithTheirSlots) {
    const RoomLoginResponseVo login = Login("extraBallPositions", "[7, 2]").value();
    // Positions and extra balls are matched by index: position 7 goes with ball 6, and position 2
    // with ball 7.
    EXPECT_THAT(login.gameInfo.extraballs, ElementsAre(testing::FieldsAre(7, 6), testing::FieldsAre(2, 7)));
    // The rows "10" and "x1" are joined into one pattern, in which x becomes -1.
    EXPECT_THAT(login.prizeDefinitions.at(0).prizePattern, ElementsAre(ElementsAre(1, 0, -1, 1)));
    // Of two entries with the same name the later one stays.
    EXPECT_EQ(login.jackpotProportional.at("A").maxBet, 2);
    EXPECT_FALSE(login.gameInfo.isBonus);
    // An empty list is accepted, and each extra ball then gets its own index as position. A list
    // that is merely too short, like the [7] below for two balls, is an error.
    EXPECT_EQ(Login("extraBallPositions", "[]").value().gameInfo.extraballs.at(1).position, 1);

    // Each change breaks a promise of the room: a position per extra ball, at least two base
    // balls, one card, and a list of prizes.
    for (const auto& [key, value] :
         {std::pair{"extraBallPositions", "[7]"}, {"balls", "[4]"}, {"cards", "[]"}, {"prizes", "null"}})
        EXPECT_FALSE(Login(key, value)) << key;
}

TEST_F(BingoProtocol, AnAnswerWithoutItsBalanceItsWinOrItsPhantomBallsTellsNone) {
    Json play = Json::Parse(kPlay);
    EXPECT_EQ(Play(play).value().credits, 70);
    play.Set("balance", Json());
    EXPECT_FALSE(Play(play).value().credits);
    // The login has no balance to begin with; the bet is set only because Login needs some member
    // to replace.
    EXPECT_FALSE(Login("bet", "1").value().credits);
    EXPECT_FALSE(ExtraBall(R"({"num": 9, "prix": {"prizes": []}})").value().credits);
    // A balance of 0 is a known balance and must stay distinct from one that was not sent. The win
    // below follows the same rule.
    EXPECT_EQ(ExtraBall(R"({"num": 9, "prix": {"prizes": []}, "balance": 0})").value().credits, 0);
    const auto endBet = [&](std::string_view answer) {
        return Exchange<DoEndOfBetInteractor, EndOfBetResponseVo>(RestRequestVo(Post()), Json::Parse(answer));
    };
    EXPECT_FALSE(endBet(R"({"pBalls": []})").value().credits);
    EXPECT_EQ(endBet(R"({"pBalls": [], "balance": 5})").value().credits, 5);

    EXPECT_FALSE(ExtraBall(R"({"num": 9, "prix": {"prizes": []}})").value().won);
    EXPECT_EQ(ExtraBall(R"({"num": 9, "prix": {"prizes": []}, "winCredits": 0})").value().won, 0);
    // Missing phantom balls, or null ones, give an empty list and not an error, unlike the balls
    // and prizes of a game.
    EXPECT_THAT(endBet(R"({"balance": 5})").value().phantomBalls, testing::IsEmpty());
    EXPECT_THAT(Login("phantomBalls", "null").value().gameInfo.phantomBalls, testing::IsEmpty());
}

TEST_F(BingoProtocol, OnlyTheWildBallComesWithoutAPicture) {
    // With kwikBall set, neither num nor prix is needed. An ordinary ball without its prix, as in
    // the next line, is an error.
    EXPECT_EQ(ExtraBall(R"({"kwikBall": true, "bestBall": 9})").value().bestBallNumber, 9);
    EXPECT_FALSE(ExtraBall(R"({"num": 9})"));
    // The one prix object becomes a list with one entry, even though it holds no prizes.
    EXPECT_EQ(ExtraBall(R"({"num": 9, "prix": {"prizes": []}})").value().prizesDueToExtraBall.size(), 1);
}

}  // namespace
}  // namespace plexo::test
