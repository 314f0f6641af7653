/*
 * Checks how the two lobby worlds are opened, filled from the server's answers, switched between
 * and refreshed when an event push arrives. The tests steer the server with calls such as Control,
 * StartEvent and List, then bring the game up or fire a signal, and read the result from models,
 * recorded requests and nodes on screen. A change on the server has to come before the call that
 * makes the game ask for it. The parameterized suite at the end measures the layout of both worlds
 * on several screens and in several languages.
 */
#include <fmt/format.h>
#include <set>

#include "engine/text/text.h"
#include "events/presentation/event_signals.h"
#include "lobby/launch/launch_signals.h"
#include "lobby/settings/settings_signals.h"
#include "lobby/worlds/world_chooser_buttons_model.h"
#include "lobby/worlds/world_signals.h"
#include "push/push_signals.h"
#include "tests/journeys/lobby/lobby_journey.h"

namespace plexo::test {
namespace {

using Worlds = LobbyJourney;

TEST_F(Worlds, StartUpEndsInTheSlotsWorldAndTheSwitchLeadsToTheOtherAndBack) {
    Control("balance credits 1234 tickets 7");
    ReachLobby();
    EXPECT_EQ(Get<IUserModel>().Credits(), 1234);
    EXPECT_EQ(Get<IUserModel>().Level(), 1);
    EXPECT_GT(Get<IUserModel>().MaxBetSlots(), 0);
    EXPECT_TRUE(CanTap("Quelmora"));
    EXPECT_FALSE(Sees("Zolvani"));
    EXPECT_EQ(Requests("lobbyWorld").back().request.path, "/api/lobbyWorld/slot");
    EXPECT_EQ(Requests("WorldLobbyEventsDescription").back().request.path, "/api/WorldLobbyEventsDescription/slots");

    ReachLobby(SceneName::VideoBingoWorld);
    EXPECT_TRUE(CanTap("Zolvani"));
    EXPECT_FALSE(Sees("Quelmora"));

    // Changed while the bingo world is open: the 9 shows up only if entering the slots world
    // fetches the balance again.
    Control("balance tickets 9");
    ReachLobby(SceneName::SlotsWorld);
    EXPECT_EQ(Get<IUserModel>().Tickets(), 9);
}

TEST_F(Worlds, TheWorldButtonsAreOffWhileTheGameLeavesForAWorldAndOnAgainOnceTheSlotsWorldHasItsData) {
    std::vector<std::string> heard;
    // Makes a listener for one button. The name is captured by value because the listener outlives
    // this call, while heard is shared, so the three signals end up in one list in the order in
    // which they fired.
    const auto note = [&](std::string button) {
        return [&heard, button](Bool enabled) { heard.push_back(button + (enabled ? " on" : " off")); };
    };
    Get<lobby::UpdateSlotsWorldEnabledButtonNotification>().Add(this, note("slots"));
    Get<lobby::UpdateSettingsButtonEnabledNotification>().Add(this, note("settings"));
    Get<lobby::UpdateVideoBingoWorldButtonEnabledNotification>().Add(this, note("bingo"));
    const auto& buttons = Get<lobby::IWorldChooserButtonsModel>();
    const auto all = [&] { return std::vector{buttons.Slots(), buttons.Settings(), buttons.VideoBingo()}; };

    ReachLobby();
    // std::exchange hands over the list and leaves it empty, so the next check sees only what is
    // heard from here on.
    EXPECT_EQ(std::exchange(heard, {}), (std::vector<std::string>{"settings on", "slots on", "bingo on"}));
    EXPECT_EQ(all(), std::vector(3, true));

    ReachLobby(SceneName::VideoBingoWorld);
    EXPECT_EQ(std::exchange(heard, {}), (std::vector<std::string>{"slots off", "settings off", "bingo off"}))
        << "the bingo world has no first-scene step";
    EXPECT_EQ(all(), std::vector(3, false));

    Get<lobby::SettingsGoToWorldButtonAction>().Fire();
    UntilIn(SceneName::SlotsWorld);
    // Six entries: leaving the bingo world switches the three off although they are off already,
    // and the slots world then switches them on.
    EXPECT_EQ(heard, (std::vector<std::string>{"slots off", "settings off", "bingo off", "settings on", "slots on",
                                               "bingo on"}));
    EXPECT_EQ(all(), std::vector(3, true));
}

TEST_F(Worlds, TheBingoWorldHasFilmsOfTumblingBallsThatLoop) {
    ReachLobby(SceneName::VideoBingoWorld);
    Until("Films/Left/Surface/Ball0");
    Until("Films/Right/Surface/Ball0");
    const auto height = [&] { return Find("Films/Left/Surface/Ball1").WorldPosition().y; };
    // A set keeps distinct heights only. Thirty samples 0.1 seconds apart cover about 3 seconds: a
    // still picture would leave one entry, and more than 5 shows that the ball keeps moving.
    std::set<float> heights;
    for (int frame = 0; frame < 30; ++frame) {
        heights.insert(height());
        Wait(0.1);
    }
    EXPECT_GT(heights.size(), 5u) << "the balls hop";
    Wait(5);
    EXPECT_TRUE(Sees("Films/Right/Surface/Ball2")) << "a looping film goes on";
}

TEST_F(Worlds, EachStateOfARoomHasItsLook) {
    // Quelmora pairs a lower-case state with a minimum version that is no number, and still counts
    // as new and playable. Vantorel's version is too high, like Brastelle's, but its BETA state
    // decides the label, so it reads COMING SOON and not UPDATE TO PLAY.
    Control(R"(room Quelmora_Base {"gameState": "new", "minVersion": "soon"})");
    Control(R"(room Vantorel_Base {"gameState": "BETA", "minVersion": "99.0"})");
    Control(R"(room Brastelle_Base {"minVersion": "99.0"})");
    Control(R"(room quorrin {"gameState": "INACTIVE"})");
    Control(R"(room zendara {"gameState": "RETIRED"})");
    List("fromTheFuture", "vb");

    ReachLobby();
    EXPECT_EQ(TextOf("Quelmora"), "NEW");
    EXPECT_EQ(TextOf("Vantorel"), "COMING SOON");
    EXPECT_EQ(TextOf("Brastelle"), "UPDATE TO PLAY");
    EXPECT_EQ(TextOf("Solmarra"), "250");
    EXPECT_TRUE(CanTap("Quelmora") && CanTap("Solmarra"));
    EXPECT_FALSE(CanTap("Vantorel") || CanTap("Brastelle") || CanTap("Filler"));

    ReachLobby(SceneName::VideoBingoWorld);
    EXPECT_TRUE(CanTap("Zolvani"));
    EXPECT_FALSE(Sees("Quorrin") || Sees("Zendara"));
}

TEST_F(Worlds, AFirstRequestThatFailsOffersARestart) {
    for (const char* fault : {"lobby code LOB-0001", "lobby body {}", "lobbyWorld body {}", "lobbyWorld retype",
                              R"(lobbyWorld body {"roomsInfo": [7]})", "WorldLobbyEventsDescription code EVT-0001"}) {
        SCOPED_TRACE(fault);
        Control(std::string("fail ") + fault);
        UntilGeneralError();
        // The fault was set without a times limit, so it holds until it is healed. That must
        // happen before Ok is tapped, or the restart would meet it again.
        Control("heal");
        Tap("Ok");
        Step(2);
        ReachLobby();
        Quit();
    }
}

TEST_F(Worlds, AWorldWithoutARoomToShowOpensWithAnEmptyChooser) {
    // The opening part of a room's JSON, left without its last fields and its brace. The cases
    // below append gameName and gameState and close the object.
    const std::string room = R"({"world": "slot", "minVersion": "1.0", "unlocked": true, "price": 0, "event": null, )";
    // None at all, none that the configuration lists, none in a state that the game knows.
    for (const std::string& rooms :
         {std::string("[]"), "[" + room + R"("gameName": "Nowhere", "gameState": "ACTIVE"}])",
          "[" + room + R"("gameName": "Quelmora_Base", "gameState": "RETIRED"}])"}) {
        SCOPED_TRACE(rooms);
        Control(R"(fail lobbyWorld body {"roomsInfo": )" + rooms + "}");
        ReachLobby();
        EXPECT_FALSE(Sees("PopUpGeneralError"));
        EXPECT_FALSE(Sees("Quelmora") || Sees("Vantorel") || Sees("Filler"));
        EXPECT_FALSE(IsBlocked());

        ReachLobby(SceneName::VideoBingoWorld);
        EXPECT_FALSE(Sees("Zolvani"));
        Control("heal");
        // The server's list is whole again, but the open world still shows the empty one; the push
        // makes it load anew without a change of world.
        Get<push::VideoBingoEventStartNotification>().Fire({"VB", "Elsewhere"});
        UntilReady("Zolvani");
        ReachLobby(SceneName::SlotsWorld);
        EXPECT_TRUE(CanTap("Quelmora"));
        Quit();
    }
}

TEST_F(Worlds, UserInfoWithoutALevelCountsAsAbsentAndTheBarShowsTheProfilesLevel) {
    Control(
        R"(fail lobby body {"balance": {"credits": 5, "tickets": 6, "xps": 0, "vips": 0}, "powerUp": {"scope": "common"}, "userInfo": {}})");
    ReachLobby();
    // The balance in the same answer is still used, so the empty userInfo costs only the level,
    // which the bar takes from the profile.
    EXPECT_EQ(Get<IUserModel>().Credits(), 5);
    EXPECT_EQ(TextOf("Profile/Level"), Control("level").At("currentLevel").Dump());

    // Nor does the bar show one that nobody knows.
    Get<IUserModel>().SetLevel(IUserModel::kValueNotInitialized);
    Get<IUserModel>().RefreshExperienceValues();
    EXPECT_FALSE(Sees("Profile/Level"));
}

TEST_F(Worlds, AnEventPushReloadsTheListAndAFailedReloadLetsGo) {
    ReachLobby();
    Get<push::VideoBingoEventStartNotification>().Fire({"VB", "Elsewhere"});
    EXPECT_FALSE(IsBlocked());

    // The second event starts after the first answer was made.
    StartEvent("Quelmora_Base");
    // The delay of one second holds the first reload open, so that the second push arrives while
    // it is still running.
    Control("fail lobbyWorld times 1 delay 1");
    Get<push::SlotsEventStartNotification>().Fire({"slot", "First"});
    Wait(0.5);
    EXPECT_TRUE(IsBlocked() && Sees("Refreshing"));
    StartEvent("Vantorel_Base");
    Get<push::SlotsEventStartNotification>().Fire({"slot", "Second"});
    // The first answer knows nothing of Vantorel's event, so the label can only come from a
    // further request made for the second push.
    UntilReady("Vantorel");
    EXPECT_EQ(TextOf("Vantorel"), "EVENT");

    for (const char* fault : {"code LOB-0001", R"(body {"roomsInfo": []})", "retype"}) {
        SCOPED_TRACE(fault);
        // Each fault spoils a single reload. The list on screen must then stay as it was,
        // Vantorel's label included, and the input must come back without an error popup.
        Control(std::string("fail lobbyWorld times 1 ") + fault);
        Get<push::SlotsEventEndNotification>().Fire({"slot", "First"});
        UntilReady("Vantorel", 2);
        EXPECT_EQ(TextOf("Vantorel"), "EVENT");
        EXPECT_FALSE(Sees("Refreshing") || Sees("PopUpGeneralError"));
    }
}

// An event push while the player changes world leaves the input to the change until the other world is there, and
// that world's list is then asked for again. A reload pending when the world is left ends with it, quietly.
TEST_F(Worlds, AnEventPushDuringAChangeOfWorldWaitsForTheChangeToEnd) {
    ReachLobby();
    const auto& reports = RecordReports();
    // Steps frame by frame through the change and wants the input blocked in each one. ADD_FAILURE
    // with its message is a void expression, which is why it can be returned; leaving at once
    // gives one failure instead of one per frame.
    const auto changeHoldsTheInput = [&](SceneName world) {
        while (Get<IScenesManager>().IsChanging()) {
            if (!IsBlocked()) return ADD_FAILURE() << "the input was let go before " << EnumName(world) << " was there";
            Step();
        }
    };
    Control("fail lobbyWorld times 1 silence");
    Get<push::SlotsEventStartNotification>().Fire({"slot", "First"});
    Until([&] { return IsBlocked() && Sees("Refreshing"); }, "the reload");
    Get<lobby::GoToWorldAction>().Fire(SceneName::VideoBingoWorld);
    changeHoldsTheInput(SceneName::VideoBingoWorld);
    ExpectAQuietArrival(SceneName::VideoBingoWorld, reports);
    Control("heal");

    // The slow answer keeps the change going long enough for the push to fall inside it, and the
    // single Step lets the change begin first.
    Control("fail lobbyWorld times 1 delay 0.3");
    Get<lobby::GoToWorldAction>().Fire(SceneName::SlotsWorld);
    Step();
    Get<push::VideoBingoEventStartNotification>().Fire({"VB", "Elsewhere"});
    changeHoldsTheInput(SceneName::SlotsWorld);
    // Counted once the change is over, so only a request made after it satisfies the wait below.
    // The push named a bingo event, yet the list is asked for again.
    const std::size_t lists = Requests("lobbyWorld").size();
    UntilIn(SceneName::SlotsWorld);
    Until([&] { return Requests("lobbyWorld").size() > lists; }, "the list asked for again");
    UntilReady("Quelmora");
    EXPECT_FALSE(Sees("Refreshing") || Sees("PopUpGeneralError"));
    for (const ReportErrorVO& report : reports) ADD_FAILURE() << "Reported: " << report.message;
}

// The list opens just past the event rows, on the promotions or else the first games, clear of the edge and with no
// piece of the event row in sight; the player sees the event on its game. A list too short to scroll that far stops
// where the whole event row is in sight.
TEST_F(Worlds, WithALiveEventTheListOpensPastTheEventRowAndTheEdgeCutsNoRow) {
    // Checks where the list has come to rest. The node called first must stand clear of the left
    // edge, and the flag says whether the event row should be in sight. If not, the row must lie
    // wholly to the left of the edge, give or take 0.01, with its opener hidden.
    const auto opensAt = [&](std::string_view first, bool showsTheEventRow) {
        SCOPED_TRACE(first);
        const float edge = Find("GameList").WorldRect().min.x;
        EXPECT_GT(Find(first).WorldRect().min.x, edge + 0.2f) << "clear of the edge";
        if (showsTheEventRow) {
            EXPECT_GT(Find("DropDown").WorldRect().min.x, edge + 0.2f);
        } else {
            if (Sees("DropDown")) EXPECT_LE(Find("DropDown").WorldRect().max.x, edge + 0.01f);
            EXPECT_FALSE(Sees("OpenEvents")) << "nor its opener, which stands out of its side";
        }
        EXPECT_EQ(TextOf("Quelmora"), "EVENT");
        EXPECT_TRUE(CanTap("Quelmora"));
    };
    StartEvent("Quelmora_Base");
    ReachLobby();
    opensAt("Quelmora", true);
    Quit();

    // An event of two games has a row that opens.
    Control(R"(shared promotions {"ids": ["Megapacks"]})");
    // Quelmora's event from the first run still goes on at the server, so this makes two.
    StartEvent("Vantorel_Base");
    ReachLobby();
    Until("Banner0");
    opensAt("Banner0", false);
    Drag("Chooser", {600, 0});
    Wait(1.5);
    EXPECT_TRUE(CanTap("OpenEvents"));
    Quit();

    // The same when the list is reloaded for an event that starts.
    List("Quelmora_Base", "slot");
    List("Vantorel_Base", "slot");
    ReachLobby();
    Until("Banner0");
    // The event starts on the server first, since the push only makes the game ask again and
    // carries no list of its own.
    StartEvent("Quelmora_Base");
    Get<push::SlotsEventStartNotification>().Fire({"slot", "First"});
    UntilReady("Quelmora");
    Wait(1);
    opensAt("Banner0", false);

    // A drag brings the whole event row in.
    Drag("Chooser", {600, 0});
    Wait(1.5);
    EXPECT_GT(Find("DropDown").WorldRect().min.x, Find("GameList").WorldRect().min.x);
    EXPECT_TRUE(CanTap("EventGame0"));
}

TEST_F(Worlds, TheEventRowOpensOffersEachOfItsGamesAndCloses) {
    StartEvent("Quelmora_Base");
    StartEvent("Brastelle_Base");
    ReachLobby();
    std::vector<std::string> asked;
    Get<events::ShowEventInfoPopupAction>().Add(this, [&](const events::EventButtonPoco& event) {
        asked.push_back(event.name + (event.isLocked ? " locked" : ""));
    });
    const auto reveal = [&] {
        Drag("Chooser", {600, 0});
        Wait(1.5);
    };
    reveal();
    // Measured while closed: the row must grow by more than 300 when it opens and come back to
    // exactly this width.
    const float closedWidth = Find("DropDown").Size().x;
    EXPECT_FALSE(Sees("EventGame1"));

    Tap("OpenEvents");
    EXPECT_TRUE(IsBlocked());
    UntilReady("CloseEvents", 1);
    EXPECT_GT(Find("DropDown").Size().x, closedWidth + 300);
    EXPECT_FALSE(Sees("EventGame2"));
    Tap("EventGame1");
    TapWhenReady("Quelmora");

    Get<lobby::OpenUnlockGamePopupAction>().Fire({"Brastelle_Base"});
    TapWhenReady("Unlock");
    TapWhenReady("EventGame1");
    // Three taps on games give four entries: Brastelle while locked, Quelmora from its own tile,
    // then Brastelle twice. Unlocking asks once by itself, and the last tap asks again, now
    // without the lock.
    EXPECT_THAT(asked, testing::ElementsAre("In Brastelle_Base locked", "In Quelmora_Base", "In Brastelle_Base",
                                            "In Brastelle_Base"));

    TapWhenReady("CloseEvents");
    UntilReady("OpenEvents", 1);
    EXPECT_EQ(Find("DropDown").Size().x, closedWidth);

    // A chooser that was left open comes back closed.
    Tap("OpenEvents");
    ReachLobby(SceneName::VideoBingoWorld);
    ReachLobby(SceneName::SlotsWorld);
    reveal();
    EXPECT_TRUE(CanTap("OpenEvents"));
}

struct Shape {
    int width;
    int height;
    const char* language;
};

class WorldOnScreen : public LobbyJourney, public testing::WithParamInterface<Shape> {
protected:
    WorldOnScreen() {
        Options().width = GetParam().width;
        Options().height = GetParam().height;
        Options().language = GetParam().language;
    }
};

// Between the bar and the dock, the heading sits on the list and the two take the room of any shape of screen: a
// taller one shows them larger instead of leaving bands above and below. Beside the bingo heading the balls stay clear
// of its letters and sign, and in sight; nothing of the list reaches up into the heading.
TEST_P(WorldOnScreen, TheHeadingSitsOnTheListAndTheyFillTheRoomBetweenTheBarAndTheDock) {
    Control(R"(shared promotions {"ids": ["Megapacks"]})");
    StartEvent("Quelmora_Base");
    StartEvent("zolvani");
    for (const SceneName world : {SceneName::SlotsWorld, SceneName::VideoBingoWorld}) {
        SCOPED_TRACE(world == SceneName::SlotsWorld ? "slots" : "bingo");
        ReachLobby(world);
        UntilReady("Banner0");
        Until("Headline/Sign");
        Wait(0.5);
        const Rect screen = Find("World").WorldRect();
        const Rect room = Find("Chooser").WorldRect();
        const Rect heading = Find("Heading").WorldRect();
        const Rect list = Find("GameList").WorldRect();
        // The heading's own height is the yardstick for the gaps, as the layout grows with the
        // screen. A heading 100 tall may stand less than 10 above the list, with less than 100
        // left over it and less than 100 under the list.
        const float tall = heading.Size().y;
        EXPECT_GE(heading.min.y, list.max.y - 0.5f);
        EXPECT_LT(heading.min.y - list.max.y, tall / 10) << "the heading sits on the list";
        EXPECT_LT(room.max.y - heading.max.y, tall) << "above the heading";
        EXPECT_LT(list.min.y - room.min.y, tall) << "below the list";
        EXPECT_GE(room.max.y - heading.max.y, -0.5f);
        EXPECT_GE(list.min.y - room.min.y, -0.5f);
        EXPECT_LE(list.min.x, screen.min.x + 0.5f);
        EXPECT_GE(list.max.x, screen.max.x - 0.5f);

        const Rect letters = Find("Heading").GetComponent<Text>()->TextBounds();
        // The mark of a game with an event stays on its tile, off the heading and the balls beside it.
        const Rect mark = Find(world == SceneName::SlotsWorld ? "Quelmora/Event" : "Zolvani/Event").WorldRect();
        EXPECT_LE(mark.max.y, list.max.y);
        const Rect sign = Find("Headline/Sign").WorldRect();
        EXPECT_GE(sign.min.x, letters.max.x);
        EXPECT_LE(sign.max.x, screen.max.x);
        if (world != SceneName::VideoBingoWorld) continue;
        // Whichever pair is on show gets measured: the films, or the stills when the left film is
        // not in sight.
        const char* shown = Sees("Films/Left") ? "Films" : "Stills";
        for (const char* side : {"Left", "Right"}) {
            SCOPED_TRACE(side);
            const Rect balls = Find(fmt::format("{}/{}", shown, side)).WorldRect();
            EXPECT_TRUE(balls.Intersection(letters).IsEmpty());
            EXPECT_TRUE(balls.Intersection(sign).IsEmpty());
            EXPECT_GE(balls.min.x, screen.min.x);
            EXPECT_LE(balls.max.x, screen.max.x);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, WorldOnScreen,
                         testing::Values(Shape{1280, 720, "en"}, Shape{1024, 768, "pt"}, Shape{1080, 720, "es"},
                                         Shape{1560, 720, "pt"}, Shape{1280, 800, "es"}, Shape{1024, 768, "es"}),
                         [](const auto& info) {
                             // The language has to be in the name: 1024x768 occurs twice, in pt
                             // and in es, and GoogleTest wants unique names within a suite.
                             return fmt::format("{}x{}{}", info.param.width, info.param.height, info.param.language);
                         });

}  // namespace
}  // namespace plexo::test
