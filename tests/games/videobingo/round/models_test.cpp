/*
 * Feeds the presentation models of a bingo round with balls, prizes and server data, and checks
 * the state and notifications that come out. The card tests share a fixture of four small cards,
 * whose state builds up from one UpdateCards call to the next, so the order of the calls matters.
 * The other tests cover jackpots, prize definitions and the lookups and checks of the
 * configurations.
 */
#include <gmock/gmock.h>

#include "foundation/exceptions.h"
#include "games/videobingo/round/presentation/cards_model.h"
#include "games/videobingo/round/presentation/jackpot_model.h"
#include "tests/support/engine_test.h"

namespace plexo::games::videobingo {
namespace {

using enum CellStateType;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

/// Four cards of three cells, which hold 1 to 12.
class BingoCards : public test::EngineTest {
protected:
    BingoCards() {
        // Bound before the model is created from the same project.
        Project().BindValue(VideoBingoPrizesConfiguration());
        cards = Project().Create<CardsModel>();
        // Cell i of card c holds 3 * c + i + 1, which is how the balls in the tests are chosen.
        cards->SetCards({{{1, 2, 3}, 0}, {{4, 5, 6}, 1}, {{7, 8, 9}, 2}, {{10, 11, 12}, 3}});
    }

    // The pattern is overwritten whatever definition comes in: the first two cells of the card
    // make the prize and the third has no part in it.
    static PrizeModelValue Won(Int card, Long win, VideoBingoPrizeViewValue definition = {"Pair"}) {
        definition.pattern = {{1, 1, 0}};
        return {{false, definition.prizeName, win, card}, definition};
    }
    static PrizeModelValue Near(Int card, Long win, VideoBingoPrizeViewValue definition = {"Pair"}) {
        PrizeModelValue prize = Won(card, win, std::move(definition));
        prize.game.isPossiblePrize = true;
        return prize;
    }
    const CellViewValue& Cell(Int card, Int cell) const { return cards->Cards().at(card).cells.at(cell); }

