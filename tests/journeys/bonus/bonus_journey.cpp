#include "engine/content/assets.h"
#include "games/common/bets_model.h"
#include "lobby/settings/settings_signals.h"
#include "server/session/user_model.h"
#include "tests/journeys/bingo/table_journey.h"

namespace plexo::games::videobingo {
namespace {

using enum SceneName;

class BingoBonus : public TableJourney {
protected:
    static constexpr char kBonusRequest[] = "vb/game/BonusRequest";

    /// Up to the first thing that the bonus shows or asks for.
    void Win(SceneName title, const std::string& outcome, const std::string& order, std::string_view first) {
        EnterTitle(title);
        Control("next bonus " + order);
        Start(outcome);
        Until(first);
    }

    /// A draw that completes the bonus pattern on the first two cards.
    std::string BonusOnTwoCards() {
        Json balls;
        for (int card = 0; card < 2; ++card) {
            for (int cell = 0; cell < 15; cell += 2) balls.Push(Amount(Cell(card, cell)));
        }
        return balls.Dump();
    }

    void Pick(std::string_view target) {
        const std::size_t before = Picks();
        TapWhenReady(target);
        Until([&] { return Picks() > before; }, "the pick");
    }

    void Return(SceneName title) {
        Quit();
        EnterTitle(title);
    }

    void ExpectAllPaid() {
        UntilState(RoundState::Idle);
        EXPECT_FALSE(Sees("BonusGame"));
        EXPECT_EQ(CreditsShown(), ServerCredits());
        EXPECT_EQ(Get<IUserModel>().Credits(), ServerCredits());
        EXPECT_EQ(LoopsPlaying(), 0);
    }

    /// Into Zolvani's bonus, won on two cards, whose picks pay 25, 5, 0, 10 and 0 bets, until its items may be picked.
    void PlayIntoTheBonusOnTwoCards() {
        EnterTitle(Zolvani);
        Control("next offer none");
        Start(BonusOnTwoCards());
        UntilState(RoundState::Bonus);
        Until("BonusIntro");
        Control("next bonus [25, 5, 0, 10, 0]");
        UntilReady("Item5/Touch");
    }

