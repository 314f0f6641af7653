#include "devserver/session/levels.h"
#include "foundation/culture.h"
#include "lobby/settings/settings_bindings.h"
#include "server/rest/rest_service_manager.h"
#include "server/rest/rest_signals.h"
#include "server/session/anonymous_login_controller.h"
#include "server/session/external_urls.h"
#include "server/session/gamification.h"
#include "server/session/login_dtos.h"
#include "server/session/min_version_interactor.h"
#include "server/session/refresh_token.h"
#include "server/session/user_signals.h"
#include "tests/server/session/session_fixture.h"

namespace plexo::test {
namespace {

using enum GDPRInfoPoco::StateType;

EndPointsResponseVo MapList(std::string_view json) {
    return MapEndPoints(FromJsonText<EndPointsResponseDto>(json), "http://host/");
}

// A counter that an answer leaves out, or sends as null, is no 0: the figure shown stays in its place, and those that
// came are taken all the same. Only all four make the balance whole. What the game writes of one reads back the same.
TEST(Balance, TellsEachCounterThatCame) {
    const BalanceResponseVo shown{1, 2, 3, 4};
    const struct {
        const char* answer;
        BalanceResponseVo taken;
        bool whole;
    } cases[] = {
        {R"({"credits": 5, "tickets": 6, "xps": 7, "vips": 8})", {5, 6, 7, 8}, true},
        {R"({"Credits": "5", "tickets": 0, "xps": 0, "vips": 0, "more": 1})", {5, 0, 0, 0}, true},
        {R"({"tickets": 6, "xps": 7, "vips": 8})", {1, 6, 7, 8}, false},
        {R"({"credits": 5, "xps": 7, "vips": 8})", {5, 2, 7, 8}, false},
        {R"({"credits": 5, "tickets": 6, "vips": 8})", {5, 6, 3, 8}, false},
        {R"({"credits": 5, "tickets": 6, "xps": 7})", {5, 6, 7, 4}, false},
        {R"({"credits": null, "tickets": 6, "xps": 7, "vips": 8})", {1, 6, 7, 8}, false},
        {"{}", shown, false},
        {"null", shown, false},
    };
    for (const auto& [answer, taken, whole] : cases) {
        SCOPED_TRACE(answer);
        const auto dto = FromJsonText<std::optional<BalanceResponseDto>>(answer);
        const ToldBalance told = MapBalance(dto);
        EXPECT_EQ(told.Over(shown), taken);
        EXPECT_EQ(told.IsWhole(), whole);
        if (dto) EXPECT_EQ(FromJsonText<BalanceResponseDto>(ToJsonText(*dto)), *dto);
        if (whole) EXPECT_EQ(RequiredBalance(dto), taken);
        if (!whole) EXPECT_THROW(RequiredBalance(dto), MapperException);
    }
}

TEST(EndPoints, ThePackedListFillsEveryUrlOfTheCatalogue) {
    const EndPointsResponseDto list = PackedEndPoints();
    const EndPointsResponseVo catalogue = MapEndPoints(list, "");

    // The records hold nothing but texts, so this sees every URL, whatever its name.
    const auto urls =
        std::span(reinterpret_cast<const std::string*>(&catalogue), sizeof(catalogue) / sizeof(std::string));
    std::multiset<std::string> listed;
    for (const auto& entry : *list.endpoints) listed.insert(entry->url);
    EXPECT_EQ(std::multiset(urls.begin(), urls.end()), listed);
    EXPECT_EQ(urls.size(), 104);
    EXPECT_EQ(catalogue.common.respondInvitation, "api/RespontInvitation");
    EXPECT_EQ(catalogue.videoBingo.play, "api/vb/game/PlayRequest");
}

TEST_F(SessionTest, TheDevelopmentServerAnswersEveryEndpointThatTheGameCalls) {
    // Listed, but called by nothing in the game.
    const std::set<std::string> unread = {"users", "bundles", "AvailableProductsRequest", "IOSpurchaseRequest",
                                          "SupportForm", "avatars", "user/info", "MinVersion", "UnblockUser",
                                          "LobbyVersion", "EventsResults", "EventsRedeem",
                                          "vb/game/DiceBonusCancelRequest", "OpenAllGifts",
                                          // The push relay answers it, where one runs.
                                          "MessageBrokerConfiguration"};
    const EndPointsResponseDto list = PackedEndPoints();
    for (const auto& entry : *list.endpoints) {
        if (!unread.contains(entry->key)) EXPECT_TRUE(server.Routing().Has(entry->key)) << entry->key;
    }
}

TEST(EndPoints, KeysAreExactAndUrlsJoinedAsTheyAre) {
    const EndPointsResponseVo catalogue = MapList(R"({"endpoints": [{"key": "lobby", "url": "first"},
        {"key": "lobby", "url": "/last"}, {"key": "Lobby", "url": "wrong"}, {"url": "keyless"}, {"key": "login"}]})");
    EXPECT_EQ(catalogue.casino.lobby, "http://host//last");
    EXPECT_EQ(catalogue.common.annonymousLogin, "http://host/");
    EXPECT_EQ(catalogue.slots.spin, "");

