// What both kinds of room share, played in a slot room.
#include "engine/animation/animator.h"
#include "engine/core/clock.h"
#include "engine/graphics/image.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "foundation/scenes_properties.h"
#include "foundation/view_factory.h"
#include "games/common/bets_model.h"
#include "games/common/full_screen_prize.h"
#include "games/common/help_model.h"
#include "server/session/user_model.h"
#include "tests/journeys/journey.h"

namespace plexo::games {
namespace {

// The constructor enters the room, so a test body starts with the bet button ready to tap. Enter
// can be called again after a test has left the room.
struct RoomJourney : test::Journey {
    RoomJourney() { Enter(); }

    void Enter() {
        EnterTitle(SceneName::Vantorel);
        UntilReady("BetPanel/Bet");
    }

    std::string Stake() { return TextOf("BetPanel/Bet/Amount"); }

    // Returns as soon as Play is tapped, so callers wait for the level-up popup themselves.
    void SpinToTheNextLevel() {
        Control("level almost");
        Control("next slots lose");
        Tap("PlayButton");
    }

    // The tier names both the sound and the animation's asset info. The music starts first because
    // its handle is one of the view's parameters.
    Handle<BasePrizeFullScreenAnimationView> ShowPrize(const std::string& tier) {
        const AssetLibrary& assets = Get<AssetLibrary>();
        prizeMusic = Get<ISoundManagerForViews>().PlayOnce(assets.Find<Sound>(tier));
        return SceneContainer().Create<FromSceneAssetBundles<BasePrizeFullScreenAnimationView>>()->Create(
            PrizeFullScreenAnimationParameters{0, 1'234'500, prizeMusic},
            *assets.Find<FullScreenPrizeAnimationAssetBundleInfo>(tier));
    }

