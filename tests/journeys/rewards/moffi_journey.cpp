#include "engine/graphics/canvas.h"
#include "engine/graphics/image.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "games/common/bets_model.h"
#include "games/slots/presentation/slots_models.h"
#include "rewards/bar/bar_signals.h"
#include "rewards/moffi/presentation/moffi_bonus.h"
#include "server/rest/rest_service_manager.h"
#include "server/session/user_model.h"
#include "server/session/user_signals.h"
#include "tests/journeys/journey.h"

namespace plexo::test {
namespace {

struct CatchBonus : Journey {
    static constexpr char kMascot[] = "Moffi/Catcher";

    std::size_t Acknowledged() { return Requests("/api/MessageBrokerAck/moffi").size(); }
    Long Credits() { return Get<IUserModel>().Credits(); }

    void Catch(const char* prize) {
        Control(std::string("moffi ") + prize);
        Until(kMascot);
        Wait(1.5);
        TapWhenReady(kMascot);
        Until("You caught Moffi!");
        UntilGone("MoffiPrize");
    }
};

TEST_F(CatchBonus, TheAdvertIsDrawnOnTheLayerOfItsRecord) {
    Options().configurations["MoffiAddConfiguration"] = Json::Parse(R"({"sortingLayer": "Tutorial"})");
    ReachLobby();
    Get<IPreferences>().SetInt("MoffiAddSeen", 0);
    Quit();
    UntilReady("MoffiAddPopup/Ok");
    EXPECT_EQ(Find("MoffiAddPopup").GetComponent<Canvas>()->GetSortingLayer(), SortingLayer::Tutorial);
}

TEST_F(CatchBonus, TheAdvertShowsOnce) {
    ReachLobby();
    Get<IPreferences>().SetInt("MoffiAddSeen", 0);
    Quit();
    UntilReady("MoffiAddPopup/Ok");
    const TextLayout& words = Find("MoffiAddPopup/Message").GetComponent<Text>()->Layout();
    EXPECT_EQ(words.lines, 3) << "no word alone on a fourth line";
    EXPECT_EQ(words.fontSize, 42) << "at its own size";
    TapWhenReady("MoffiAddPopup/Ok");
    Quit();
    ReachLobby();
    EXPECT_FALSE(Sees("MoffiAddPopup"));
}

TEST_F(CatchBonus, ACatchPaysInEveryKindOfSceneButNotWhenTheServerRefuses) {
    ReachLobby();
    Catch("700");
    EXPECT_EQ(Credits(), 100'700);
    EXPECT_EQ(Acknowledged(), 1);

    // A refusal is reported and nothing more is said: the prize is not counted in, and no popup comes.
    const std::vector<ReportErrorVO>& reports = RecordReports();
    Control("fail MoffiBonusRedeem times 1 code ERR-0003");
    Catch("50");
    EXPECT_EQ(Credits(), 100'700);
    std::vector<std::string> refusals;
    for (const ReportErrorVO& report : reports)
        if (report.exceptionType == ReportErrorExceptionTypes::kMoffiError) refusals.push_back(report.message);
    ASSERT_EQ(refusals.size(), 1);
    EXPECT_THAT(refusals[0], testing::StartsWith("Error on redeem moffi "));
    EXPECT_THAT(refusals[0], testing::HasSubstr("ERR-0003"));
    EXPECT_FALSE(Get<app::ISystemPopupModel>().SystemPopupOpen());
    EXPECT_FALSE(Get<IApplicationDynamicObjectsModel>().IsAnyDynamicObjectShowed());

    EnterTitle(SceneName::Quelmora);
    Catch("20");
    Tap("GamificationBar/Back");
    EnterTitle(SceneName::Zolvani);
    Catch("3");
    EXPECT_EQ(Credits(), 100'723);
    EXPECT_EQ(Control("balance").At("credits"), 100'723);
}

// The server has granted the prize when it answers the spin that the player makes while the prize flies to the bar:
// that spin's balance holds the prize already, and it is not added again when the prize is counted in, whether the
// redeem is answered before the spin or long after it, refused or aborted. A redeem whose first copy was lost is
// granted to a copy sent after the spin, whose balance lacks the prize: that is added. Nor does the bar fall back to
// count it: from the landing on the credits shown only rise, through the count of the spin's win too. In autoplay the
// next spin's bet may take them down once the landing's count has ended.
TEST_F(CatchBonus, ASpinAnsweredWhileThePrizeFliesHoldsItAndItIsNotCountedTwice) {
    const auto shownCredits = [this] {
        std::string shown = TextOf("GamificationBar/Credits");
        std::erase(shown, ',');
        return std::stoll(shown);
    };
    // What the bar shows from the landing on. Shared, as a failure may leave the frames' hook.
    struct Landing {
        std::vector<Long> shown;
        bool isSampled = false;
        bool endsWithItsCount = false;
    };
    const auto landing = std::make_shared<Landing>();
    const Object listener;
    Get<rewards::CollectMoffiPrizeAction>().Add(&listener, [=](Long) {
        landing->isSampled = true;
        landing->shown.push_back(shownCredits());
    });
    Get<rewards::CollectCreditsTweenCompletedNotification>().Add(&listener, [=] {
        if (landing->endsWithItsCount) landing->isSampled = false;
    });
    AfterEachFrame([=] {
        if (landing->isSampled) landing->shown.push_back(shownCredits());
    });

    // The redeem is answered two seconds after the server has granted the prize, when the spin has been answered.
    constexpr char kSlow[] = "fail MoffiBonusRedeem times 1 delay 2";
    constexpr char kSlowRefusal[] = "fail MoffiBonusRedeem times 1 delay 2 code ERR-0003";
    constexpr char kSlowRefusalOfAGrant[] = "fail MoffiBonusRedeem times 1 delay 2 code ERR-0003 handled";
    // The server never sees the first copy, and grants the one sent again after the spin.
    constexpr char kFirstCopyLost[] = "fail MoffiBonusRedeem times 1 silence";
    constexpr char kFirstCopyDropped[] = "fail MoffiBonusRedeem times 1 drop";
    struct Row {
        const char* name;
        const char* outcome;
        bool autoplay = false;
        const char* fault = nullptr;
        Long prize = 500;
    };
    EnterTitle(SceneName::Quelmora);
    for (const auto& [name, outcome, autoplay, fault, prize] : {
             Row{"a spin tapped", "lose"},
             Row{"a big win", "bigwin"},
             Row{"in autoplay", "lose", true},
             Row{"a spin tapped, the redeem answered late", "lose", false, kSlow},
             Row{"a big win, the redeem answered late", "bigwin", false, kSlow},
             Row{"in autoplay, the redeem answered late", "lose", true, kSlow},
             Row{"a spin tapped, the redeem refused late", "lose", false, kSlowRefusal, 0},
             Row{"a spin tapped, a granted redeem answered late with an error", "lose", false, kSlowRefusalOfAGrant},
             Row{"a spin tapped, the redeem's first copy lost", "lose", false, kFirstCopyLost},
             Row{"a spin tapped, the redeem's first copy dropped", "lose", false, kFirstCopyDropped},
         }) {
        SCOPED_TRACE(name);
        *landing = {.endsWithItsCount = autoplay};
        Control(std::string("next slots ") + outcome);
        if (autoplay) {
            Hold("PlayButton", 0.7);
            Until("AutoButton");
        }
        Control("moffi 500");
        Until(kMascot);
        Wait(1.5);
        Control("requests clear");
        if (fault) Control(fault);
        const Long before = Control("balance").At("credits").AsInteger();
        TapWhenReady(kMascot);
        Until("You caught Moffi!");
        Until([&] { return !Requests("MoffiBonusRedeem").empty(); }, "the redeem");
        const std::size_t spins = Requests("SpinRequest").size();
        if (!autoplay) {
            Wait(0.3);
            TapWhenReady("PlayButton");
        }
        Until([&] { return Requests("SpinRequest").size() > spins; }, "the spin");
        ASSERT_TRUE(Sees("MoffiPrize")) << "The spin was answered after the prize had been counted in";
        UntilGone("MoffiPrize");

        if (autoplay) {
            Until([&] { return !landing->isSampled; }, "the end of the landing's count");
            TapWhenReady("AutoButton");
        }
        Until([&] { return Get<games::slots::ISlotsGameStateModel>().State() == games::slots::GameStates::Idle; },
              "the end of the game", 60);
        Until([&] { return !Get<IRestServiceManager>().IsSomethingRetrying(); }, "the redeem's last copy");
        Wait(3);
        landing->isSampled = false;
        ASSERT_GT(landing->shown.size(), 2) << "the prize is counted in over some frames";
        EXPECT_TRUE(std::ranges::is_sorted(landing->shown)) << testing::PrintToString(landing->shown);
        const Long server = Control("balance").At("credits").AsInteger();
        if (!autoplay && std::string_view(outcome) == "lose")
            EXPECT_EQ(server, before + prize - Get<games::IBetsModel>().Stake());
        EXPECT_EQ(Credits(), server);
        EXPECT_EQ(shownCredits(), server);
    }
    AfterEachFrame({});

    // Leaving the room aborts a redeem still out; the lobby's balance, asked for afterwards, holds the prize.
    Control("moffi 500");
    Until(kMascot);
    Wait(1.5);
    Control(kSlow);
    const Long before = Control("balance").At("credits").AsInteger();
    TapWhenReady(kMascot);
    Until("You caught Moffi!");
    Until([&] { return !Requests("MoffiBonusRedeem").empty(); }, "the redeem");
    TapWhenReady("GamificationBar/Back");
    UntilIn(SceneName::SlotsWorld);
    Wait(3);
    EXPECT_EQ(Control("balance").At("credits").AsInteger(), before + 500);
    EXPECT_EQ(Credits(), before + 500);
    EXPECT_EQ(shownCredits(), before + 500);
}

// A mascot caught while the last one's redeem is still out keeps its own prize, and the last one's answer grants only
// its own: the second redeem is sent once the first has been answered, and the balance shown ends as the server's.
TEST_F(CatchBonus, AMascotCaughtWhileARedeemIsOutKeepsItsOwnPrize) {
    ReachLobby();
    // Answered after four seconds: within them the server offers a second mascot and the player catches it.
    Control("fail MoffiBonusRedeem times 1 delay 4");
    Control("moffi 700");
    Until(kMascot);
    Wait(1.5);
    TapWhenReady(kMascot);
    Until([&] { return !Requests("MoffiBonusRedeem").empty(); }, "the first redeem");
    Control("moffi 40");
    Until(kMascot);
    TapWhenReady(kMascot);
    Until("You caught Moffi!");
    EXPECT_EQ(Requests("MoffiBonusRedeem").size(), 1) << "the second redeem waits for the first";
    Until([&] { return Requests("MoffiBonusRedeem").size() == 2; }, "the second redeem", 60);
    UntilGone("MoffiPrize");
    Wait(3);
    std::string shown = TextOf("GamificationBar/Credits");
    std::erase(shown, ',');
    EXPECT_EQ(Control("balance").At("credits"), 100'740);
    EXPECT_EQ(Credits(), 100'740);
    EXPECT_EQ(shown, "100740");
    EXPECT_EQ(Acknowledged(), 2);
}

// A prize still flying when its room is left ends with the room, and the next catch counts in only its own prize.
TEST_F(CatchBonus, APrizeLeftInFlightIsNotCountedForTheNextCatch) {
    EnterTitle(SceneName::Quelmora);
    int landings = 0;
    const Object listener;
    Get<rewards::CollectMoffiPrizeAction>().Add(&listener, [&](Long) { ++landings; });
    Control("moffi 500");
    Until(kMascot);
    Wait(1.5);
    TapWhenReady(kMascot);
    Until("You caught Moffi!");
    Until([&] { return !Requests("MoffiBonusRedeem").empty(); }, "the redeem");
    // Answered, as the server does at once, but not landed yet.
    Wait(0.2);
    TapWhenReady("GamificationBar/Back");
    EXPECT_EQ(landings, 0) << "the prize landed before the room was left";
    UntilIn(SceneName::SlotsWorld);
    Wait(3);
    const Long before = Control("balance").At("credits").AsInteger();
    Long lowest = before;
    AfterEachFrame([&] {
        std::string shown = TextOf("GamificationBar/Credits");
        std::erase(shown, ',');
        if (!shown.empty()) lowest = std::min<Long>(lowest, std::stoll(shown));
    });
    std::vector<Long> counted;
    Get<UpdateCreditsAnimationNotification>().Add(&listener, [&](Long from, Long to) { counted.push_back(to - from); });
    Catch("40");
    Wait(3);
    AfterEachFrame({});
    EXPECT_EQ(counted, std::vector<Long>{40}) << "the landing counts in its own prize";
    std::string shown = TextOf("GamificationBar/Credits");
    std::erase(shown, ',');
    EXPECT_EQ(Control("balance").At("credits").AsInteger(), before + 40);
    EXPECT_EQ(Credits(), before + 40);
    EXPECT_EQ(shown, std::to_string(before + 40));
    EXPECT_GE(lowest, before) << "the bar counted from below what the player had";
}

// An offer that has not been acknowledged is fetched again after a relaunch and in the video bingo world (there
// answered after the change of scene, which drops what was pending, has ended). Within its time the mascot shows for
// what is left of it and pays; after it, when the server would refuse the redeem, none shows.
TEST_F(CatchBonus, AnOfferFetchedAgainShowsForWhatIsLeftOfItsTimeAndNotAfter) {
    struct Row {
        const char* name;
        bool isRelaunch;
        int secondsLater;
    };
    ReachLobby();
    for (const auto& [name, isRelaunch, secondsLater] : {
             Row{"a relaunch within the time", true, 20},
             Row{"a relaunch after it", true, 143},
             Row{"the other world within the time", false, 20},
             Row{"the other world after it", false, 143},
         }) {
        SCOPED_TRACE(name);
        Control("moffi 500");
        Until([&] { return Get<rewards::MoffiBonusModel>().HasPendingNotification(); }, "the offer");
        Control("clock advance " + std::to_string(secondsLater));
        Control("requests clear");
        const Long before = Control("balance").At("credits").AsInteger();
        // From when the mascot of the scene left can be shown no more.
        bool isSeen = false;
        const auto watch = [&] { AfterEachFrame([&] { isSeen = isSeen || Sees(kMascot); }); };
        if (isRelaunch) {
            Quit();
            watch();
            ReachLobby();
        } else {
            Control("fail PendingMessages times 1 delay 3");
            ReachLobby(SceneName::VideoBingoWorld);
            watch();
        }

        if (secondsLater < 60) {
            Until(kMascot);
            const Long seconds = Get<rewards::MoffiBonusModel>().data.value().durationInSeconds;
            EXPECT_LT(seconds, 60 - secondsLater) << "for what is left";
            EXPECT_GT(seconds, 60 - secondsLater - 15);
            Wait(1.5);
            TapWhenReady(kMascot);
            Until("You caught Moffi!");
            UntilGone("MoffiPrize");
            EXPECT_EQ(Control("balance").At("credits").AsInteger(), before + 500);
        } else {
            Wait(15);
            EXPECT_FALSE(isSeen);
            EXPECT_FALSE(Get<rewards::MoffiBonusModel>().HasPendingNotification());
            EXPECT_TRUE(Requests("MoffiBonusRedeem").empty());
            EXPECT_EQ(Control("balance").At("credits").AsInteger(), before);
        }
        AfterEachFrame({});
        Wait(3);
        EXPECT_EQ(Credits(), Control("balance").At("credits").AsInteger());
        ReachLobby();
    }
}

// An offer with no time left to catch it, or that does not say how long it has, is over at once; one that does not say
// its prize has nothing to pay, however long it has. Each is acknowledged, and no mascot shows.
TEST_F(CatchBonus, AnOfferWithNoTimeLeftOrNoPrizeShowsNothingAndIsAcknowledged) {
    ReachLobby();
    for (const char* info : {
             R"({"prizeForUser": 500, "playerRestingMillisToRedeem": 0})",
             R"({"prizeForUser": 500, "playerRestingMillisToRedeem": -4000})",
             R"({"prizeForUser": 500})",
             R"({"playerRestingMillisToRedeem": 60000})",
             R"({"prizeForUser": null, "playerRestingMillisToRedeem": 60000})",
         }) {
        SCOPED_TRACE(info);
        Control("requests clear");
        Control(std::string("push moffi ") + info);
        bool isSeen = false;
        AfterEachFrame([&] { isSeen = isSeen || Sees(kMascot); });
        Wait(15);
        AfterEachFrame({});
        EXPECT_FALSE(isSeen);
        EXPECT_EQ(Acknowledged(), 1);
        EXPECT_FALSE(Get<rewards::MoffiBonusModel>().HasPendingNotification());
    }
    EXPECT_TRUE(Requests("MoffiBonusRedeem").empty());
    EXPECT_EQ(Credits(), 100'000);
}

TEST_F(CatchBonus, ATapBlocksInputUntilThePrizeShowsAndCatchesOnce) {
    ReachLobby();
    const Object listener;
    std::vector<std::string> road;
    Get<DisableUiAction>().Add(&listener, [&](bool) { road.emplace_back("block"); });
    Get<EnableUiAction>().Add(&listener, [&] { road.emplace_back("unblock"); });
    Get<rewards::ShowMoffiPrizeNotification>().Add(&listener, [&] { road.emplace_back("prize"); });

    Control("moffi 700");
    Until(kMascot);
    Wait(1.5);
    const Handle<Button> catcher = Find(kMascot).GetComponent<Button>();
    catcher->OnClick.Fire();
    catcher->OnClick.Fire();
    ASSERT_THAT(road, testing::UnorderedElementsAre("block", "prize", "unblock"));
    EXPECT_EQ(road.front(), "block");
    Until("You caught Moffi!");
    UntilGone("MoffiPrize");
    EXPECT_EQ(Requests("MoffiBonusRedeem").size(), 1);
    EXPECT_EQ(Acknowledged(), 1);
    EXPECT_EQ(Credits(), 100'700);
    EXPECT_FALSE(Get<IUiBlockerModel>().IsEnabled());
}

TEST_F(CatchBonus, AWindowSendsTheMascotAwayUntilItClosesAndAnEscapeIsOnlyAcknowledged) {
    ReachLobby();
    Control("moffi 700");
    Wait(3);
    Tap("InventoryButton");
    Wait(12);
    EXPECT_EQ(Acknowledged(), 0);

    Tap("Inventory/Close");
    Until(kMascot);
    Wait(10);
    EXPECT_FALSE(Sees(kMascot));
    EXPECT_EQ(Acknowledged(), 1);
    EXPECT_TRUE(Requests("MoffiBonusRedeem").empty());
}

TEST_F(CatchBonus, TheMascotKeepsTheConfiguredDelayAndComesFromTheConfiguredTemplate) {
    // The lobby's places.
    Options().configurations["MoffiBonusConfiguration"] = Json::Parse(R"({"timeBetweenWarningAndSowMoffi": 6,
        "assetBundleInfos": {"RunWorld": {"prefabId": "Moffi/Bone"}, "AppearGameChooser": {"prefabId": "Moffi/Bone"},
                             "AppearOutsideMask": {"prefabId": "Moffi/Bone"}, "Medal": {"prefabId": "Moffi/Bone"}}})");
    ReachLobby();
    Control("moffi 700");
    Wait(4);
    EXPECT_FALSE(Sees(kMascot)) << "it waits the configured seconds after the warning";
    Until(kMascot);
    const auto pictures = Find("Moffi").GetComponentsInChildren<Image>();
    EXPECT_TRUE(std::ranges::any_of(pictures, [](const Handle<Image>& picture) {
        return picture->GetSprite() && picture->GetSprite()->Name() == "Moffi/Bone";
    }));
}

}  // namespace
}  // namespace plexo::test
