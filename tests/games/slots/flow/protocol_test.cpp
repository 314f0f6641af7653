/*
 * Plays the slots' requests against a scripted HTTP fixture and checks both ends of the exchange:
 * what is sent, and the response object made from the answer. Exchange carries each of them: it
 * creates an interactor, calls it, feeds it the given answers in turn and returns the response or
 * nothing. Login, Spin, FreeSpin and StartBonus fix its types and requests. The tests vary kLogin
 * and kSpin by replacing a member through With, so that a failure points at that member.
 */
#include "games/slots/domain/slots_interactors.h"
#include "tests/server/rest/road_fixture.h"

namespace plexo::test {
namespace {

using namespace games::slots;
using testing::ElementsAre;

// Holds the reels, the prize table and the window together, so the same text can answer each of
// the three requests that start a bonus.
constexpr char kLogin[] = R"({"bets": [10, 20], "balance": 12345, "reels": [{"symbols": ["S01", "S02"]}],
    "reelWindow": {"columns": 5, "rows": 9, "lines": [{"positions": [2, 4, 6]}], "linesGroup": []},
    "prizeTable": {"linePrizes": [{"id": "A", "value": 5, "symbols": ["S01", "All"]}], "scatterPrizes": []}})";

// Won equals the prizes added up, 30 for the line and 10 for the scatter, so a test can take it
// away and still expect 40.
constexpr char kSpin[] = R"({"SymbolWindow": {"Columns": 5, "Rows": 3}, "ResultPositions": [1, 2, 3, 4, 5],
    "Balance": 700, "Won": 40, "FreeSpins": 4, "LinePrizes": [{"prizeId": "A", "lineId": 7, "won": 30}],
    "ScatterPrizes": [{"occurrences": [0, 7, 15, -1], "won": 10}], "gamificationData": {"balance": {"credits": 1}}})";

// The value is JSON text, so a string needs its own quotes and "null" sets a JSON null.
std::string With(std::string_view answer, std::string_view key, std::string_view value) {
    Json json = Json::Parse(answer);
    json.Set(key, Json::Parse(value));
    return json.Dump();
}

class SlotsProtocol : public RoadTest {
protected:
    // Bound before an interactor is created. With these defaults a window counts 5 columns of 3
    // rows.
    SlotsProtocol() { Project().BindValue(SlotsGeneralGameConfiguration()); }

    static HttpHeaders Session(std::string operation) { return {{"game-session", "s"}, {"game-operation", operation}}; }
    static GameRestRequestVo Post() { return {HttpRequestMethod::Post, kUrl, "s", "0"}; }
    // Looks at the latest request only, so it has to be read before the next exchange.
    Json SentBody() const { return Json::Parse(http->copies.back().request.body); }

    /// Empty when the interactor ends in an error.
    template <class T, class Request, class Response>
    std::optional<Response> Exchange(const Request& request, const std::vector<std::string>& answers, bool hasSession) {
        std::optional<Response> result;
        // The three callbacks share one counter, so an interactor that reports twice, or not at
        // all, fails the check at the end.
        int outcomes = 0;
        const auto interactor = Project().Create<T>();
        interactor->Call(
            this, request, [&](const Response& response) { result = response, ++outcomes; }, [&] { ++outcomes; },
            [&] { ++outcomes; });
        for (int operation = 0; const std::string& answer : answers) {
            // The request has to be out before it can be answered: the index below is that of the
            // last copy, and with no copy the subtraction would wrap around.
            Step();
            Answer(http->copies.size() - 1, answer, 200,
                   hasSession ? Session(std::to_string(++operation)) : HttpHeaders());
        }
        // Lets the last answer arrive. Without answers this is the only step, enough for a request
        // that ends in an error by itself.
        Step();
        EXPECT_EQ(outcomes, 1);
        return result;
    }