    EXPECT_THROW(MapList("{}"), MapperException);
    EXPECT_THROW(MapList(R"({"endpoints": [null]})"), MapperException);
}

TEST(ExternalUrls, APathFollowsTheGameServerAndAFullUrlStaysAsItIs) {
    const ExternalUrls resolved =
        ResolveExternalUrls({{"ipstack", "geo/ipstack"}, {"support_en", "https://support.test/en"}, {"community", ""}},
                            "http://127.0.0.1:9000/");
    EXPECT_EQ(resolved, (ExternalUrls{{"ipstack", "http://127.0.0.1:9000/geo/ipstack"},
                                      {"support_en", "https://support.test/en"},
                                      {"community", ""}}));

    // The packed file sends the country lookup to the development server, on whatever port it is given.
    const auto packed = MapExternalUrls(
        FromJsonText<ExternalUrlsResponseDto>(ReadFile(ProgramFolder() / "../content/server/ExternalUrls.json")));
    const ExternalUrls urls = ResolveExternalUrls(packed.urls, "http://127.0.0.1:9000/");
    for (const char* service : {"ipstack", "ip_api", "ip_amazon"}) {
        EXPECT_EQ(urls.at(service), fmt::format("http://127.0.0.1:9000/geo/{}", service));
    }
    EXPECT_EQ(urls.at("terms_es"), packed.urls.at("terms_es"));
}

class UserModelTest : public SessionTest {
protected:
    template <class S>
    void HearAmount(const char* name) {
        Get<S>().Add(this, [this, name](Long amount) { log.push_back(fmt::format("{} {}", name, amount)); });
    }

    UserModelTest() {
        HearAmount<UpdateCreditsNotification>("credits");
        HearAmount<UpdateTicketsNotification>("tickets");
        HearAmount<UpdateVipsNotification>("vips");
        Hear<PlayCollectSoundNotification>("sound");
    }

    IUserModel& user = Get<IUserModel>();
};

TEST_F(UserModelTest, AnnouncesTheBalanceOnlyWhenAsked) {
    EXPECT_EQ(user.Credits(), -1);
    EXPECT_EQ(user.Level(), -1);
    user.NotifyBalanceUpdate();
    EXPECT_THAT(TakeLog(), IsEmpty()) << "no counter has been told";
    user.SetBalance({.credits = 200, .tickets = 3, .xps = 40, .vips = 5});
    EXPECT_THAT(TakeLog(), IsEmpty());

    user.NotifyBalanceUpdate();
    EXPECT_THAT(TakeLog(), ElementsAre("credits 200", "tickets 3", "vips 5"));
    user.AddBalance(10, 0, 5, 1);
    EXPECT_THAT(TakeLog(), ElementsAre("vips 6", "credits 210", "tickets 3"));
    EXPECT_EQ(user.Xps(), 45);

    Get<UpdateCreditsAnimationNotification>().Add(
        this, [this](Long from, Long to) { log.push_back(fmt::format("count {} {}", from, to)); });
    user.SetCreditsWithAnimation(500);
    EXPECT_THAT(TakeLog(), ElementsAre("sound", "count 210 500"));
    EXPECT_EQ(user.Credits(), 500);

    EXPECT_THROW(user.AddBalance(1, INT64_MAX, 1, 1), std::overflow_error);
    EXPECT_THAT(TakeLog(), IsEmpty());
    EXPECT_EQ(user.Xps(), 45);
}

// Each counter that an answer told is stored, silently, and the others keep what they held: the credits count as
// answered only when it told them.
TEST_F(UserModelTest, TakesEachCounterThatAnAnswerTold) {
    user.SetBalance({.credits = 200, .tickets = 3, .xps = 40, .vips = 5});
    user.TakeBalance({.tickets = 9, .vips = 6});
    EXPECT_EQ(user.Balance(), (BalanceDomainLayerPoco{200, 9, 40, 6}));
    EXPECT_THAT(TakeLog(), IsEmpty());

    Get<CreditsStoredNotification>().Add(this, [this] { log.push_back("stored"); });
    user.TakeBalance({.xps = 41});
    EXPECT_THAT(TakeLog(), IsEmpty());
    user.TakeBalance({.credits = 250});
    EXPECT_THAT(TakeLog(), ElementsAre("stored"));
    EXPECT_EQ(user.Balance(), (BalanceDomainLayerPoco{250, 9, 41, 6}));
}

