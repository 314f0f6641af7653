/*
 * Launches the game with chosen screen sizes, pixel densities, languages and configurations, and
 * checks how the views are laid out and worded. What a launch depends on goes into Options(),
 * DeviceSettings() or a Control line first; ReachLobby or EnterTitle then drives the start-up that
 * uses it, so a setting made after them comes too late for the checks. Nodes are found by name or
 * path and measured once the scene has settled. The screen and language fixtures take their values
 * from tables, which repeat their tests for each row.
 */
#include "app/popups/generic_popups.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/graphic.h"
#include "engine/scene/scenes.h"
#include "engine/text/text.h"
#include "foundation/scenes_properties.h"
#include "tests/journeys/journey.h"

namespace plexo::test {
namespace {

struct Screen {
    int width;
    int height;
    /// Of the headline of the title's big show, which each shape of screen has a template for.
    float headlineWidth;
};

struct ScreenJourney : Journey, testing::WithParamInterface<Screen> {};

// The four shapes have aspects of about 1.78, 1.6, 1.5 and 1.33. At 1280x800 the two rules part:
// 1.6 is within the lobby's bound of 1.61, so the lobby expects 0, but it is not below 1.6, so the
// room expects 1.
TEST_P(ScreenJourney, ARoomMakesItsViewsFromTheTemplatesOfTheScreensShapeAndTintsItsPopups) {
    Options().width = GetParam().width;
    Options().height = GetParam().height;
    Control("balance credits 90000 tickets 1000");
    ReachLobby();
    // Narrower than 16:10, the lobby keeps its whole width; otherwise its height.
    const float aspect = static_cast<float>(GetParam().width) / static_cast<float>(GetParam().height);
    EXPECT_EQ(Find("World").GetComponent<CanvasScaler>()->Match(), aspect <= 1.61f ? 0 : 1);
    EnterTitle(SceneName::Vantorel);
    // A room's scenery keeps its whole width below 16:10, and its height from there on.
    EXPECT_EQ(Find("Scenery").GetComponent<CanvasScaler>()->Match(), aspect < 1.6f ? 0 : 1);
    // Where the width is kept at 1920 the height follows from the aspect: 1440x960 gives 1920 /
    // 1.5 = 1280, and 1024x768 gives 1440. Other shapes stay at 1080.
    EXPECT_FLOAT_EQ(Find("Scenery").Size().y, aspect < 1.6f ? 1920 / aspect : 1080);
    // An event's marker has a host made for the shape: beside the reels when there is room, else above them.
    const Handle<Node> places = Find("Machine").Find("Trim/EventPlaces");
    // These two checks are ASSERTs because the lines after them dereference the handle and index
    // its children.
    ASSERT_TRUE(places);
    // Beside the free games' banner, which shares the row above the reels.
    ASSERT_EQ(places->ChildCount(), 2u);
    EXPECT_EQ(places->Child(0).Name(), "BonusBanner");
    // Of the shapes in the table just 1280x720, at about 1.78, is wide enough for "Beside".
    EXPECT_EQ(places->Child(1).Name(), aspect >= 1.77f ? "Beside" : "Above");

    // The outcome has to be queued before the tap, as it applies to the next play.
    Control("next slots feature");
    TapWhenReady("PlayButton");
    Until("Starfall");
    EXPECT_FLOAT_EQ(Find("Starfall/Headline/Title").Size().x, GetParam().headlineWidth);

    // The button is ready again once the feature is over, so the popup opened next does not
    // compete with the big show.
    UntilReady("PlayButton");
    Get<OpenOneButtonGenericPopupAction>().Fire({"GENERAL_ERROR_TITLE", "SEND_SUPPORT_ERROR", "BUTTON_OK"});
    UntilReady("SystemPopUpGeneralOneButton/Ok");
    const Color scene = Get<ScenesPropertiesConfiguration>().GetColorFromScene(SceneName::Vantorel);
    EXPECT_EQ(Find("SystemPopUpGeneralOneButton/Rim").GetComponent<Graphic>()->GetColor(), scene);
}

// The rows at 1.6 and 1.5 share a headline width of 1200 though the room scales them differently,
// so the two choices are tested apart. The last argument names each case by its size, such as
// 1280x800.
INSTANTIATE_TEST_SUITE_P(Shapes, ScreenJourney,
                         testing::Values(Screen{1280, 720, 1400}, Screen{1280, 800, 1200}, Screen{1440, 960, 1200},
                                         Screen{1024, 768, 1040}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.width, info.param.height); });

using DeviceJourney = Journey;

TEST_F(DeviceJourney, OnAPhoneTheBingoWorldsBallsRestBesideItsHeadingWhereATabletPlaysFilms) {
    DeviceSettings().dpi = 320;
    ReachLobby(SceneName::VideoBingoWorld);
    Until("Stills/Right/Ball2");
    EXPECT_TRUE(Sees("Stills/Left/Ball0"));
    // The films get a second to appear; checked at once, their absence would prove nothing.
    Wait(1);
    EXPECT_FALSE(Sees("Films/Left/Surface/Ball0"));
}

struct CurtainsJourney : Journey {
    // Looked up anew on each call, in the project's tree and not in a scene's, so it still finds
    // the curtains after the scene has changed. The path must exist, since the result is
    // dereferenced unchecked.
    Node& Curtains() { return *Get<Scenes>().Project().Find("LoadingOverlay/Curtains"); }
};

// The second round shows that curtains which have switched themselves off still close for a later
// change.
TEST_F(CurtainsJourney, TheyCloseOverAChangeOfSceneAndSwitchThemselvesOffOnceOpen) {
    EnterTitle(SceneName::Quelmora);
    for (int change = 0; change < 2; ++change) {
        TapWhenReady("Back");
        // Closing must be awaited first: the curtains are also off before the change begins, so
        // waiting for "off" alone would succeed at once.
        Until([&] { return Curtains().IsActiveSelf(); }, "the curtains close");
        Until([&] { return !Curtains().IsActiveSelf(); }, "the curtains switch off");
        UntilIn(SceneName::SlotsWorld);
        TapWhenReady("Quelmora");
        UntilIn(SceneName::Quelmora);
    }
}

struct LanguageJourney : Journey, testing::WithParamInterface<std::pair<const char*, const char*>> {};

// The shortened balance is cut, not rounded: 12,345,678 is 12.345678 million and shows as 12.34,
// where rounding would give 12.35. The language decides the decimal mark.
TEST_P(LanguageJourney, TheBarShortensTheBalanceInThePlayersLanguage) {
    Options().language = GetParam().first;
    Control("balance credits 12345678");
    ReachLobby();
    EXPECT_EQ(TextOf("GamificationBar/Credits"), GetParam().second);
}

TEST_P(LanguageJourney, TheWorldsSignStandsAfterItsHeadingHoweverLongTheLanguageMakesIt) {
    Options().language = GetParam().first;
    ReachLobby();
    const Node& sign = Find("Headline/Sign");
    Until([&] { return sign.IsActiveInHierarchy(); }, "the sign");
    // The bounds are those of the text as laid out, so the right edge moves with the length of the
    // translation and the gap can be the same for each language.
    const Rect heading = Find("Headline/Heading").GetComponent<Text>()->TextBounds();
    const float gap = (sign.WorldPosition() - Vec2{heading.max.x, heading.Centre().y}).x;
    EXPECT_NEAR(gap, 0.22f, 0.005f);
    EXPECT_NEAR(sign.WorldPosition().y, heading.Centre().y + 0.02f, 0.005f);
}

// The same balance that reads "12.34 M" by default in English is written out in full once the
// record says "Long".
TEST_F(DeviceJourney, TheBarShortensTheBalanceAsTheTextTypesConfigurationSays) {
    Options().configurations["ZurConfiguration"] = Json::Parse(R"({"common.gamificationBar.credits": "Long"})");
    Control("balance credits 12345678");
    ReachLobby();
    EXPECT_EQ(TextOf("GamificationBar/Credits"), "12,345,678");
}

TEST_F(DeviceJourney, AWorldsSettingsMenuOffersTheEntriesOfItsSceneProperties) {
    // The slots world is the sixth scene of the list.
    Options().configurations["ScenesPropertiesConfiguration"] =
        Json::Parse(R"({"scenes": {"5": {"settingsMenuItems": ["Music", "Effects", "Language"]}}})");
    ReachLobby();
    TapWhenReady("SettingsButton");
    // The menu must be open before the entries are checked, or the missing ones would pass simply
    // because nothing is shown yet.
    UntilReady("SettingsBackground");
    EXPECT_TRUE(CanTap("Language"));
    EXPECT_FALSE(Sees("Support"));
    EXPECT_FALSE(Sees("Legal"));
}

// Both language tests run for each pair, though the one about the sign ignores the expected text.
// Cases are named by the language code, because a test name may hold just letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Languages, LanguageJourney,
                         testing::Values(std::pair{"en", "12.34 M"}, std::pair{"es", "12,34 M"},
                                         std::pair{"pt", "12,34 M"}),
                         [](const auto& info) { return std::string(info.param.first); });

}  // namespace
}  // namespace plexo::test
