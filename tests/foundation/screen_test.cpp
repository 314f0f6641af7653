/*
 * Checks what the screen's shape decides: which template an installer makes, what it binds, and
 * what happens when the window is resized. A size set on Screen is sorted into one of three
 * shapes; a plain installer swaps its template when the shape changes, while a typed one keeps its
 * first template and the objects bound from it. Small components made for these tests count
 * hand-overs and copy bound values, which shows what was passed on and when. The last two tests
 * read scene properties and an error report's log entry.
 */
#include "engine/graphics/screen.h"

#include <gmock/gmock.h>

#include "foundation/aspect_ratio.h"
#include "foundation/error_report.h"
#include "foundation/exceptions.h"
#include "foundation/scenes_properties.h"
#include "tests/foundation/foundation_fixture.h"

namespace plexo::test {
namespace {

using ScreenClassTest = FoundationTest;

TEST_F(ScreenClassTest, SortsScreensIntoThreeShapes) {
    using enum AspectRatioType;
    // 16 / 9 itself is wide, about 1.778, but 1.77 just below it is not. 4 / 3 must be met
    // closely, as 1.3 is not taken for it, and the other ratios tried, portrait 0.5625 included,
    // fall to W3H2.
    for (const float aspect : {16 / 9.f, 2.1666667f}) EXPECT_EQ(ClassifyAspectRatio(aspect), W16H9);
    EXPECT_EQ(ClassifyAspectRatio(4 / 3.f), W4H3);
    for (const float aspect : {1.5f, 1.6f, 1.25f, 0.5625f, 1.77f, 1.3f, 1.49f}) {
        EXPECT_EQ(ClassifyAspectRatio(aspect), W3H2) << aspect;
    }
}

/// Counts the templates it has gone on from; one set to refuse throws instead.
struct Keeper final : Component, IAspectRatioSuccessor {
    void Describe(Fields& fields) override { fields.Optional("refuse", refuse); }
    void TakeOver(Node& previous) override {
        if (refuse) throw PresentationLayerException("refused");
        // Adds one to the count of the template being replaced, so going from Square to Wide and
        // back to Square reads 0, 1, 2.
        handedOver = previous.GetComponentInChildren<Keeper>(true)->handedOver + 1;
    }
    bool refuse = false;
    int handedOver = 0;
};
PLEXO_COMPONENT(Keeper);

TEST_F(ScreenClassTest, ASmallFourByThreeScreenGetsItsTemplateAndThePhoneView) {
    Get<Screen>().SetSize(1024, 768);
    // The diagonal of 1024 by 768 is 1280 pixels, at 300 dpi about 4.3 inches, so the phone view
    // is the one shown in spite of the 4:3 shape.
    device->Edit().dpi = 300;
    assets->Add("template", "Wide", "{name: Wide, components: [Keeper]}");
    assets->Add("template", "Square", R"({name: Square, children: [{name: Tablet}, {name: Phone, active: false}],
                                          components: [Keeper, TabletDependantView: {tabletView: Tablet, phoneView: Phone}]})");
    assets->Add("template", "Refusing", "{name: Refusing, components: [Keeper: {refuse: true}]}");
    Node& room = Build(R"({name: Room, children: [{name: Table}],
                           components: [AspectRatioInstaller: {W3H2: Refusing, W4H3: Square, W16H9: Wide, parent: Table}]})");
    Step();
    EXPECT_FALSE(room.Find("Wide"));
    EXPECT_TRUE(room.Find("Table/Square/Phone")->IsActiveSelf());
    EXPECT_FALSE(room.Find("Table/Square/Tablet")->IsActiveSelf());