    std::size_t Picks() { return Requests(kBonusRequest).size(); }
    Long LastPosition() { return LastBody(kBonusRequest).At("bonusPosition").AsInteger(); }
    Long Bet() { return Get<IBetsModel>().CurrentBet(); }
};

TEST_F(BingoBonus, ASelectionOnTwoCardsIsRestoredAndPaysDouble) {
    PlayIntoTheBonusOnTwoCards();
    EXPECT_EQ(TextOf("BonusWon"), "BONUS WIN Pick to win!");
    Pick("Item5/Touch");
    EXPECT_EQ(LastBody(kBonusRequest).Dump(), R"({"bonusPosition":5})");
    Until("Item5/Chilli2");
    Until([&] { return Amount("BonusWon") > 0; }, "the first prize in the marker");
    EXPECT_FALSE(Sees("BonusWon/None"));
    EXPECT_FALSE(Sees("Host"));
    Pick("Item2/Touch");
    EXPECT_FALSE(Sees("Item5/Chilli2"));

    Return(Zolvani);
    UntilReady("Item0/Touch");
    EXPECT_EQ(Amount("Item5"), 25 * Bet());
    EXPECT_EQ(Amount("BonusWon"), 30 * Bet());
    EXPECT_FALSE(CanTap("Item2/Touch"));

    Pick("Item7/Touch");
    Until("Item1/GhostExit");
    EXPECT_EQ(Amount("Item0"), 10 * Bet());
    Until("TotalWin");
    EXPECT_EQ(Amount("Multiplicator"), 2);
    EXPECT_EQ(Amount("BonusWin"), 60 * Bet());
    ExpectAllPaid();
}

// A pick that the server ran while its answer was lost, whose copy sent again is refused as its repeat: the bonus's
// view closes and the room logs in again, which restores the bonus with the pick made, and the player picks on to the
// server's balance with no error.
TEST_F(BingoBonus, APickThatRanUntoldIsRestoredAsTheServerKeepsIt) {
    PlayIntoTheBonusOnTwoCards();
    // The bar never falls under a figure that it showed, through the login again and the bonus it restores.
    Long highest = 0;
    Long fallen = 0;
    AfterEachFrame([&] {
        if (!Sees("GamificationBar/Credits")) return;
        const Long shown = CreditsShown();
        highest = std::max(highest, shown);
        fallen = std::max(fallen, highest - shown);
    });
    struct Unwatch {
        BingoBonus& journey;
        ~Unwatch() { journey.AfterEachFrame({}); }
    } unwatch{*this};
    Control("fail vb/game/BonusRequest times 1 handled silence");
    TapWhenReady("Item5/Touch");
    Until([&] { return Requests("VBLoginRequest").size() == 2; }, "the login again", 30);
    EXPECT_EQ(Requests(kBonusRequest).at(1).error, "VBO-0004");
    UntilReady("Item0/Touch");
    EXPECT_FALSE(Sees("PopUpGeneralError")) << Tree();
    EXPECT_EQ(Amount("Item5"), 25 * Bet());
    EXPECT_EQ(Amount("BonusWon"), 25 * Bet());

    Pick("Item2/Touch");
    Pick("Item7/Touch");
    Until("TotalWin");
    ExpectAllPaid();
    EXPECT_FALSE(Sees("PopUpGeneralError"));
    EXPECT_EQ(Requests("VBLoginRequest").size(), 2);
    EXPECT_EQ(fallen, 0) << "the bar fell under a figure that it showed";
}

TEST_F(BingoBonus, QuorrinPicksTheLowestItemForAnIdlePlayer) {
    Win(Quorrin, "Bonus", "[5, 10, 0, 15]", "Item0");
    Pick("Item0/Touch");
    Until([&] { return Amount("BonusWon") > 0; }, "the celebration");
    EXPECT_FALSE(Sees("Item0/Won"));
    Wait(30);
    EXPECT_EQ(Picks(), 1);
    Wait(3);
    EXPECT_EQ(LastPosition(), 1);
    Until("Item2/Fuse");
    Until("Spectre");
    ExpectAllPaid();
}

TEST_F(BingoBonus, LeavingTheRoomStopsTheBonus) {
    Win(Zendara, "Bonus", "[5, 10, 0]", "Card0/BonusIntro");
    Pick("Item3/Touch");
    Until("Item3/PrizeBoard");
    TapWhenReady("GamificationBar/Back");
    UntilIn(VideoBingoWorld);
    Wait(40);
    EXPECT_EQ(Picks(), 1);
}

// Back while a pick is being answered: the lobby opens with no popup over it and nothing is reported.
TEST_F(BingoBonus, LeavingWhileAPickIsPendingOpensAQuietLobby) {
    Win(Zendara, "Bonus", "[5, 10, 0]", "Card0/BonusIntro");
    Control(fmt::format("fail {} times 1 silence", kBonusRequest));
    Pick("Item3/Touch");
    const auto& reports = RecordReports();
    TapWhenReady("GamificationBar/Back");
    ExpectAQuietArrival(VideoBingoWorld, reports);
}

TEST_F(BingoBonus, TivolinaPicksByItsButtonOrUnseen) {
    Win(Tivolina, "Bonus", "[5, 10, 0]", "Unwrap");
    // Its items have a touch of their own, which the board keeps off.
    UntilReady("Unwrap");
    EXPECT_FALSE(CanTap("Item0/Touch"));
    for (int pick = 0; pick < 3; ++pick) {
        Pick("Unwrap");
        EXPECT_FALSE(CanTap("Item11/Touch"));
    }
    Wait(1);
    EXPECT_FALSE(CanTap("Unwrap"));
    ExpectAllPaid();

    Control("next bonus-game Slots");
    Control("next bonus [5, 10, 0, 20]");
    Start("Bonus");
    Until("MixerIntro");
    Wait(2.9);
    UntilGone("MixerIntro", 0.2);
    Until("MixerResume");
    EXPECT_EQ(TextOf("Mixed"), std::to_string(15 * Bet()));
    Wait(9.9);
    UntilGone("MixerResume", 0.2);
    ExpectAllPaid();
}

TEST_F(BingoBonus, ThePyramidIsClimbedAcrossALoginAndLostAtAnExit) {
    Win(Corvatto, "Bonus", "[12, 2, 4, 8, 170]", "Laps");
    EXPECT_FALSE(CanTap("Lap1/Box0/Touch"));
    Pick("Lap0/Box4/Touch");
    Pick("Lap1/Box0/Touch");
    Return(Corvatto);
    UntilReady("Lap2/Box1/Touch");
    EXPECT_TRUE(Sees("Lap0/Box4/Wildcard"));
    EXPECT_EQ(Amount("BonusWon"), 14 * Bet());
    EXPECT_EQ(Amount("MiniJackpot"), 170 * Bet());
    for (const char* box : {"Lap2/Box1/Touch", "Lap3/Box5/Touch", "Lap4/Box2/Touch"}) Pick(box);
    Until("JackpotCount");
    Until([&] { return Amount("JackpotCount") == 170 * Bet(); }, "the count");
    ExpectAllPaid();

    Control("next bonus [1, 0]");
    Start("Bonus");
    Pick("Lap0/Box0/Touch");
    Until("Lap1/Mark");
    EXPECT_TRUE(Sees(fmt::format("Lap1/Box{}/Crash", LastPosition())));
    EXPECT_TRUE(Sees("Lap4/Box0/Face") && ImageOf("Lap4/Box0/Face").IsGrey());
    ExpectAllPaid();
}

TEST_F(BingoBonus, MiniSlotsMultiplyTheMysteryPrizeAndStartTheNextBonus) {
    Win(Corvatto, "Mystery", "[5]", "Card0/MiniSlot");
    EXPECT_EQ(LastPosition(), 1);
    Until("NewPrize");
    EXPECT_EQ(Amount("CardPrize"), 6 * Bet());
    EXPECT_EQ(Amount("NewPrize"), 30 * Bet());
    ExpectAllPaid();

    // The machine has no such face.
    Control("next bonus [7]");
    Control("next bonus [1, 0]");
    Start("BASE30");
    Pick("Lap0/Box0/Touch");
    EXPECT_EQ(Amount("MiniJackpot"), 170 * Bet());
    Pick("Lap1/Box0/Touch");
    ExpectAllPaid();
}

/// Bonuses whose records have values of their own: the mini-slots turn for longer, a common selection picks sooner
/// for an idle player, and Zolvani's celebrates a prize as hot only from a hundred bets.
class ConfiguredBonuses : public BingoBonus {
protected:
    ConfiguredBonuses() {
        Options().configurations["VideoBingoMiniSlotsBonusConfiguration"] =
            Json::Parse(R"({"bonus": {"loopAnimationDuration": 12}})");
        Options().configurations["NewGameSelectionBonusConfiguration"] = Json::Parse(R"({"firstAutoselection": 8})");
        Options().configurations["ZolvaniSelectionBonusConfiguration"] =
            Json::Parse(R"({"minPrizeForHotAnimation": 100})");
    }
};

TEST_F(ConfiguredBonuses, TheMiniSlotsTurnAsLongAsTheirRecordSays) {
    Win(Corvatto, "Mystery", "[5]", "Card0/MiniSlot");
    Wait(10);
    EXPECT_FALSE(Sees("NewPrize"));
    Until("NewPrize", 6);
    EXPECT_EQ(Amount("NewPrize"), 30 * Bet());
    ExpectAllPaid();
}

TEST_F(ConfiguredBonuses, ASelectionPicksForAnIdlePlayerAsSoonAsItsRecordSays) {
    Win(Quorrin, "Bonus", "[5, 10, 0, 15]", "Item0");
    Pick("Item0/Touch");
    Until([&] { return Amount("BonusWon") > 0; }, "the celebration");
    Wait(12);
    EXPECT_EQ(Picks(), 2);
    EXPECT_EQ(LastPosition(), 1);
    Until("Spectre");
    ExpectAllPaid();
}

TEST_F(ConfiguredBonuses, ZolvanisCelebrationFollowsTheThresholdsOfItsRecord) {
    EnterTitle(Zolvani);
    Control("next offer none");
    Start(BonusOnTwoCards());
    UntilState(RoundState::Bonus);
    Control("next bonus [25, 5, 0, 10, 0]");
    Pick("Item5/Touch");
    Until("Item5/Chilli1");
    EXPECT_FALSE(Sees("Item5/Chilli2"));
}

TEST_F(BingoBonus, MiniSlotsWithNoMysteryCardEndAtOnce) {
    EnterTitle(Corvatto);
    Control("next bonus-game MiniSlots");
    Start("Bonus");
    UntilState(RoundState::Bonus);
    ExpectAllPaid();
    EXPECT_EQ(Picks(), 1);
    EXPECT_THAT(TakeFaults(), testing::IsEmpty());
}

TEST_F(BingoBonus, TheWheelStopsOnTheFirstSelectorAndIsFollowedByTheMiniSlots) {
    Win(Marisola, "BASE30", "[3]", "Helm");
    Return(Marisola);
    Pick("Wheel");
    EXPECT_FALSE(CanTap("Wheel"));
    // The wheel turns for as long as its spin clip plays.
    const double turning = Get<Clock>().Time();
    Until([&] { return Find("Disc").Rotation() == -(5 * 360 - 90); }, "the wheel's stop");
    EXPECT_NEAR(Get<Clock>().Time() - turning, Get<AssetLibrary>().Find<Sound>("Helm/Spin")->Length(), 0.05);
    Until("MultiplierCount");
    EXPECT_EQ(Picks(), 1);
    EXPECT_FLOAT_EQ(Find("Disc").Rotation(), -(5 * 360 - 90));
    EXPECT_EQ(Amount("Helm/Sum"), 15 + 5 + 5);
    Until("TotalWin");
    EXPECT_EQ(Amount("BonusWin"), 25 * Bet());
    Until("MiniSlot");
    ExpectAllPaid();

    Control("next bonus-game Selection");
    Control("next bonus [5]");
    Start("Bonus");
    Pick("Item11/Touch");
    ExpectAllPaid();
}

TEST_F(BingoBonus, AFailedPickOrAnUnknownBonusEndsInTheErrorPopup) {
    Win(Zolvani, "Bonus", "[0]", "Item0");
    // A refusal, and an answer that has neither the session nor a value.
    for (const char* fault : {"code ERR-9999", R"(status 200 body {"values": []})"}) {
        Control(std::string("fail vb/game/BonusRequest times 1 ") + fault);
        Pick("Item0/Touch");
        Until("PopUpGeneralError");
        Return(Zolvani);
    }
    Pick("Item0/Touch");
    ExpectAllPaid();
    Control("next bonus-game Pyramidal");
    Start("Bonus");
    Until("PopUpGeneralError");
}

// A mascot caught during the draw whose prize the server grants before the bet ends, and whose redeem is answered
// once the bonus has begun: the bonus's total is paid on top of a balance that holds the prize.
TEST_F(BingoBonus, AMascotsPrizeGrantedDuringTheDrawIsKeptThroughTheBonus) {
    EnterTitle(Quorrin);
    Control("next bonus [5, 0]");
    Control("fail MoffiBonusRedeem times 1 delay 4");
    Control("moffi 300");
    Start("Bonus");
    Until("Moffi/Catcher");
    TapWhenReady("Moffi/Catcher");
    Until([&] { return !Requests("MoffiBonusRedeem").empty(); }, "the redeem");
    UntilState(RoundState::Bonus);
    ASSERT_LT(Requests(kEndOfBetRequest).back().seconds, Requests("MoffiBonusRedeem").front().seconds + 4)
        << "the redeem was answered before the bet ended";
    Until("Item0");
    Pick("Item0/Touch");
    Pick("Item1/Touch");
    ExpectAllPaid();
}

// A balance that the server gives while the bonus shows its summary, such as a mascot's or an event's, is newer than
// the bonus's own, answered before it: the bonus settles without bringing the older back.
TEST_F(BingoBonus, ABalanceGivenDuringTheSummaryIsNotOutdatedByTheBonus) {
    Win(Quorrin, "Bonus", "[5, 0]", "Item0");
    Pick("Item0/Touch");
    Pick("Item1/Touch");
    Until("TotalWin");
    Control(fmt::format("balance credits {}", ServerCredits() + 300));
    Get<lobby::RefreshUserCreditsAction>().Fire();
    Until([&] { return Get<IUserModel>().Credits() == ServerCredits(); }, "the balance");
    EXPECT_TRUE(Sees("TotalWin"));
    ExpectAllPaid();
}

// A balance that the server gives during the bonus, between two picks or during the summary, is on the bar at once:
// the summary counts only what that balance does not hold yet, the picks after it, and so never takes the bar back
// under it; the ordinary summary counts the whole win up from the credits before the game.
TEST_F(BingoBonus, TheSummaryCountsOnlyWhatTheBarDoesNotHold) {
    struct Case {
        const char* name;
        /// The picks before the balance is given, of three.
        int picksBefore;
        bool givesBalance;
    };
    for (const Case& each :
         {Case{"ordinary", 0, false}, Case{"between the picks", 1, true}, Case{"in the summary", 3, true}}) {
        SCOPED_TRACE(each.name);
        Win(Quorrin, "Bonus", "[5, 10, 0]", "Item0");
        const Long before = CreditsShown();
        const auto pick = [&](int item) { Pick(fmt::format("Item{}/Touch", item)); };
        for (int item = 0; item < each.picksBefore; ++item) pick(item);
        if (each.picksBefore == 3) Until("TotalWin");
        Long floor = before;
        if (each.givesBalance) {
            floor = ServerCredits() + 300;
            Control(fmt::format("balance credits {}", floor));
            Get<lobby::RefreshUserCreditsAction>().Fire();
            Until([&] { return CreditsShown() == floor; }, "the balance on the bar");
        }
        Long lowest = floor;
        std::vector<Long> counted;
        AfterEachFrame([&] {
            if (!Sees("GamificationBar/Credits")) return;
            lowest = std::min(lowest, CreditsShown());
            if (counted.empty() || counted.back() != CreditsShown()) counted.push_back(CreditsShown());
        });
        for (int item = each.picksBefore; item < 3; ++item) pick(item);
        ExpectAllPaid();
        AfterEachFrame({});
        EXPECT_EQ(lowest, floor) << "under a balance that the bar held";
        EXPECT_TRUE(std::ranges::is_sorted(counted)) << testing::PrintToString(counted);
        // The ordinary summary counts the game's win and the bonus's; after the first pick only what the next won.
        const Long unheld = ServerCredits() - floor;
        if (each.picksBefore == 0) EXPECT_GT(unheld, 15 * Bet());
        if (each.picksBefore == 1) EXPECT_EQ(unheld, 10 * Bet());
        if (each.picksBefore == 3) EXPECT_EQ(unheld, 0);
        // Counted up, not shown at once.
        if (unheld > 0) EXPECT_GT(counted.size(), 3U) << testing::PrintToString(counted);
        Quit();
    }
}

// Answers without the player's balance, every one or only the last: the bonus settles at the credits from before the
// game plus all that it has won, and never at nothing. Each kind of bonus counts what it has won in its own way.
TEST_F(BingoBonus, AnswersWithoutTheBalanceSettleAtWhatTheBonusWon) {
    for (const char* fault : {"omit balance", "skip 1 omit balance"}) {
        SCOPED_TRACE(fault);
        Control(fmt::format("fail {} {}", kBonusRequest, fault));
        Win(Quorrin, "Bonus", "[5, 0]", "Item0");
        Pick("Item0/Touch");
        Pick("Item1/Touch");
        ExpectAllPaid();
        Control("heal");
        Quit();
    }
    Control(fmt::format("fail {} omit balance", kBonusRequest));
    Win(Marisola, "BASE30", "[3]", "Helm");
    Pick("Wheel");
    Until("MiniSlot");
    ExpectAllPaid();
    Quit();
    Win(Corvatto, "Mystery", "[5]", "Card0/MiniSlot");
    Until("NewPrize");
    ExpectAllPaid();
}

}  // namespace
}  // namespace plexo::games::videobingo
