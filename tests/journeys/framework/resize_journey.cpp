// A window that the player resizes: each scene then looks as it does when it starts at that size.
#include "engine/graphics/graphic.h"
#include "engine/graphics/groups.h"
#include "engine/graphics/stage.h"
#include "managers/scenes/scenes_manager.h"
#include "tests/journeys/journey.h"

namespace plexo::test {
namespace {

struct Size {
    int width;
    int height;
};

struct Place {
    bool shown = false;
    /// In screen pixels, as far as it reaches, off the screen too.
    Rect area;
    /// In its parent's space.
    Vec2 position;
};

/// A scene and its parts, each a path that finds one node, shown or not.
struct Scene {
    const char* name;
    void (*reach)(play::Driver& driver);
    std::vector<const char*> parts;
};

void ReachSlotsWorld(play::Driver& driver) {
    driver.Until("WorldSwitch");
    driver.Wait(3);
}

void ReachSlotRoom(play::Driver& driver) {
    ReachSlotsWorld(driver);
    driver.TapWhenReady("Quelmora");
    driver.UntilReady("PlayButton");
    driver.Wait(2);
}

void ReachBingoRoom(play::Driver& driver) {
    ReachSlotsWorld(driver);
    driver.TapWhenReady("GoToVideoBingoWorld");
    driver.Wait(3);
    for (int swipes = 0; swipes < 4 && !driver.CanTap("Zendara"); ++swipes) {
        driver.Drag("GameList", {-300, 0}, 1);
        driver.Wait(0.5);
    }
    driver.TapWhenReady("Zendara");
    if (driver.Sees("UnlockItemPopup")) {
        driver.TapWhenReady("Unlock");
        driver.TapWhenReady("Zendara");
    }
    driver.UntilReady("BetPanel/Bet");
    driver.Wait(2);
}

/// With an event running there, whose marker lies beside the reels where there is room and above them where not.
void ReachVantorelWithTheEvent(play::Driver& driver) {
    driver.TapWhenReady("Vantorel");
    driver.TapWhenReady("EventInfoPopup/LowBet");
    driver.UntilReady("HelpButton");
    driver.Wait(2);
}

void ReachVantorelFromTheLobby(play::Driver& driver) {
    driver.Server().Control("event start Comet Vantorel_Base");
    ReachSlotsWorld(driver);
    ReachVantorelWithTheEvent(driver);
}

/// Through a graphic at or below each node, which knows how its canvas and camera show it.
std::map<std::string, Place> PlacesOf(play::Driver& driver, const Scene& scene) {
    Engine& engine = driver.GetGame().GetEngine();
    const std::vector<StagedGraphic> staged = engine.Get<Stage>().FrontToBack();
    std::map<std::string, Place> places;
    for (const char* part : scene.parts) {
        const Handle<Node> node = engine.Get<Tree>().Root().Find(part);
        if (!node) throw std::runtime_error(fmt::format("There is no {} in {}", part, scene.name));
        Place& place = places[part];
        place.position = node->Position();
        place.shown = node->IsActiveInHierarchy();
        const auto drawn = std::ranges::find_if(
            staged, [&](const StagedGraphic& graphic) { return graphic.graphic->GetNode().IsInside(*node); });
        if (!place.shown || drawn == staged.end()) continue;
        const Node& below = drawn->graphic->GetNode();
        const Transform toScreen = drawn->toScreen * below.ToWorld().Inverse().value() * node->ToWorld();
        place.area = toScreen.Apply(node->LocalRect());
    }
    return places;
}

std::map<std::string, Place> LoadedAt(Size size, const Scene& scene) {
    play::Driver loaded({.width = size.width, .height = size.height, .seasoned = true});
    scene.reach(loaded);
    std::map<std::string, Place> places = PlacesOf(loaded, scene);
    EXPECT_THAT(loaded.TakeFaults(), testing::IsEmpty());
    return places;
}

struct ResizeJourneyBase : Journey {
    static void ExpectAsLoaded(Size size, const std::map<std::string, Place>& places,
                               const std::map<std::string, Place>& expected) {
        SCOPED_TRACE(fmt::format("{}x{}", size.width, size.height));
        for (const auto& [part, place] : expected) {
            const Place& now = places.at(part);
            EXPECT_EQ(now.shown, place.shown) << part;
            EXPECT_NEAR(now.position.x, place.position.x, 0.5f) << part;
            EXPECT_NEAR(now.position.y, place.position.y, 0.5f) << part;
            for (const auto& [corner, was] :
                 {std::pair{now.area.min, place.area.min}, {now.area.max, place.area.max}}) {
                EXPECT_NEAR(corner.x, was.x, 1.5f) << part;
                EXPECT_NEAR(corner.y, was.y, 1.5f) << part;
            }
        }
    }
};

struct ResizeJourney : ResizeJourneyBase, testing::WithParamInterface<Scene> {};

TEST_P(ResizeJourney, ASceneResizedToAnotherShapeIsPlacedAsOneThatStartsInIt) {
    constexpr Size kWide{1280, 720};
    constexpr Size kSquare{1024, 768};
    constexpr Size kUpright{720, 1280};
    const std::map<std::string, Place> square = LoadedAt(kSquare, GetParam());
    const std::map<std::string, Place> upright = LoadedAt(kUpright, GetParam());

    GetParam().reach(*this);
    const std::map<std::string, Place> wide = PlacesOf(*this, GetParam());
    for (const auto& [size, expected] : {std::pair{kSquare, &square}, {kUpright, &upright}, {kWide, &wide}}) {
        Execute(fmt::format("resize {}x{}", size.width, size.height));
        Wait(1.5);
        ExpectAsLoaded(size, PlacesOf(*this, GetParam()), *expected);
    }
}

/// The marker of Vantorel's event, at the low bet, which lights the yellow and green prizes.
const Scene kVantorelsMarker{
    "VantorelsMarker",
    &ReachVantorelFromTheLobby,
    {"EventMarker", "MarkerInfo", "Badge", "MarkerSize", "Prizes/RedPrize", "Prizes/GreenPrize", "Machine/Trim/Logo"}};

struct MarkerThroughResizes : ResizeJourneyBase {
    bool Blinks() {
        for (int frame = 0; frame < 40; ++frame, Step()) {
            if (TextOf("EventMarker/Prizes").empty()) return true;
        }
        return false;
    }

