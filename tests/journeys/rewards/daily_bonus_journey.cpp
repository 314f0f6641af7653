/*
 * Plays the daily bonus game through whole journeys, from the lobby to the collected prize, and
 * checks what the screen shows, which requests the server got and what balance is left. Control
 * sends text commands that set the server's board, pick the next ball's letter or make an endpoint
 * fail. Such a command has to come before the step that uses it, since a shot or a redeem takes
 * whatever is set when its request arrives. The fixture's helpers chain in that order: Open sets a
 * board and enters from the settings menu, Shoot plays one ball, and Total waits for the result
 * and reads it.
 */
#include "app/system_actions.h"
#include "engine/animation/animator.h"
#include "engine/content/assets.h"
#include "engine/graphics/canvas.h"
#include "foundation/error_report.h"
#include "managers/sound/sound.h"
#include "rewards/daily_bonus/daily_bonus_flows.h"
#include "rewards/daily_bonus/daily_bonus_model.h"
#include "server/session/user_model.h"
#include "tests/journeys/journey.h"

namespace plexo::test {
namespace {

struct DailyBonus : Journey {
    // The player starts with 100,000 credits, which the expected balances build on: 105,000 is
    // that plus one prize of 5,000.
    Long Credits() { return Get<IUserModel>().Credits(); }
    bool HoldsPopupsBack() { return Get<rewards::IDailyBonusModel>().IsPinoraShowed(); }

    // The board is set before the menu is tapped, so that the game opens on it. Waiting for
    // firstButton also checks how it opened: on FreeShot when nextPlayAt is 0, or straight on
    // Shooter when a paid ball is waiting.
    void Open(const char* board, const char* firstButton = "StockShot") {
        ReachLobby();
        Control(std::string("state dailyBonus ") + board);
        Tap("SettingsButton");
        TapWhenReady("DailyBonus");
        UntilReady(firstButton);
    }

    // The letter is set first, because the button's press is what asks the server for a shot. The
    // tap on Shooter then launches the ball by hand; a test that wants the ball to go by itself
    // taps the button without this helper.
    void Shoot(const char* letter, const char* button) {
        Control(std::string("next pinora ") + letter);
        TapWhenReady(button);
        TapWhenReady("Shooter");
    }

    // Runs leave at a moment when the purchase is paid but its validation is still out: the
    // silenced request gets no answer, and the test goes on only once the server has seen it.
    void LeaveWhileTheFireIsValidated(const std::function<void()>& leave) {
        Open("{}");
        Control("fail AndroidPurchaseRequest times 1 silence");
        Tap("FireShot");
        TapWhenReady("Pay");
        Until([&] { return !Requests("AndroidPurchaseRequest").empty(); }, "the validation");
        // Recording starts just before leaving, so earlier reports do not count. The reference is
        // read after the wait, which gives a late report two seconds to come in.
        const auto& reports = RecordReports();
        leave();
        Wait(2);
        for (const ReportErrorVO& report : reports) ADD_FAILURE() << "Reported: " << report.message;
    }