    auto Login(const std::string& answer) {
        return Exchange<DoSlotsRoomLoginInteractor, SlotsRoomRequestVo, RoomLoginResponseVo>({Post(), "key", "Room"},
                                                                                             {answer}, true);
    }
    auto Spin(const std::string& answer, bool hasSession = true) {
        return Exchange<DoSlotsSpinInteractor, SlotsSpinRequestVo, SlotsSpinResponseVo>({Post(), 200, 20}, {answer},
                                                                                        hasSession);
    }
    auto FreeSpin(const std::string& answer) {
        return Exchange<DoSlotsBonusRequestInteractor, RestRequestVo, SlotsBonusResponseVo>(Post(), {answer}, true);
    }
    auto StartBonus(const std::vector<std::string>& answers) {
        return Exchange<SlotsStartBonusInteractor, StartBonusRequestVo, StartBonusResponseVo>(
            {{"s", "0"}, "B", "http://game.test/reels", "http://game.test/table", "http://game.test/window"}, answers,
            true);
    }
};

TEST_F(SlotsProtocol, ALoginBringsTheMachineWithItsLinesAsRows) {
    const RoomLoginResponseVo room = Login(kLogin).value();
    EXPECT_EQ(SentBody(), Json::Parse(R"({"token": "key", "roomName": "Room", "platform": 1,
        "optionalParameters": null, "Headers": null, "Body": null})"));
    // Positions run down the columns and are kept as rows: 2, 4 and 6 become 2, 1 and 0, their
    // remainders by 3. The 9 rows that the answer states play no part.
    EXPECT_THAT(room.window.reelWindowLines, ElementsAre(ElementsAre(2, 1, 0)));
    EXPECT_THAT(room.prizeTable.linePrizes.at(0).symbols, ElementsAre("S01", "All"));
    EXPECT_THAT(room.bets, ElementsAre(10, 20));
    EXPECT_EQ(room.credits, 12345);
    EXPECT_FALSE(room.gameInfo);
    EXPECT_FALSE(Login(With(kLogin, "balance", "null")).value().credits) << "no balance is none, not 0";
}

TEST_F(SlotsProtocol, ARestoredGameNeedsLittleButItsBonus) {
    const auto restore = [&](std::string_view game) { return Login(With(kLogin, "gameInfo", game)).value().gameInfo; };
    const SlotsGameInfoDomainLayerPoco bare = restore(R"({"bet": 20})").value();
    EXPECT_EQ(bare.symbolWindow.columns, 5);
    EXPECT_EQ(bare.symbolWindow.rows, 3);

    const auto pristine = restore(R"({"hasBonus": true, "restoreBonusAdditionalInfo": {"obtainedFreeSpins": 8}})");
    EXPECT_EQ(pristine.value().bonus.value().freeGames, 8);
    EXPECT_FALSE(pristine->bonus->won);

    // Once the bonus has a response of its own, the 3 games in it replace the 8 obtained. Without
    // one, as above, all 8 are still to be played and no win is known.
    const auto begun = restore(R"({"hasBonus": true,
        "restoreBonusAdditionalInfo": {"obtainedFreeSpins": 8, "response": {"freeSpins": 3, "won": 90}}})");
    EXPECT_EQ(begun.value().bonus.value().freeGames, 3);
    EXPECT_EQ(begun->bonus->won, 90);
}

TEST_F(SlotsProtocol, ASpinBringsItsPrizesAndWhereTheScattersLie) {
    const SlotsSpinResponseVo spin = Spin(kSpin).value();
    EXPECT_EQ(SentBody(), Json::Parse(R"({"den": 1.0, "bet": 200, "lineGroup": "20", "Headers": null, "Body": null})"));
    EXPECT_EQ(spin.credits, 700);
    EXPECT_EQ(spin.linePrizes.at(0).value, 30);
    EXPECT_EQ(spin.bonus.freeBonusGames, 4);
    // A cell is column * 3 + row, so 7 is column 2, row 1. 15 is one past the last cell and -1 is
    // before the first; both keep their place in the list as empty entries.
    EXPECT_THAT(
        spin.scatterPrizes.at(0).positions,
        ElementsAre(ScatterPrizePositionPoco{0, 0}, ScatterPrizePositionPoco{2, 1}, std::nullopt, std::nullopt));

    // The 10 of the additional information takes precedence over the 4 in FreeSpins.
    const auto bonus = Spin(With(kSpin, "AdditionalBonusInfo", R"({"ObtainedFreeSpins": 10})"));
    EXPECT_EQ(bonus.value().bonus.freeBonusGames, 10);

    // Its own balance and its gamification's are the same credits.
    const std::string unbalanced = With(kSpin, "Balance", "null");
    // The gamification's credits of 1 step in only because Balance is null; above, 700 won over
    // them.
    EXPECT_EQ(Spin(unbalanced).value().credits, 1);
    EXPECT_FALSE(Spin(With(unbalanced, "gamificationData", R"({"balance": {"tickets": 3}})")).value().credits);

    // One without its gamification tells neither the level nor the counters, and one without its win what its
    // prizes pay.
    const SlotsSpinResponseVo untold = Spin(With(With(kSpin, "gamificationData", "null"), "Won", "null")).value();
    EXPECT_EQ(untold.credits, 700);
    EXPECT_FALSE(untold.gamification.level);
    EXPECT_FALSE(untold.gamification.balance.credits);
    // The flag tells a win added up from the prizes apart from one that the server stated.
    EXPECT_FALSE(untold.isWonTold);
    EXPECT_EQ(untold.won, 40);
}