    std::vector<bool> Lit() {
        std::vector<bool> lit;
        for (const char* prize : {"RedPrize", "BluePrize", "YellowPrize", "GreenPrize"})
            lit.push_back(Find(std::string("EventMarker/Prizes/") + prize).GetComponent<CanvasGroup>()->Alpha() == 1);
        return lit;
    }

    // The one place for the shape, which holds one marker whose info button can be tapped.
    void ExpectOneWholeMarkerIn(const std::string& place) {
        const std::vector<Handle<Node>> places = Places();
        ASSERT_EQ(places.size(), 1u);
        EXPECT_EQ(places[0]->Name(), place);
        EXPECT_EQ(places[0]->Children().size(), 1u);
        EXPECT_TRUE(CanTap(place + "/EventMarker/MarkerInfo"));
    }

    /// What the row above the reels holds besides the free games' banner.
    std::vector<Handle<Node>> Places() {
        std::vector<Handle<Node>> places = Find("Machine/Trim/EventPlaces").Children();
        std::erase_if(places, [](const Handle<Node>& node) { return node->Name() == "BonusBanner"; });
        return places;
    }

    Long Prize(const char* colour) {
        std::string shown = TextOf(fmt::format("EventMarker/Prizes/{}Prize", colour));
        std::erase(shown, ',');
        return std::stoll(shown);
    }
};

// The place, the prizes and their tier, the blinking of a bet not yet played and an open note all go on.
TEST_F(MarkerThroughResizes, TheEventMarkerMovesToThePlaceOfTheNewShapeAsItWas) {
    ReachVantorelFromTheLobby(*this);
    const std::string size = TextOf("MarkerSize");
    EXPECT_THAT(Lit(), testing::ElementsAre(false, false, true, true));
    for (const char* resized : {"1024x768", "720x1280", "1080x720", "1280x720"}) {
        SCOPED_TRACE(resized);
        const Long red = Prize("Red");
        Execute(fmt::format("resize {}", resized));
        Wait(1);
        EXPECT_EQ(Places().size(), 1);
        EXPECT_EQ(TextOf("MarkerSize"), size);
        EXPECT_THAT(Lit(), testing::ElementsAre(false, false, true, true));
        EXPECT_GE(Prize("Red"), red);
        EXPECT_LT(Prize("Red"), red + red / 50);
        EXPECT_FALSE(Blinks());
    }

    Tap("MaxBet");
    EXPECT_TRUE(Blinks());
    Tap("MarkerInfo");
    Wait(1);
    Execute("resize 1024x768");
    Wait(1);
    EXPECT_TRUE(Blinks());
    EXPECT_THAT(Lit(), testing::ElementsAre(true, true, true, true));
    EXPECT_TRUE(Sees("Above/EventMarker/PrizesNote"));
    Tap("@40,400");
    EXPECT_FALSE(Sees("PrizesNote"));
    Control("next slots lose");
    TapWhenReady("PlayButton");
    Wait(6);
    EXPECT_FALSE(Blinks());
    EXPECT_THAT(TakeFaults(), testing::IsEmpty());
}

// While its event's description is still coming, twice in one frame, back and forth over a few frames, and as its
// event ends and starts again: each road ends with the marker whole and once, and one description asked for a start.
TEST_F(MarkerThroughResizes, EachRoadThroughResizesEndsWithTheMarkerWholeAndOnce) {
    ReachSlotsWorld(*this);
    TapWhenReady("Vantorel");
    UntilReady("HelpButton");
    Server().ClearRequests();
    Control("fail EventsInfo times 1 delay 3");
    Control("event start Comet Vantorel_Base");
    Wait(1);
    Execute("resize 1024x768");
    Until("EventMarker");
    Wait(1);
    ExpectOneWholeMarkerIn("Above");

    Screen& screen = Get<Screen>();
    Get<Loop>().Guard([&] {
        for (const int width : {1280, 1024, 1280}) screen.SetSize(width, width == 1280 ? 720 : 768);
    });
    Step();
    ExpectOneWholeMarkerIn("Beside");
    for (const char* resized : {"1024x768", "1280x720", "720x1280", "1560x720"})
        Execute(fmt::format("resize {}", resized));
    Wait(1);
    ExpectOneWholeMarkerIn("Beside");
    EXPECT_EQ(Requests("EventsInfo").size(), 1u);

    Control("event end Comet");
    Execute("resize 1024x768");
    UntilReady("EventEndPopup/Ok");
    EXPECT_FALSE(Sees("EventMarker"));
    Execute("resize 1280x720");
    Tap("EventEndPopup/Ok");
    Control("event start Comet Vantorel_Base");
    Until("EventMarker");
    Execute("resize 1024x768");
    Wait(1);
    ExpectOneWholeMarkerIn("Above");
    EXPECT_EQ(Requests("EventsInfo").size(), 2u);
    TapWhenReady("PlayButton");
    Wait(4);
    EXPECT_TRUE(CanTap("PlayButton"));

    // Left as the window changes shape: the room goes as ever.
    Tap("Back");
    Execute("resize 1280x720");
    Execute("resize 1024x768");
    Until([&] { return Get<IScenesManager>().GetCurrentScene() == SceneName::SlotsWorld; }, "the lobby");
    ReachVantorelWithTheEvent(*this);
    ExpectOneWholeMarkerIn("Above");
    EXPECT_THAT(TakeFaults(), testing::IsEmpty());
}

// The marker beside the reels is the configuration's, which here names a template that is not there.
TEST_F(MarkerThroughResizes, AMarkerThatCannotBeMadeInTheNewPlaceStaysInTheOldOne) {
    Options().width = 1024;
    Options().height = 768;
    Options().configurations["EventsConfiguration"] =
        Json::Parse(R"({"skyluneMarkerAssetBundleInfo": {"prefabId": "Nowhere"}})");
    ReachVantorelFromTheLobby(*this);
    ASSERT_TRUE(Sees("Above/EventMarker"));
    for (const char* resized : {"1280x720", "1560x720", "1024x768"}) {
        SCOPED_TRACE(resized);
        Execute(fmt::format("resize {}", resized));
        Wait(1);
        EXPECT_TRUE(CanTap("Above/EventMarker/MarkerInfo"));
        EXPECT_THAT(Lit(), testing::ElementsAre(false, false, true, true));
        EXPECT_EQ(Places().size(), 1);
    }
    EXPECT_THAT(TakeFaults(), testing::ElementsAre(testing::HasSubstr("Nowhere")));
}

// Its place is made as the scene is, before the marker is, and the window may change shape in between.
TEST_F(ResizeJourneyBase, ASlotRoomResizedDuringItsLoadingScreenPlacesItsMarkerForTheNewShape) {
    constexpr Size kSquare{1024, 768};
    const std::map<std::string, Place> expected = LoadedAt(kSquare, kVantorelsMarker);

    Control("event start Comet Vantorel_Base");
    ReachSlotsWorld(*this);
    TapWhenReady("Vantorel");
    TapWhenReady("EventInfoPopup/LowBet");
    Until([&] { return Get<IScenesManager>().GetCurrentScene() == SceneName::Vantorel; }, "the room's scene");
    ASSERT_TRUE(Sees("VantorelLoader"));
    Execute(fmt::format("resize {}x{}", kSquare.width, kSquare.height));
    UntilReady("HelpButton");
    Wait(2);
    ExpectAsLoaded(kSquare, PlacesOf(*this, kVantorelsMarker), expected);
}

// Those that lie in the chute and the one that drops in as the window changes alike.
TEST_F(ResizeJourneyBase, ABingoRoundDrawnThroughAResizeLaysItsBallsOnTheRailsOfTheNewShape) {
    Scene balls{"BingoRoom", &ReachBingoRoom, {}};
    std::vector<std::string> names;
    for (int ball = 0; ball < 30; ++ball) names.push_back(fmt::format("Canal/Ball{}", ball));
    for (const std::string& name : names) balls.parts.push_back(name.c_str());
    const std::map<std::string, Place> expected = LoadedAt({1024, 768}, balls);

    Control("balance credits 90000");
    ReachBingoRoom(*this);
    Control("next bingo lose");
    TapWhenReady("MainButton");
    Until("Canal/Ball9");
    Execute("resize 1024x768");
    Until("Canal/Ball29");
    Wait(1);
    for (const auto& [name, place] : PlacesOf(*this, balls)) {
        EXPECT_TRUE(place.shown) << name;
        EXPECT_NEAR((place.position - expected.at(name).position).Length(), 0, 0.5f) << name;
        EXPECT_EQ(Find(name).Rotation(), 0) << name;
    }
}

/// Free games won in a room with an event, at a screen's shape.
struct FreeGamesWithTheMarker : ResizeJourneyBase, testing::WithParamInterface<Size> {
    void ExpectBothWholeAndApart() {
        const Rect window = Find("Machine").WorldRect();
        const Rect banner = Find("BonusBanner/Plaque").WorldRect();
        const Rect marker = Find("EventMarker").WorldRect();
        for (const Rect& part : {banner, marker, Find("MarkerInfo").WorldRect()}) {
            EXPECT_TRUE(window.Contains(part.min) && window.Contains(part.max));
        }
        EXPECT_TRUE(banner.Intersection(marker).IsEmpty());
        EXPECT_TRUE(CanTap("MarkerInfo"));
    }
};

// The banner of the free games and the marker stand apart, each whole inside the window, as entered at that shape and
// after a resize to it, and the marker's info button opens its note.
TEST_P(FreeGamesWithTheMarker, TheBannerAndTheMarkerStandApartInsideTheWindow) {
    Options().width = GetParam().width;
    Options().height = GetParam().height;
    ReachVantorelFromTheLobby(*this);
    Control("next slots bonus");
    TapWhenReady("PlayButton");
    UntilReady("FreeGamesButton", 30);
    Wait(1);
    ASSERT_TRUE(Sees("BonusBanner"));
    ExpectBothWholeAndApart();

    for (const Size resized : {Size{1024, 768}, Size{720, 1280}, Size{1560, 720}, GetParam()}) {
        SCOPED_TRACE(fmt::format("{}x{}", resized.width, resized.height));
        Execute(fmt::format("resize {}x{}", resized.width, resized.height));
        Wait(1);
        ExpectBothWholeAndApart();
    }
    Tap("MarkerInfo");
    Wait(1);
    EXPECT_TRUE(Sees("PrizesNote"));
    EXPECT_THAT(TakeFaults(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Shapes, FreeGamesWithTheMarker,
                         testing::Values(Size{1280, 720}, Size{1024, 768}, Size{1080, 720}, Size{1560, 720},
                                         Size{720, 1280}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.width, info.param.height); });

/// A room entered after the window was resized in another one: made for the shape the window has then.
struct Trip {
    const char* name;
    Size start;
    Size resized;
};

struct ResizedTripJourney : ResizeJourneyBase, testing::WithParamInterface<Trip> {};

TEST_P(ResizedTripJourney, ARoomEnteredAfterAResizeIsMadeAsOneEnteredOnAWindowOfThatShape) {
    const Scene vantorel{"Vantorel", &ReachVantorelFromTheLobby, {"EventMarker", "MarkerInfo", "Machine/Trim/Logo"}};
    const std::map<std::string, Place> expected = LoadedAt(GetParam().resized, vantorel);

    Options().width = GetParam().start.width;
    Options().height = GetParam().start.height;
    Control("event start Comet Vantorel_Base");
    ReachBingoRoom(*this);
    Execute(fmt::format("resize {}x{}", GetParam().resized.width, GetParam().resized.height));
    Wait(1.5);
    TapWhenReady("GamificationBar/Back");
    TapWhenReady("GoToSlotsWorld");
    Wait(3);
    ReachVantorelWithTheEvent(*this);
    ExpectAsLoaded(GetParam().resized, PlacesOf(*this, vantorel), expected);
}

INSTANTIATE_TEST_SUITE_P(Trips, ResizedTripJourney,
                         testing::Values(Trip{"WideToSquare", {1280, 720}, {1024, 768}},
                                         Trip{"SquareToWide", {1024, 768}, {1280, 720}}),
                         [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(Scenes, ResizeJourney,
                         testing::Values(Scene{"Lobby",
                                               &ReachSlotsWorld,
                                               {"GamificationBar", "Headline/Heading", "Quelmora", "Solmarra",
                                                "Promotions/Window", "Dock", "InSlotsWorld", "GoToVideoBingoWorld",
                                                "DiscoBall", "GiftsButton", "SocialButton", "LinkFacebook"}},
                                         Scene{"SlotRoom",
                                               &ReachSlotRoom,
                                               {"Scenery", "Machine/Trim", "ReelsButton", "InfoBar", "BingoButton",
                                                "HelpButton", "BetPanel", "Won", "PlayButton"}},
                                         kVantorelsMarker,
                                         Scene{"BingoRoom",
                                               &ReachBingoRoom,
                                               {"Scenery", "Card0", "Card1", "Card2", "Card3", "BigBallPlace",
                                                "Canal/OneRiel", "Canal/TwoRiel", "Canal/Ball0", "Canal/Ball7",
                                                "Canal/Ball22", "Canal/Ball29", "Machine/Stage/Logo", "Header/Logo",
                                                "Paytable/Strip", "Buttons"}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace plexo::test