    // A window resized to another shape: the template of that shape takes the old one's place among its siblings, and
    // what it carries goes on from what the old one's did; a template that cannot take over leaves the old one.
    room.Find("Table")->CreateChild("Cloth");
    const auto placed = [&] {
        Step();
        std::vector<std::string> names;
        for (const Handle<Node>& child : room.Find("Table")->Children()) names.push_back(child->Name());
        return names;
    };
    const auto handedOver = [&](const char* made) { return room.Find(made)->GetComponent<Keeper>()->handedOver; };
    Get<Screen>().SetSize(1920, 1080);
    // The getter answers for the new shape at once, before the next frame.
    EXPECT_EQ(Get<IAspectRatioGetter>().Get(), AspectRatioType::W16H9);
    EXPECT_THAT(placed(), testing::ElementsAre("Wide", "Cloth"));
    EXPECT_EQ(handedOver("Table/Wide"), 1);
    const Handle<Node> wide = room.Find("Table/Wide");
    // 2340 by 1080 is about 2.17, still W16H9, so the very same node must stay and not just one of
    // its name.
    Get<Screen>().SetSize(2340, 1080);
    EXPECT_THAT(placed(), testing::ElementsAre("Wide", "Cloth"));
    EXPECT_EQ(room.Find("Table/Wide"), wide);
    // 1500 by 1000 asks for the Refusing template. Its take-over runs inside SetSize, so the
    // exception comes out here, and Wide stays in place with its count of 1, from which Square
    // then goes on to 2.
    EXPECT_THROW(Get<Screen>().SetSize(1500, 1000), PresentationLayerException);
    EXPECT_THAT(placed(), testing::ElementsAre("Wide", "Cloth"));
    Get<Screen>().SetSize(1024, 768);
    EXPECT_THAT(placed(), testing::ElementsAre("Square", "Cloth"));
    EXPECT_EQ(handedOver("Table/Square"), 2);
    EXPECT_TRUE(room.Find("Table/Square/Phone")->IsActiveSelf());

    Get<Screen>().SetSize(1920, 1080);
    Node& next = Build(R"({name: Next, active: false, children: [{name: Table}],
                           components: [AspectRatioInstaller: {W3H2: Square, W4H3: Square, W16H9: Wide, parent: Table}]})");
    Step();
    EXPECT_TRUE(next.Find("Table/Wide"));
    EXPECT_FALSE(next.Find("Table/Square"));
    // A scene that is going hears no more of the window; one that is not shown yet does.
    room.Destroy();
    Get<Screen>().SetSize(1024, 768);
    Step();
    EXPECT_TRUE(next.Find("Table/Square"));
    for (const auto& [width, height, type] : {std::tuple{1200, 900, AspectRatioType::W4H3},
                                              {1500, 1000, AspectRatioType::W3H2},
                                              {2340, 1080, AspectRatioType::W16H9}}) {
        // With 1500 by 1000 the destroyed room would try Refusing again and throw, so these calls
        // also show that it no longer listens.
        Get<Screen>().SetSize(width, height);
        EXPECT_EQ(Get<IAspectRatioGetter>().Get(), type) << width << "x" << height;
    }
}

/// What a typed installer looks for in its template.
struct ChuteSettings {
    void Describe(Fields& fields) { fields.Required("rails", rails); }
    int rails = 0;
};

class IChute {
public:
    virtual int Rails() const = 0;

protected:
    ~IChute() = default;
};

struct Chute final : Component, IChute {
    // Runs only when the installer was given a configuration. Without one rails stays 1; settings
    // made by default would have turned it to 0.
    void Construct(std::shared_ptr<const ChuteSettings> settings) { rails = settings->rails; }
    int Rails() const override { return rails; }
    int rails = 1;
};
PLEXO_COMPONENT(Chute);

/// Sits beside the chute in its template, and reads it through the binding as it wakes.
struct ChuteReader final : Component {
    // Copies the value as it wakes, so a chute configured only after this point would show up here
    // with its old number.
    void Start() override { rails = _chute->Rails(); }
    Inject<IChute> _chute;
    int rails = 0;
};
PLEXO_COMPONENT(ChuteReader);

// The arguments are the component looked for in the template, its settings or void for none, and
// the interface it is bound under as well.
struct ChuteInstaller final : AspectRatioInstaller<Chute, void, IChute> {};
PLEXO_COMPONENT(ChuteInstaller);
struct SetChuteInstaller final : AspectRatioInstaller<Chute, ChuteSettings, IChute> {};
PLEXO_COMPONENT(SetChuteInstaller);