// Every operation that sets the credits follows one order: that in which the server ran the copies that brought them.
class CreditsOrderTest : public UserModelTest {
protected:
    CreditsOrderTest() { Hear<AskUserBalanceAction>("ask"); }

    /// Sends a copy, and gives its number.
    Long Send() { return registry.NumberCopy(); }
    void Answer(Long copy, const std::function<void()>& read) { registry.ReadAnswer(copy, false, read); }
    /// The balance as an answer to `copy` tells it, to be stored later.
    ToldBalance Told(Long copy, const BalanceResponseDto& dto, bool readsOnly = false) {
        ToldBalance told;
        registry.ReadAnswer(copy, readsOnly, [&] { told = MapBalance(dto); });
        return told;
    }

    RestServiceManager& registry = Get<RestServiceManager>();
};

TEST_F(CreditsOrderTest, ABalanceAnsweredBeforeTheOneHeldChangesNothingAndWhatWasAddedSinceStays) {
    const Long spin = Send();
    const Long redeem = Send();
    const Long detail = Send();
    Answer(spin, [&] { user.SetBalance({.credits = 1000}); });
    // A prize granted by a later copy is added; one that a later answer's balance holds is not added again.
    Answer(redeem, [&] { user.AddCredits(500); });
    EXPECT_EQ(user.Credits(), 1500);
    Answer(detail, [&] { user.SetCredits(1400); });
    EXPECT_EQ(user.Credits(), 1400);
    Answer(redeem, [&] { user.AddCredits(500); });
    Answer(spin, [&] {
        user.SetCreditsWithAnimation(900);
        user.SetCredits(900);
    });
    EXPECT_EQ(user.Credits(), 1400);
    EXPECT_EQ(user.CreditsAnswered(), detail);

    // A balance answered before a prize granted later lacks it, so it keeps it.
    const Long play = Send();
    const Long catchIt = Send();
    Answer(catchIt, [&] { user.AddCredits(250); });
    Answer(play, [&] { user.SetCredits(1300); });
    EXPECT_EQ(user.Credits(), 1550);
    // The game's own figures, outside any answer, are taken as they are.
    user.SetCredits(20);
    user.AddCredits(5);
    EXPECT_EQ(user.Credits(), 25);
    EXPECT_THAT(TakeLog(), ElementsAre("credits 1400", "credits 1550", "credits 20"));
}