    const VideoBingoPrizeViewValue bonus{.prizeName = "Bonus", .isBonus = true};
    const VideoBingoPrizeViewValue mistery{.prizeName = "Mystery", .isBonus = true, .isMistery = true};
    std::shared_ptr<CardsModel> cards;
};

TEST_F(BingoCards, NearCellsAreMergedGradedAndCountedAsTheyGrow) {
    std::vector<Int> counts;
    Project().Resolve<UpdatedBallExtractionIntervalNotification>().Add(this, [&](Int n) { counts.push_back(n); });
    // These and ball 10 mark the first cell of all four cards, which leaves each card one ball
    // short of the pattern.
    for (const Int ball : {1, 4, 7}) cards->UpdateCards(ball);
    cards->UpdateCards(10, {Near(0, 100), Near(0, 50), Near(1, 100, mistery), Near(2, 1, bonus)});

    // Both near prizes of card 0 wait for the same cell, so their amounts add up: 100 + 50 = 150.
    // That is graded medium, while the 100 of card 1 is low.
    EXPECT_EQ(Cell(0, 1).state, NearMedium);
    EXPECT_EQ(Cell(0, 1).nearAmount, 150);
    EXPECT_EQ(Cell(1, 1).state, NearLow);
    // A mystery prize is not shown as a bonus here, although its definition sets isBonus too.
    EXPECT_FALSE(Cell(1, 1).isBonus);
    // A bonus is graded high whatever it pays; this one is worth 1.
    EXPECT_EQ(Cell(2, 1).state, NearHigh);
    EXPECT_TRUE(Cell(2, 1).isBonus);
    EXPECT_FALSE(cards->HasPrizesToShow());

    cards->UpdateCards(2, {Near(0, 100), Near(1, 100)});
    EXPECT_EQ(Cell(0, 1).state, Marked) << "a near win with no free cell is dropped";
    // Card 0 has its cell by now, so the second cell waits on cards 1 and 3. The count went 3, 1,
    // 2: the drop to 1 is not announced, the rise to 2 is.
    cards->UpdateCards(3, {Near(1, 100), Near(3, 100)});
    EXPECT_THAT(counts, ElementsAre(3, 2));
}

TEST_F(BingoCards, APrizeIsShownOnceAndCountedFromEachPicture) {
    cards->UpdateCards(2, {Won(0, 100, bonus)});
    EXPECT_TRUE(cards->HasPrizesToShow());
    cards->PlayPrizeAnimations();
    // The same prize comes again with the next ball, as each update carries the whole picture.
    // Having been played, it is not offered a second time.
    cards->UpdateCards(3, {Won(0, 100, bonus)});
    EXPECT_FALSE(cards->HasPrizesToShow());

    cards->UpdateCards(5, {Won(0, 100, bonus), Won(1, 100, bonus), Won(2, 7, mistery)});
    // Only the latest picture counts: 100 + 100 + 7, without the 100 of the earlier updates.
    EXPECT_EQ(cards->GetCardsWon(), 207);
    // Cards 0 and 1 hold a bonus each; the mystery on card 2 does not raise the multiplier.
    EXPECT_EQ(cards->BonusMultiplier(), 2);
    // There is no card 4, so the call throws. Its 14 for card 2 is not added on top of the next
    // call's: the label ends at 7 + 14 = 21.
    EXPECT_THROW(cards->UpdateWinLabel({{2, 14}, {4, 1}}), std::out_of_range);
    cards->UpdateWinLabel({{2, 14}});
    EXPECT_EQ(cards->Cards()[2].win, 21);
}

TEST_F(BingoCards, RestoredMysteryWinsGoToTheCardsThatWonOne) {
    // The amounts follow the order of the cards, not of the prizes: 500 goes to card 0 and 70 to
    // card 3, each on top of its 10. The near prize on card 1 takes none.
    cards->RestoreCards({1, 2, 4, 10, 11}, {Won(3, 10, mistery), Near(1, 10, mistery), Won(0, 10, mistery)}, {500, 70});
    std::vector<Long> wins;
    for (const CardViewValue& card : cards->Cards()) wins.push_back(card.win);
    EXPECT_THAT(wins, ElementsAre(510, 0, 0, 80));
    // Restored prizes were won earlier and are not queued to be shown.
    EXPECT_FALSE(cards->HasPrizesToShow());
}

TEST_F(BingoCards, TheMagnifierAlwaysFindsAFreeCell) {
    cards->UpdateCards(1, {Near(0, 5)});
    // A free number is taken as wished, even 2, which a near prize waits for. A marked number (1)
    // or one on no card (0, 99) falls back to 3, the first free cell without a near prize.
    for (const auto& [wanted, found] : {std::pair{8, 8}, {2, 2}, {0, 3}, {99, 3}, {1, 3}})
        EXPECT_EQ(cards->GetMagnifierPlacement(wanted), found) << wanted;
    EXPECT_FALSE(Cell(0, 0).isTappable);
    EXPECT_TRUE(Cell(0, 1).isTappable);
    EXPECT_FALSE(Cell(0, 2).isTappable);

    // With 3 to 12 out as well, 2 is the only free number left, so the fallback has to settle for
    // it.
    for (Int ball = 3; ball <= 12; ++ball) cards->UpdateCards(ball);
    EXPECT_EQ(cards->GetMagnifierPlacement(0), 2);
}

TEST_F(BingoCards, ADemonstrationTakesThePatternsNumbersFromACardThatExists) {
    // The pattern picks cells 0 and 2. Card indexes outside 0 to 3, here 4 and -1, fall back to
    // card 0.
    for (const auto& [card, numbers] : {std::pair{2, std::vector<Int>{7, 9}}, {0, {1, 3}}, {4, {1, 3}}, {-1, {1, 3}}})
        EXPECT_EQ(cards->NumbersOf({1, 0, 1}, card), numbers) << card;
}

using BingoModels = test::EngineTest;

TEST_F(BingoModels, AJackpotShowsTheShareOfTheStake) {
    std::vector<Long> shown;
    Project().Resolve<InitializeJackpotsNotification>().Add(this, [&](const std::vector<JackpotViewValue>& values) {
        for (const JackpotViewValue& value : values) shown.push_back(value.valueToShow);
    });
    const auto jackpots = Project().Create<JackpotModel>();
    // Share shows 10000 * 100 / 400 = 2500, as the stake is a quarter of its 400, and BANK shows
    // its own 1000 plus the full 10000. An inactive rule, a denomination of 0 or no rule at all
    // leaves an amount as it is.
    jackpots->SetJackpotsData(
        {{"BANK", 1000}, {"Share", 10000}, {"Inactive", 7}, {"Whole", 8}, {"NoDenomination", 9}, {"NoRule", 6}},
        {{"Share", {400, 1, true}},
         {"Inactive", {400, 1}},
         {"Whole", {100, 2, true}},
         {"NoDenomination", {400, 0, true}}},
        100);
    EXPECT_THAT(shown, ElementsAre(11000, 2500, 7, 8, 9, 6));
}

TEST_F(BingoModels, TheTitleAndTheServerMustAgreeOnThePrizes) {
    Project().BindValue(VideoBingoGeneralConfiguration());
    Project().BindValue(VideoBingoPrizesConfiguration{{{.id = "Line", .patterns = {{}, {}}},
                                                       {.id = "Bingo", .patterns = {{}}},
                                                       {.id = "BASE30", .isJackpot = true}}});
    const auto model = Project().Create<PrizeDefinitionsModel>();
    const PrizeDefinitionDomainLayerPoco bingo{"Bingo", 100, false, false, {{1, 1}}};
    const PrizeDefinitionDomainLayerPoco line{"Line", 5, false, false, {{1, 0}, {0, 1}}};

    // Three mismatches are refused in turn: the jackpot is not among the server's, the line is
    // missing, and the line comes without the two patterns that the title has for it.
    EXPECT_THROW(model->SetPrizeDefinitions({bingo, line}, {}), PresentationLayerException);
    EXPECT_THROW(model->SetPrizeDefinitions({bingo}, {"BASE30"}), PresentationLayerException);
    EXPECT_THROW(model->SetPrizeDefinitions({bingo, {"Line"}}, {"BASE30"}), PresentationLayerException);
    model->SetPrizeDefinitions({bingo, line}, {"BASE30"});
    EXPECT_THAT(model->GetPaytablePrizesAmounts(20), ElementsAre(100, 2000));

    const VideoBingoPrizeViewValue jackpot = model->GetPrizeDefinition({.id = "BASE30", .win = 9000});
    EXPECT_TRUE(jackpot.isJackpot);
    // The jackpot has no pattern of its own and is shown with that of the bingo.
    EXPECT_EQ(jackpot.pattern, bingo.prizePattern);
}

TEST_F(BingoModels, EachColourOfBallHasASpriteOfEachSizeOrTheFileIsRefused) {
    assets->Add("sprite", "Ball", "{size: [8, 8]}");
    // Returns the message of the refusal, or an empty text when the file loads. Each call needs a
    // name of its own, since it adds another asset.
    const auto error = [&](const std::string& name, const std::string& extraBalls) {
        assets->Add("configuration", name,
                    "{ballColorsConfiguration: [{from: 1, to: 30, backgroundBallColor: Blue}, {from: 31, to: 60, "
                    "backgroundBallColor: Red}], smallBallSprites: [Ball, Ball], bigBallSprites: [Ball, Ball], "
                    "extraBallSprites: " +
                        extraBalls + "}");
        try {
            assets->Load<VideoBingoBallsConfiguration>(name);
        } catch (const ContentError& failure) {
            return std::string(failure.what());
        }
        return std::string();
    };
    // Blue and Red make two colours, so two sprites fit and a single one leaves Red without. The
    // message must name the file, the list and the colour.
    EXPECT_EQ(error("Balls", "[Ball, Ball]"), "");
    EXPECT_THAT(error("ShortBalls", "[Ball]"), AllOf(HasSubstr("ShortBalls"), HasSubstr("'extraBallSprites' has no "
                                                                                        "sprite for Red balls")));
}

TEST(BingoConfiguration, RangesAndThresholds) {
    using enum RecountAnimationType;
    const VideoBingoRecountConfiguration recount;
    // A step's upper limit belongs to it: 20 is still None, and 21 is the first Small.
    for (const auto& [win, type] : {std::pair{0, None}, {20, None}, {21, Small}, {350, Small}, {1501, Large}})
        EXPECT_EQ(recount.StepFor(win).animationType, type) << win;

    const VideoBingoBallsConfiguration balls;
    EXPECT_EQ(balls.FindBallColor(23)->backgroundBallColor, BallColor::Blue);
    EXPECT_EQ(balls.FindBallColor(24)->backgroundBallColor, BallColor::Red);
    // A ball outside the ranges gives a null pointer, which a caller has to check before using it.
    EXPECT_EQ(balls.FindBallColor(69), nullptr);

    const VideoBingoCardsConfiguration cards;
    // A bet of 14 takes the colour stored under 10.
    EXPECT_EQ(cards.ColorOfBet(14), cards.colors.at(10));

    const VideoBingoPrefabsConfiguration prefabs;
    EXPECT_EQ(prefabs.GetJackpotConfiguration("BASE30").prefabId, "JackpotInGame");
    try {
        prefabs.GetJackpotConfiguration("BANK");
        ADD_FAILURE() << "a jackpot without a look was found";
    } catch (const PresentationLayerException& error) {
        EXPECT_STREQ(error.what(), "Don't exist jackpot configuration for BANK");
    }
}

}  // namespace
}  // namespace plexo::games::videobingo
