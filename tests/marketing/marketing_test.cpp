/*
 * Checks link parsing, age ranges, event names looked up by token, session ids, the text of two
 * records and the queue of promo keys, and ends with editor tools run in an engine. The
 * table-driven tests print the input that failed. Link parsing is checked twice: against results
 * written out by hand, and against a regular expression that serves as the reference for random
 * links. No state passes from one test to another.
 */
#include <random>
#include <regex>

#include "devtools/editor_tools.h"
#include "marketing/marketing_configuration.h"
#include "marketing/marketing_tracker_callbacks.h"
#include "marketing/session_data_manager.h"
#include "tests/support/engine_test.h"

namespace plexo::test {
namespace {

using namespace marketing;

TEST(Marketing, AgeRanges) {
    using namespace std::chrono;
    const MarketingConfiguration configuration{.ageRanges = {{.max = 13}, {18, 23}, {.min = 24}}};
    // The reference day is 15 June 2024. Born on 06/15/2000, a player has just completed 24 years
    // and gets 24+; born a day later, 23 and 18-23. The birthday in 2009 makes 15, which falls
    // between the ranges and gives the empty text, as does a date that cannot be read.
    const std::pair<const char*, const char*> cases[] = {
        {"06/15/2000", "24+"}, {"06/16/2000", "18-23"}, {"12/01/2000", "18-23"},
        {"01/20/2000", "24+"}, {"01/01/2020", "13-"},   {"01/01/2009", ""},
        {"06/15", ""},         {"a/b/c", ""},           {"", ""}};
    for (const auto& [birthday, range] : cases) {
        EXPECT_EQ(configuration.CalculateAgeRange(birthday, 2024y / June / 15), range) << birthday;
    }

    // The lower bound is looked at first: a range open on both sides is one that ends at -1.
    const MarketingConfiguration unbounded{.ageRanges = {{}, {.min = 30}}};
    EXPECT_EQ(unbounded.CalculateAgeRange("06/15/2000", 2024y / June / 15), "");
    EXPECT_EQ(unbounded.CalculateAgeRange("06/15/1990", 2024y / June / 15), "30+");
    EXPECT_EQ(AgeRange{}.ToString(), "-1-");
}

TEST(Marketing, AnAttributionEventIsNamedByItsDeployedToken) {
    MarketingConfiguration configuration;
    // The map leads from an event's key to its token, and GetEventName goes the other way. As g7x
    // is also the start of g7x-2, the cases show that the whole token is compared.
    configuration.attribution.tokens = {{"GuestRegister", "g7x"},
                                        {"ExtraBall", "eb2"},
                                        {"FirstOpen", "fo1"},
                                        {"ShopCancelPurchase", "cp9"},
                                        {"BonusPlay", "g7x-2"}};
    // The name may differ from the key: GuestRegister comes back as Guest_register. A key passed
    // as a token is unknown, and gives a message rather than an empty name.
    const std::pair<const char*, const char*> cases[] = {
        {"g7x", "Guest_register"},
        {"eb2", "Extra_Ball (VB)"},
        {"fo1", "First_Open"},
        {"cp9", "ShopCancelPurchase"},
        {"g7x-2", "Bonus_play"},
        {"GuestRegister", "No se ha encontrado ningun evento con el token: GuestRegister"},
        {"", "No se ha encontrado ningun evento con el token: "}};
    for (const auto& [token, name] : cases) EXPECT_EQ(configuration.GetEventName(token), name) << token;
}

TEST(Marketing, ThePromoKeyOfALink) {
    // Names are matched whole and by case, the first of two equal names wins, and an empty value
    // counts as no parameter. A parameter needs a ? or & before it, so promoKey=a alone gives
    // nothing. Escapes stay undecoded, and a fragment stays in the value: A%20b#top.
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

TEST(Marketing, HostileAndLongLinksAreReadInOnePass) {
    using Parameters = std::map<std::string, std::string>;
    // The link with NUL characters is built with its length of 10, or it would end at the first of
    // them. A NUL is kept in a value but spoils a name, as a space or a byte outside ASCII does.
    const std::pair<std::string, Parameters> cases[] = {
        {"?&?&==&&=", {}},
        {"x??a=1?b=2&&c=3", {{"a", "1"}, {"b", "2"}, {"c", "3"}}},
        {"x?=1&.a=2&a", {}},
        {"x?a=&b=2", {{"b", "2"}}},
        {"x?a..b_=1#?c=2", {{"a..b_", "1#"}, {"c", "2"}}},
        {"x?\xc3\xa9=1&a\xc3\xa9=2&b=\xc3\xa9", {{"b", "\xc3\xa9"}}},
        {std::string("x?a=\0&b\0=1", 10), {{"a", std::string(1, '\0')}}},
        {"x?a b=1&c=d e", {{"c", "d e"}}},
    };
    for (const auto& [link, parameters] : cases) EXPECT_EQ(ParseQueryString(link), parameters) << link;

    // Far longer than a link may be when it reaches the game, which bounds it.
    const std::string value(1 << 20, 'v');
    EXPECT_EQ(ParseQueryString("plexo://gift?from=" + value + "&promoKey=" + value),
              (Parameters{{"from", value}, {"promoKey", value}}));
    EXPECT_EQ(ParseQueryString(std::string(1 << 20, '&') + "a=1"), (Parameters{{"a", "1"}}));
    std::string names;
    for (int i = 0; i < 100'000; ++i) names += fmt::format("&n{}=", i);
    EXPECT_EQ(ParseQueryString(names + "&promoKey=k"), (Parameters{{"promoKey", "k"}}));
}

TEST(Marketing, OrdinaryLinksReadAsTheirPatternReadsThem) {
    // The pattern itself, over links short enough for it, made of the characters that matter to it and a few more.
    const std::regex pattern(R"([?&](\w[\w.]*)=([^?&]+))");
    const auto byPattern = [&](const std::string& link) {
        std::map<std::string, std::string> parameters;
        for (auto match = std::sregex_iterator(link.begin(), link.end(), pattern); match != std::sregex_iterator();
             ++match) {
            // try_emplace leaves an earlier entry alone, so the first of two equal names wins here
            // as it does in ParseQueryString.
            parameters.try_emplace((*match)[1].str(), (*match)[2].str());
        }
        return parameters;
    };
    constexpr std::string_view kCharacters = "ab1_.=?&#%+ -/:\xc3";
    std::mt19937 chance(24);
    for (int round = 0; round < 20'000; ++round) {
        std::string link = round % 2 ? "plexo://gift" : "";
        const auto length = std::uniform_int_distribution<std::size_t>(0, 24)(chance);
        for (std::size_t i = 0; i < length; ++i) {
            link += kCharacters[std::uniform_int_distribution<std::size_t>(0, kCharacters.size() - 1)(chance)];
        }
        ASSERT_EQ(ParseQueryString(link), byPattern(link)) << link;
    }
    const std::string campaign =
        "https://plexo.example/open?pid=mail&c=spring_2026&promoKey=AbC-123%2B&af_sub1=x.y#top";
    EXPECT_EQ(ParseQueryString(campaign), byPattern(campaign));
    EXPECT_EQ(ParseQueryString(campaign).at("promoKey"), "AbC-123%2B");
}

TEST(Marketing, SessionIdsAreVersion4GuidsThatNoSeedOfTheGamesChanceRepeats) {
    // Each run of the game starts its chance from the same seed here, and takes what it draws first.
    const auto firstIds = [](IEntropy& entropy, int drawnBefore) {
        // Seed 7 makes the engine's Random begin alike each time, so ids drawn from it would
        // repeat between runs; the entropy bound here has to make them differ. It is bound by
        // reference, and outlives the engine, which ends with the call.
        Engine engine(EngineOptions{.seed = 7});
        engine.Services().BindReference(entropy);
        for (int drawn = 0; drawn < drawnBefore; ++drawn) engine.Get<Random>().Next();
        const auto session = engine.Services().Create<SessionDataManager>();
        session->GenerateNewSessionId();
        session->GenerateNewPlayId();
        return std::pair{session->sessionId, session->playId};
    };
    SystemEntropy system;
    std::set<std::string> ids;
    const std::regex guid("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    for (int run = 0; run < 1000; ++run) {
        const auto [session, play] = firstIds(system, 0);
        ASSERT_TRUE(std::regex_match(session, guid)) << session;
        ids.insert(session);
        ids.insert(play);
    }
    EXPECT_EQ(ids.size(), 2000);

    // A fixed source gives the same ids however much the play draws.
    SeededEntropy first(3);
    SeededEntropy second(3);
    // Each call has a source of its own, since a source moves on with what is drawn from it. Both
    // begin at seed 3, and the five draws from Random change nothing.
    EXPECT_EQ(firstIds(first, 0), firstIds(second, 5));
    EXPECT_TRUE(std::regex_match(firstIds(first, 0).first, guid));
}

TEST(Marketing, TheTextFormsOfTheCallbacksRecords) {
    EXPECT_EQ(MarketingLinkDto{"x?a=b"}.ToString(), "MarketingLinkJson: x?a=b");
    EXPECT_EQ((MarketingAttributionChangedDto{"Ads", "", "g", "c"}.ToString()),
              "Network: Ads, Campaign: , Adgroup: g, Creative: c");
}

// Links are outside input: the keys that wait for a restart keep the order in which they came, each once, so many of
// them, and the run of a redeem that one carries.
TEST(Marketing, ThePromoKeysThatWaitForARestart) {
    MarketingTrackerCallbacks callbacks;
    // The second A is dropped, and F finds five keys waiting and is refused, so A to E remain: at
    // the limit the earlier keys stay.
    for (const char* key : {"A", "B", "A", "C", "D", "E", "F"}) {
        callbacks.KeepPendingPromoKey({key, key[0] == 'B' ? "7f" : ""});
    }
    std::vector<std::pair<std::string, std::string>> pending;
    for (const PendingPromoKey& promo : callbacks.pendingPromoKeyToBeRedeemed) {
        pending.emplace_back(promo.key, promo.run);
    }
    const std::vector<std::pair<std::string, std::string>> kept = {
        {"A", ""}, {"B", "7f"}, {"C", ""}, {"D", ""}, {"E", ""}};
    EXPECT_EQ(pending, kept);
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
    // The images are stacked downwards by the height of the first, 2, whatever their own heights:
    // y goes from 3 to 1 to -1. Their x is kept, and the last one's z of 4 becomes 0.
    EXPECT_EQ(reel.Child(1).Position(), (Vec2{1, 1}));
    EXPECT_EQ(reel.Child(2).Position(), (Vec2{0, -1}));
    EXPECT_EQ(reel.Child(2).Z(), 0);
    EXPECT_TRUE(reel.Components().empty());
    EXPECT_TRUE(wait.IsRunning());
    // The first run stopped at 0.45 of the 0.5 seconds; this one goes on to 0.55.
    Run(0.1);
    EXPECT_FALSE(wait.IsRunning());
}

}  // namespace
}  // namespace plexo::test