TEST_F(CreditsOrderTest, APushStandsBetweenTheCopiesSentBeforeAndAfterItAndAsksWhereNeitherTells) {
    const Long before = Send();
    Answer(before, [&] { user.SetBalance({.credits = 1000}); });
    const Long outAsItCame = Send();
    const Long alsoOut = Send();
    const server::BalanceOrder first = user.HearPush();
    const server::BalanceOrder second = user.HearPush();
    EXPECT_LT(first, second);
    EXPECT_LT((server::BalanceOrder{before}), first);
    EXPECT_LT(first, (server::BalanceOrder{alsoOut + 1}));

    // The push's balance outdates the answers heard before it, and the later of two pushes the earlier.
    EXPECT_EQ(user.SetCreditsAt(3000, second), 3000);
    EXPECT_EQ(user.SetCreditsAt(2000, first), std::nullopt);
    EXPECT_EQ(user.Credits(), 3000);
    // An answer to a copy that was out when the pushes came may hold their prizes or not, and the server is asked.
    // Until it tells, the credits never go under those that the bar shows: a lower balance changes nothing, and a
    // higher one is taken. One to a copy that the server ran before an answer heard before them changes nothing.
    Answer(outAsItCame, [&] { user.SetCredits(2900); });
    EXPECT_EQ(user.Credits(), 3000);
    EXPECT_THAT(TakeLog(), ElementsAre("ask"));
    Answer(alsoOut, [&] { user.SetCredits(3100); });
    EXPECT_EQ(user.Credits(), 3100);
    EXPECT_THAT(TakeLog(), ElementsAre("ask", "credits 3100"));
    Answer(before, [&] { user.SetCredits(900); });
    EXPECT_EQ(user.Credits(), 3100);
    EXPECT_THAT(TakeLog(), IsEmpty());
    // The answer to a copy sent after them holds them.
    const Long after = Send();
    Answer(after, [&] { user.SetCredits(2800); });
    EXPECT_EQ(user.SetCreditsAt(3000, second), std::nullopt);
    EXPECT_EQ(user.Credits(), 2800);
    EXPECT_THAT(TakeLog(), ElementsAre("credits 2800"));

    // A push's balance set when it is shown, after an answer to a copy out as it came had set the credits, is taken,
    // with what a copy sent after it added, and the server asked.
    const Long out = Send();
    const server::BalanceOrder third = user.HearPush();
    const Long redeem = Send();
    Answer(out, [&] { user.SetCredits(2700); });
    Answer(redeem, [&] { user.AddCredits(50); });
    EXPECT_EQ(user.SetCreditsAt(4000, third), 4050);
    EXPECT_THAT(TakeLog(), ElementsAre("credits 2700", "ask"));
    // Without an answer out as it came, nothing is asked.
    const server::BalanceOrder fourth = user.HearPush();
    EXPECT_EQ(user.SetCreditsAt(5000, fourth), 5000);
    EXPECT_THAT(TakeLog(), IsEmpty());
    // Under the credits that such an answer set, the push's balance changes nothing until the balance asked tells,
    // which may take them down.
    const Long outAgain = Send();
    const server::BalanceOrder fifth = user.HearPush();
    Answer(outAgain, [&] { user.SetCredits(6000); });
    EXPECT_EQ(user.SetCreditsAt(5500, fifth), std::nullopt);
    EXPECT_EQ(user.Credits(), 6000);
    EXPECT_THAT(TakeLog(), ElementsAre("credits 6000", "ask"));
    const Long detail = Send();
    registry.ReadAnswer(detail, true, [&] { user.SetCredits(5500); });
    EXPECT_EQ(user.Credits(), 5500);
}

// What an answer to a copy that was out when a push came grants or stakes may be held by the push's balance or not, as
// the server may have run the copy before the push or after it: it adds nothing, and the balance asked tells.
TEST_F(CreditsOrderTest, AnAnswerToACopyOutAsAPushCameAddsNothingToThePushsBalance) {
    const Long before = Send();
    Answer(before, [&] { user.SetBalance({.credits = 1000}); });
    const Long redeem = Send();
    const Long play = Send();
    const server::BalanceOrder draw = user.HearPush();
    const Long after = Send();
    EXPECT_EQ(user.SetCreditsAt(1750, draw), 1750);
    for (const auto& [copy, credits] : {std::pair{redeem, Long{500}}, {play, Long{-100}}}) {
        Answer(copy, [&] { user.AddCredits(credits); });
        EXPECT_EQ(user.Credits(), 1750);
        EXPECT_THAT(TakeLog(), ElementsAre("ask"));
    }
    // Sent after the push, the server ran it after.
    Answer(after, [&] { user.AddCredits(20); });
    EXPECT_EQ(user.Credits(), 1770);
    EXPECT_THAT(TakeLog(), IsEmpty());
    const Long detail = Send();
    Answer(detail, [&] { user.SetCredits(2270); });
    EXPECT_EQ(user.Credits(), 2270);
    EXPECT_THAT(TakeLog(), ElementsAre("credits 2270"));
}

// A push that comes after another's balance was set leaves a copy that was out as the first came as uncertain: the
// server may have run it after either.
TEST_F(CreditsOrderTest, ACopyOutAsAPushCameIsOutAsTheNextComesAfterItsBalanceWasSet) {
    const Long before = Send();
    Answer(before, [&] { user.SetBalance({.credits = 1000}); });
    const Long redeem = Send();
    const Long view = Send();
    const server::BalanceOrder first = user.HearPush();
    EXPECT_EQ(user.SetCreditsAt(1500, first), 1500);
    const server::BalanceOrder second = user.HearPush();
    EXPECT_EQ(user.SetCreditsAt(2000, second), 2000);
    EXPECT_THAT(TakeLog(), IsEmpty());
    Answer(redeem, [&] { user.AddCredits(500); });
    EXPECT_EQ(user.Credits(), 2000);
    EXPECT_THAT(TakeLog(), ElementsAre("ask"));
    Answer(view, [&] { user.SetCredits(2500); });
    EXPECT_EQ(user.Credits(), 2500);
    EXPECT_THAT(TakeLog(), ElementsAre("ask", "credits 2500"));
}

