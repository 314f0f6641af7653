#include "engine/graphics/screen.h"

#include "foundation/aspect_ratio.h"
#include "foundation/error_report.h"
#include "foundation/scenes_properties.h"
#include "tests/foundation/foundation_fixture.h"

namespace plexo::test {
namespace {

using ScreenClassTest = FoundationTest;

TEST_F(ScreenClassTest, SortsScreensIntoThreeShapes) {
    using enum AspectRatioType;
    for (const float aspect : {16 / 9.f, 2.1666667f}) EXPECT_EQ(ClassifyAspectRatio(aspect), W16H9);
    EXPECT_EQ(ClassifyAspectRatio(4 / 3.f), W4H3);
    for (const float aspect : {1.5f, 1.6f, 1.25f, 0.5625f, 1.77f, 1.3f, 1.49f}) {
        EXPECT_EQ(ClassifyAspectRatio(aspect), W3H2) << aspect;
    }
}

TEST_F(ScreenClassTest, ASmallFourByThreeScreenGetsItsTemplateAndThePhoneView) {
    Get<Screen>().SetSize(1024, 768);
    device->Edit().dpi = 300;
    assets->Add("template", "Wide", "{name: Wide}");
    assets->Add("template", "Square", R"({name: Square, children: [{name: Tablet}, {name: Phone, active: false}],
                                          components: [TabletDependantView: {tabletView: Tablet, phoneView: Phone}]})");
    Node& room = Build(R"({name: Room, children: [{name: Table}],
                           components: [AspectRatioInstaller: {W3H2: Wide, W4H3: Square, W16H9: Wide, parent: Table}]})");
    Step();
    EXPECT_FALSE(room.Find("Wide"));
    EXPECT_TRUE(room.Find("Table/Square/Phone")->IsActiveSelf());
    EXPECT_FALSE(room.Find("Table/Square/Tablet")->IsActiveSelf());

    Get<Screen>().SetSize(1920, 1080);
    EXPECT_EQ(Get<IAspectRatioGetter>().Get(), AspectRatioType::W4H3);
}

using ConfigurationTest = FoundationTest;

TEST_F(ConfigurationTest, ScenesAreFoundByNameAndByRoom) {
    assets->Add("configuration", "Scenes", R"(scenes:
      - {name: Lobby, type: Main, graphicColor: "#FF0000"}
      - {name: Vantorel, type: SlotsGame, roomName: Vantorel_Base, colorType: SlotsColor})");
    const auto scenes = assets->Load<ScenesPropertiesConfiguration>("Scenes");

    EXPECT_EQ(scenes->GetSceneNameFromRoomName("Vantorel_Base"), SceneName::Vantorel);
    EXPECT_EQ(scenes->GetColorFromScene(SceneName::Vantorel), ColorConfigurations::kSlotsColor);
    EXPECT_EQ(scenes->GetColorFromScene(SceneName::Lobby), (Color{1, 0, 0, 1}));
    EXPECT_THROW(scenes->GetSceneNameFromRoomName("vantorel_base"), std::out_of_range);
    EXPECT_THROW(scenes->GetScenePropertiesByName(SceneName::Zolvani), std::invalid_argument);
}

TEST_F(ConfigurationTest, AnErrorReportIsOneLogEntryWithTheDevicesIds) {
    Log::SetLevel(LogLevel::Error);
    testing::internal::CaptureStderr();
    Get<DoAnErrorReportSignal>().Fire({ReportErrorExceptionTypes::kSlotGameError, "no {spin}"});
    const std::string log = testing::internal::GetCapturedStderr();
    Log::SetLevel(LogLevel::Off);
    EXPECT_NE(log.find("ExceptionType: [SlotGameError] . no {spin}. DeviceInfo Ids: DeviceID: not-initialized, "),
              std::string::npos)
        << log;
}

}  // namespace
}  // namespace plexo::test