TEST_F(SlotsProtocol, ADemoSpinSendsExactlyFivePositions) {
    const auto demo = [&](std::vector<Int> positions, std::vector<std::string> answers) {
        return Exchange<SlotsDemoSpinInteractor, SlotsDemoSpinRequestVo, SlotsSpinResponseVo>(
            {{Post(), 1, 50}, positions}, answers, true);
    };
    // The sixth position, 12, is cut off rather than refused.
    EXPECT_TRUE(demo({3, 17, 0, 5, 9, 12}, {kSpin}));
    EXPECT_EQ(SentBody().At("resultPositions").Dump(), "[3,17,0,5,9]");
    // Two positions are not filled up to five: the call ends in an error although no answer is
    // given.
    EXPECT_FALSE(demo({3, 17}, {}));
}

TEST_F(SlotsProtocol, AnAnswerThatLacksAPartIsAnError) {
    for (const char* part : {"bets", "reels", "reelWindow", "prizeTable"})
        EXPECT_FALSE(Login(With(kLogin, part, "null"))) << part;
    // A saved game that claims a bonus must also bring restoreBonusAdditionalInfo.
    EXPECT_FALSE(Login(With(kLogin, "gameInfo", R"({"hasBonus": true})")));
    for (const char* part : {"SymbolWindow", "LinePrizes", "ScatterPrizes"})
        EXPECT_FALSE(Spin(With(kSpin, part, "null"))) << part;
    EXPECT_FALSE(Spin(With(kSpin, "ScatterPrizes", "[{}]")));
    // A complete answer is still an error when it comes without its session headers.
    EXPECT_FALSE(Spin(kSpin, false));

    // A free spin's answer wraps the spin in a response member, and the spin inside it may lack
    // its gamification.
    EXPECT_FALSE(FreeSpin("{}"));
    EXPECT_TRUE(FreeSpin(With("{}", "response", With(kSpin, "gamificationData", "null"))));
}

TEST_F(SlotsProtocol, ABonusIsFetchedInThreeChainedRequests) {
    const StartBonusResponseVo bonus = StartBonus({kLogin, kLogin, kLogin}).value();
    EXPECT_EQ(bonus.gameOperation, "3");
    EXPECT_EQ(bonus.reels.size(), 1);
    EXPECT_EQ(bonus.prizeTable.linePrizes.size(), 1);
    EXPECT_EQ(bonus.window.reelWindowLines.size(), 1);

    Texts sent;
    // Each request carries the operation number of the answer before it, 0, 1 and then 2, so they
    // can only go out one after the other.
    for (const ScriptedHttp::Copy& copy : http->copies) {
        sent.push_back(fmt::format("{} {} {}", copy.request.url, copy.request.headers.Find("game-operation").value(),
                                   Json::Parse(copy.request.body).Dump()));
    }
    EXPECT_THAT(sent, ElementsAre(R"(http://game.test/reels 0 {"bonusId":"B","Headers":null,"Body":null})",
                                  R"(http://game.test/table 1 {"bonusId":"B"})",
                                  R"(http://game.test/window 2 {"bonusId":"B","Headers":null,"Body":null})"));

    // The empty second answer brings no prize table, which ends the chain. The copies of the first
    // bonus are still in the list: 3 + 2 = 5.
    EXPECT_FALSE(StartBonus({kLogin, "{}"}));
    EXPECT_EQ(http->copies.size(), 5) << "the third is never sent";
}

}  // namespace
}  // namespace plexo::test
