/*
 * Plays whole rounds of one bingo title through its screen and compares what the player sees with
 * the expected sums and with the development server's credits. A test enters the title, queues
 * outcomes with Control ahead of the games they are meant for, starts by a tap or a hold, and then
 * waits on round states or on named nodes. The literal 90000 is the balance that the fixture's
 * SetUp grants, so a lost game has to show 90000 less the stake.
 */
#include "games/videobingo/round/presentation/bingo_configuration.h"
#include "tests/journeys/bingo/table_journey.h"

namespace plexo::games::videobingo {
namespace {

using enum RoundState;
using BingoDraw = TableJourney;

TEST_F(BingoDraw, ThirtyBallsFillTheChuteMarkTheCardsAndGiveWayToTheDrum) {
    EnterTitle(SceneName::Zolvani);
    EXPECT_TRUE(Sees("Drum"));
    EXPECT_FALSE(Sees("BigBall"));
    const Long stake = Amount("Bet/Amount");

    Start("lose");
    EXPECT_FALSE(Sees("Drum"));
    UntilState(Idle);

    const auto& looks = Get<VideoBingoBallsConfiguration>().smallBallSprites;
    std::set<Int> drawn;
    for (int place = 0; place < 30; ++place) {
        const std::string ball = fmt::format("Canal/Ball{}", place);
        drawn.insert(static_cast<Int>(Amount(ball)));
        // Fifteen numbers in a row share a look: ball 15 gives (15 - 1) / 15 = 0 and ball 16 gives
        // 1.
        EXPECT_EQ(ImageOf(ball).GetSprite(), looks.at((Amount(ball) - 1) / 15)) << ball;
    }
    // The set drops repeats, so 30 entries mean that no number came twice.
    EXPECT_EQ(drawn.size(), 30);
    const Asset<Sprite> marked = Get<VideoBingoCardsConfiguration>().cellsConfiguration.markedSprite;
    // Walks four cards of fifteen cells: i = 37 is card 2, cell 7. Comparing two booleans catches
    // both a drawn number left unmarked and a marked number that was not drawn.
    for (int i = 0; i < 60; ++i) {
        const std::string face = Cell(i / 15, i % 15) + "/Face";
        EXPECT_EQ(ImageOf(face).GetSprite() == marked, drawn.contains(static_cast<Int>(Amount(face)))) << face;
    }
    EXPECT_EQ(TextOf("Won"), "WIN");
    EXPECT_EQ(CreditsShown(), 90000 - stake);

    // The last ball has to stay up for 4.5 seconds after the game and be replaced by the drum
    // within the next one.
    Wait(4.5);
    EXPECT_EQ(Amount("BigBall"), Amount("Canal/Ball29"));
    EXPECT_FALSE(Sees("Drum"));
    Wait(1);
    EXPECT_TRUE(Sees("Drum"));
    EXPECT_FALSE(Sees("BigBall"));

    // Start would tap the main button, so the outcome is queued by hand to show that the ball's
    // place starts a game too.
    Control("next bingo lose");
    Tap("BigBallPlace");
    UntilState(Extraction);
    EXPECT_FALSE(Sees("Canal/Ball29"));
}

TEST_F(BingoDraw, NearWinsShowTheirAmountsAndSlowTheDraw) {
    EnterTitle(SceneName::Zolvani);
    Int nears = 0;
    std::vector<std::pair<double, Int>> balls;
    Get<UpdatedBallExtractionIntervalNotification>().Add(this, [&](Int count) { nears = count; });
    // Stores the near-win count in force when a ball is announced. The fourth ball is expected
    // with a count of 1, so the new count has to arrive before that ball's own notification.
    Get<UpdatedBallsExtractionNotification>().Add(this, [&] { balls.emplace_back(Get<Clock>().Time(), nears); });

    // Most of the top row of every card.
    Json::Array order;
    // Four cells of five on each of four cards give 16 numbers, card after card, so every fourth
    // ball leaves one more card a single cell short of its line.
    for (int card = 0; card < 4; ++card) {
        for (int cell = 0; cell < 4; ++cell) order.emplace_back(Amount(Cell(card, cell)));
    }
    Start(Json(order).Dump());
    // Sixteen gaps between balls need seventeen times.
    Until([&] { return balls.size() == 17; }, "the ordered balls");
    for (std::size_t i = 0; i < 16; ++i) {
        EXPECT_EQ(balls[i].second, (i + 1) / 4);
        // Each near win adds 0.04 seconds to the gap: at i = 7 two cards are near, so 0.04 * 3 =
        // 0.12. Balls come on whole frames, hence the half frame added and the tolerance of one.
        EXPECT_NEAR(balls[i + 1].first - balls[i].first, 0.04 * (balls[i].second + 1) + kFrame / 2, kFrame) << i;
    }
    const Long linePays = Amount("Bet/Amount");
    int lit = 0;
    for (int card = 0; card < 4; ++card)
        lit += Sees(Cell(card, 4) + "/Near") && Amount(Cell(card, 4) + "/Near/Amount") == linePays;
    // The seventeenth ball is not in the list and may fill one of the missing cells, so one card
    // is allowed to have lost its near mark.
    EXPECT_GE(lit, 3);
}

TEST_F(BingoDraw, ALineIsAnimatedCountedUpAndAddedToTheCredits) {
    EnterTitle(SceneName::Zolvani);
    const Long pays = Amount("Bet/Amount");
    Start(R"({"win": "Line", "card": 2, "pattern": 1, "at": 20})");
    Until("Card2/CardPrize");
    Wait(0.3);
    EXPECT_EQ(Count("Light"), 5);
    EXPECT_TRUE(Sees("Skip"));
    EXPECT_THAT(Amount("WonAmount"), testing::AllOf(testing::Gt(0), testing::Lt(pays)));
    EXPECT_EQ(Amount("Card2/CardWin"), pays);
    // Five cells make a row, so pattern 1, the second row, begins at cell 5.
    EXPECT_EQ(ImageOf(Cell(2, 5) + "/Face").GetColor(),
              Get<VideoBingoCardsConfiguration>().cellsConfiguration.prizeBackgroundColor);
    // The prize falls after 20 balls, Ball0 to Ball19, and the draw holds the next one back while
    // it is shown.
    EXPECT_FALSE(Sees("Canal/Ball20"));

    UntilState(Recount);
    Wait(0.3);
    EXPECT_FALSE(Sees("CardPrize"));
    EXPECT_EQ(Amount("WonAmount"), pays);
    EXPECT_TRUE(Sees("SpinningCoin"));
    // The line pays exactly the stake, so the credits climb from 90000 - pays back to 90000 and
    // are caught strictly between the two.
    EXPECT_THAT(CreditsShown(), testing::AllOf(testing::Gt(90000 - pays), testing::Lt(90000)));

    UntilState(Idle);
    EXPECT_FALSE(Sees("SpinningCoin"));
    EXPECT_EQ(CreditsShown(), ServerCredits());
    EXPECT_EQ(Requests(kEndOfBetRequest).size(), 1);
}

TEST_F(BingoDraw, ABingoTakesTheScreenUntilItIsTapped) {
    EnterTitle(SceneName::Zolvani);
    // The bet is spread over four cards, and a bingo pays 1500 times one card's share.
    const Long bet = Amount("Bet/Amount") / 4;
    Start(R"({"near": "Bingo"})");
    UntilOffer();
    EXPECT_TRUE(Sees("OneToBingo"));
    Buy("hit");

    Until("BingoWin");
    EXPECT_TRUE(Sees("CardPrize"));
    EXPECT_FALSE(CanTap(kButton));
    Wait(7);
    EXPECT_EQ(Amount("PrizeAmount"), 1500 * bet);
    Tap("SkipPrize");
    Wait(0.3);
    EXPECT_FALSE(Sees("BingoWin"));
    EXPECT_NE(State(), Animation);
    // Other prizes of the same round may add to the bingo, so its amount is a lower bound.
    EXPECT_GE(Amount("WonAmount"), 1500 * bet);
}

TEST_F(BingoDraw, HoldingPlayRunsGamesUntilItIsStopped) {
    EnterTitle(SceneName::Zolvani);
    // One outcome more than the three games expected, so a fourth game would also be a scripted
    // one if the stop failed.
    for (const char* outcome : {"lose", "Line", "lose", "lose"}) Control(std::string("next bingo ") + outcome);
    Hold(kButton, 1.5);
    Until("StopAuto");

    Until("CardPrize");
    Tap(kButton);
    EXPECT_FALSE(Sees("CardPrize"));
    UntilState(Recount);
    Tap(kButton);
    // The request alone is not enough: the state shows that the game has really begun before the
    // credits are compared.
    Until([&] { return Requests(kPlayRequest).size() == 3 && State() == Extraction; }, "the third game");
    EXPECT_EQ(CreditsShown(), ServerCredits());

    Tap("StopAuto");
    Wait(15);
    EXPECT_EQ(Requests(kPlayRequest).size(), 3);
    EXPECT_EQ(State(), Idle);
    EXPECT_TRUE(CanTap("Bet"));
}

TEST_F(BingoDraw, AHoldThatEndsOffTheButtonArmsNothing) {
    EnterTitle(SceneName::Zolvani);
    Input& input = Get<Input>();
    // Press, move and release are given one by one, because the pointer has to leave the button
    // before it is let go.
    input.PointerDown({1130, 50});
    Wait(1.5);
    EXPECT_TRUE(Sees("Armed"));
    EXPECT_FALSE(CanTap("Bet"));
    input.PointerMove({1130, 300});
    Step(2);
    input.PointerUp({1130, 300});
    Wait(0.5);
    EXPECT_FALSE(Sees("Armed"));
    EXPECT_TRUE(CanTap("Bet"));
    EXPECT_THAT(Requests(kPlayRequest), testing::IsEmpty());

    Start("lose");
    Wait(10);
    EXPECT_EQ(Requests(kPlayRequest).size(), 1);
}

TEST_F(BingoDraw, AutoPlayRestsWhenTheCreditsRunOut) {
    EnterTitle(SceneName::Zolvani);
    Control("next bingo lose");
    // The first game is let through and the second request is refused. The refused one is counted
    // too, so two requests in all mean that auto play did not try again.
    Control("fail vb/game/PlayRequest skip 1 code USR-0005");
    Hold(kButton, 1.5);
    TapWhenReady("Decline");
    Wait(10);
    EXPECT_EQ(Requests(kPlayRequest).size(), 2);
    EXPECT_TRUE(Sees("Play"));
    EXPECT_TRUE(CanTap("Card0"));
}

TEST_F(BingoDraw, TwoHundredGamesLeaveTheServersCreditsOnScreen) {
    Control("balance credits 500000");
    Control("seed 7");
    EnterTitle(SceneName::Zolvani);
    // The reference stays valid because the fixture owns the counter, and it grows as the loop
    // below runs.
    const int& games = Watch<ResetBallsForNextExtractionNotification>();

    while (games < 200 || State() != Idle) {
        const RoundState state = State();
        const bool isOffer = state == ExtraBallIdle;
        if (state == Idle) ASSERT_EQ(CreditsShown(), ServerCredits()) << "game " << games;
        // A wild ball in every twentieth game, besides those of chance.
        if (state == Idle && games % 20 == 0 && CanTap(kButton)) Control("next bingo wild");

        if (state == Extraction || state == ServerRequest || state == ExtraBallReveal) {
            Step(4);
            continue;
        }
        // The player buys two balls at most, skips what can be skipped, plays the bonus games and puts popups away.
        const char* const next = isOffer && Sees("Slot1/Ball") ? "EndOfBet" : kButton;
        // The order is the priority: prizes and popups come before the button that moves the game
        // on. The button fills slots from Slot0 up, so a ball in Slot1 means that two were bought
        // and the bet is ended instead.
        const std::vector<const char*> targets{"SkipPrize", "Collect", "BonusGame/Touch", next};
        const auto target = std::ranges::find_if(targets, [&](const char* each) { return CanTap(each); });
        if (target != targets.end()) Tap(*target);
        Wait(0.2);
        // A limit on the clock turns an endless loop into a failure that names the state and
        // prints the screen.
        ASSERT_LT(Get<Clock>().UnscaledTime(), 4000) << "stuck in " << EnumName(state) << "\n" << Tree();
    }
    Wait(3);
    EXPECT_EQ(CreditsShown(), ServerCredits());
    EXPECT_GT(Requests(kExtraBallRequest).size(), 20);
    // Games 0, 20, and so on to 180 are forced to be wild, which makes at least 10 requests.
    EXPECT_GE(Requests(kWildBallRequest).size(), 10);
}

}  // namespace
}  // namespace plexo::games::videobingo
