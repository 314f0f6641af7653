/*
 * Plays bingo rounds against the development server and compares what the table was told with the
 * room's models and the server's own balance. A test queues the server's outcome through Control,
 * fires the player's actions, and lets Run end the draw and its animations until the player must
 * act. The notifications heard on the way gather in shown, which the checks read. Outcomes and
 * faults must be queued before the action that uses them, and a price must be copied out of shown
 * before the next purchase replaces the offer.
 */
#include "marketing/marketing_signals.h"
#include "tests/journeys/round/round_journey.h"

namespace plexo::games::videobingo {
namespace {

using enum RoundState;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

struct BingoPlay : RoundJourney {
    void SetUp() override {
        RoundJourney::SetUp();
        Enter();
        before = ServerCredits();
    }

    std::ptrdiff_t Phantoms() const {
        return std::ranges::count_if(shown->extraBalls, [](const auto& slot) { return slot.second.isPhantom; });
    }
    // The last card must still have an idle cell, as the search result is read at once.
    Int AnIdleNumber() const {
        return std::ranges::find(shown->cards.back().cells, CellStateType::Idle, &CellViewValue::state)->number;
    }

    Long before = 0;
};

// A line pays four bets, the same as one game's stake, so the balance ends where it began: with a
// bet of 10, the bar shows before - 40 until the recount, and before once it is done.
TEST_F(BingoPlay, AWinIsDrawnShownAndCountedOnce) {
    Start(R"({"win": "Line", "card": 2, "pattern": 1, "at": 20})");
    RunTo(Animation);
    EXPECT_THAT(shown->balls, SizeIs(20));
    EXPECT_GT(shown->nears, 0);
    EXPECT_EQ(shown->credits, before - 4 * Bet()) << "the win waits for the recount";
    EXPECT_EQ(shown->won.to, 4 * Bet());
    EXPECT_EQ(shown->won.prizeId, "Line") << "whose sound times the count";
    EXPECT_EQ(shown->cards[2].cells[5].state, CellStateType::Prize);

    EXPECT_EQ(Run(), Idle);
    EXPECT_THAT(shown->prizes, ElementsAre("Line"));
    EXPECT_EQ(shown->CellsIn(CellStateType::Marked), 25);
    EXPECT_EQ(shown->CellsIn(CellStateType::Prize), 5);
    EXPECT_THAT(Requests(kEndOfBet), SizeIs(1));
    EXPECT_EQ(shown->credits, before);
    EXPECT_EQ(ServerCredits(), before);
    EXPECT_EQ(shown->button, MainButtonState::PlayEnabled);
}

// A jackpot won in the draw is paid on top of the prizes, while a bingo completed by a bought ball
// pays the prizes alone: 1516 bets in both games, with the jackpot added in the first.
TEST_F(BingoPlay, ABingoIsAnnouncedAndTakesTheJackpotOnlyInTheDraw) {
    // Read before the play, since the jackpot's notifications overwrite the figure in shown; the
    // margin of 100 below allows for a small change in between.
    const Long jackpot = shown->jackpots.at("BASE30");
    Play("BASE30");
    EXPECT_THAT(shown->prizes, testing::IsSupersetOf({"OneToJackpot", "Bingo", "BASE30"}));
    EXPECT_NEAR(shown->won.to, jackpot + 1516 * Bet(), 100);
    EXPECT_EQ(shown->credits, before - 4 * Bet() + shown->won.to);
    EXPECT_TRUE(shown->cards[0].isBonusRewarded);

    Play(R"({"near": "Bingo"})");
    EXPECT_TRUE(shown->offer.isUncover);
    EXPECT_TRUE(shown->cards[1].visibleOneToBingo);
    Buy("miss");
    EXPECT_THAT(shown->prizes, Contains("OneToBingo").Times(1));
    EXPECT_EQ(Buy("hit"), Idle);
    EXPECT_EQ(shown->won.to, 1516 * Bet());
    EXPECT_EQ(shown->credits, ServerCredits());
}

// Offers are used in the order queued, the first free and the second on sale. The marketing event
// carries the price paid, which is 0 for the free ball.
TEST_F(BingoPlay, ExtraBallsAreFreeOnSaleOrBoughtForASlot) {
    std::vector<Long> spent;
    Record<marketing::SendBuyExtraBallEventAction>(spent);
    Control("next offer free");
    Control("next offer sale");
    ASSERT_EQ(Play("near"), ExtraBallIdle);
    EXPECT_TRUE(shown->offer.isFreeExtraBall);
    Buy("miss");
    const Long salePrice = shown->offer.extraBallDiscount;
    EXPECT_EQ(salePrice, shown->offer.extraBallPrize / 2);

    Buy("miss", 7);
    // Fired without Buy, which would queue a ball on the server for a purchase that is not made.
    Fire<BuyExtraButtonClickedAction>(7);
    EXPECT_THAT(Requests(kExtraBall), SizeIs(2)) << "that slot is taken";
    EXPECT_THAT(spent, ElementsAre(0, salePrice));
    EXPECT_EQ(shown->credits, before - 4 * Bet() - salePrice);

    EXPECT_EQ(Close(), Idle);
    // Ten slots less the two bought leave 8 phantoms.
    EXPECT_EQ(Phantoms(), 8);
    EXPECT_FALSE(shown->extraBalls.at(7).isPhantom);
    EXPECT_FALSE(shown->hasClamp);

    // Here the last ball wins, so the table is set for the end of the bet before the server is asked.
    Play(R"({"win": "Line", "at": 30})");
    EXPECT_THAT(shown->extraBalls, IsEmpty()) << "no phantom of the game before";
    Play("near");
    Control("next offer none");
    Buy("hit");
    EXPECT_EQ(Phantoms(), 9);
    EXPECT_EQ(shown->credits, ServerCredits());

    Play("near");
    for (int ball = 0; ball < 10; ++ball) Buy("miss");
    EXPECT_EQ(State(), Idle);
    EXPECT_TRUE(shown->hasClamp);
}

// The stake leaves 1 credit, less than a ball costs, so the purchase has to draw on the win not
// yet paid out. With a win of 100 bets, the player ends with 1 + 100 * Bet() - price.
TEST_F(BingoPlay, ABallIsPaidOutOfTheWinOnlyAfterAsking) {
    std::vector<Long> spent;
    Record<marketing::SendBuyExtraBallEventAction>(spent);
    Control(fmt::format("balance credits {}", 4 * Bet() + 1));
    Play(R"({"win": "DoubleLine", "near": "Pyramid"})");
    const Long price = shown->offer.extraBallPrize;

    Fire<BuyExtraButtonClickedAction>(kNextFreeSlot);
    TapWhenReady("PopUpBorrow/Decline");
    EXPECT_EQ(State(), ExtraBallIdle);
    EXPECT_THAT(spent, IsEmpty());

    Control("next ball miss");
    Fire<BuyExtraButtonClickedAction>(3);
    TapWhenReady("PopUpBorrow/Accept");
    Run();
    EXPECT_TRUE(shown->extraBalls.contains(3));
    // The one credit goes first; the rest of the price comes off the win.
    EXPECT_EQ(shown->credits, 0);
    Close();
    EXPECT_EQ(shown->credits, 1 + 100 * Bet() - price);
    EXPECT_EQ(ServerCredits(), shown->credits);

    // This stake leaves 0 and near brings no win to borrow from, so the same purchase ends in the
    // other popup, with the offer still open.
    Control(fmt::format("balance credits {}", 4 * Bet()));
    Play("near");
    Fire<BuyExtraButtonClickedAction>(kNextFreeSlot);
    Until("PopUpNoCredits");
    EXPECT_EQ(State(), ExtraBallIdle);
    EXPECT_FALSE(Get<IUiBlockerModel>().IsEnabled());
    EXPECT_THAT(spent, ElementsAre(price));
}

// The stake, the price of a ball on sale and the win are known to the room; the server is asked for the rest.
TEST_F(BingoPlay, AnswersWithoutTheirBalanceTakeWhatWasPaidAndAskForTheRest) {
    for (const char* request : {kPlay, kExtraBall, kEndOfBet}) Control(fmt::format("fail {} omit balance", request));
    Control("next offer sale");
    ASSERT_EQ(Play("near"), ExtraBallIdle);
    EXPECT_EQ(shown->credits, before - 4 * Bet());
    const Long salePrice = shown->offer.extraBallDiscount;
    ASSERT_GT(salePrice, 0);
    Buy("miss");
    EXPECT_EQ(shown->credits, before - 4 * Bet() - salePrice);

    Control("next offer none");
    EXPECT_EQ(Buy("hit"), Idle);
    EXPECT_GT(shown->won.to, 0);
    EXPECT_EQ(shown->credits, ServerCredits());
    EXPECT_EQ(Get<IUserModel>().Credits(), ServerCredits());
    // One play, two extra balls and one end of bet make four.
    EXPECT_THAT(Requests("UserDetail"), SizeIs(4)) << "one for each answer";
    EXPECT_FALSE(Sees(kErrorPopup));
}

// The countdown lies between 29 and 31 s from the last move: after waits of 20 and 29 s with a
// move between them nothing has been sent, although 49 s have gone by, and 2 s more send the
// number under the magnifier.
TEST_F(BingoPlay, TheWildBallGoesWhereTheMagnifierStands) {
    Play("near");
    ASSERT_EQ(Buy("wild", 4), Kwikball);
    Fire<KwikBallFullScreenAnimationEndedAction>();
    const Int suggested = shown->magnifier.number;
    EXPECT_EQ(shown->magnifier.cardId, 1);
    EXPECT_EQ(shown->wildSlot, 4);

    const Int chosen = AnIdleNumber();
    Wait(20);
    Fire<ShowMagnifierAction>(chosen);
    Wait(29);
    EXPECT_THAT(Requests(kWildBall), IsEmpty()) << "a move gives the whole time again";
    Control("next offer wild");
    Wait(2);
    EXPECT_EQ(LastBody(kWildBall).At("num"), Json(chosen));
    EXPECT_EQ(shown->extraBalls.at(4).number, chosen);

    // The second has no slot and no suggestion of its own.
    ASSERT_EQ(Run(), Kwikball);
    Fire<KwikBallFullScreenAnimationEndedAction>();
    EXPECT_EQ(shown->wildSlot, 0);
    EXPECT_NE(shown->magnifier.number, chosen);
    Fire<ShowMagnifierAction>(suggested);
    Fire<ForceBuyKwikBallAction>();
    // The second force falls on a ball already placed, and the wait beyond the countdown shows
    // that no timer sends it again: two wild balls, two requests.
    Fire<ForceBuyKwikBallAction>();
    Run();
    Wait(31);
    EXPECT_THAT(Requests(kWildBall), SizeIs(2));
    EXPECT_THAT(shown->prizes, Contains("Pyramid"));
}

// Closing while the wild ball waits for its number sends one placement and one end of bet.
TEST_F(BingoPlay, ClosingStillPlacesTheWildBall) {
    ASSERT_EQ(Play("wild"), Kwikball);
    EXPECT_EQ(Close(), Idle);
    EXPECT_THAT(Requests(kWildBall), SizeIs(1));
    EXPECT_THAT(Requests(kEndOfBet), SizeIs(1));
    EXPECT_EQ(shown->credits, ServerCredits());
}

TEST_F(BingoPlay, TheRoomsOwnNamesForTheHighestBetAndForASkip) {
    Fire<VideoBingoSetMaxBetAction>();
    EXPECT_EQ(Bet(), InRoom<IBetsModel>().GetMaxBetAllowed());
    EXPECT_EQ(shown->paytable.front(), 1500 * Bet());

    Start("Line");
    RunTo(Animation);
    Fire<CancelAnimationAction>();
    EXPECT_NE(State(), Animation);
    EXPECT_EQ(Run(), Idle);
    EXPECT_THAT(Requests(kPlay), SizeIs(1)) << "a skip starts no game";
}

// The line wins back the stake, so a balance equal to before shows that the new cards were free.
TEST_F(BingoPlay, NewCardsCostNothing) {
    Play("Line");
    const Int firstNumbers[] = {shown->cards[0].cells[7].number, shown->cards[1].cells[7].number};
    Fire<ChangeCardsAction>();
    Run();
    // One number may come up again in the same cell by chance, so the check fails only if both
    // stay.
    EXPECT_FALSE(shown->cards[0].cells[7].number == firstNumbers[0] &&
                 shown->cards[1].cells[7].number == firstNumbers[1]);
    EXPECT_EQ(shown->CellsIn(CellStateType::Idle), 60);
    EXPECT_THAT(Requests(kPlay), SizeIs(1));
    EXPECT_EQ(ServerCredits(), before);
    EXPECT_FALSE(Get<IUiBlockerModel>().IsEnabled());
}

TEST_F(BingoPlay, AutoPlayRunsUntilItIsStoppedOrRefused) {
    Fire<UpdateAutoPlayButtonStateAction>(true);
    Fire<UpdateAutoPlayButtonStateAction>(false);
    EXPECT_EQ(shown->button, MainButtonState::PlayEnabled) << "armed and disarmed between games";

    for (const char* outcome : {"Line", "lose", "lose", "lose"}) Control(std::string("next bingo ") + outcome);
    Fire<UpdateAutoPlayButtonStateAction>(true);
    Fire<PlayButtonClickedAction>();
    RunTo(Recount);
    // Pressing play in the recount ends it and asks for the next game. The endings fired below
    // belong to the stage that was skipped, and must not move the new game out of ServerRequest.
    Fire<PlayButtonClickedAction>();
    // What was under way when the player skipped.
    Fire<WonRecountAnimationEndedAction>();
    Fire<ExtractNextBallAction>();
    Fire<GoToNextVideoBingoStateAction>();
    EXPECT_EQ(State(), ServerRequest);

    RunTo(Extraction);
    // Stopped in the middle of a draw, auto play lets that game end and starts no third.
    Fire<UpdateAutoPlayButtonStateAction>(false);
    EXPECT_EQ(Run(), Idle);
    EXPECT_THAT(Requests(kPlay), SizeIs(2));

    // Nine bets pay for two games of four and leave one. The two requests made before, these two
    // and a third that is refused make five.
    Control(fmt::format("balance credits {}", 9 * Bet()));
    Fire<UpdateAutoPlayButtonStateAction>(true);
    Fire<PlayButtonClickedAction>();
    EXPECT_EQ(Run(), Idle);
    Until("PopUpNoCredits");
    EXPECT_THAT(Requests(kPlay), SizeIs(5));
    EXPECT_EQ(shown->button, MainButtonState::PlayEnabled);
    EXPECT_EQ(shown->credits, Bet());
}

// Auto play is armed, so coming to rest at Idle after a single game shows that the level-up
// stopped it.
TEST_F(BingoPlay, ALevelUpStopsAutoPlay) {
    Control("level almost");
    Fire<UpdateAutoPlayButtonStateAction>(true);
    EXPECT_EQ(Play("lose"), Idle);
    Until("LevelUpPopup");
}

// The answer is held for 7 s, past the moment when the request is sent again, so two copies reach
// the server and one stake is charged.
TEST_F(BingoPlay, ASlowPlayIsSentAgainAndChargedOnce) {
    Control("fail vb/game/PlayRequest times 1 delay 7");
    EXPECT_EQ(Play("lose"), Idle);
    EXPECT_THAT(Requests(kPlay), SizeIs(2));
    EXPECT_EQ(ServerCredits(), before - 4 * Bet());
    EXPECT_EQ(shown->credits, ServerCredits());
}

// A play that the server ran while its answer was lost, and whose copy sent again is refused as its repeat without a
// word of what it answered: no error for what was paid. The room logs in again, which gives it the session's next
// operation, and restores the game as the server keeps it: its draw on the table, its win, the server's balance. The
// refusal of a repeat heard on every copy is real, and says so.
TEST_F(BingoPlay, APlayThatRanUntoldIsRestoredAsTheServerKeepsIt) {
    Control("next offer none");
    // The server runs the play, with its stake and its win, but the first copy gets no answer.
    Control("fail vb/game/PlayRequest times 1 handled silence");
    Start(R"({"win": "Line", "card": 2, "pattern": 1, "at": 20})");
    // The requests are cleared just before the room's login, so that login is the first of the
    // two.
    Until([&] { return Requests("VBLoginRequest").size() == 2; }, "the login again", 30);
    EXPECT_EQ(Run(), Idle);
    Wait(1);
    EXPECT_FALSE(Sees(kErrorPopup)) << Tree();
    EXPECT_EQ(Requests(kPlay).at(1).error, "VBO-0004");
    EXPECT_THAT(shown->balls, SizeIs(30));
    EXPECT_EQ(shown->CellsIn(CellStateType::Prize), 5);
    EXPECT_EQ(shown->won.to, 4 * Bet());
    EXPECT_EQ(ServerCredits(), before);
    EXPECT_EQ(shown->credits, before);
    EXPECT_EQ(Get<IUserModel>().Credits(), before);
    EXPECT_THAT(Requests(kEndOfBet), IsEmpty()) << "the login has settled the game";

    // The next game goes with the operation that the login gave.
    EXPECT_EQ(Play("lose"), Idle);
    EXPECT_EQ(Requests(kPlay).back().status, 200);
    EXPECT_EQ(shown->credits, before - 4 * Bet());

    // Faults are used up in order: the first copy hears the refusal after 8 s, the second at once.
    // No copy ran, so there is no new login, the balance stays and the error is shown.
    Control("fail vb/game/PlayRequest times 1 code VBO-0004 delay 8");
    Control("fail vb/game/PlayRequest times 1 code VBO-0004");
    Start("lose");
    Until(kErrorPopup);
    EXPECT_EQ(State(), Idle);
    EXPECT_THAT(Requests("VBLoginRequest"), SizeIs(2));
    EXPECT_EQ(ServerCredits(), before - 4 * Bet());
    EXPECT_EQ(shown->credits, ServerCredits());
}

// The same for the game's other operations: an extra ball bought, the wild ball placed, the end of the bet, new cards.
TEST_F(BingoPlay, AnOperationThatRanUntoldIsRestoredAsTheServerKeepsIt) {
    struct Case {
        const char* route;
        std::function<void()> play;
    };
    const Case cases[] = {
        {kExtraBall,
         [&] {
             Control("next offer priced");
             ASSERT_EQ(Play("near"), ExtraBallIdle);
             Control("fail vb/game/ExtraBallRequest times 1 handled silence");
             Control("next ball miss");
             Fire<BuyExtraButtonClickedAction>(kNextFreeSlot);
         }},
        {kWildBall,
         [&] {
             ASSERT_EQ(Play("wild"), Kwikball);
             Control("fail vb/game/WildBallRequest times 1 handled silence");
             Fire<EndExtraGameAction>();
         }},
        {kEndOfBet,
         [&] {
             Control("next offer none");
             Control("fail vb/game/EndOfBetMessage times 1 handled silence");
             Start("Line");
         }},
        {"CardRequest",
         [&] {
             Control("fail CardRequest times 1 handled silence");
             Fire<ChangeCardsAction>();
         }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.route);
        // Requests add up over the cases, so new logins are counted from here.
        const std::size_t logins = Requests("VBLoginRequest").size();
        each.play();
        RunUntil([&] { return Requests("VBLoginRequest").size() > logins; });
        EXPECT_EQ(Requests(each.route).back().error, "VBO-0004");
        // A game restored at an offer or at a wild ball is not over yet, and is closed as the
        // player would close it.
        if (Run() != Idle) EXPECT_EQ(Close(), Idle);
        Wait(1);
        EXPECT_FALSE(Sees(kErrorPopup)) << Tree();
        EXPECT_FALSE(Get<IUiBlockerModel>().IsEnabled());
        EXPECT_EQ(Requests("VBLoginRequest").size(), logins + 1);
        EXPECT_EQ(shown->credits, ServerCredits());
        EXPECT_EQ(Get<IUserModel>().Credits(), ServerCredits());

        // Accepted with status 200, the next play shows that the room and the server agree again
        // on the session's operations.
        EXPECT_EQ(Play("lose"), Idle);
        EXPECT_EQ(Requests(kPlay).back().status, 200);
        EXPECT_EQ(shown->credits, ServerCredits());
    }
}

TEST_F(BingoPlay, DemonstrationsDrawWhatIsAskedFor) {
    Control("next offer none");
    Fire<DemoModePrizeButtonTappedAction>(std::string("Frame"));
    EXPECT_EQ(Run(), Idle);
    EXPECT_THAT(shown->prizes, Contains("Frame"));

    Fire<CustomZividRequestButtonAction>(std::string("five balls"));
    EXPECT_EQ(Run(), Idle);
    EXPECT_THAT(Requests("vb/game/ZividPlayRequest"), SizeIs(1));

    Fire<CustomZividRequestButtonAction>(std::string("[16, 17, 18, 19, 20]"));
    RunTo(Animation);
    EXPECT_THAT(shown->balls, ElementsAre(16, 17, 18, 19, 20));
    // The five numbers complete a line on card 1, which pays the same four bets as one drawn in a
    // game.
    EXPECT_EQ(shown->cards[1].win, 4 * Bet());
}

// Plays with a fixed seed and keeps its own account of the money, stake and balls out and win in,
// which must match the bar and the server after each game.
TEST_F(BingoPlay, TwoHundredGamesAddUp) {
    Control("seed 7");
    int extraBalls = 0;
    int wildBalls = 0;
    for (int game = 0; game < 200 && !HasFailure(); ++game) {
        SCOPED_TRACE(game);
        // New cards also have the server play out any bonus game.
        if (InRoom<ICardsModel>().GetCardsWon() > 0) Fire<ChangeCardsAction>(), Run();
        Long expected = ServerCredits() - 4 * Bet();
        Fire<PlayButtonClickedAction>();
        while (Run() != Idle) {
            const BuyExtraBallViewValue offer = shown->offer;
            if (State() == Kwikball) {
                ++wildBalls;
                Fire<KwikBallFullScreenAnimationEndedAction>();
                Fire<ForceBuyKwikBallAction>();
            } else if (game % 7 == 0 && shown->extraBalls.size() == 2) {
                // One game in seven is closed after two balls, so that both ways to end are met;
                // the others buy until no offer comes.
                Fire<EndExtraGameAction>();
            } else {
                ++extraBalls;
                // A ball costs the sale price where there is one, else the full price: at 100 with
                // a sale of 50, expected drops by 50.
                expected -= offer.extraBallDiscount > 0 ? offer.extraBallDiscount : offer.extraBallPrize;
                Fire<BuyExtraButtonClickedAction>(kNextFreeSlot);
            }
        }
        EXPECT_EQ(shown->won.to, InRoom<ICardsModel>().GetCardsWon());
        EXPECT_EQ(shown->credits, expected + shown->won.to);
        EXPECT_EQ(shown->credits, ServerCredits());
    }
    // These floors show that the seed led through enough offers and wild balls for the sums above
    // to have tested them.
    EXPECT_GT(extraBalls, 100);
    EXPECT_GT(wildBalls, 2);
}

}  // namespace
}  // namespace plexo::games::videobingo