// What the pushes heard since a copy went out added tells what else the credits hold, only while each push said it and
// no answer whose request may grant has been heard since.
TEST_F(CreditsOrderTest, WhatThePushesHeardSinceACopyWentOutGrantedIsKnownWhileEachSaidIt) {
    const Long before = Send();
    Answer(before, [&] { user.SetBalance({.credits = 1000}); });
    user.HearPush(300);
    const Long redeem = Send();
    EXPECT_EQ(user.GrantedByPushesSince(redeem - 1), 0);
    const server::BalanceOrder draw = user.HearPush(2500);
    user.HearPush(0);
    EXPECT_EQ(user.SetCreditsAt(3500, draw), 3500);
    user.HearPush(200);
    EXPECT_EQ(user.GrantedByPushesSince(redeem - 1), 2700);
    // One that does not say, or an answer stored since, even one that only reads, leaves it untold.
    user.HearPush();
    EXPECT_EQ(user.GrantedByPushesSince(redeem - 1), std::nullopt);
    const Long next = Send();
    user.HearPush(100);
    EXPECT_EQ(user.GrantedByPushesSince(next - 1), 100);
    const Long detail = Send();
    user.TakeBalance(Told(detail, {.credits = 6000}, true));
    EXPECT_EQ(user.Credits(), 6000);
    EXPECT_EQ(user.GrantedByPushesSince(next - 1), std::nullopt);
    const Long spin = Send();
    user.HearPush(100);
    EXPECT_EQ(user.GrantedByPushesSince(spin - 1), 100);
    Answer(spin, [&] { user.SetCredits(5900); });
    EXPECT_EQ(user.GrantedByPushesSince(spin - 1), std::nullopt);
    const Long play = Send();
    user.HearPush(100);
    EXPECT_EQ(user.GrantedByPushesSince(play - 1), 100);
    Answer(play, [&] { user.AddCredits(50); });
    EXPECT_EQ(user.GrantedByPushesSince(play - 1), std::nullopt);
    // So does an answer to a copy out as a push came that the credits do not take, a balance under the push's or what
    // it adds: its request granted it all the same.
    for (const bool adds : {false, true}) {
        const Long out = Send();
        const server::BalanceOrder push = user.HearPush(100);
        ASSERT_TRUE(user.SetCreditsAt(user.Credits() + 100, push));
        EXPECT_EQ(user.GrantedByPushesSince(out - 1), 100);
        const Long held = user.Credits();
        Answer(out, [&] { adds ? void(user.AddCredits(-150)) : user.SetCredits(held - 150); });
        EXPECT_EQ(user.Credits(), held) << adds;
        EXPECT_EQ(user.GrantedByPushesSince(out - 1), std::nullopt) << adds;
    }
}

// What a push added is missing from the credits until its balance is set or outdated, or a copy sent after it came
// tells a balance.
TEST_F(CreditsOrderTest, WhatAPushAddedIsPendingUntilTheCreditsHoldItsBalance) {
    const Long before = Send();
    Answer(before, [&] { user.SetBalance({.credits = 1000}); });
    EXPECT_EQ(user.GrantedByPushesNotHeld(), 0);
    const Long outAsItCame = Send();
    const server::BalanceOrder first = user.HearPush(500);
    const server::BalanceOrder second = user.HearPush(200);
    EXPECT_EQ(user.GrantedByPushesNotHeld(), 700);
    // One out as they came may have been run before them.
    Answer(outAsItCame, [&] { user.SetCredits(1000); });
    EXPECT_EQ(user.GrantedByPushesNotHeld(), 700);
    // The later push's balance holds the earlier one's, which is then outdated.
    EXPECT_EQ(user.SetCreditsAt(1700, second), 1700);
    EXPECT_EQ(user.SetCreditsAt(1500, first), std::nullopt);
    EXPECT_EQ(user.GrantedByPushesNotHeld(), 0);
    user.HearPush(300);
    const Long after = Send();
    EXPECT_EQ(user.GrantedByPushesNotHeld(), 300);
    Answer(after, [&] { user.SetCredits(2000); });
    EXPECT_EQ(user.GrantedByPushesNotHeld(), 0);
    // One that does not say leaves it untold until then.
    user.HearPush();
    EXPECT_EQ(user.GrantedByPushesNotHeld(), std::nullopt);
    const Long detail = Send();
    user.TakeBalance(Told(detail, {.credits = 2100}, true));
    EXPECT_EQ(user.GrantedByPushesNotHeld(), 0);
}