    // Kept by the fixture so that a test can ask whether the music has stopped once the view is
    // gone. The next ShowPrize replaces it.
    SoundPtr prizeMusic;
};

TEST_F(RoomJourney, ABetIsPickedFromTheSelectorAndRemembered) {
    // The two layers move independently: layer 0 follows the press, layer 1 tells whether the
    // highest bet makes the panel shine.
    const auto look = [this](std::size_t layer) {
        return Find("BetPanel").GetComponent<Animator>()->CurrentState(layer).name;
    };
    EXPECT_EQ(Stake(), "250") << "the middle of the ladder";
    Tap("BetPanel/Bet");
    Wait(0.5);
    EXPECT_EQ(TextOf("BetRows"), "1,000 500 250 100 50");
    EXPECT_EQ(look(0), "Pressed");
    // A tap on a bare screen point, away from the rows, closes the selector.
    Tap("@900,300");
    EXPECT_FALSE(Sees("BetRows"));
    // The rows go at once, but the animator needs a moment to reach its next state.
    Wait(0.1);
    EXPECT_EQ(look(0), "Normal");
    EXPECT_EQ(look(1), "Still");

    Tap("MaxBet");
    EXPECT_EQ(Stake(), "1,000");
    EXPECT_TRUE(Sees("MaxBetSign"));
    Wait(0.1);
    EXPECT_EQ(look(1), "Shine");
    Tap("BetPanel/Bet");
    Wait(0.5);
    Tap("500");
    EXPECT_FALSE(Sees("BetRows"));
    EXPECT_FALSE(Sees("MaxBetSign"));

    Tap("GamificationBar/Back");
    Enter();
    EXPECT_EQ(Stake(), "500");
    // What is saved is the index counted from the lowest bet, not the amount: in 50, 100, 250,
    // 500, 1,000 the 500 has index 3.
    EXPECT_EQ(Preferences().At("SlotsGame_Bet"), Json(3));
}

TEST_F(RoomJourney, ASavedIndexAlwaysEndsOnAnAllowedBet) {
    const struct {
        Int saved;
        Long highest;
        const char* stake;
    } cases[] = {{-4, 20, "50"}, {9, 5, "250"}, {2, 7, "250"}};
    for (const auto& each : cases) {
        Get<IBetsModel>().Initialize({1, 2, 5, 10, 20}, each.highest, each.highest, 50);
        Get<IBetsModel>().SetCurrentBetIndex(each.saved);
        Get<SaveCurrentBetAction>().Fire();
        // Set up anew between saving and loading, as happens when a room is entered again.
        Get<IBetsModel>().Initialize({1, 2, 5, 10, 20}, each.highest, each.highest, 50);
        Get<LoadSavedBetAction>().Fire();
        EXPECT_EQ(Stake(), each.stake) << each.saved;
    }
}

TEST_F(RoomJourney, TheHelpPausesTheGameAndOpensOnlyOnce) {
    // Fired twice on purpose: a second help window would still be there after the single tap on
    // Close below.
    for (int time = 0; time < 2; ++time) Get<ShowHelpAction>().Fire();
    Wait(0.5);
    // Read once the help is open. The later comparison is exact, since a paused clock adds nothing
    // however long the pages take to turn.
    const double paused = Get<Clock>().Time();
    EXPECT_TRUE(Sees("Dot0/Lit"));
    EXPECT_FALSE(CanTap("PreviousPage"));

    Tap("Dot1");
    EXPECT_EQ(Get<IHelpModel>().PageNum(), 1);
    EXPECT_FALSE(Sees("Dot0/Lit"));
    Until("Dot1/Lit", 2);
    // Dragging to the right goes back a page.
    Drag("PagePicker", {400, 0});
    Until("Dot0/Lit", 2);
    EXPECT_EQ(Get<Clock>().Time(), paused);

    Tap("Close");
    Step(2);
    EXPECT_FALSE(Sees("PagePicker"));
    EXPECT_GT(Get<Clock>().Time(), paused);
}

TEST_F(RoomJourney, APrizeSaysOnceThatItHasFinishedHoweverItEnds) {
    int finished = 0;
    Get<FinishedFullScreenPrizeAnimationAction>().Add(this, [&] { ++finished; });
    const std::pair<const char*, std::function<void(Node&)>> endings[] = {
        {"Room/BigWin", [&](Node&) { Until("1,234,500", 6); }},
        {"Room/MegaWin", [&](Node&) { TapWhenReady("SkipPrize"); }},
        {"Room/EpicWin", [&](Node&) { Get<FullScreenPrizeAnimationClosedNotification>().Fire(); }},
        {"Room/EpicWin", [&](Node& prize) { prize.Destroy(); }},
    };
    for (const auto& [tier, end] : endings) {
        // The listener stays for all endings, so the count starts again for each prize.
        finished = 0;
        const auto prize = ShowPrize(tier);
        Wait(0.6);
        end(prize->GetNode());
        // The handle gives null once the view is destroyed, whichever ending caused it.
        Until([&] { return !prize.Peek(); }, "the prize to close", 2);
        EXPECT_FALSE(prizeMusic->IsPlaying()) << tier;
        // Long enough for a second, late report to be counted as well.
        Wait(11);
        EXPECT_EQ(finished, 1) << tier;
    }

    // Destroying a prize inside a living room is reported once, as in the last ending above, but a
    // prize that goes down with its room reports nothing.
    finished = 0;
    ShowPrize("Room/EpicWin");
    Tap("GamificationBar/Back");
    ReachLobby();
    EXPECT_EQ(finished, 0) << "it went with its room";
    EXPECT_FALSE(prizeMusic->IsPlaying());
}

TEST_F(RoomJourney, ALevelUpRaisesTheHighestBetAndItsTicketsLeadToANewGame) {
    Control(R"(room Brastelle_Base {"price": 120})");
    SpinToTheNextLevel();
    TapWhenReady("LevelUpPopup/Collect");
    UntilReady("TryNow");
    EXPECT_EQ(TextOf("BigTickets"), "120");
    // A multiple of the unit bet, not an amount. The stake itself stays where the player left it.
    EXPECT_EQ(Get<IBetsModel>().GetMaxBetAllowed(), 50);
    EXPECT_EQ(Stake(), "250");
    EXPECT_EQ(TextOf("Medal"), "2");
    // The last room list asked for is that of the slots.
    EXPECT_EQ(Requests("lobbyWorld").back().request.path, "/api/lobbyWorld/slot");

    Tap("TryNow");
    UntilIn(SceneName::SlotsWorld);
    EXPECT_EQ(Requests("RedeemLevelUp").size(), 1);
}

TEST_F(RoomJourney, ALevelUpIsAppliedEvenIfTheRoomListFails) {
    Control(R"(room Brastelle_Base {"price": 120})");
    Control("fail lobbyWorld times 1 code USR-0099");
    SpinToTheNextLevel();
    TapWhenReady("LevelUpPopup/Collect");
    UntilGone("LevelUpPopup");
    Wait(2);
    EXPECT_EQ(TextOf("GamificationBar/Credits"), "104,750");
    // Shows that the new limit arrived without the list: the highest stake is now 50 x 50 = 2,500
    // instead of 1,000.
    Tap("MaxBet");
    EXPECT_EQ(Stake(), "2,500");
}

// A redeem that the server may have run, whose level its profile does not tell: the popup goes with no word, and the
// next play's answer tells whether the level-up is still there to collect.
TEST_F(RoomJourney, ALevelUpThatMayHaveRunUntoldComesBackAfterThePlayOnlyWhileTheServerHoldsIt) {
    // In the first round the server runs the redeem and its answer is lost; in the second the
    // request is lost before it runs. In both, the repeated request is refused and the profile
    // comes without a level, so the client cannot tell the two apart.
    for (const auto& [firstCopy, ran] : {std::pair{"drop handled", true}, {"drop", false}}) {
        SpinToTheNextLevel();
        UntilReady("LevelUpPopup/Collect");
        Wait(1.5);
        Control(std::string("fail RedeemLevelUp times 1 ") + firstCopy);
        Control("fail RedeemLevelUp times 1 code GAM-0099");
        Control("fail UserDetail times 1 omit level");
        Tap("LevelUpPopup/Collect");
        UntilGone("LevelUpPopup");
        Wait(2);
        EXPECT_FALSE(Sees("OK")) << firstCopy << Tree();
        // The profile still tells the credits, so they agree with the server in both rounds.
        EXPECT_EQ(Get<server::IUserModel>().Credits(), Server().CurrentPlayer()->Wallet().credits) << firstCopy;

        Control("next slots lose");
        TapWhenReady("PlayButton");
        Wait(8);
        EXPECT_EQ(Sees("LevelUpPopup"), !ran) << firstCopy;
        EXPECT_EQ(TextOf("Medal"), std::to_string(Control("level").At("currentLevel").AsInteger())) << firstCopy;
        // After a redeem that ran there is nothing left to collect. Otherwise the popup is back
        // and collecting it must work this time.
        if (ran) continue;
        TapWhenReady("LevelUpPopup/Collect");
        UntilGone("LevelUpPopup");
        Wait(2);
        EXPECT_EQ(Get<server::IUserModel>().Credits(), Server().CurrentPlayer()->Wallet().credits);
    }
}

// The bet bar of either kind of room: its buttons while a game is played, and its selector.
struct BetBarJourney : test::Journey, testing::WithParamInterface<SceneName> {
    // Differs from the colour of a working button in its alpha alone.
    static constexpr Color kFaded = Color().WithAlpha(0.5f);

