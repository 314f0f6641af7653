#include "engine/graphics/canvas.h"
#include "engine/ui/button.h"
#include "lobby/promotions/promotions.h"
#include "platform/files/files.h"
#include "platform/files/folders.h"
#include "server/rest/rest_service_manager.h"
#include "server/session/user_model.h"
#include "shop/shop_signals.h"
#include "tests/journeys/journey.h"

namespace plexo::test {
namespace {

struct PromotionsJourney : Journey {
    void PushPromotion(const char* id, const char* platforms = R"(["IOS", "ANDROID"])") {
        Control(fmt::format(R"(push informative-promo-pop-up {{"promoId": "{}", "platforms": {}}})", id, platforms));
        Wait(1);
    }

    void Refresh(const char* ids) {
        Control(fmt::format(R"(shared promotions {{"ids": {}}})", ids));
        Control("push refresh-informative-promos");
        Wait(4);
    }

    /// The heading of the banner that stands in the centre.
    std::string Banner() {
        const auto inCentre = [&](const char* name) { return Sees(name) && Find(name).LocalPosition().x == 0; };
        Until([&] { return inCentre("Banner0") != inCentre("Banner1"); }, "a banner at rest");
        return TextOf(inCentre("Banner0") ? "Banner0/Header" : "Banner1/Header");
    }

    std::size_t Acknowledged() { return Requests("MessageBrokerAck").size(); }

    void HandAGiftLink(const std::string& key) { OpenLink("plexo://gift?promoKey=" + key); }

    /// The gift's popup with this prize, once the one before it has closed, and its collect.
    void CollectTheGift(const char* prize) {
        Until([&] { return CanTap("SocialPromoRedeem/Collect") && TextOf("SocialPromoRedeem/Amount") == prize; },
              prize);
        Wait(0.7);
        Tap("SocialPromoRedeem/Collect");
    }

    /// Every gift collected: nothing more shows, and the bar and the game stand at the server's balance.
    void ExpectEveryGiftCollected() {
        UntilGone("SocialPromoRedeem");
        Wait(3);
        EXPECT_FALSE(Sees("SocialPromoRedeem"));
        EXPECT_FALSE(Sees("SocialPromoError"));
        ExpectTheServersCreditsOnTheBar();
        EXPECT_FALSE(Get<IUiBlockerModel>().IsEnabled());
    }