// A balance held past its answer is stored where that answer told it, whenever and wherever that is.
TEST_F(CreditsOrderTest, ABalanceHeldPastItsAnswerStandsAtTheCopyThatToldIt) {
    const Long detail = Send();
    const Long spin = Send();
    const ToldBalance early = Told(detail, {.credits = 99750, .tickets = 5, .xps = 40}, true);
    EXPECT_EQ(early.at, (server::ToldAt{{detail}, spin, true}));
    Answer(spin, [&] {
        user.SetCredits(99500);
        user.SetExperienceValues(50, 100, 2);
    });
    // Outside any answer, and inside a later one, it changes nothing that the spin told.
    user.TakeBalance(early);
    const Long looks = Send();
    Answer(looks, [&] { user.TakeBalance(early); });
    EXPECT_EQ(user.Balance(), (BalanceDomainLayerPoco{99500, 5, 50, -1}));
    EXPECT_EQ(user.CreditsAnswered(), spin);

    // One told by a later copy is taken, and so is what is set within StoreAt.
    const Long redeem = Send();
    const ToldBalance gift = Told(redeem, {.credits = 100500, .tickets = 7});
    const Long older = Send();
    Answer(older, [&] {});
    user.StoreAt(gift.at, [&] {
        user.SetCreditsWithAnimation(*gift.credits);
        user.SetTicketsWithAnimation(*gift.tickets);
    });
    EXPECT_EQ(user.Balance(), (BalanceDomainLayerPoco{100500, 7, 50, -1}));
    EXPECT_THAT(TakeLog(), ElementsAre("credits 99500", "sound", "sound"));
    user.StoreAt(early.at, [&] { user.SetCreditsWithAnimation(1); });
    EXPECT_EQ(user.Credits(), 100500);
    EXPECT_THAT(TakeLog(), IsEmpty());
}

// The server may run a request that only reads before or after a copy that was out at the same time: what it read
// never outdates what such a copy told, and such a copy's balance is taken over it.
TEST_F(CreditsOrderTest, ABalanceThatOnlyReadsNeverOutdatesOneOutAtTheSameTime) {
    const struct {
        const char* name;
        std::vector<std::string> steps;
        Long credits;
    } cases[] = {
        // Sent after the spin's answer came, the detail holds it.
        {"after", {"send spin", "spin", "send detail", "detail"}, 300},
        {"spin out as it was sent", {"send spin", "send detail", "spin", "detail"}, 200},
        {"sent first, answered last", {"send detail", "send spin", "spin", "detail"}, 200},
        {"answered first", {"send spin", "send detail", "detail", "spin"}, 200},
        {"answered first, sent first", {"send detail", "send spin", "detail", "spin"}, 200},
        // The detail was sent after the spin's answer: the spin's old balance, stored late, changes nothing.
        {"spin stored late", {"send spin", "hold spin", "send detail", "detail", "spin"}, 300},
        // A prize added by a copy that was out as the detail was sent may be in its figure or not: it stays.
        {"prize out", {"send redeem", "send detail", "redeem", "detail"}, 1500},
        {"prize before", {"send redeem", "redeem", "send detail", "detail"}, 300},
        {"prize after", {"send detail", "send redeem", "redeem", "detail"}, 800},
    };
    for (const auto& [name, steps, credits] : cases) {
        Answer(Send(), [&] { user.TakeBalance({.credits = 1000}); });
        std::map<std::string, Long> copies;
        std::optional<ToldBalance> held;
        for (const std::string& step : steps) {
            if (step.starts_with("send ")) {
                copies[step.substr(5)] = Send();
            } else if (step == "hold spin") {
                held = Told(copies["spin"], {.credits = 200});
            } else if (step == "spin") {
                if (held) user.TakeBalance(*held);
                if (!held) Answer(copies[step], [&] { user.TakeBalance({.credits = 200}); });
            } else if (step == "redeem") {
                Answer(copies[step], [&] { user.AddCredits(500); });
            } else {
                user.TakeBalance(Told(copies[step], {.credits = 300}, true));
            }
        }
        EXPECT_EQ(user.Credits(), credits) << name;
    }
    EXPECT_THAT(TakeLog(), IsEmpty());
}

