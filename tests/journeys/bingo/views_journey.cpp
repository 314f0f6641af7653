// The table's views, told things that a sound round and server seldom or never say.
#include "foundation/error_report.h"
#include "games/videobingo/round/presentation/bingo_configuration.h"
#include "marketing/marketing_signals.h"
#include "tests/journeys/bingo/table_journey.h"

namespace plexo::games::videobingo {
namespace {

// Fires notifications straight at the table's views through Tell, once a title is entered, and
// reads the outcome from the nodes, the audio sources and the actions that the views fire back.
// Cards are changed on a copy, so the model keeps its own and only the notification carries the
// change. Other records go into the options in a fixture's constructor, ahead of EnterTitle, while
// single tests alter a loaded configuration in place. Counts taken with Watch run on through a
// test, so later expectations include its earlier phases.
class BingoViews : public TableJourney {
protected:
    template <class S, class... Payload>
    void Tell(Payload... payload) {
        Get<S>().Fire(payload...);
    }

    void ShowPrizes(std::vector<PrizeAnimationViewValue> prizes) { Tell<PlayPrizesAnimationNotification>(prizes); }
};

TEST_F(BingoViews, NearMarkersArePooledAndBlinkOnlyForABonusThatPays) {
    EnterTitle(SceneName::Zolvani);
    std::vector<CardViewValue> cards = Get<ICardsModel>().Cards();
    const auto setAll = [&](CellStateType state) {
        for (CardViewValue& card : cards) {
            for (CellViewValue& cell : card.cells) cell.state = state;
        }
        Tell<UpdatedCardsNotification>(cards);
    };
    const Handle<Node> pool = Find("Table").Parent()->Find("NearPool");
    EXPECT_EQ(pool->ChildCount(), 26);
    for (int time = 0; time < 2; ++time) {
        setAll(CellStateType::NearLow);
        EXPECT_EQ(Count("Near"), 60);
        setAll(CellStateType::Idle);
        // Sixty markers are more than the 26 pooled at first, so the pool grows to 66. Finding 66
        // again on the second pass shows that markers come back and are reused.
        EXPECT_EQ(pool->ChildCount(), 66);
    }

    const auto showNear = [&](Long amount, bool isBonus) {
        cards[0].cells[0] = {.nearAmount = amount, .number = 5, .isBonus = isBonus, .state = CellStateType::NearHigh};
        Tell<UpdatedCardsNotification>(cards);
        std::vector<std::string> texts;
        // The text is read at 0, 0.85 and 1.7 seconds, so a bonus that pays is caught on both
        // sides of its amount: BONUS, 1,500, BONUS.
        for (int turn = 0; turn < 3; ++turn, Wait(0.85)) texts.push_back(TextOf("Near/Amount"));
        return texts;
    };
    EXPECT_THAT(showNear(1500, true), testing::ElementsAre("BONUS", "1,500", "BONUS"));
    EXPECT_THAT(showNear(0, true), testing::Each("BONUS"));
    EXPECT_THAT(showNear(40, false), testing::Each("40"));
}

/// A table whose records, the one that every title shares and a title's own, have values of their own: a near bonus
/// says and blinks otherwise, the cards have one colour for every bet, and a ball is drawn to a fanfare.
class BingoConfigured : public BingoViews {
protected:
    BingoConfigured() {
        Options().configurations["NewGameGeneralConfiguration"] =
            Json::Parse(R"({"nearBonusText": "EXTRA", "nearBonusBlinkTime": 2})");
        Options().configurations["NewGameCardsConfiguration"] = Json::Parse(R"({"colors": ["#1F4F7F"]})");
        Options().configurations["VideoBingoAudioConfiguration"] = Json::Parse(R"({"extractBall": "Kit/Fanfare"})");
    }

    // A source can hold its clip without sounding, so the name alone is not enough: it must also
    // be playing.
    bool Hears(std::string_view clip) {
        return std::ranges::any_of(
            Get<engine::Tree>().Root().GetComponentsInChildren<AudioSource>(),
            [&](const auto& source) { return source->IsPlaying() && source->GetClip()->Name() == clip; });
    }
};

TEST_F(BingoConfigured, EachBallIsDrawnToTheClipOfTheTitlesRecord) {
    EnterTitle(SceneName::Zolvani);
    EXPECT_FALSE(Hears("Kit/Fanfare"));
    Start("lose");
    Wait(0.5);
    EXPECT_TRUE(Hears("Kit/Fanfare"));
    UntilState(RoundState::Idle);
}

TEST_F(BingoConfigured, TheNearMarkersAndTheCardsFollowTheRecords) {
    EnterTitle(SceneName::Zolvani);
    const Color blue = Color::Parse("#1F4F7F").value();
    for (const char* card : {"Card0/Body", "Card3/Body"}) EXPECT_EQ(ImageOf(card).GetColor(), blue) << card;
    Tap("MaxBet");
    Wait(1);
    EXPECT_EQ(ImageOf("Card0/Body").GetColor(), blue);

    std::vector<CardViewValue> cards = Get<ICardsModel>().Cards();
    cards[0].cells[0] = {.nearAmount = 1500, .number = 5, .isBonus = true, .state = CellStateType::NearHigh};
    Tell<UpdatedCardsNotification>(cards);
    std::vector<std::string> texts;
    // Read at 0, 1.5 and 3 seconds against a blink time of 2: the first two reads fall before the
    // change and the third after it.
    for (int turn = 0; turn < 3; ++turn, Wait(1.5)) texts.push_back(TextOf("Near/Amount"));
    EXPECT_THAT(texts, testing::ElementsAre("EXTRA", "EXTRA", "1,500"));
}

TEST_F(BingoViews, PrizesThatCannotBeShownAreReportedAndEndThePhase) {
    EnterTitle(SceneName::Zolvani);
    Get<VideoBingoPrizesConfiguration>().prizes.front().sound = nullptr;
    const int& ended = Watch<PrizeAnimationEndedAction>();
    const int& reports = Watch<DoAnErrorReportSignal>();

    // The second value is the card's index and the table has cards 0 to 3, so 4 and -1 lie just
    // outside. Each of the five entries costs one report, and a phase with nothing to show still
    // ends, once and within the call.
    ShowPrizes({{"Unheard"}, {"Line", 4}, {"Line", -1}, {.prizeId = "Line", .patternIndex = 3}, {"Bingo"}});
    EXPECT_EQ(reports, 5);
    EXPECT_EQ(ended, 1);

    ShowPrizes({{"Unheard"}, {"Line"}, {.prizeId = "Vee", .hasBeenPlayed = true}});
    EXPECT_EQ(Count("CardPrize"), 1);
    Wait(4);
    EXPECT_EQ(ended, 2);
}

TEST_F(BingoViews, OneBallFromTheJackpotHoldsThePhaseAndLoopsUntilTheNextPrize) {
    EnterTitle(SceneName::Zolvani);
    const int& ended = Watch<PrizeAnimationEndedAction>();
    ShowPrizes({{"OneToBingo"}});
    EXPECT_EQ(ended, 1);

    ShowPrizes({{"OneToJackpot"}});
    // This stops 0.1 seconds short of the clip's length and the next wait goes 0.1 past it, which
    // pins the end of the phase to one full play. The loop itself sounds on after that.
    Wait(Get<VideoBingoAudioConfiguration>().uncoverLoop->Length() - 0.1);
    EXPECT_EQ(ended, 1);
    Wait(0.2);
    EXPECT_EQ(ended, 2);
    EXPECT_EQ(LoopsPlaying(), 1);

    const int& jackpots = Watch<marketing::SendJackpotWonEventAction>();
    ShowPrizes({{"BASE30"}});
    EXPECT_EQ(LoopsPlaying(), 0);
    EXPECT_EQ(jackpots, 1);

    // A cancelled phase does not end; its full screen closes by itself.
    Wait(1);
    Tell<CancelPrizesAnimationsNotification>();
    Step();
    EXPECT_TRUE(Sees("JackpotWin"));
    Wait(10);
    EXPECT_FALSE(Sees("JackpotWin"));
    EXPECT_EQ(ended, 2);
}

TEST_F(BingoViews, SomeTitlesShowTheirPrizesInTurn) {
    EnterTitle(SceneName::Marisola);
    const int& ended = Watch<PrizeAnimationEndedAction>();
    ShowPrizes({{"Line", 0}, {"Vee", 1}, {"Line", 3}});
    // Each prize has the cards to itself while it shows, and the phase stays open until the last
    // one is gone.
    for (const char* prize : {"Card0/CardPrize", "Card1/CardPrize", "Card3/CardPrize"}) {
        Until(prize);
        EXPECT_EQ(Count("CardPrize"), 1);
        EXPECT_EQ(ended, 0);
    }
    UntilGone("CardPrize");
    EXPECT_EQ(ended, 1);
}

TEST_F(BingoViews, TheRecountGrowsWithTheWinAndAlwaysEndsUnlessStopped) {
    EnterTitle(SceneName::Zolvani);
    const int& ended = Watch<WonRecountAnimationEndedAction>();
    const auto recount = [&](Long bets) {
        Tell<StartRecountAnimationNotification>(RecountAnimationStepViewValue{100, 700, bets, true});
    };

    // The step's third value picks the layers of rain: 20 gives none, 21 one, 351 two and 1501
    // three. Each recount is stopped and its rain given 5 seconds to clear, or it would be counted
    // with the next.
    for (const auto& [bets, layers] : {std::pair{20, 0}, {21, 1}, {351, 2}, {1501, 3}}) {
        recount(bets);
        Wait(0.3);
        const Node& shower = *Find("Hud").Find("WinShower");
        EXPECT_EQ(Count("Rain0", shower) + Count("Rain1", shower) + Count("Rain2", shower), layers) << bets;
        Tell<StopRecountAnimationNotification>();
        Wait(5);
        EXPECT_EQ(Count("Rain0", shower), 0);
    }
    EXPECT_EQ(ended, 0);

    // Without its sound the recount ends inside the call and the credits stand at the final 700,
    // so nothing that waits for the end is left hanging.
    Get<VideoBingoRecountConfiguration>().steps.front().recountSound = nullptr;
    recount(5);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(CreditsShown(), 700);
}

TEST_F(BingoViews, WhatHasNoPlaceOnTheTableIsSkipped) {
    EnterTitle(SceneName::Zolvani);
    const int& nextBalls = Watch<ExtractNextBallAction>();
    Tell<UpdatedBallsExtractionNotification>(7, 30);
    Wait(0.2);
    EXPECT_EQ(nextBalls, 1) << "the draw goes on";

    Tell<RestoredBaseBallsExtractionNotification>(std::vector<Int>(40, 3));
    Tell<BoughtExtraBallNotification>(ExtraBallViewValue{10, 5});
    Tell<ShowKwikBallCanalExtraNotification>(-1);
    // The table has 4 cards of 15 cells, so this is one card and one cell too many, and the
    // magnifier's 4 and 15 are the first indices past the end.
    Tell<UpdatedCardsNotification>(std::vector(5, CardViewValue{.cells = std::vector<CellViewValue>(16)}));
    Tell<UpdatedMagnifierNotification>(MagnifierViewValue{4, 15});
    for (int time = 0; time < 2; ++time, Step()) Tell<StopKwikBallInteractionNotification>();

    Tell<UpdatedJackpotValueNotification>(JackpotViewValue{"Unknown"});
    EXPECT_TRUE(Sees("JackpotBASE30"));
    Tell<InitializeJackpotsNotification>(std::vector{JackpotViewValue{"Unknown"}});
    // Earlier requests are dropped so that the 11 seconds show only what is asked for once the one
    // jackpot given is unknown.
    Server().ClearRequests();
    Wait(11);
    EXPECT_THAT(Requests("JackpotValue"), testing::IsEmpty());
}

}  // namespace
}  // namespace plexo::games::videobingo