TEST_F(ScreenClassTest, ATypedInstallerBindsWhatTheTemplateForTheScreenCarries) {
    Get<Screen>().SetSize(1024, 768);
    assets->Add("template", "OneRail", "{name: OneRail, components: [Chute]}");
    assets->Add("template", "TwoRails",
                "{name: TwoRails, children: [{name: Rails, components: [Chute, ChuteReader]}]}");
    assets->Add("template", "Bare", "{name: Bare}");
    const struct {
        // Text put in front of the installer's other fields, so the third case begins
        // SetChuteInstaller: {configuration: {rails: 3}, W3H2: OneRail. The second case has a
        // settings type but no configuration, and keeps the chute's own 1.
        const char* installer;
        int rails;
    } cases[] = {
        {"ChuteInstaller: {", 1}, {"SetChuteInstaller: {", 1}, {"SetChuteInstaller: {configuration: {rails: 3}, ", 3}};
    for (const auto& [installer, rails] : cases) {
        Node& room = Build(fmt::format(R"({{name: Room, children: [{{name: Table}}],
            components: [{}W3H2: OneRail, W4H3: TwoRails, W16H9: OneRail, parent: Table}}]}})",
                                       installer));
        Step();
        const IChute& chute = room.GetContainer().Resolve<IChute>();
        // Both types lead to one object, found in the child Rails and not on the template's root.
        EXPECT_EQ(&chute, &room.GetContainer().Resolve<Chute>()) << installer;
        EXPECT_EQ(&static_cast<const Chute&>(chute).GetNode(), room.Find("Table/TwoRails/Rails").Peek()) << installer;
        EXPECT_EQ(room.Find("Table")->Children().size(), 1U) << installer;
        EXPECT_EQ(chute.Rails(), rails) << installer;
        // The configuration is handed over before the template wakes.
        EXPECT_EQ(room.Find("Table/TwoRails/Rails")->GetComponent<ChuteReader>()->rails, rails) << installer;
        room.Destroy();
        Step();
    }
    // A parent to look at afterwards: the 4:3 screen picks Bare, Instantiate itself throws, and
    // the half-built room must leave no child behind.
    Node& hall = Build("{name: Hall}");
    try {
        Instantiate(scope, *MakeTemplate(R"({name: Room, children: [{name: Table}],
            components: [SetChuteInstaller: {W3H2: OneRail, W4H3: Bare, W16H9: OneRail, parent: Table}]})"),
                    &hall);
        ADD_FAILURE() << "A template without the chute was taken";
    } catch (const ContentError& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("Bare, the template for this screen, has no "));
        EXPECT_THAT(error.what(), testing::HasSubstr("Chute"));
    }
    Step();
    EXPECT_TRUE(hall.Children().empty());
}