// A balance keeps the place of the answer that is being read, and of that one alone: one mapped once the read has
// ended, however it ended, or in another registry's read within it, keeps no place of the first.
TEST_F(CreditsOrderTest, ABalanceKeepsThePlaceOfTheReadUnderWayAndOfNoOther) {
    const BalanceResponseDto dto{.credits = 10};
    EXPECT_EQ(MapBalance(dto).at, std::nullopt);
    const Long copy = Send();
    EXPECT_THROW(Answer(copy, [&] { throw std::runtime_error("a listener failed"); }), std::runtime_error);
    EXPECT_EQ(MapBalance(dto).at, std::nullopt);
    EXPECT_EQ(registry.AnswerBeingRead(), std::nullopt);

    // A second game in the same process has a registry of its own.
    const std::shared_ptr<RestServiceManager> other = NewContainer().Create<RestServiceManager>();
    other->NumberCopy();
    const Long second = other->NumberCopy();
    const Long first = Send();
    std::optional<ToldAt> inOther;
    std::optional<ToldAt> afterOther;
    Answer(first, [&] {
        other->ReadAnswer(second, true, [&] { inOther = MapBalance(dto).at; });
        afterOther = MapBalance(dto).at;
    });
    EXPECT_EQ(inOther, (ToldAt{{second}, second, true}));
    EXPECT_EQ(afterOther, (ToldAt{{first}, first, false}));
    EXPECT_EQ(MapBalance(dto).at, std::nullopt);
    EXPECT_EQ(other->AnswerBeingRead(), std::nullopt);
}

TEST_F(UserModelTest, PricesAnExtraBall) {
    const struct {
        Long credits, discount, won, price;
        bool enough;
    } cases[] = {{100, 0, 0, 100, true}, {99, 0, 0, 100, false},  {60, 50, 0, 100, true},      {60, -5, 0, 100, false},
                 {70, 0, 30, 100, true}, {69, 0, 30, 100, false}, {INT64_MAX, 0, 1, 100, true}};
    for (const auto& [credits, discount, won, price, enough] : cases) {
        user.SetBalance({.credits = credits});
        EXPECT_EQ(user.HasEnoughBalanceToBorrow(discount, won, price), enough) << credits;
        if (won == 0) EXPECT_EQ(user.HasEnoughCredits(discount, price), enough) << credits;
    }
}

TEST_F(SessionTest, ALoginNamesTheDeviceAndBringsTheTokenAndConsent) {
    server.Control("player device " + device.Facts().id);
    server.Control(R"(state gdpr {"tarvoPolicy": true, "commercialMailingPolicy": false})");
    const LoginResponseVo login = LogIn().value();

    EXPECT_THAT(login.bearerToken, StartsWith("Bearer "));
    EXPECT_EQ(login.gdprInfoPoco, (GDPRInfoPoco{Accepted, Decline, NotInformed}));
    EXPECT_EQ(login.deviceId, device.Facts().id);
    EXPECT_EQ(Json::Parse(LastRequest("login").body), Json::Parse(R"({"device": "Desktop",
        "deviceId": "00000000000000000000000000000001", "manufacturerDeviceId": "00000000000000000000000000000001",
        "locale": "es_ES", "oldManufacturerDeviceId": "", "platform": "ANDROID", "track": "track", "userAgent": "agent",
        "deviceName": "desk", "referral": {"type": "default", "reference": "1"}, "clientVersion": "1.0.0"})"));

    server.Control("fail login times 1 code USR-0052");
    EXPECT_FALSE(LogIn());
    EXPECT_EQ(error->serverErrorCode, "USR-0052");
}

TEST(LoginAnswers, WhatIsMissingStaysUnanswered) {
    const FacebookLoginResponseVo login = MapFacebookLoginResponse(
        FromJsonText<FacebookLoginResponseDto>(R"({"canMerge": true, "currentAccount": {"credits": 7, "level": 2}})"));
    EXPECT_EQ(login.bearerToken, "");
    EXPECT_EQ(login.gdprInfoPoco, GDPRInfoPoco());
    EXPECT_TRUE(login.canMerge);
    EXPECT_EQ(login.currentAccount, (FacebookAccountResponseVo{.credits = 7, .level = 2}));
    EXPECT_FALSE(login.cloudAccount);
}

TEST_F(SessionTest, AsksForTheAcceptedVersions) {
    server.Control("versions 1.2 2.0.1");
    const auto versions = Ask(Get<MinVersionInteractor>(),
                              {HttpMethod::Get, Get<IEndPointsModel>().Common().getClientVersion, {"android"}});
    EXPECT_EQ(versions.value().minVersion, "1.2");
    EXPECT_EQ(versions.value().latestVersion, "2.0.1");
}