    // Returns the text as it is drawn, with its separators, so tests compare it with "5,000" and
    // not with a number. Some tests call it only to wait until the result is up.
    std::string Total() {
        UntilReady("DailyBonusResult/Collect");
        Wait(1.5);
        return TextOf("Total");
    }
};

TEST_F(DailyBonus, AFreeShotOpensTheGameAtTheStartAndThenCountsDown) {
    ReachLobby();
    Control(R"(state dailyBonus {"nextPlayAt": 0})");
    // With the tutorial marked as unseen, a free shot due and the app started again, the game
    // comes up by itself behind its tutorial; no menu is tapped on this road.
    Get<IPreferences>().SetInt("hasSeenDailyBonusTutorial", 0);
    Quit();
    TapWhenReady("DailyBonusTutorial/Ok");
    EXPECT_TRUE(HoldsPopupsBack());
    Shoot("E", "FreeShot");
    // While the ball is in play, the window offers neither a way out nor a second shot.
    EXPECT_FALSE(Sees("DailyBonus/Close") || CanTap("StockShot"));
    Until("Hit2");
    EXPECT_EQ(Total(), "5,000");
    EXPECT_TRUE(Sees("Friends: 0"));

    // PlayAgain redeems the prize before it starts the next game. The refused redeem therefore
    // leaves the balance at 100,000 and the result open, and the second tap, with the fault used
    // up, pays the 5,000.
    Control("fail DailyBonusRedeem times 1 code ERR-0003");
    Tap("PlayAgain");
    Wait(1);
    EXPECT_EQ(Credits(), 100'000);
    Tap("PlayAgain");
    UntilReady("DailyBonus/Close");
    EXPECT_EQ(Credits(), 105'000);
    EXPECT_TRUE(Sees("LitLetter2") && !Sees("LitLetter1") && !CanTap("FreeShot"));
    // The countdown starts from 24 hours when the shot is taken, so less than a minute later it
    // reads 23:59 and some seconds.
    EXPECT_THAT(TextOf("NextShot"), testing::StartsWith("23:59:"));

    // No shot is in stock, so the press opens the help and sends nothing to the server.
    Tap("StockShot");
    Until("DailyBonusAccumulatedPlaysHelp");
    EXPECT_TRUE(Requests("DailyBonusAccumPlay").empty());
}

// A refused collect is reported, and its prize waits for the next tap: the server paid nothing, and is asked nothing.
// Only where it may have paid a copy whose answer was lost, and refused the one sent after, is it asked its balance.
TEST_F(DailyBonus, ARefusedCollectAsksTheBalanceOnlyWhereACopyWasSentAgain) {
    Open(R"({"nextPlayAt": 0})", "FreeShot");
    Shoot("E", "FreeShot");
    EXPECT_EQ(Total(), "5,000");
    const auto& reports = RecordReports();
    // Cleared so that the counts below hold only what the collects send.
    Server().ClearRequests();

    Control("fail DailyBonusRedeem times 1 code GAM-0099");
    Tap("DailyBonusResult/Collect");
    Wait(3);
    EXPECT_EQ(Requests("DailyBonusRedeem").size(), 1u);
    EXPECT_TRUE(Requests("UserDetail").empty());
    const auto told = std::ranges::count_if(reports, [](const ReportErrorVO& report) {
        return report.exceptionType == ReportErrorExceptionTypes::kDailyBonusError;
    });
    EXPECT_EQ(told, 1);
    EXPECT_EQ(Credits(), 100'000);
    EXPECT_TRUE(CanTap("DailyBonusResult/Collect"));

    // The two faults are used in the order they are set: the server pays the first copy but its
    // answer is lost, then the copy sent again is refused. With the refused collect above, that
    // makes three redeem requests for one payment of 5,000.
    Control("fail DailyBonusRedeem times 1 drop handled");
    Control("fail DailyBonusRedeem times 1 code GAM-0099");
    Tap("DailyBonusResult/Collect");
    Until([&] { return !Requests("UserDetail").empty(); }, "the balance", 5);
    Wait(2);
    EXPECT_EQ(Requests("DailyBonusRedeem").size(), 3u);
    EXPECT_EQ(Server().CurrentPlayer()->Wallet().credits, 105'000);
    EXPECT_EQ(Credits(), 105'000);

    // The prize is paid, and a collect that comes too late pays nothing more.
    TapWhenReady("DailyBonusResult/Collect");
    UntilGone("DailyBonus", 5);
    EXPECT_EQ(Credits(), 105'000);
    EXPECT_FALSE(Get<app::ISystemPopupModel>().SystemPopupOpen());
}

TEST_F(DailyBonus, AGameWhosePackageIsStillOnItsWayHoldsNoPopupBack) {
    // Set before the lobby is reached, so that the package cannot have arrived earlier. At the
    // restart the bonus is due but cannot be shown, and the level up's popup has to come through
    // all the same.
    Control("fail /resources/OnDemand/DailyBonus silence");
    ReachLobby();
    Control(R"(state dailyBonus {"nextPlayAt": 0})");
    Control("level up");
    Quit();
    UntilReady("LevelUpPopup/Collect");
    EXPECT_FALSE(Sees("DailyBonus"));
}

TEST_F(DailyBonus, StockedShotsDoubleALitLetterAndEarnTheStar) {
    // On this board P pays 2,000, twice the 1,000 that its hole shows elsewhere, and L completes
    // the star for 10,000, where an unlit board pays 2,000. The three prizes, 2,000 + 1,500 +
    // 10,000, make the 113,500 at the end.
    Open(R"({"accumulatedPlays": 3, "lit": 15})");
    Shoot("P", "StockShot");
    EXPECT_EQ(Total(), "2,000");
    Tap("PlayAgain");

    Shoot("O", "StockShot");
    TapWhenReady("Skip");
    EXPECT_EQ(Total(), "1,500");
    Wait(5);
    Tap("PlayAgain");

    // Shoot is not used here, as it would tap the Shooter.
    Control("next pinora L");
    TapWhenReady("StockShot");
    EXPECT_EQ(Total(), "10,000") << "untouched, the ball goes by itself";
    EXPECT_TRUE(Sees("PINORA STAR"));
    Tap("DailyBonusResult/Collect");
    UntilReady("DiscoBall");
    EXPECT_EQ(Credits(), 113'500);
}

// The server took the shot from a copy whose answer was lost, and refuses the copy sent again with its code alone: the
// game plays the shot that the server keeps unredeemed, on the board as the server left it.
TEST_F(DailyBonus, AShotWhoseRepeatIsRefusedWithItsCodeAloneIsPlayedAsTheServerTookIt) {
    const struct {
        const char* endpoint;
        const char* button;
        const char* board;
        // Null where the button should show no count. The second row starts with two shots and
        // expects one left: two copies of the request reach the server, but only one shot may be
        // spent.
        const char* stockLeft;
    } shots[] = {
        {"DailyBonusPlay", "FreeShot", R"({"nextPlayAt": 0, "accumulatedPlays": 0, "lit": 0})", nullptr},
        {"DailyBonusAccumPlay", "StockShot", R"({"nextPlayAt": 4102444800000, "accumulatedPlays": 2, "lit": 0})", "1"},
    };
    for (const auto& shot : shots) {
        SCOPED_TRACE(shot.endpoint);
        Open(shot.board, shot.button);
        Control(fmt::format("fail {} times 1 drop handled", shot.endpoint));
        Control(fmt::format("fail {} times 1 omit answer", shot.endpoint));
        Control("next pinora L");
        // Untouched, the ball goes by itself.
        TapWhenReady(shot.button);
        EXPECT_EQ(Total(), "2,000");
        EXPECT_FALSE(Get<app::ISystemPopupModel>().SystemPopupOpen()) << Tree();
        EXPECT_EQ(Requests(shot.endpoint).size(), 2);

        Tap("PlayAgain");
        UntilReady("DailyBonus/Close");
        // Compared with the server's own wallet, so the check needs no fixed sum for either round.
        EXPECT_EQ(Credits(), Server().CurrentPlayer()->Wallet().credits);
        EXPECT_EQ(Sees("StockShot/Stock"), shot.stockLeft != nullptr);
        if (shot.stockLeft) EXPECT_EQ(TextOf("StockShot/Stock"), shot.stockLeft);
        EXPECT_FALSE(CanTap("FreeShot")) << "the free shot waits for its time";
        Tap("DailyBonus/Close");
        UntilGone("DailyBonus");
    }

    // Refused with its code alone on its only copy, the shot is the player's own, which the server refused.
    Open(R"({"accumulatedPlays": 1})");
    // Counted once the board is open, since opening it may log in too. An unchanged count at the
    // end shows that a plain refusal does not send the game back to fetch the server's board.
    const std::size_t logins = Requests("DailyBonusLogin").size();
    Control("fail DailyBonusAccumPlay times 1 code ERR-0003");
    TapWhenReady("StockShot");
    Until([&] { return Get<app::ISystemPopupModel>().SystemPopupOpen(); }, "the error");
    EXPECT_EQ(Requests("DailyBonusLogin").size(), logins);
}

// The server validated the fire for a copy whose answer was lost, and refuses the copy sent again with its code alone.
TEST_F(DailyBonus, AFireThatTheServerValidatedUntoldIsArmedAndNotSoldAgain) {
    Open("{}");
    Control("fail AndroidPurchaseRequest times 1 drop handled");
    Control("fail AndroidPurchaseRequest times 1 omit answer");
    Tap("FireShot");
    TapWhenReady("Pay");
    Control("next pinora P");
    // The Shooter is not tapped: the ball goes by itself while Total waits. A P ball on fire pays
    // 25,000 against 1,000 for a plain one, so the sum also proves that the fire was armed.
    EXPECT_EQ(Total(), "25,000");
    EXPECT_FALSE(Get<app::ISystemPopupModel>().SystemPopupOpen()) << Tree();
    EXPECT_EQ(Requests("AndroidPurchaseRequest").size(), 2);
}

TEST_F(DailyBonus, TheResultsPlaqueLiesOverTheWindowsOwn) {
    Open(R"({"accumulatedPlays": 1})");
    Shoot("X", "StockShot");
    Total();
    const Rect window = Find("DailyBonus/Panel/Plaque").WorldRect();
    const Rect result = Find("DailyBonusResult/Panel/Plaque").WorldRect();
    // Allow for rounding: the two are laid out under different parents.
    const Vec2 slack{1, 1};
    // A rectangle that contains two opposite corners of another contains all of it. The slack
    // moves both corners inwards by one unit.
    EXPECT_TRUE(result.Contains(window.min + slack) && result.Contains(window.max - slack));
}

TEST_F(DailyBonus, AnotherBallsPrizesCanBeBrowsedUntilAShotShowsTheBoardsOwnAgain) {
    Open(R"({"accumulatedPlays": 1})");
    Wait(1);
    const std::string plain = TextOf("Prize0");
    EXPECT_EQ(plain, "1,000") << "the picker's own first report chooses nothing";
    // Listening starts after the picker's first report has passed, so browsed holds only what the
    // drag brings: exactly one state, and not the board's own.
    const Object listener;
    std::vector<rewards::PinoraState> browsed;
    Get<rewards::DailyBonusPaytableStateChangedNotification>().Add(
        &listener, [&](rewards::PinoraState state) { browsed.push_back(state); });

    Drag("States", {-120, 0});
    Wait(1);
    EXPECT_THAT(browsed, testing::ElementsAre(testing::Ne(rewards::PinoraState::Pinora)));
    EXPECT_NE(TextOf("Prize0"), plain);
    EXPECT_FALSE(Sees("LitLetter1")) << "the board stays as it is";

    Shoot("P", "StockShot");
    EXPECT_EQ(TextOf("Prize0"), plain);
}

TEST_F(DailyBonus, APremiumShotIsAskedForOnceAndItsPrizeOutlastsAQuit) {
    Open("{}");
    Tap("FireShot");
    TapWhenReady("Cancel");
    TapWhenReady("FireShot");
    TapWhenReady("Pay");
    // The answer is held back for two seconds so that the second tap on Shooter falls while the
    // first request is still out; one request in all shows that it was ignored.
    Control("fail DailyBonusPlay delay 2");
    Control("next pinora P");
    TapWhenReady("Shooter");
    Tap("Shooter");
    EXPECT_EQ(Total(), "25,000");
    EXPECT_EQ(Requests("DailyBonusPlay").size(), 1);

    Control("level up");
    // The shot is still uncollected, so the restart has to bring its result back with the same
    // prize. Collecting it pays 25,000 and makes way for the level up, without opening the game's
    // window again.
    Quit();
    EXPECT_EQ(Total(), "25,000");
    EXPECT_FALSE(HoldsPopupsBack()) << "an uncollected shot holds no popup back";
    Tap("DailyBonusResult/Collect");
    UntilReady("LevelUpPopup/Collect");
    EXPECT_FALSE(Sees("DailyBonus/Close"));
    EXPECT_EQ(Credits(), 125'000);
}

// The game restarts or closes for maintenance while the bought fire is being validated: the store keeps the purchase
// for the next start to validate, so nothing is reported as a failed purchase.
TEST_F(DailyBonus, AFireLeftUnvalidatedByARestartIsNoFailure) {
    LeaveWhileTheFireIsValidated([&] { Get<RestartAppAction>().Fire(); });
}

TEST_F(DailyBonus, AFireLeftUnvalidatedByMaintenanceIsNoFailure) {
    LeaveWhileTheFireIsValidated([&] { Get<OpenMaintenanceSceneAction>().Fire(); });
}

TEST_F(DailyBonus, TheBoardIsLitForItsStateAndBurnsOnlyOnceTheFireIsBought) {
    Open("{}");
    // The board's Calm and Fire states are on the animator's layer 1, while the bumper's are on
    // layer 0, the default.
    const auto state = [this](const char* node, std::size_t layer = 0) {
        return Find(node).GetComponent<Animator>()->CurrentState(layer).name;
    };
    // A reference from the sound manager is taken as the sign that the fire's sound is in play;
    // null means that it is not.
    const auto burns = [this] {
        const Asset<Sound> fire = Get<AssetLibrary>().Find<Sound>("Pinora/fire");
        return Get<ISoundManagerForViews>().GetReference(fire, SoundType::Fx, 0) != nullptr;
    };
    Until([&] { return state("Board", 1) == "Calm"; }, "the board's power-on", 2);
    EXPECT_FALSE(burns());

    std::vector<std::string> reports;
    Get<DoAnErrorReportSignal>().Add(this, [&](const ReportErrorVO& report) { reports.push_back(report.message); });
    Tap("FireShot");
    EXPECT_EQ(state("FireShot/Bumper"), "Buying");
    // Cancelling counts as a failed purchase: it is reported, and the button has to become usable
    // again for the second try.
    TapWhenReady("Cancel");
    Until([&] { return CanTap("FireShot"); }, "the premium button", 2);
    EXPECT_EQ(state("FireShot/Bumper"), "Smoulder") << "a failed purchase puts the bumper out";
    EXPECT_THAT(reports, testing::Contains(testing::StartsWith("PinoraFire purchase Error ")));

    Tap("FireShot");
    TapWhenReady("Pay");
    UntilReady("Shooter");
    // Only the paid purchase lights the fire and its sound. Both last for that one shot: after
    // PlayAgain the board is Calm and silent again.
    Until([&] { return state("Board", 1) == "Fire"; }, "the fire", 2);
    EXPECT_TRUE(burns());
    TapWhenReady("Shooter");
    EXPECT_FALSE(Total().empty());
    Tap("PlayAgain");
    UntilReady("DailyBonus/Close");
    Until([&] { return state("Board", 1) == "Calm"; }, "the board's power-on", 2);
    EXPECT_FALSE(burns());
}

TEST_F(DailyBonus, PlayAgainLightsTheBoardWithoutPoweringItOnAgain) {
    Open(R"({"accumulatedPlays": 2})");
    const auto board = [this] { return Find("Board").GetComponent<Animator>(); };
    Until([&] { return board()->CurrentState(1).name == "Calm"; }, "the board's power-on", 2);
    Shoot("P", "StockShot");
    TapWhenReady("Skip");
    EXPECT_FALSE(Total().empty());

    Tap("PlayAgain");
    UntilReady("DailyBonus/Close");
    // Read at once and not awaited, because a board that was powering on again would reach Calm
    // too, only later.
    EXPECT_EQ(board()->CurrentState(1).name, "Calm");
    EXPECT_FALSE(board()->GetBool("PowerOn"));
    Shoot("O", "StockShot");
    // Layer 0 carries the ball's path. Only the start of the state's name is compared, and
    // reaching it shows that the board still plays a second ball.
    Until([&] { return board()->CurrentState().name.starts_with("Path5"); }, "the next ball's path", 3);
    EXPECT_FALSE(Total().empty());
}

TEST_F(DailyBonus, APaidBallThatIsLeftAfterAReloadIsNotSoldAgain) {
    // Two paid balls are waiting, so the game opens at the Shooter with no purchase. The first
    // goes by itself; for the second the button reads PAID and leads to the Shooter without asking
    // for Pay.
    Open(R"({"firePlays": 2})", "Shooter");
    EXPECT_FALSE(Total().empty());
    Tap("PlayAgain");
    UntilReady("FireShot");
    EXPECT_EQ(TextOf("FireShot/Price"), "PAID");
    Shoot("P", "FireShot");
    EXPECT_EQ(Total(), "25,000");
}

TEST_F(DailyBonus, APremiumShotBoughtInALaterGameKeepsThatGamesBoard) {
    Open(R"({"accumulatedPlays": 1})");
    Shoot("P", "StockShot");
    EXPECT_FALSE(Total().empty());
    Tap("PlayAgain");
    UntilReady("FireShot");
    Tap("FireShot");
    TapWhenReady("Pay");
    UntilReady("Shooter");
    EXPECT_TRUE(Sees("Closed0")) << "the hole that the last game's ball went into";
}

TEST_F(DailyBonus, TheGameFollowsItsConfigurationAndItsSounds) {
    Options().configurations["DailybonusConfiguration"] =
        Json::Parse(R"({"waitTimeUntilAutoPlay": 30, "dailyBonusFriendsSummaryTextID": "DAILY_BONUS_STOCK_TITLE"})");
    Options().configurations["DailyBonusAudioConfiguration"] = Json::Parse(R"({"introPinoraEffect": "Kit/Fanfare"})");
    Open(R"({"accumulatedPlays": 1})");
    const auto made = [this](const char* clip) {
        const Asset<Sound> sound = Get<AssetLibrary>().Find<Sound>(clip);
        return Get<ISoundManagerForViews>().GetReference(sound, SoundType::Music, 0) != nullptr;
    };
    EXPECT_TRUE(made("Kit/Fanfare"));
    EXPECT_FALSE(made("Pinora/intro"));

    Control("next pinora L");
    TapWhenReady("StockShot");
    // Twelve seconds is well within the configured 30, so the ball must still be waiting for a
    // tap.
    Wait(12);
    EXPECT_TRUE(CanTap("Shooter")) << "the ball waits longer for the player";
    Tap("Shooter");
    EXPECT_FALSE(Total().empty());
    // The configured text ID replaces the usual friends line on the result, so the old words must
    // be gone.
    EXPECT_TRUE(Sees("Extra shots"));
    EXPECT_FALSE(Sees("Friends: 0"));
}

TEST_F(DailyBonus, ASoundWhosePackageIsNotOpenIsLeftOutAndTheGameGoesOn) {
    // Each is a sound of a slot room's package, which the lobby has not opened.
    Options().configurations["DailyBonusAudioConfiguration"] = Json::Parse(
        R"({"changeWorldEffect": "Solmarra/Music", "ballLauncherAppearedBallEffect": "Solmarra/Music",
            "throwingBallLoop": "Solmarra/Music", "openResumePopupEffect": "Solmarra/Music"})");
    // The four missing sounds belong to different moments, from the change of world to the opening
    // of the result, so two full shots pass through them. Both prizes are still paid: 1,500 +
    // 10,000 gives 111,500.
    Open(R"({"accumulatedPlays": 2, "lit": 15})");
    Shoot("O", "StockShot");
    EXPECT_EQ(Total(), "1,500");
    Tap("PlayAgain");

    Shoot("L", "StockShot");
    EXPECT_EQ(Total(), "10,000") << "the ball of the star, whose board the last shot lit";
    Tap("DailyBonusResult/Collect");
    UntilReady("DiscoBall");
    EXPECT_EQ(Credits(), 111'500);
}

TEST_F(DailyBonus, ASlowPackageBringsANoticeThatLeadsOut) {
    Control("fail /resources/OnDemand/DailyBonus silence");
    ReachLobby();
    Tap("SettingsButton");
    TapWhenReady("DailyBonus");
    // The package never arrives, so the notice comes from the game's own time limit, and its Ok
    // has to lead back to a usable lobby within a second.
    TapWhenReady("CustomTimeoutErrorPopup/Ok");
    UntilReady("SettingsButton", 1);
    EXPECT_FALSE(Sees("DailyBonus/Close"));
}

// The notice stands on the popup configuration's layer of error popups; below the system layer, the input's blocker
// covers it.
TEST_F(DailyBonus, ASlowPackagesNoticeStandsOnTheErrorLayerOfThePopupConfiguration) {
    Options().configurations["PopUpConfiguration"] = Json::Parse(R"({"popupErrorSortingLayer": "Loading"})");
    Control("fail /resources/OnDemand/DailyBonus silence");
    ReachLobby();
    Tap("SettingsButton");
    TapWhenReady("DailyBonus");
    // Until is enough here, and UntilReady would not do: on this layer the blocker covers the
    // notice, so its button can be seen but not tapped.
    Until("CustomTimeoutErrorPopup/Ok");
    EXPECT_EQ(Find("CustomTimeoutErrorPopup").GetComponent<Canvas>()->GetSortingLayer(), SortingLayer::Loading);
}

TEST_F(DailyBonus, APushMarksTheOpenMenusEntryAndItsPressAcknowledges) {
    ReachLobby();
    Tap("SettingsButton");
    UntilReady("DailyBonus");
    EXPECT_FALSE(Sees("DailyBonusMark"));
    // Pushed while the menu is already open, so the mark has to appear on an entry that is on
    // screen. Pressing that entry sends the one acknowledgement.
    Control("push daily-bonus");
    Until("DailyBonusMark", 3);
    Tap("DailyBonus");
    UntilReady("StockShot");
    EXPECT_EQ(Requests("/api/MessageBrokerAck/daily-bonus").size(), 1);
}

TEST_F(DailyBonus, AnOddBoardIsDrawnAsFarAsItGoesAndAShotWithNoHoleStillEnds) {
    // The answer gives one hole prize for six open holes and a negative reset time, so the board
    // has to be drawn without a prize for every hole.
    Control(R"(fail DailyBonusLogin body {"payTable": [{"holePrizes": [1]}], "millisecondsToReset": -1,)"
            R"( "millisecondsToNextPlay": 900, "state": {"openHoles": [true, true, true, true, true, true]}})");
    // This body stands in for the server's own answer, so the P that Shoot asks for has no effect.
    // No hole matches the letter, and the total of 7 comes from totalWonCredits and not from the
    // pay table.
    Control(R"(fail DailyBonusPlay body {"letter": "?", "totalWonCredits": 7})");
    Shoot("P", "FreeShot");
    EXPECT_EQ(Total(), "7");
}

}  // namespace
}  // namespace plexo::test