    // Relies on the order of SceneName: what comes after SlotsWorld counts as a slot room. Moving
    // a scene there changes which play button and request are used.
    bool IsSlot() const { return GetParam() > SceneName::SlotsWorld; }

    Color ImageColour(const char* button) { return Find(button).GetComponent<Image>()->GetColor(); }
    bool Greys(const char* button) { return Find(button).GetComponent<Button>()->GetLook().grey; }

    // Returns half a second into an answer that takes three, so the caller sees the buttons while
    // the game still waits. The delay applies to one request, and later plays answer normally.
    void PlayWithASlowAnswer() {
        if (IsSlot()) {
            Control("next slots lose");
            Control("fail SpinRequest times 1 delay 3");
            TapWhenReady("PlayButton");
        } else {
            Control("next bingo lose");
            Control("fail vb/game/PlayRequest times 1 delay 3");
            TapWhenReady("MainButton/Play");
        }
        Wait(0.5);
    }
};

TEST_P(BetBarJourney, ItsButtonsFadeWhileOffAndItsRowsTakeTheRoomsColour) {
    EnterTitle(GetParam());
    UntilReady("BetPanel/Bet");
    const Color roomColour = Get<ScenesPropertiesConfiguration>().GetColorFromScene(GetParam());
    for (const char* button : {"BetPanel/Bet", "MaxBet"}) EXPECT_EQ(ImageColour(button), Color()) << button;

    PlayWithASlowAnswer();
    for (const char* button : {"BetPanel/Bet", "MaxBet"}) {
        EXPECT_FALSE(CanTap(button)) << button;
        EXPECT_EQ(ImageColour(button), kFaded) << button;
        EXPECT_FALSE(Greys(button)) << button << " is faded, not greyed";
    }
    UntilReady("MaxBet", 30);
    UntilReady("BetPanel/Bet", 30);
    for (const char* button : {"BetPanel/Bet", "MaxBet"}) EXPECT_EQ(ImageColour(button), Color()) << button;

    // Opening, the list stands still where it was put until the selector has come out.
    Tap("BetPanel/Bet");
    Step(2);
    const auto& list = *Find("BetList").GetComponent<ScrollView>();
    EXPECT_FALSE(list.HasInertia());
    EXPECT_EQ(list.Velocity(), 0);
    Wait(0.5);
    EXPECT_TRUE(list.HasInertia());
    // Turned to point down, the bet's arrow stays on its button.
    const Rect bet = Find("BetPanel/Bet").WorldRect();
    const Rect arrow = Find("BetPanel/Bet/Arrow").WorldRect();
    EXPECT_TRUE(bet.Contains(arrow.min) && bet.Contains(arrow.max));

    const Long stake = Get<IBetsModel>().CurrentBet();
    std::vector<Handle<Node>> rows = Find("BetRows").Children();
    ASSERT_GE(rows.size(), 3);
    // The row count stands for "none chosen" and is ruled out by the assertion after the loop,
    // before it is used as an index.
    std::size_t chosen = rows.size();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i]->GetComponent<Button>()->PressedTint(), roomColour);
        const bool selected = rows[i]->Find("Chosen")->IsActiveSelf();
        EXPECT_EQ(rows[i]->Find("Stake")->GetComponent<Text>()->GetColor(), selected ? roomColour : Color())
            << rows[i]->Find("Stake")->GetComponent<Text>()->GetText();
        if (selected) chosen = i;
    }
    ASSERT_LT(chosen, rows.size());
    // The row above the chosen one is in sight, or the one below when the chosen is the highest.
    const Handle<Node> other = rows[chosen > 0 ? chosen - 1 : chosen + 1];

    // Pressed, a row turns towards the room's colour rather than grey.
    Color deepest;
    const Button& pressed = *other->GetComponent<Button>();
    // Looks after each frame because the tint moves gradually; the last value seen while pressed
    // is the one kept. The callback refers to locals of this test and is therefore taken away
    // again after the hold.
    AfterEachFrame([&] {
        if (pressed.IsPressed()) deepest = pressed.GetLook().tint;
    });
    Engine& engine = GetGame().GetEngine();
    const Vec2 centre = engine.Get<Stage>().WorldToScreen().Apply(other->WorldRect().Centre());
    // The stage and the @ point count y from opposite edges: on a screen 1080 high, a centre at
    // 300 is pressed at 780.
    Hold(fmt::format("@{:.0f},{:.0f}", centre.x, engine.Get<Screen>().Size().y - centre.y), 0.3);
    AfterEachFrame({});
    EXPECT_NE(deepest, Color());
    const auto towards = [&](float Color::* channel) { return 1 - deepest.*channel; };
    // A tint on its way from white to the room's colour has moved by t x (1 - room) in each
    // channel, so cross-multiplying removes the unknown t. With red 0.2, green 0.6 and t 0.5, both
    // sides are 0.4 x 0.4 = 0.2 x 0.8 = 0.16. An even grey would fail for such a colour.
    EXPECT_NEAR(towards(&Color::r) * (1 - roomColour.g), towards(&Color::g) * (1 - roomColour.r), 1e-3);
    EXPECT_NE(Get<IBetsModel>().CurrentBet(), stake) << "the row was tapped";
}

// One slot room and one bingo room, so both branches of PlayWithASlowAnswer run.
INSTANTIATE_TEST_SUITE_P(Rooms, BetBarJourney, testing::Values(SceneName::Vantorel, SceneName::Zolvani),
                         [](const auto& info) { return EnumName(info.param); });

}  // namespace
}  // namespace plexo::games