    /// The runs that the redeems of a key named, in the order in which they were sent.
    std::vector<std::string> RunsOf(const std::string& key) {
        std::vector<std::string> runs;
        for (const devserver::LoggedRequest& sent : Requests("SocialPromoRedeem")) {
            if (sent.request.path.ends_with("/" + key)) runs.push_back(sent.request.query);
        }
        return runs;
    }
};

TEST_F(PromotionsJourney, BannersTakeTurnsAndOneWithoutItsPictureIsLeftOut) {
    Control("fail /resources/Promotions/hd/GiftsPopup.jpg status 404");
    Control("fail /resources/Promotions/sd/GiftsPopup.jpg status 404");
    ReachLobby();
    std::vector<std::string> seen;
    for (int turn = 0; turn < 3; ++turn, Wait(2.5)) seen.push_back(Banner());
    EXPECT_THAT(seen, testing::AnyOf(testing::ElementsAre("Megapacks", "A new look", "Megapacks"),
                                     testing::ElementsAre("A new look", "Megapacks", "A new look")));

    Refresh(R"(["Looks"])");
    EXPECT_EQ(Banner(), "A new look");
    Refresh(R"(["Megapacks"])");
    EXPECT_EQ(Banner(), "Megapacks") << "one that has been withdrawn does not stay";
    Refresh("[]");
    EXPECT_FALSE(Sees("Promotions"));
}

// A refresh that comes while a picture is on its way ends that run: nothing of the old run carries on beside the new
// one, whose pictures alone are fetched and shown.
TEST_F(PromotionsJourney, ARefreshDuringADownloadEndsItsRunAndOnlyTheNewOneShows) {
    Control(R"(shared promotions {"ids": ["Looks"]})");
    ReachLobby();
    EXPECT_EQ(Banner(), "A new look");
    Control("fail /resources/Promotions/ times 1 delay 30");
    Server().ClearRequests();
    Refresh(R"(["Megapacks", "Gifts"])");
    ASSERT_EQ(Requests("/resources/Promotions/").size(), 1) << "the first banner is still on its way";

    Server().ClearRequests();
    Refresh(R"(["Gifts", "Looks"])");
    Wait(30);
    std::vector<std::string> fetched;
    for (const devserver::LoggedRequest& request : Requests("/resources/Promotions/")) {
        const std::string& path = request.request.path;
        fetched.push_back(path.substr(path.rfind('/') + 1));
    }
    EXPECT_THAT(fetched, testing::ElementsAre("GiftsBanner.jpg", "GiftsPopup.jpg")) << "the look's are kept on disk";
    std::set<std::string> seen;
    for (int turn = 0; turn < 3; ++turn, Wait(2.5)) seen.insert(Banner());
    EXPECT_THAT(seen, testing::ElementsAre("A new look", "Free gifts"));
}

// The world opens before the first pictures have come, and they never do; the refresh reloads the chooser at once,
// still without the carousel, and its pictures bring the carousel when they come.
TEST_F(PromotionsJourney, TheCarouselComesWithTheFirstPicturesThatArriveAfterTheChooser) {
    Control(R"(shared promotions {"ids": ["Looks"]})");
    Control("fail /resources/Promotions/ times 1 silence");
    ReachLobby();
    Wait(2);
    EXPECT_FALSE(Sees("Promotions")) << "no picture has come";
    Refresh(R"(["Megapacks"])");
    EXPECT_EQ(Banner(), "Megapacks");
    Refresh("[]");
    EXPECT_FALSE(Sees("Promotions"));
}

// The pictures come before the world asks for its rooms, fresh and from the cache, so its first list already has the
// carousel and no second one is asked for.
TEST_F(PromotionsJourney, AStartWithPromotionsAsksForTheWorldsRoomsOnce) {
    for (const char* start : {"fresh", "with the pictures kept"}) {
        ReachLobby();
        Wait(3);
        EXPECT_THAT(Banner(), testing::Not(testing::IsEmpty())) << start;
        for (const char* key : {"lobbyWorld", "WorldLobbyEventsDescription"}) {
            EXPECT_EQ(Requests(key).size(), 1) << key << ", " << start;
        }
        EXPECT_EQ(Requests("lobbyWorld").back().request.path, "/api/lobbyWorld/slot");
        EXPECT_FALSE(Get<IUiBlockerModel>().IsEnabled());
        Quit();
        Server().ClearRequests();
    }
}

// A refresh in a world has it ask for its rooms, and the run that takes the carousel away ends before they come: the
// list they bring already goes without it, and is not asked for again.
TEST_F(PromotionsJourney, ARefreshThatTakesTheCarouselAwayAsksForTheWorldsRoomsOnce) {
    for (const SceneName world : {SceneName::SlotsWorld, SceneName::VideoBingoWorld}) {
        ReachLobby(world);
        if (!Sees("Promotions")) Refresh(R"(["Looks"])");
        EXPECT_TRUE(Sees("Promotions")) << EnumName(world);
        Server().ClearRequests();
        Refresh("[]");
        EXPECT_FALSE(Sees("Promotions")) << EnumName(world);
        EXPECT_EQ(Requests("lobbyWorld").size(), 1) << EnumName(world);
        EXPECT_EQ(Requests("WorldLobbyEventsDescription").size(), 1) << EnumName(world);
        EXPECT_FALSE(Get<IUiBlockerModel>().IsEnabled());
    }
}

// The pictures come while the world's rooms are on their way, and that answer cannot be read: the chooser still has the
// list without the carousel, so once the request has failed it is asked for again, once.
TEST_F(PromotionsJourney, PicturesThatComeWhileTheWorldsRoomsFailStillBringTheCarousel) {
    for (const SceneName world : {SceneName::SlotsWorld, SceneName::VideoBingoWorld}) {
        Control(R"(shared promotions {"ids": []})");
        ReachLobby(world);
        EXPECT_FALSE(Sees("Promotions")) << EnumName(world);
        Server().ClearRequests();
        Control(R"(shared promotions {"ids": ["Looks"]})");
        Control("fail /resources/Promotions/ times 1 delay 1");
        Control(fmt::format("fail /api/lobbyWorld/{} times 1 delay 3 retype",
                            world == SceneName::SlotsWorld ? "slot" : "vb"));
        Control("push refresh-informative-promos");
        Wait(8);
        EXPECT_EQ(Requests("lobbyWorld").size(), 2) << EnumName(world);
        ASSERT_TRUE(Sees("Promotions")) << EnumName(world);
        EXPECT_EQ(Banner(), "A new look") << EnumName(world);
        EXPECT_FALSE(Get<IUiBlockerModel>().IsEnabled()) << EnumName(world);
        Quit();
        Server().ClearRequests();
    }
}

// The pictures come after the world has been given its rooms, while the change of scene still holds the input: the
// chooser is built again once the change has ended.
TEST_F(PromotionsJourney, PicturesThatComeWhileTheWorldOpensRebuildItsChooserOnceItHasOpened) {
    Control(R"(shared promotions {"ids": ["Looks"]})");
    Control("fail /resources/Promotions/ times 1 delay 2");
    Control("fail PendingMessages times 1 delay 4");
    ReachLobby();
    Wait(1);
    const auto rooms = Requests("lobbyWorld");
    ASSERT_EQ(rooms.size(), 2);
    const auto picture = Requests("/resources/Promotions/").front();
    EXPECT_LT(rooms[0].seconds, picture.seconds + 2);
    EXPECT_GT(rooms[1].seconds, Requests("PendingMessages").front().seconds + 4) << "after the change";
    EXPECT_EQ(Banner(), "A new look");
    EXPECT_FALSE(Get<IUiBlockerModel>().IsEnabled());
}

// The first pictures come only after the world has opened: the chooser is built again with the carousel.
TEST_F(PromotionsJourney, TheCarouselComesWithPicturesThatArriveAfterTheWorldOpened) {
    Control(R"(shared promotions {"ids": ["Looks"]})");
    Control("fail /resources/Promotions/ times 1 delay 6");
    ReachLobby();
    EXPECT_FALSE(Sees("Promotions")) << "the picture is still on its way";
    Wait(6);
    EXPECT_EQ(Banner(), "A new look");
}

TEST_F(PromotionsJourney, ThePopupsButtonOpensTheOffersAndATapBesideItCloses) {
    Control(R"(shared promotions {"ids": ["Megapacks"]})");
    ReachLobby();
    const Object listener;
    std::vector<bool> closedByButton;
    std::optional<shop::ShopPositionPresetPoco> opened;
    Get<lobby::SendPromotionMarketingEventAction>().Add(&listener, [&](const lobby::PromotionPopupViewValue& value) {
        closedByButton.push_back(value.button.buttonClicked);
    });
    Get<shop::OpenShopAction>().Add(&listener,
                                    [&](const shop::ShopPositionPresetPoco& position) { opened = position; });

    Tap("Banner0");
    UntilReady("SEE OFFERS");
    Find("PromotionPopup/Dim").GetComponent<Button>()->OnClick.Fire();
    UntilGone("PromotionPopup");
    TapWhenReady("Banner0");
    TapWhenReady("SEE OFFERS");
    EXPECT_THAT(closedByButton, testing::ElementsAre(false, true));
    EXPECT_EQ(opened.value().shopPositionPreset, shop::ShopPositionPreset::Offers);
    EXPECT_EQ(opened.value().shopAccessZone, shop::ShopAccessZones::InAppPromos);
}

TEST_F(PromotionsJourney, APushIsAcknowledgedOnlyWhenItsPopupOpens) {
    ReachLobby();
    PushPromotion("Gifts", R"(["IOS"])");
    PushPromotion("Gifts", "null");
    PushPromotion("..");
    PushPromotion("../UnlockGame");
    EXPECT_FALSE(Sees("PromotionPopup"));
    EXPECT_TRUE(Requests("UnlockGame").empty());
    EXPECT_EQ(Acknowledged(), 0);

    PushPromotion("Gifts");
    EXPECT_TRUE(Sees("OPEN GIFTS"));
    PushPromotion("Looks");
    EXPECT_EQ(Acknowledged(), 1) << "the second found a popup open";

    Tap("PromotionPopup/Close");
    Control("push notice-qim");
    Until("ReferralUserPopup");
    Wait(0.5);
    EXPECT_EQ(Acknowledged(), 2);
}

TEST_F(PromotionsJourney, AGiftLinkPaysOnceWhereverItIsOpened) {
    Control(R"(shared promotions {"keys": {"START": 1000, "BINGO": 200}})");
    const auto collect = [&](Long credits) {
        TapWhenReady("SocialPromoRedeem/Collect");
        Wait(3);
        EXPECT_EQ(Get<IUserModel>().Credits(), credits);
    };
    OpenLink("plexo://gift?promoKey=START");
    collect(101'000);

    for (const auto& [key, text] : {std::pair{"START", "You have already collected this gift."},
                                    {"START#top", "You have already collected this gift."},
                                    {"#top", "We couldn't open this gift. Please try again later."},
                                    {"OLD", "This gift has expired."},
                                    {"..", "We couldn't open this gift. Please try again later."}}) {
        OpenLink(std::string("plexo://gift?promoKey=") + key);
        Until(text);
        TapWhenReady("SocialPromoError/Ok");
        UntilGone("SocialPromoError");
    }

    ReachLobby(SceneName::VideoBingoWorld);
    OpenLink("plexo://gift?promoKey=BINGO");
    collect(101'200);
    EXPECT_EQ(Requests("login").size(), 2) << "the link restarted the game";
}

// A gift paid without a word of its prize shows no figure, and its collect takes the bar to the server's balance, also
// where the answer told none.
TEST_F(PromotionsJourney, AGiftPaidWithoutItsPrizeShowsNoFigureAndCollectsTheServersBalance) {
    Control(R"(shared promotions {"keys": {"START": 1000, "BINGO": 200}})");
    ReachLobby();
    struct Case {
        const char* key;
        const char* fault;
        const char* bar;
    };
    for (const Case& gift :
         {Case{"START", "times 1 omit prize", "101,000"}, {"BINGO", "times 1 handled body {}", "101,200"}}) {
        SCOPED_TRACE(gift.fault);
        Control(std::string("fail SocialPromoRedeem ") + gift.fault);
        OpenLink(std::string("plexo://gift?promoKey=") + gift.key);
        UntilReady("SocialPromoRedeem/Collect");
        EXPECT_TRUE(Sees("Collect it to add it to your credits."));
        EXPECT_FALSE(Sees("SocialPromoRedeem/Amount"));
        Wait(0.7);
        Tap("SocialPromoRedeem/Collect");
        Wait(3);
        EXPECT_FALSE(Sees("SocialPromoError"));
        EXPECT_EQ(Get<IUserModel>().Credits(), Server().CurrentPlayer()->Wallet().credits);
        EXPECT_EQ(TextOf("GamificationBar/Credits"), gift.bar);
    }
}

// Gift links opened while one is being redeemed each get their turn, in the order in which they came, and each once.
TEST_F(PromotionsJourney, GiftLinksOpenedWhileOneIsRedeemedEachGetTheirTurn) {
    Control(R"(shared promotions {"keys": {"START": 1000, "BINGO": 200, "SPRING": 50}})");
    ReachLobby();
    Control("fail SocialPromoRedeem times 1 delay 2");
    for (const char* key : {"START", "BINGO", "SPRING", "BINGO"}) {
        OpenLink(std::string("plexo://gift?promoKey=") + key);
        Wait(0.2);
    }
    for (const char* prize : {"1,000", "200", "50"}) {
        // Each popup follows the one before as it closes.
        Until([&] { return CanTap("SocialPromoRedeem/Collect") && TextOf("SocialPromoRedeem/Amount") == prize; },
              prize);
        Wait(0.7);
        Tap("SocialPromoRedeem/Collect");
    }
    UntilGone("SocialPromoRedeem");
    Wait(3);
    EXPECT_FALSE(Sees("SocialPromoRedeem"));
    EXPECT_FALSE(Sees("SocialPromoError"));
    EXPECT_EQ(Requests("SocialPromoRedeem").size(), 3);
    EXPECT_EQ(Get<IUserModel>().Credits(), 101'250);
    EXPECT_EQ(TextOf("GamificationBar/Credits"), "101,250");
}

// The same gift link handed again while its redeem is out is not redeemed again: not while its copy is out, not while
// the server is asked again about its run, and not when the first came as the game started and is redeemed as the
// first scene opens.
TEST_F(PromotionsJourney, AGiftLinkHandedAgainWhileItsRedeemIsOutIsRedeemedOnce) {
    Control(R"(shared promotions {"keys": {"START": 1000, "BINGO": 200, "SPRING": 50}})");
    struct Case {
        const char* key;
        std::vector<const char*> faults;
        /// The copies sent before the link comes again, and all of them.
        std::size_t requests;
        const char* prize;
    };
    const Case cases[] = {
        {"START", {"times 1 delay 3"}, 1, "1,000"},
        {"BINGO", {"times 1 delay 3"}, 1, "200"},
        {"SPRING", {"times 1 drop handled", "times 1 code GAM-0099", "times 1 delay 3"}, 3, "50"},
    };
    Long paid = 0;
    for (const Case& gift : cases) {
        SCOPED_TRACE(gift.key);
        Server().ClearRequests();
        for (const char* fault : gift.faults) Control(std::string("fail SocialPromoRedeem ") + fault);
        const std::string link = std::string("plexo://gift?promoKey=") + gift.key;
        // The first case's link comes as the game starts, the others' in the lobby.
        OpenLink(link);
        Until([&] { return Requests("SocialPromoRedeem").size() == gift.requests; }, "the copy out", 30);
        Wait(0.2);
        ASSERT_FALSE(Sees("SocialPromoRedeem"));
        OpenLink(link);
        UntilReady("SocialPromoRedeem/Collect");
        EXPECT_EQ(TextOf("SocialPromoRedeem/Amount"), gift.prize);
        Wait(0.7);
        Tap("SocialPromoRedeem/Collect");
        Wait(3);
        paid = Server().CurrentPlayer()->Wallet().credits;
        EXPECT_EQ(Requests("SocialPromoRedeem").size(), gift.requests);
        EXPECT_FALSE(Sees("SocialPromoRedeem"));
        EXPECT_FALSE(Sees("SocialPromoError"));
        EXPECT_EQ(Get<IUserModel>().Credits(), paid);
    }
    EXPECT_EQ(paid, 101'250);
    EXPECT_EQ(TextOf("GamificationBar/Credits"), "101,250");
    EXPECT_FALSE(Get<IUiBlockerModel>().IsEnabled());
}

// Gift links handed as the game starts, in the world before its first scene redeems them, and as the game starts again
// for one handed in the other world, each get their turn in the order in which they came, and each once: none takes
// the place of one before it.
TEST_F(PromotionsJourney, GiftLinksHandedAsTheGameStartsEachGetTheirTurn) {
    Control(
        R"(shared promotions {"keys": {"START": 1000, "BINGO": 200, "SPRING": 50, "SUMMER": 20, "AUTUMN": 4, "WINTER": 7, "EASTER": 8}})");
    struct Case {
        /// The link that opens the game.
        const char* opening;
        /// Handed while the game logs in.
        std::vector<const char*> starting;
        /// Handed in the world while its rooms are on their way, so that its first scene has not redeemed them yet.
        std::vector<const char*> inTheWorld;
        std::vector<const char*> prizes;
    };
    const Case cases[] = {
        {"START", {"BINGO", "START#top"}, {}, {"1,000", "200"}},
        {"SPRING", {}, {"SUMMER", "SPRING", "AUTUMN"}, {"50", "20", "4"}},
    };
    const auto hand = [&](const char* key) { OpenLink(std::string("plexo://gift?promoKey=") + key); };
    Long paid = 100'000;
    for (const Case& start : cases) {
        SCOPED_TRACE(start.opening);
        Quit();
        Server().ClearRequests();
        Control("fail login times 1 delay 1");
        Control("fail lobbyWorld times 1 delay 3");
        hand(start.opening);
        Wait(0.5);
        ASSERT_TRUE(Get<IUserModel>().BearerToken().empty()) << "the game has logged in";
        for (const char* key : start.starting) hand(key);
        Until([&] { return Get<IScenesManager>().GetCurrentScene() == SceneName::SlotsWorld; }, "the world");
        ASSERT_TRUE(Requests("SocialPromoRedeem").empty()) << "the first scene has redeemed already";
        for (const char* key : start.inTheWorld) hand(key);
        for (const char* prize : start.prizes) {
            // Each popup follows the one before as it closes.
            Until([&] { return CanTap("SocialPromoRedeem/Collect") && TextOf("SocialPromoRedeem/Amount") == prize; },
                  prize);
            std::string figure = prize;
            std::erase(figure, ',');
            paid += std::stoll(figure);
            Wait(0.7);
            Tap("SocialPromoRedeem/Collect");
        }
        UntilGone("SocialPromoRedeem");
        Wait(3);
        EXPECT_FALSE(Sees("SocialPromoRedeem"));
        EXPECT_FALSE(Sees("SocialPromoError"));
        EXPECT_EQ(Requests("SocialPromoRedeem").size(), start.prizes.size());
        EXPECT_EQ(Server().CurrentPlayer()->Wallet().credits, paid);
        EXPECT_EQ(Get<IUserModel>().Credits(), paid);
        EXPECT_FALSE(Get<IUiBlockerModel>().IsEnabled());
    }

    // One handed in the other world restarts the game, and one handed as it starts again comes after it.
    ReachLobby(SceneName::VideoBingoWorld);
    Server().ClearRequests();
    hand("WINTER");
    Wait(0.5);
    hand("EASTER");
    for (const char* prize : {"7", "8"}) {
        Until([&] { return CanTap("SocialPromoRedeem/Collect") && TextOf("SocialPromoRedeem/Amount") == prize; },
              prize);
        Wait(0.7);
        Tap("SocialPromoRedeem/Collect");
    }
    UntilGone("SocialPromoRedeem");
    Wait(3);
    EXPECT_EQ(Requests("SocialPromoRedeem").size(), 2);
    EXPECT_EQ(Get<IUserModel>().Credits(), paid + 15);
    EXPECT_EQ(Server().CurrentPlayer()->Wallet().credits, paid + 15);
}

// Gift links handed in a room within one frame restart the game once, and each gets its turn after it, in the order in
// which they came: none takes the place of the one before it.
TEST_F(PromotionsJourney, GiftLinksHandedInARoomWithinOneFrameEachGetTheirTurn) {
    Control(R"(shared promotions {"keys": {"START": 1000, "BINGO": 200, "SPRING": 50}})");
    EnterTitle(SceneName::Vantorel);
    Server().ClearRequests();
    for (const char* key : {"START", "BINGO", "START#top", "SPRING"}) HandAGiftLink(key);
    for (const char* prize : {"1,000", "200", "50"}) CollectTheGift(prize);
    ExpectEveryGiftCollected();
    EXPECT_EQ(Requests("login").size(), 1) << "one restart";
    EXPECT_EQ(Requests("SocialPromoRedeem").size(), 3);
    EXPECT_EQ(Get<IUserModel>().Credits(), 101'250);
}

// Gift links waiting as the player leaves the lobby, and the one whose redeem is out as it is left, each get their
// turn where the game redeems them next: back in the lobby from the bingo world, or after the restart that a link
// opened in a room or in the bingo world leads to, before that link. The redeem cut off is asked about again for its
// run, so that a gift that the server paid shows its popup instead of a refusal as collected already, and one that the
// server never saw is paid then.
TEST_F(PromotionsJourney, GiftLinksWaitingAsThePlayerLeavesTheLobbyEachGetTheirTurn) {
    Control(
        R"(shared promotions {"keys": {"START": 1000, "BINGO": 200, "SPRING": 50, "SUMMER": 20, "AUTUMN": 4, "WINTER": 7, "EASTER": 8, "MAY": 9, "JUNE": 3}})");
    struct Case {
        const char* name;
        /// The fault of the first redeem, out as the lobby is left.
        const char* fault;
        /// Handed in the lobby, the first redeemed at once and the others waiting.
        std::vector<const char*> inTheLobby;
        /// Where the player goes: a room, or else the bingo world.
        bool intoARoom;
        /// Handed there, which restarts the game; where none is, the player goes back to the lobby.
        const char* handedThere;
        std::vector<const char*> prizes;
        /// Whether the server paid the first before the lobby was left.
        bool paidBeforeLeaving;
    };
    const Case cases[] = {
        {"back from the bingo world", "times 1 delay 3", {"START", "BINGO"}, false, nullptr, {"1,000", "200"}, true},
        {"back, the first unseen", "times 1 silence", {"SPRING", "SUMMER"}, false, nullptr, {"50", "20"}, false},
        {"a room", "times 1 delay 15", {"AUTUMN"}, true, "WINTER", {"4", "7"}, true},
        {"the bingo world", "times 1 delay 3", {"EASTER", "MAY"}, false, "JUNE", {"8", "9", "3"}, true},
    };
    for (const Case& left : cases) {
        SCOPED_TRACE(left.name);
        ReachLobby();
        Server().ClearRequests();
        const Long before = Server().CurrentPlayer()->Wallet().credits;
        Control(std::string("fail SocialPromoRedeem ") + left.fault);
        for (const char* key : left.inTheLobby) HandAGiftLink(key);
        Until([&] { return !Requests("SocialPromoRedeem").empty(); }, "the first redeem");
        ASSERT_EQ(Requests("SocialPromoRedeem").size(), 1);
        if (left.intoARoom) {
            EnterTitle(SceneName::Vantorel);
            ASSERT_FALSE(Sees("SocialPromoRedeem")) << "the first redeem's answer has come";
        } else {
            TapWhenReady("GoToVideoBingoWorld");
            UntilIn(SceneName::VideoBingoWorld);
            Wait(5);
            // The bingo world shows the balance; the gifts wait for the lobby.
            EXPECT_EQ(Get<IUserModel>().Credits(), Server().CurrentPlayer()->Wallet().credits);
            EXPECT_FALSE(Sees("SocialPromoError"));
            EXPECT_EQ(Requests("SocialPromoRedeem").size(), 1);
        }
        if (left.handedThere) {
            HandAGiftLink(left.handedThere);
        } else {
            TapWhenReady("GoToSlotsWorld");
        }
        EXPECT_EQ(Server().CurrentPlayer()->Wallet().credits > before, left.paidBeforeLeaving);
        Long paid = before;
        for (const char* prize : left.prizes) {
            CollectTheGift(prize);
            std::string figure = prize;
            std::erase(figure, ',');
            paid += std::stoll(figure);
        }
        ExpectEveryGiftCollected();
        EXPECT_EQ(Server().CurrentPlayer()->Wallet().credits, paid);
        const std::string first = left.inTheLobby.front();
        const std::vector<std::string> runs = RunsOf(first);
        ASSERT_GE(runs.size(), 2) << "asked again";
        EXPECT_THAT(runs, testing::Each(runs.front())) << "about its own run";
        EXPECT_EQ(Requests("SocialPromoRedeem").size(), runs.size() + left.prizes.size() - 1);
    }
}

// So many gift links wait while one is redeemed, and one more is let go; handed again once they are answered, it is
// redeemed. A link refused for a reason of its own is redeemed when it is handed again after its refusal, as is one let
// go with it while its redeem was out.
TEST_F(PromotionsJourney, AGiftLinkLetGoOrRefusedIsRedeemedWhenHandedAgain) {
    Control(R"(shared promotions {"keys": {"A": 1, "B": 2, "C": 3, "D": 4, "E": 5, "F": 6, "START": 1000}})");
    ReachLobby();
    const auto hand = [&](const char* key) { OpenLink(std::string("plexo://gift?promoKey=") + key); };
    const auto collect = [&](const char* prize) {
        Until([&] { return CanTap("SocialPromoRedeem/Collect") && TextOf("SocialPromoRedeem/Amount") == prize; },
              prize);
        Wait(0.7);
        Tap("SocialPromoRedeem/Collect");
    };
    Control("fail SocialPromoRedeem times 1 delay 2");
    for (const char* key : {"A", "B", "C", "D", "E", "F"}) hand(key);
    // Each popup follows the one before as it closes.
    for (const char* prize : {"1", "2", "3", "4", "5"}) collect(prize);
    UntilGone("SocialPromoRedeem");
    Wait(3);
    EXPECT_FALSE(Sees("SocialPromoRedeem"));
    EXPECT_EQ(Requests("SocialPromoRedeem").size(), 5);
    hand("F");
    collect("6");
    UntilGone("SocialPromoRedeem");
    EXPECT_EQ(Requests("SocialPromoRedeem").size(), 6);

    Control("fail SocialPromoRedeem times 1 delay 2 code GAM-0099");
    hand("START");
    Wait(0.2);
    hand("START");
    Until("We couldn't open this gift. Please try again later.");
    TapWhenReady("SocialPromoError/Ok");
    UntilGone("SocialPromoError");
    EXPECT_EQ(Requests("SocialPromoRedeem").size(), 7);
    hand("START");
    collect("1,000");
    Wait(3);
    EXPECT_EQ(Requests("SocialPromoRedeem").size(), 8);
    EXPECT_FALSE(Sees("SocialPromoError"));
    EXPECT_EQ(Server().CurrentPlayer()->Wallet().credits, 101'021);
    EXPECT_EQ(Get<IUserModel>().Credits(), 101'021);
    EXPECT_EQ(TextOf("GamificationBar/Credits"), "101,021");
    EXPECT_FALSE(Get<IUiBlockerModel>().IsEnabled());
}

// An endpoint list whose redeem has a query of its own keeps it, and the run follows it: the server tells the player's
// second use from a copy of the first.
TEST_F(PromotionsJourney, ARedeemWhoseEndpointHasAQueryNamesItsRunAfterIt) {
    const Json packed = Json::Parse(ReadFile(ProgramFolder() / "../content/server/EndPoints.json"));
    Json::Array endPoints = packed.At("endpoints").AsArray();
    for (Json& endPoint : endPoints) {
        if (endPoint.At("key").AsString() == "SocialPromoRedeem") {
            endPoint.Set("url", "api/SocialPromoRedeem/{PARAM}?from=link");
        }
    }
    Json list = Json::Object{};
    list.Set("endpoints", std::move(endPoints));
    Control("fail /resources/EndPoints.json body " + list.Dump());
    Control(R"(shared promotions {"keys": {"START": 1000}})");
    ReachLobby();
    for (const char* shown : {"1,000", "You have already collected this gift."}) {
        OpenLink("plexo://gift?promoKey=START");
        Until(shown);
        TapWhenReady(Sees("SocialPromoError") ? "SocialPromoError/Ok" : "SocialPromoRedeem/Collect");
        Wait(3);
    }
    EXPECT_EQ(Get<IUserModel>().Credits(), 101'000);
    const std::vector<devserver::LoggedRequest> sent = Requests("SocialPromoRedeem");
    ASSERT_EQ(sent.size(), 2);
    EXPECT_THAT(sent.front().request.query, testing::MatchesRegex("from=link&runId=[0-9a-f]{32}"));
    EXPECT_NE(sent.front().request.query, sent.back().request.query);
}

// A redeem that the server may have paid though it failed, as when the copy that it ran lost its answer and the one
// sent again was refused for a reason of its own, or when its answer could not be read, is asked again for the same
// run: the server tells what that run paid, or refuses it for what it is. The refusal of the only copy is not asked
// again.
TEST_F(PromotionsJourney, AGiftThatMayHaveBeenPaidThoughItFailedIsAskedAgainForItsRun) {
    Control(R"(shared promotions {"keys": {"A": 1000, "B": 1000, "C": 1000, "D": 1000, "E": 1000}})");
    ReachLobby();
    constexpr char kCouldNot[] = "We couldn't open this gift. Please try again later.";
    struct Case {
        const char* key;
        std::vector<const char*> faults;
        /// The prize shown ("" for the gift without its figure), or the word of a refusal.
        const char* prize;
        const char* refusal;
        Long paid;
        std::size_t requests;
    };
    const Case cases[] = {
        {"A", {"times 1 drop handled", "times 1 code GAM-0099"}, "1,000", nullptr, 1000, 3},
        {"B", {"times 1 halve"}, "1,000", nullptr, 1000, 2},
        // Asked again, the server says only that the run paid: the gift shows, and the balance tells the rest.
        {"C", {"times 1 drop handled", "times 1 code GAM-0099", "omit answer"}, "", nullptr, 1000, 3},
        // The copy lost went unheard, and the server refuses the run whenever it is asked.
        {"D", {"times 1 drop", "code GAM-0099"}, nullptr, kCouldNot, 0, 3},
        {"E", {"code GAM-0099"}, nullptr, kCouldNot, 0, 1},
    };
    for (const Case& redeem : cases) {
        SCOPED_TRACE(redeem.key);
        Server().ClearRequests();
        const Long before = Server().CurrentPlayer()->Wallet().credits;
        for (const char* fault : redeem.faults) Control(std::string("fail SocialPromoRedeem ") + fault);
        OpenLink(std::string("plexo://gift?promoKey=") + redeem.key);
        Until([&] { return !Requests("SocialPromoRedeem").empty(); }, "the redeem");
        Until([&] { return !Get<IRestServiceManager>().IsSomethingRetrying(); }, "the redeem's end", 30);
        Wait(1);
        Control("heal");

        if (redeem.prize) {
            UntilReady("SocialPromoRedeem/Collect");
            const bool told = *redeem.prize != '\0';
            EXPECT_EQ(Sees("SocialPromoRedeem/Amount"), told);
            EXPECT_EQ(Sees("Collect it to add it to your credits."), !told);
            if (told) EXPECT_EQ(TextOf("SocialPromoRedeem/Amount"), redeem.prize);
            // Nothing is counted in before the collect.
            EXPECT_EQ(Get<IUserModel>().Credits(), before);
            Wait(0.7);
            Tap("SocialPromoRedeem/Collect");
        } else {
            EXPECT_FALSE(Sees("SocialPromoRedeem"));
        }
        EXPECT_EQ(Sees("SocialPromoError"), redeem.refusal != nullptr);
        if (redeem.refusal) {
            EXPECT_TRUE(Sees(redeem.refusal));
            TapWhenReady("SocialPromoError/Ok");
        }
        Wait(3);
        const std::vector<devserver::LoggedRequest> sent = Requests("SocialPromoRedeem");
        EXPECT_EQ(sent.size(), redeem.requests);
        for (const devserver::LoggedRequest& copy : sent) EXPECT_EQ(copy.request.query, sent.front().request.query);
        EXPECT_EQ(Server().CurrentPlayer()->Wallet().credits, before + redeem.paid);
        EXPECT_EQ(Get<IUserModel>().Credits(), Server().CurrentPlayer()->Wallet().credits);
        std::string bar = TextOf("GamificationBar/Credits");
        std::erase(bar, ',');
        EXPECT_EQ(bar, std::to_string(before + redeem.paid));
        EXPECT_FALSE(Sees("SocialPromoRedeem"));
        EXPECT_FALSE(Sees("SocialPromoError"));
        EXPECT_FALSE(Get<IUiBlockerModel>().IsEnabled());
    }
}

// The popup is drawn on the layer of the user zone's popup that buys an avatar; without that entry a banner opens
// nothing, and the world stays free.
TEST_F(PromotionsJourney, ThePopupTakesTheLayerOfTheUserZonesUnlockPopup) {
    Control(R"(shared promotions {"ids": ["Megapacks"]})");
    Options().configurations["AvatarConfiguration"] = Json::Parse(R"({"popups": {"3": {"sortingLayer": "Tutorial"}}})");
    ReachLobby();
    TapWhenReady("Banner0");
    UntilReady("SEE OFFERS");
    EXPECT_EQ(Find("PromotionPopup").GetComponent<Canvas>()->GetSortingLayer(), SortingLayer::Tutorial);
}

TEST_F(PromotionsJourney, WithoutTheUserZonesUnlockPopupABannerOpensNothing) {
    Control(R"(shared promotions {"ids": ["Megapacks"]})");
    Options().configurations["AvatarConfiguration"] = Json::Parse(R"({"popups": {"3": {"popupName": "NickError"}}})");
    ReachLobby();
    TapWhenReady("Banner0");
    Wait(2);
    EXPECT_FALSE(Sees("PromotionPopup"));
    EXPECT_FALSE(Sees("PopUpGeneralError"));
    EXPECT_TRUE(CanTap("Banner0"));
}

// The worlds make their banners from the record's second entry; the first is the scene Lobby's.
TEST_F(PromotionsJourney, TheWorldsBannersComeFromTheSecondTemplateOfTheRecord) {
    Options().configurations["PromotionsConfiguration"] =
        Json::Parse(R"({"promotionBannerPrefabConfig": {"0": {"prefabId": "NoSuchBanner"}}})");
    ReachLobby();
    Until("Banner0");
    EXPECT_THAT(Banner(), testing::AnyOf("Megapacks", "A new look"));
}

TEST_F(PromotionsJourney, WithoutItsBannerTemplateTheCarouselStaysHiddenAndTheWorldPlays) {
    Options().configurations["PromotionsConfiguration"] =
        Json::Parse(R"({"promotionBannerPrefabConfig": {"1": {"prefabId": "NoSuchBanner"}}})");
    ReachLobby();
    Wait(3);
    EXPECT_FALSE(Sees("Promotions"));
    EXPECT_FALSE(Sees("Banner0"));
    EXPECT_THAT(TakeFaults(), testing::Contains(testing::HasSubstr("NoSuchBanner")));
    EXPECT_TRUE(CanTap("Quelmora"));
}

// A gift's popups take their templates, texts and layer from the popup configuration.
TEST_F(PromotionsJourney, AGiftsPopupsFollowThePopupConfiguration) {
    Options().configurations["PopUpConfiguration"] =
        Json::Parse(R"({"socialPromoRedeemErrorId": "SOCIAL_PROMO_EXPIRED", "popupSortingLayer": "Tutorial"})");
    OpenLink("plexo://gift?promoKey=..");
    Until("This gift has expired.");
    EXPECT_EQ(Find("SocialPromoError").GetComponent<Canvas>()->GetSortingLayer(), SortingLayer::Tutorial);
    TapWhenReady("SocialPromoError/Ok");
    UntilGone("SocialPromoError");
}

}  // namespace
}  // namespace plexo::test
