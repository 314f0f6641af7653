#include "devtools/editor_tools.h"
#include "marketing/marketing_configuration.h"
#include "marketing/marketing_tracker_callbacks.h"
#include "tests/support/engine_test.h"

namespace plexo::test {
namespace {

using namespace marketing;

TEST(Marketing, AgeRanges) {
    using namespace std::chrono;
    const MarketingConfiguration configuration{.ageRanges = {{.max = 13}, {18, 23}, {.min = 24}}};
    const std::pair<const char*, const char*> cases[] = {
        {"06/15/2000", "24+"}, {"06/16/2000", "18-23"}, {"12/01/2000", "18-23"},
        {"01/20/2000", "24+"}, {"01/01/2020", "13-"},   {"01/01/2009", ""},
        {"06/15", ""},         {"a/b/c", ""},           {"", ""}};
    for (const auto& [birthday, range] : cases) {
        EXPECT_EQ(configuration.CalculateAgeRange(birthday, 2024y / June / 15), range) << birthday;
    }
}

TEST(Marketing, ThePromoKeyOfALink) {
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"plexo://open?from=mail&promoKey=A%20b#top", "A%20b#top"},
        {"x?promoKey=first&promoKey=second", "first"},
        {"x?promoKey=&a=b", std::nullopt},
        {"x?PromoKey=a&mypromoKey=b&promoKeys=c", std::nullopt},
        {"promoKey=a", std::nullopt}};
    for (const auto& [link, key] : cases) {
        const auto parameters = ParseQueryString(link);
        const auto found = parameters.find("promoKey");
        EXPECT_EQ(found == parameters.end() ? std::nullopt : std::optional(found->second), key) << link;
    }
    EXPECT_EQ(ParseQueryString("x?a.b=1&c=2=3&-d=4"), (std::map<std::string, std::string>{{"a.b", "1"}, {"c", "2=3"}}));
}

TEST(Marketing, TheTextFormsOfTheCallbacksRecords) {
    EXPECT_EQ(MarketingLinkDto{"x?a=b"}.ToString(), "MarketingLinkJson: x?a=b");
    EXPECT_EQ((MarketingAttributionChangedDto{"Ads", "", "g", "c"}.ToString()),
              "Network: Ads, Campaign: , Adgroup: g, Creative: c");
}

using EditorTools = EngineTest;

TEST_F(EditorTools, DoTheirJobsAndGo) {
    const Handle<Node> aid = Make("{components: [EditorCameraManagerEditorTool]}");
    EXPECT_FALSE(aid);

    Node& reel = Make(R"({components: [ReelSpritesOrganizerEditorTool], children: [
        {position: [0, 3], size: [1, 2], components: [Image]},
        {position: [1, 0], size: [1, 5], components: [Image]},
        {z: 4, size: [1, 1], components: [Image]}]})");
    const RoutineHandle wait =
        engine->Get<Routines>().Start(this, devtools::PlayModeTestsUtils::WaitForTime(engine->Get<Clock>(), 0.5f));
    Run(0.45);
    EXPECT_EQ(reel.Child(1).Position(), (Vec2{1, 1}));
    EXPECT_EQ(reel.Child(2).Position(), (Vec2{0, -1}));
    EXPECT_EQ(reel.Child(2).Z(), 0);
    EXPECT_TRUE(reel.Components().empty());
    EXPECT_TRUE(wait.IsRunning());
    Run(0.1);
    EXPECT_FALSE(wait.IsRunning());
}

}  // namespace
}  // namespace plexo::test