// A resize makes the plain installer's template again in the new shape, but what a typed installer bound is held by
// those who were handed it: its template stays, and where it sits inside a plain installer's template, it goes with
// that template and its successor binds a chute of its own.
TEST_F(ScreenClassTest, AResizeLeavesNothingBoundToATemplateThatIsGone) {
    Get<Screen>().SetSize(1024, 768);
    assets->Add("template", "Wide", "{name: Wide, components: [Chute]}");
    assets->Add("template", "Square", "{name: Square, children: [{name: Rails, components: [Chute]}]}");
    // The booths' settings, 5 here and 2 in the other, differ from the plain chute's 1, so a
    // reader's number tells whose chute it was given.
    assets->Add("template", "WideBooth", R"({name: WideBooth, children: [{name: Reader, components: [ChuteReader]}],
        components: [SetChuteInstaller: {configuration: {rails: 5}, W3H2: Wide, W4H3: Wide, W16H9: Wide}]})");
    assets->Add("template", "SquareBooth", R"({name: SquareBooth, children: [{name: Reader, components: [ChuteReader]}],
        components: [SetChuteInstaller: {configuration: {rails: 2}, W3H2: Square, W4H3: Square, W16H9: Square}]})");
    Node& room = Build(R"({name: Room, children: [{name: Table}, {name: Stand}],
        components: [ChuteInstaller: {W3H2: Wide, W4H3: Square, W16H9: Wide, parent: Table},
                     AspectRatioInstaller: {W3H2: SquareBooth, W4H3: SquareBooth, W16H9: WideBooth, parent: Stand}]})");
    Step();
    Container& container = room.GetContainer();
    // Kept to tell whether this very node lives on, as a new one made under the same name would
    // not be equal to it.
    const Handle<Node> rails = room.Find("Table/Square/Rails");
    ASSERT_EQ(&container.Resolve<Chute>().GetNode(), rails.Peek());
    EXPECT_EQ(room.Find("Stand/SquareBooth/Reader")->GetComponent<ChuteReader>()->rails, 2);

    // Each size changes the booth from the one before, beginning with SquareBooth. The first three
    // sizes would also give the Table a Wide template, yet Square stays there throughout.
    for (const auto& [width, height, booth, boothRails] : {std::tuple{1920, 1080, "Stand/WideBooth", 5},
                                                           {1500, 1000, "Stand/SquareBooth", 2},
                                                           {2340, 1080, "Stand/WideBooth", 5},
                                                           {1024, 768, "Stand/SquareBooth", 2}}) {
        Get<Screen>().SetSize(width, height);
        Step();
        Step();
        EXPECT_TRUE(rails) << width << "x" << height;
        EXPECT_EQ(&container.Resolve<Chute>().GetNode(), rails.Peek()) << width << "x" << height;
        EXPECT_EQ(&container.Resolve<IChute>(), &container.Resolve<Chute>()) << width << "x" << height;
        EXPECT_EQ(room.Find("Table")->Children().size(), 1U) << width << "x" << height;
        ASSERT_TRUE(room.Find(booth)) << width << "x" << height;
        EXPECT_EQ(room.Find("Stand")->Children().size(), 1U) << width << "x" << height;
        EXPECT_EQ(room.Find(std::string(booth) + "/Reader")->GetComponent<ChuteReader>()->rails, boothRails)
            << width << "x" << height;
    }
    // Made after all the resizes, a reader is still handed the chute that the room's installer made first.
    Node& late =
        Instantiate(container, *MakeTemplate("{name: Late, components: [ChuteReader]}"), room.Find("Table").Peek());
    Step();
    // 1 is the room's own chute; the booth standing at this point has 2.
    EXPECT_EQ(late.GetComponent<ChuteReader>()->rails, 1);
}

using ConfigurationTest = FoundationTest;

TEST_F(ConfigurationTest, ScenesAreFoundByNameAndByRoom) {
    assets->Add("configuration", "Scenes", R"(scenes:
      - {name: Lobby, type: Main, graphicColor: "#FF0000"}
      - {name: Vantorel, type: SlotsGame, roomName: Vantorel_Base, colorType: SlotsColor})");
    const auto scenes = assets->Load<ScenesPropertiesConfiguration>("Scenes");

    // Room names are matched with their case. Vantorel takes a named colour through colorType,
    // while Lobby's is written out as hex and gets an alpha of 1.
    EXPECT_EQ(scenes->GetSceneNameFromRoomName("Vantorel_Base"), SceneName::Vantorel);
    EXPECT_EQ(scenes->GetColorFromScene(SceneName::Vantorel), ColorConfigurations::kSlotsColor);
    EXPECT_EQ(scenes->GetColorFromScene(SceneName::Lobby), (Color{1, 0, 0, 1}));
    EXPECT_THROW(scenes->GetSceneNameFromRoomName("vantorel_base"), std::out_of_range);
    // Zolvani is a valid name that this configuration does not list; a missing scene raises
    // another type than a missing room.
    EXPECT_THROW(scenes->GetScenePropertiesByName(SceneName::Zolvani), std::invalid_argument);
}

TEST_F(ConfigurationTest, AnErrorReportIsOneLogEntryWithTheDevicesIds) {
    // The level is shared, so logging is opened just for the capture and set to Off before the
    // checks.
    Log::SetLevel(LogLevel::Error);
    testing::internal::CaptureStderr();
    // The braces check that the message is logged as it is and not read as a format string.
    Get<DoAnErrorReportSignal>().Fire({ReportErrorExceptionTypes::kSlotGameError, "no {spin}"});
    const std::string log = testing::internal::GetCapturedStderr();
    Log::SetLevel(LogLevel::Off);
    EXPECT_NE(log.find("ExceptionType: [SlotGameError] . no {spin}. DeviceInfo Ids: DeviceID: not-initialized, "),
              std::string::npos)
        << log;
}

}  // namespace
}  // namespace plexo::test
