/*
 * Drives the extra ball stage, from the offer through the purchase to the end of the bet or the
 * placing of a wild ball. Offers and balls are queued on the development server with Control and
 * used up in order. Buy returns as soon as the purchase has been requested, so a test has to wait
 * for the next offer or for a sight before it reads the outcome. UntilOffer also lets the button
 * rest, without which a following tap could come too early.
 */
#include "engine/animation/animator.h"
#include "tests/journeys/bingo/table_journey.h"

namespace plexo::games::videobingo {
namespace {

using enum RoundState;
using BingoExtraBalls = TableJourney;

TEST_F(BingoExtraBalls, OffersAreFreePricedOrOnSaleAndPhantomsFillTheRest) {
    EnterTitle(SceneName::Zolvani);
    for (const char* offer : {"free", "priced", "sale"}) Control(std::string("next offer ") + offer);
    Start("near");
    UntilOffer();
    EXPECT_EQ(TextOf("Offer"), "EXTRA FREE");
    // The sash across the ball is as long as its word needs.
    EXPECT_NEAR(Find("Offer/Free").Size().x, Find("Offer/Free/Label").Size().x + 190, 1);
    EXPECT_NEAR(Find("Offer/Free/Label").Size().x, 160, 1);
    EXPECT_EQ(LoopsPlaying(), 1);
    Long credits = CreditsShown();
    // A purchase that names no slot goes to the first free one, here Slot0.
    Buy("miss", "BigBallPlace");
    Until("BigBall");
    EXPECT_FALSE(Sees("Offer"));
    EXPECT_EQ(Amount("BigBall"), Amount("Slot0"));
    UntilOffer();
    EXPECT_EQ(CreditsShown(), credits);

    // The price is taken off before buying, because the next offer replaces the text it is read
    // from.
    credits -= Amount("Offer/Price");
    Buy("miss", "Slot7");
    UntilOffer();
    EXPECT_EQ(LastBody(kExtraBallRequest).At("extraBallPosition"), 7);
    EXPECT_EQ(CreditsShown(), credits);
    EXPECT_FALSE(CanTap("Slot7"));

    EXPECT_EQ(Amount("Discount"), 50);
    EXPECT_TRUE(std::ranges::any_of(Get<engine::Tree>().Root().GetComponentsInChildren<AudioSource>(true),
                                    [](const Handle<AudioSource>& source) {
                                        return source->IsPlaying() && source->GetClip()->Name() == "Bingo/Sale";
                                    }))
        << "the sale's sound, which the power-ups' record names";
    EXPECT_LT(Amount("FinalPrice"), Amount("Offer/Price"));
    // On sale the final price is charged, not the crossed price of the offer.
    credits -= Amount("FinalPrice");
    Buy("miss");
    UntilOffer();
    EXPECT_EQ(CreditsShown(), credits);

    Tap("EndOfBet");
    UntilState(Idle);
    Wait(0.5);
    for (int slot = 0; slot < 10; ++slot) {
        // The free ball took Slot0, the priced one was put in Slot7 and the sale's went to the
        // next free slot, Slot1. The other seven show half-transparent balls that were not bought.
        const bool isBought = slot <= 1 || slot == 7;
        EXPECT_EQ(ImageOf(fmt::format("Slot{}/Ball", slot)).Alpha(), isBought ? 1 : 0.5f) << slot;
    }
    EXPECT_FALSE(Sees("Offer"));
    EXPECT_EQ(LoopsPlaying(), 0);
    EXPECT_EQ(CreditsShown(), ServerCredits());
    Wait(5);
    EXPECT_FALSE(Sees("CanalExtra"));
}

TEST_F(BingoExtraBalls, HoldingTheButtonBuysThemAllAtItsOwnPace) {
    EnterTitle(SceneName::Zolvani);
    Start("near");
    UntilOffer();
    // Ten slots, so ten misses keep a prize from interrupting the purchases.
    for (int ball = 0; ball < 10; ++ball) Control("next ball miss");
    Hold(kButton, 12);

    const auto purchases = Requests(kExtraBallRequest);
    ASSERT_EQ(purchases.size(), 10);
    // Nine gaps of about half a second fit well within the hold of 12 seconds.
    for (std::size_t i = 1; i < purchases.size(); ++i) EXPECT_GE(purchases[i].seconds - purchases[i - 1].seconds, 0.49);
    EXPECT_TRUE(Sees("Clamp"));
    Wait(1);
    EXPECT_EQ(Requests(kPlayRequest).size(), 1) << "the release must not start a game";

    Start("lose");
    EXPECT_FALSE(Sees("Clamp"));
}

TEST_F(BingoExtraBalls, BorrowingFromTheWinIsRefusedThenAccepted) {
    EnterTitle(SceneName::Zolvani);
    // The credits equal one stake, so the game leaves nothing and an extra ball can be paid for
    // only out of the win.
    Control(fmt::format("balance credits {}", Amount("Bet/Amount")));
    Start(R"({"win": "Pyramid", "near": "Pyramid"})");
    UntilOffer();

    // Tap and not Buy, which would wait for a purchase request that must not come while the popup
    // is open.
    Tap("Slot4");
    TapWhenReady("PopUpBorrow/Decline");
    UntilGone("PopUpBorrow");
    UntilOffer();
    EXPECT_THAT(Requests(kExtraBallRequest), testing::IsEmpty());
    EXPECT_EQ(Count("Offer"), 1);

    Control("next ball miss");
    Tap("Slot4");
    TapWhenReady("PopUpBorrow/Accept");
    Until("Slot4/Ball");
}

TEST_F(BingoExtraBalls, TheWildBallMarksTheCellUnderTheMagnifier) {
    EnterTitle(SceneName::Zolvani);
    std::size_t placed = 0;
    // The ways to confirm the number: the magnifier, the main button, the big ball's place and,
    // for the empty name, no tap at all until the time runs out.
    for (const char* confirm : {"Magnifier", kButton, "BigBallPlace", ""}) {
        SCOPED_TRACE(confirm);
        Start("near");
        UntilOffer();
        // Without a further offer the round runs on to Idle once the wild ball is placed.
        Control("next offer none");
        Buy("wild", "Slot2");
        Until("WildBallAnnouncement");
        // Its animation is the room package's, and plays: the ball has grown in.
        EXPECT_TRUE(Find("WildBallAnnouncement").GetComponent<Animator>()->Graph());
        Wait(0.6);
        EXPECT_GT(Find("WildBallAnnouncement/Show/WildBall").Scale().x, 0.9f);
        Until("Magnifier");
        Wait(10);
        EXPECT_TRUE(Sees("Slot2/WildMarker"));
        EXPECT_FALSE(Sees("WildBallAnnouncement"));

        // Looks on the last card for a cell that can be tapped and is not a near win, so that the
        // chosen number does not bring a prize.
        int free = 0;
        while (!CanTap(Cell(3, free)) || Sees(Cell(3, free) + "/Near")) ++free;
        const Long number = Amount(Cell(3, free) + "/Face");
        Tap(Cell(3, free));
        EXPECT_TRUE(Sees(Cell(3, free) + "/Magnifier"));
        if (*confirm) {
            Tap(confirm);
        } else {
            // Ten seconds had passed before the cell was tapped. A clock not restarted by the move
            // would have run out during these 29.5.
            Wait(29.5);
            EXPECT_EQ(Requests(kWildBallRequest).size(), placed) << "a move gives the whole time again";
        }

        UntilState(Idle);
        EXPECT_EQ(LastBody(kWildBallRequest).At("num"), number);
        EXPECT_EQ(Amount("Slot2"), number);
        // None of the counts can be negative, so a sum of 0 means that each of them is 0.
        EXPECT_EQ(Count("Magnifier") + Count("WildBall") + Count("WildMarker") + LoopsPlaying(), 0);
        // Longer than the time allowed for placing, so a timer left running would send a second
        // request. The count grows by exactly one per round.
        Wait(31);
        EXPECT_EQ(Requests(kWildBallRequest).size(), ++placed);
    }
}

TEST_F(BingoExtraBalls, AnOfferIsBackAfterQuitting) {
    EnterTitle(SceneName::Zolvani);
    Start(R"({"win": "Line", "near": "Pyramid"})");
    UntilOffer();
    // Slot6 is not the slot the button would choose, so the comparison after the return also
    // proves that the position was kept.
    Buy("miss", "Slot6");
    UntilOffer();
    const auto table = [&] {
        return std::vector{TextOf("Canal"), TextOf("Slot6"), TextOf("Offer"),
                           TextOf("Won"),   TextOf("Cards"), TextOf("Bet")};
    };
    const auto before = table();

    Quit();
    EnterTitle(SceneName::Zolvani);
    UntilOffer();
    EXPECT_EQ(table(), before);
    Buy("miss");
    // Only Slot6 is taken in the restored round, so the button's ball goes to Slot0.
    Until("Slot0/Ball");
}

}  // namespace
}  // namespace plexo::games::videobingo