TEST_F(SessionTest, TheTokenIsCheckedOnlyOnceStartUpHasEnded) {
    Hear<TokenExpiredEventServiceAttemptSignal>("expired");
    const std::string token = LogIn().value().bearerToken;
    const auto check = [this] {
        Get<CheckTokenExpirationAction>().Fire();
        Run(1);
    };

    check();
    EXPECT_EQ(Sent("RefreshToken"), 0);
    Get<IApplicationModel>().SetInitialized(true);
    check();
    EXPECT_EQ(LastRequest("RefreshToken").headers.Find("authorization"), token);
    EXPECT_THAT(log, IsEmpty());
    server.Control("expire");
    check();
    EXPECT_THAT(log, ElementsAre("expired"));
}

class ReloginTest : public SessionTest {
protected:
    struct Relogin final : AnonymousLoginController {
        explicit Relogin(Texts& log) : log(log) {}
        void ReloadAccount() override {
            log.push_back("reload");
            Finish();
        }
        void OnLoginEnd() override { log.push_back("end"); }

        Texts& log;
    };

    ReloginTest() {
        container.Bind<Culture>();
        lobby::BindUserSettings(container);
        container.BindValue(DeploymentSettings());
        Hear<DisableUiAction>("block");
        Hear<EnableUiAction>("unblock");
        Hear<ShowGeneralErrorPopupAction>("popup");
        Get<AbortAllServicesAction>().Add(this,
                                          [this] { Get<IRestServiceManager>().AbortAllForce(AbortReason::Leaving); });
        relogin = container.Create<Relogin>(log);
    }

    const std::string oldToken = LogIn().value().bearerToken;
    std::shared_ptr<Relogin> relogin;
};

TEST_F(ReloginTest, NothingElseLeavesUntilTheNewTokenHasCome) {
    Get<IApplicationModel>().SetInitialized(true);
    relogin->Execute();
    // A second one must not take the marker for the token to send, or to go back to.
    relogin->Execute();
    Get<CheckTokenExpirationAction>().Fire();
    Run(1);

    EXPECT_THAT(log, ElementsAre("block", "block", "reload", "end", "unblock"));
    EXPECT_EQ(Sent("RefreshToken"), 0);
    EXPECT_EQ(LastRequest("login").headers.Find("authorization"), oldToken);
    EXPECT_TRUE(Json::Parse(LastRequest("login").body).At("deviceName").IsNull());
    EXPECT_THAT(Get<IUserModel>().BearerToken(), testing::AllOf(StartsWith("Bearer "), testing::Ne(oldToken)));
}

TEST_F(ReloginTest, ARefusalKeepsTheOldSessionAndFreesInput) {
    server.Control("fail login code USR-0001");
    relogin->Execute();
    Run(1);
    EXPECT_THAT(log, ElementsAre("block", "unblock", "popup"));
    EXPECT_EQ(Get<IUserModel>().BearerToken(), oldToken);
}

TEST_F(SessionTest, ALevelUpIsOfferedUntilItIsRedeemedAndPaysOnce) {
    const std::string token = LogIn().value().bearerToken;
    const devserver::Player player = server.CurrentPlayer().value();
    const auto play = [&](Long stake) {
        devserver::AwardExperience(player, stake);
        return MapGamificationData(FromJson<GamificationInfoDataLayerPoco>(devserver::GamificationData(player)));
    };
    const auto info = [&] { return FromJson<GamificationInfoResponseVo>(devserver::GamificationInfo(player)); };

    const GamificationInfoResponseVo first = info();
    const BalanceDomainLayerPoco before = play(first.xpsToNextLevel.value() * 10 - 10).balance.Over({});
    EXPECT_FALSE(info().levelUp);
    const LevelUpDomainLayerPoco reached = play(30).levelUp.value();
    EXPECT_EQ(reached.level, 2);
    EXPECT_GT(reached.maxBetSlots, first.maxBetSlots);
    EXPECT_EQ(info().levelUp, reached);

    for (int copy = 0; copy < 2; ++copy) {
        const Json answer = Json::Parse(
            server.Handle({.path = "/api/RedeemLevelUp", .headers = {{"authorization", token}}}).response.body);
        EXPECT_EQ(RequiredBalance(FromJson<BalanceResponseDto>(answer.At("balance"))),
                  (BalanceResponseVo{before.credits + reached.credits, before.tickets + reached.tickets, 2,
                                     reached.vipPoints}));
    }
    EXPECT_EQ(info(),
              (GamificationInfoResponseVo{2, reached.xpsToNextLevel, reached.maxBetSlots, reached.maxBetVideoBingo}));
    EXPECT_FALSE(MapGamificationData({.level = 2}).balance.IsWhole());
}

}  // namespace
}  // namespace plexo::test
