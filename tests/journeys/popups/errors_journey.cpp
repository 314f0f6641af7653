#include "app/popups/window_to_window.h"
#include "app/system_actions.h"
#include "app/texts/text_manager.h"
#include "app/update/update_signals.h"
#include "engine/graphics/canvas.h"
#include "foundation/culture.h"
#include "foundation/errors/error_signals.h"
#include "foundation/errors/server_errors.h"
#include "managers/assetbundles/asset_bundle_manager.h"
#include "managers/assetbundles/game_download_signals.h"
#include "marketing/marketing_signals.h"
#include "platform/text/strings.h"
#include "server/rest/rest_signals.h"
#include "server/session/refresh_token.h"
#include "tests/journeys/popups/popup_journey.h"

namespace plexo::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// A request with the flags that the test gives it.
class FlaggedInteractor final : public RestInteractor<RestRequestVo, NothingResponseVo> {
public:
    void Interact(const RestRequestVo& request) override { Send<NothingRestResponseDto>(request, ToNothingVo, flags); }

    RestFlags flags;
};

struct ErrorsJourney : PopupJourney {
    void Refuse(const char* code, ErrorOrigin origin = ErrorOrigin::General) {
        Fire<HandleServerErrorAction>(HandleServerErrorPoco{{.serverErrorCode = code}, origin});
    }

    /// A real request, to which the server does this.
    void Send(const std::string& fault) {
        Server().Routing().Get("/ping", [](devserver::Call&) { return devserver::Response(200, "{}"); }).Public();
        Control("fail /ping " + fault);
        request = SceneContainer().Create<RefreshTokenInteractor>();
        request->Interact(RestRequestVo(HttpRequestMethod::Get, "http://server/ping"));
    }

    /// A real request to a path of its own, to which the server does this; `circle` says whether it waits under the
    /// circle. `ended` tells when it has.
    struct Out {
        std::shared_ptr<FlaggedInteractor> request;
        std::shared_ptr<bool> ended = std::make_shared<bool>(false);
    };
    Out SendTo(const std::string& path, const std::string& fault, bool circle) {
        Server().Routing().Get(path, [](devserver::Call&) { return devserver::Response(200, "{}"); }).Public();
        for (const std::string& each : platform::Split(fault, ';')) Control(fmt::format("fail {} {}", path, each));
        Out out{SceneContainer().Create<FlaggedInteractor>()};
        out.request->flags.showsLoadingCircle = circle;
        const auto end = [ended = out.ended] { *ended = true; };
        out.request->OnEnded.Add(this, end);
        out.request->OnError.Add(this, end);
        out.request->Interact(RestRequestVo(HttpRequestMethod::Get, "http://server" + path));
        outs.push_back(out.request);
        return out;
    }

    void TearDown() override {
        request.reset();
        outs.clear();
    }

    std::shared_ptr<RefreshTokenInteractor> request;
    std::vector<std::shared_ptr<FlaggedInteractor>> outs;
};

TEST_F(ErrorsJourney, EachServerCodeTakesItsRoad) {
    Container& project = Get<Scenes>().Project().GetContainer();
    project.UnbindHandlers<RestartAppAction>();
    project.UnbindHandlers<HandlePowerUpErrorAction>();
    project.UnbindHandlers<HandleUserZoneErrorAction>();
    Record<RestartAppAction>("restart");
    Record<HandlePowerUpErrorAction>("power-ups");
    Record<HandleUserZoneErrorAction>("user zone");
    Get<OpenSystemPopupAction>().Add(this, [this](const SystemPopupCreatorData& popup) { Hear(popup.prefabUrl); });

    const std::map<std::string, std::vector<const char*>> roads = {
        {"restart", {"SLT-0005", "VBO-0005"}},
        {"power-ups", {"USR-0013", "USR-0014"}},
        {"user zone", {"USR-0029", "USR-0030", "USR-0031", "USR-0032", "USR-0033"}},
        {"SystemPopUpGeneralOneButton", {"BOF-0001", "BOF-0002", "BOF-0003"}},
        {"PopUpGeneralError", {"ERR-0001", "SLT-0003", "USR-0034", "usr-0005", ""}},
    };
    for (const auto& [road, codes] : roads) {
        for (const char* code : codes) {
            Refuse(code);
            EXPECT_THAT(TakeHeard(), ElementsAre(road)) << code;
        }
    }
}

TEST_F(ErrorsJourney, AShortBalanceOffersTheShop) {
    Container& project = Get<Scenes>().Project().GetContainer();
    project.UnbindHandlers<shop::OpenShopAction>();
    project.UnbindHandlers<OpenWindowFromWindowAction>();
    Get<marketing::SendDataEventAction>().Add(this, [this](marketing::EventsNames name) { Hear(EnumName(name)); });
    Get<shop::OpenShopAction>().Add(this, [this](const auto& place) { Hear(EnumName(place.shopPositionPreset)); });
    Record<marketing::SendInsufficientTicketsEventAction>("no tickets");
    Record<OpenWindowFromWindowAction>("switch");

    Refuse("USR-0005");
    TapWhenReady("No, thanks");
    EXPECT_THAT(TakeHeard(), ElementsAre("PopupNoBalanceOpen", "PopupNoBalanceClosedNo"));
    Refuse("USR-0005");
    UntilReady("No, thanks");
    Tap("@20,400");
    EXPECT_THAT(TakeHeard(), ElementsAre("PopupNoBalanceOpen", "PopupNoBalanceClosedCancel"));

    for (const ErrorOrigin origin : {ErrorOrigin::General, ErrorOrigin::DailyBonus}) {
        Refuse("USR-0005", origin);
        TapWhenReady("Yes, please");
        EXPECT_THAT(TakeHeard(), ElementsAre("PopupNoBalanceOpen", "PopupNoBalanceClosedYes", "Offers"));
    }

    Refuse("USR-0006", ErrorOrigin::UserZone);
    Until("You don't have enough tickets.", 1);
    TapWhenReady("Yes, please");
    EXPECT_THAT(TakeHeard(), ElementsAre("no tickets", "PopupNoBalanceClosedYes", "switch"));
    EXPECT_TRUE(CanTap("Terms"));
}

TEST_F(ErrorsJourney, ASilentServerBringsTheIconThenTheRestartPopup) {
    Send("silence");
    Wait(7.5);
    EXPECT_FALSE(Sees("Wifi"));
    Until("Wifi", 1.5);
    Wait(10);
    EXPECT_FALSE(Sees("Connection lost"));
    Until("Connection lost", 3);
    EXPECT_FALSE(Sees("Wifi"));
    EXPECT_TRUE(Restarts([&] { TapWhenReady("Restart"); }));
    Until("Splash", 1);
}

TEST_F(ErrorsJourney, TheRestartPopupOfATimeOutStaysWhateverTheSenderAsksForThen) {
    std::optional<ResponseErrorVo> failure;
    Send("silence");
    request->OnError.Add(this, [&](const ResponseErrorVo& error) { failure = error; });
    Until([&] { return failure.has_value(); }, "the time-out", 21);
    const std::function<void()> asks[] = {
        [&] { Fire<HandleServerErrorAction>(HandleServerErrorPoco{*failure, ErrorOrigin::General}); },
        [&] { Fire<ShowGeneralErrorPopupAction>(); },
        [&] { Fire<OpenSystemPopupAction>(GeneralErrorPopup(Get<PopUpConfiguration>(), "GENERAL_ERROR_INFO")); },
        [&] { Get<ISystemPopupModel>().OpenPopup(GeneralErrorPopup(Get<PopUpConfiguration>())); },
    };
    for (std::size_t ask = 0; ask < std::size(asks); ++ask) {
        asks[ask]();
        Wait(1);
        EXPECT_TRUE(Sees("Connection lost")) << ask;
        EXPECT_FALSE(Sees("PopUpGeneralError")) << ask;
    }
    EXPECT_FALSE(Get<ISystemPopupModel>().RestartPopupOpen());
    // Any other popup still takes the slot, and the general error popup may then replace it.
    Fire<OpenInfoPopupAction>();
    Fire<ShowGeneralErrorPopupAction>();
    UntilReady("PopUpGeneralError/Ok", 1);
    EXPECT_TRUE(Restarts([&] { Tap("PopUpGeneralError/Ok"); }));
}

TEST_F(ErrorsJourney, AnAnswerTakesTheIconAway) {
    Send("times 2 silence");
    Until("Wifi", 9);
    UntilGone("Wifi", 3);
    EXPECT_TRUE(CanTap("Terms"));
}

// Once the server has refused a copy, the game is no longer reconnecting: no copy more is sent, and while it waits for
// the one still out, here until the time-out, the notice does not cover the screen. The request shows no circle of its
// own, but the game still waits: where the notice would have come, the circle's animation shows, at once. The request
// holds no input, and the circle takes none from it.
TEST_F(ErrorsJourney, ARefusalHeardWhileACopyIsOutSendsNoCopyMoreAndShowsTheWaitInsteadOfTheIcon) {
    Control("fail /ping times 1 silence");
    Send("code GAM-0099");
    std::optional<ResponseErrorVo> failure;
    request->OnError.Add(this, [&](const ResponseErrorVo& error) { failure = error; });
    Until([&] { return Requests("/ping").size() == 2; }, "the copy sent again", 6);
    Wait(0.5);
    EXPECT_TRUE(CanTap("Terms")) << "a refusal heard is no wait yet";
    for (int second = 0; second < 13; ++second) {
        Wait(1);
        ASSERT_FALSE(Sees("Wifi")) << second;
        if (second >= 3) ASSERT_TRUE(Sees("UiBlocker/Charging")) << second;
        ASSERT_TRUE(CanTap("Terms")) << second;
    }
    Until([&] { return failure.has_value(); }, "the time-out", 3);
    Wait(0.5);
    EXPECT_FALSE(Sees("UiBlocker/Charging"));
    EXPECT_EQ(failure->serverErrorCode, "GAM-0099");
    EXPECT_TRUE(failure->mayHaveRun) << "the silent copy may have run";
    Wait(6);
    EXPECT_EQ(Requests("/ping").size(), 2u);
    EXPECT_FALSE(Sees("Connection lost"));
}

// The circle is one for every request that waits under it: one that ends, whether its own circle had shown or not,
// leaves it to the one still waiting.
TEST_F(ErrorsJourney, TheCircleHoldsUntilTheLastRequestUnderItEnds) {
    struct Case {
        const char* name;
        /// When the second request goes after the first, and how late its answer comes.
        double after;
        double late;
    };
    const Case cases[] = {{"under its own circle", 0.5, 2}, {"before its own circle", 1.5, 0.3}};
    for (std::size_t row = 0; row < std::size(cases); ++row) {
        const Case& each = cases[row];
        SCOPED_TRACE(each.name);
        const Out slow = SendTo(fmt::format("/slow{}", row), "delay 6", true);
        Wait(each.after);
        const Out quick = SendTo(fmt::format("/quick{}", row), fmt::format("delay {}", each.late), true);
        Until([&] { return *quick.ended; }, "the quick one's answer", each.late + 0.5);
        for (double waited = each.after + each.late; !*slow.ended; waited += 0.25) {
            ASSERT_FALSE(CanTap("Terms")) << waited;
            if (waited >= 4.25) ASSERT_TRUE(Sees("UiBlocker/Charging")) << waited;
            Wait(0.25);
        }
        Wait(0.1);
        EXPECT_FALSE(Sees("UiBlocker/Charging"));
        EXPECT_TRUE(CanTap("Terms"));
    }
}

// A request that shows no circle of its own holds no input as it waits for a copy out after a refusal: a request with a
// circle that ends meanwhile takes its layer away, and leaves the animation to the wait.
TEST_F(ErrorsJourney, ACircleThatEndsDuringAWaitWithoutOneLeavesItsAnimationAndFreesInput) {
    const Out waiting = SendTo("/refused", "times 1 silence;code GAM-0099", false);
    Wait(9);
    ASSERT_TRUE(Sees("UiBlocker/Charging"));
    const Out circled = SendTo("/circled", "delay 3", true);
    Wait(2);
    EXPECT_FALSE(CanTap("Terms")) << "under the circle";
    Until([&] { return *circled.ended; }, "the circled one's answer", 2);
    for (int step = 0; step < 12; ++step) {
        Wait(0.5);
        ASSERT_FALSE(*waiting.ended);
        ASSERT_TRUE(Sees("UiBlocker/Charging")) << step;
        ASSERT_TRUE(CanTap("Terms")) << step;
    }
    Until([&] { return *waiting.ended; }, "the time-out", 6);
    Wait(0.1);
    EXPECT_FALSE(Sees("UiBlocker/Charging"));
}

// A request that waits for a copy out after a refusal is not reconnecting; another that is brings the notice, which
// hides the wait. When the notice goes, the wait shows again at once, as it was: the circle, or its animation alone.
TEST_F(ErrorsJourney, AWaitThatTheNoticeHidComesBackWhenTheNoticeGoes) {
    for (const bool circle : {true, false}) {
        SCOPED_TRACE(circle ? "with its circle" : "without a circle");
        const std::string tag = circle ? "circled" : "plain";
        const Out waiting = SendTo("/refused-" + tag, "times 1 silence;code GAM-0099", circle);
        Wait(5.5);
        SendTo("/late-" + tag, "delay 9", false);
        Until("Wifi", 9);
        EXPECT_FALSE(Sees("UiBlocker/Charging")) << "the notice takes its place";
        UntilGone("Wifi", 2);
        for (int step = 0; step < 8; ++step) {
            Wait(0.5);
            ASSERT_FALSE(*waiting.ended);
            ASSERT_TRUE(Sees("UiBlocker/Charging")) << step;
            ASSERT_EQ(CanTap("Terms"), !circle) << step;
        }
        Until([&] { return *waiting.ended; }, "the time-out", 3);
        Wait(0.1);
        EXPECT_FALSE(Sees("UiBlocker/Charging"));
        EXPECT_TRUE(CanTap("Terms"));
    }
}

// The wait of a request without a circle of its own holds no input, so the player may start a flow that does, as a
// purchase holds it until its answer. The wait that ends meanwhile, or gives way to the notice that the game is
// reconnecting, takes its animation away and leaves the layer to the flow, and the flow's own animation with it.
TEST_F(ErrorsJourney, AWaitWithoutACircleLeavesTheInputThatAFlowHoldsAsItGoes) {
    const struct {
        const char* name;
        const char* fault;
        bool flowsAnimation;
        /// Another request brings the notice meanwhile.
        bool notice;
    } cases[] = {
        {"refused at the time-out", "times 1 silence;code GAM-0099", false, false},
        {"answered late, the flow showing its animation", "times 1 delay 12;code GAM-0099", true, false},
        {"hidden by the notice", "times 1 silence;code GAM-0099", false, true},
    };
    for (std::size_t row = 0; row < std::size(cases); ++row) {
        const auto& each = cases[row];
        SCOPED_TRACE(each.name);
        const Out waiting = SendTo(fmt::format("/waiting{}", row), each.fault, false);
        Wait(9);
        ASSERT_TRUE(Sees("UiBlocker/Charging"));
        ASSERT_TRUE(CanTap("Terms"));
        Get<IBlockingUiHelper>().DisableUi(each.flowsAnimation);
        if (each.notice) {
            SendTo(fmt::format("/reconnecting{}", row), "delay 9", false);
            Until("Wifi", 9);
            UntilGone("Wifi", 3);
            EXPECT_FALSE(CanTap("Terms")) << "the flow holds input after the notice";
        }
        Until([&] { return *waiting.ended; }, "the wait's end", 12);
        Wait(0.5);
        EXPECT_FALSE(CanTap("Terms")) << "the flow holds input";
        EXPECT_EQ(Sees("UiBlocker/Charging"), each.flowsAnimation);
        Get<IBlockingUiHelper>().EnableUi();
        Wait(0.1);
        EXPECT_TRUE(CanTap("Terms"));
        EXPECT_FALSE(Sees("UiBlocker/Charging"));
    }
}

TEST_F(ErrorsJourney, AnIconHiddenBeforeItsBuildNeverAppears) {
    Fire<OpenInfoPopupAction>();
    Get<ISystemPopupModel>().OpenPopup({"Wifi"});
    Fire<SuccessRestSignal>();
    Wait(1);
    EXPECT_FALSE(Sees("Wifi"));
    EXPECT_TRUE(CanTap("Terms"));
}

TEST_F(ErrorsJourney, TheIconLeavesTheOnlyWayOnAlone) {
    const SystemPopupCreatorData popups[] = {
        GeneralErrorPopup(Get<PopUpConfiguration>()),
        {"UpdateApplicationPopup", GeneralOneButtonPoco{"HEY", "HEY", "BUTTON_OK"}},
        {"SystemPopUpGeneralNonButton", GeneralNonButtonPoco{"HEY", "HEY"}},
        {"PopupNewLogin", InfoPopupPoco{}},
        {"RetryPopUp"},
    };
    for (const SystemPopupCreatorData& popup : popups) {
        Get<ISystemPopupModel>().OpenPopup(popup);
        Fire<SentRestRetrySignal>(ResponseErrorDto{});
        Wait(4);
        Fire<SuccessRestSignal>();
        EXPECT_TRUE(Sees(popup.prefabUrl)) << popup.prefabUrl;
    }
}

TEST_F(ErrorsJourney, AnInternalErrorShowsOnePopupWhoseCloseRestarts) {
    Record<ADynamicObjectOpensAction>("opened");
    Send("code ERR-0001");
    Until("Oops!", 1);
    Fire<InternalErrorServiceSignal>(ResponseErrorDto{});
    Fire<RestRequestTimeoutSignal>(ResponseErrorDto{});
    Wait(1);
    EXPECT_THAT(TakeHeard(), ElementsAre("opened"));
    EXPECT_TRUE(Restarts([&] { Tap("Restart"); }));
}

struct ConfiguredErrorsJourney : ErrorsJourney {
    void SetUp() override {
        Options().configurations["PopUpConfiguration"] = Json::Parse(
            R"({"popUpGeneralErrorMessageId": "ERROR_CONECTION_TEXT", "popupErrorSortingLayer": "Loading"})");
        ErrorsJourney::SetUp();
    }
};

TEST_F(ConfiguredErrorsJourney, TheGeneralErrorSaysAndStandsWhereItsConfigurationNames) {
    Send("code ERR-0001");
    Until("Oops!", 1);
    EXPECT_TRUE(Sees("We can't reach the casino right now. Check your connection and try again."));
    EXPECT_EQ(Find("PopUpGeneralError").GetComponent<Canvas>()->GetSortingLayer(), SortingLayer::Loading);
    EXPECT_TRUE(Restarts([&] { TapWhenReady("Restart"); }));
}

TEST_F(ConfiguredErrorsJourney, ALostConnectionsPopupsTheUpdateAndMaintenanceStandOnTheConfiguredErrorLayer) {
    const auto layerOf = [&](std::string_view popup) { return Find(popup).GetComponent<Canvas>()->GetSortingLayer(); };
    Send("silence");
    Until("Wifi", 9);
    EXPECT_EQ(layerOf("Wifi"), SortingLayer::Loading);
    Until("PopupErrorConection", 14);
    EXPECT_EQ(layerOf("PopupErrorConection"), SortingLayer::Loading);

    Fire<OpenUpdateAppPopupAction>(GeneralOneButtonPoco{"UPDATE_NEEDED_TITLE", "UPDATE_NEEDED_TEXT", "BUTTON_OK"});
    Until("UpdateApplicationPopup");
    EXPECT_EQ(layerOf("UpdateApplicationPopup"), SortingLayer::Loading);

    Fire<OpenMaintenanceSceneAction>();
    Until("PopUpMaintenanceGeneral");
    EXPECT_EQ(layerOf("PopUpMaintenanceGeneral"), SortingLayer::Loading);
}

TEST_F(ErrorsJourney, AnExpiredTokenRestartsOnceWithNoPopup) {
    Record<AbortAllServicesAction>("torn down");
    Record<ADynamicObjectOpensAction>("opened");
    EXPECT_TRUE(Restarts([&] {
        auto& expired = Get<TokenExpiredEventServiceAttemptSignal>();
        expired.Fire({});
        expired.Fire({});
    }));
    EXPECT_THAT(TakeHeard(), ElementsAre("torn down"));
}

TEST_F(ErrorsJourney, TheNewLoginNoticeRestartsWhenClosedButNotWhenReplaced) {
    Tap("NewLogin");
    Wait(1);
    EXPECT_THAT(TextOf("Message"), HasSubstr("Tablet 9"));
    EXPECT_FALSE(Restarts([&] { Fire<OpenInfoPopupAction>(); }));
    TapWhenReady("Ok");
    Tap("NewLogin");
    EXPECT_TRUE(Restarts([&] { TapWhenReady("Play here"); }));
}

TEST_F(ErrorsJourney, ThePackagelessPopupNeedsNeitherPackagesNorTranslations) {
    Get<IAssetBundleManager>().UnloadAllAssetBundles();
    Get<ITextManager>().Initialize({});
    Get<Culture>().Set(LanguageType::pt_BR);
    Get<IBlockingUiHelper>().DisableUi(IBlockingUiHelper::kLoaderVisible);
    Get<ISystemPopupModel>().OpenGeneralErrorNoAssetBundles();
    Wait(1);
    EXPECT_THAT(TextOf("Message"), HasSubstr("Algo deu errado"));
    EXPECT_TRUE(Restarts([&] { Tap("Reiniciar"); }));
}

TEST_F(ErrorsJourney, OnlyTheLatestRetryTimerRunsAndItEndsWithTheIcon) {
    Get<Scenes>().Project().GetContainer().UnbindHandlers<ShowDownloadBundlesRetryPopupAction>();
    Record<ShowDownloadBundlesRetryPopupAction>("retry popup");
    // It replaces a popup, so its view is not there yet.
    Fire<OpenInfoPopupAction>();
    Get<ISystemPopupModel>().OpenPopup({"Wifi"});
    Fire<StartRetryPopupTimerNotification>(1.0f);
    Fire<StartRetryPopupTimerNotification>(3.0f);
    Wait(2);
    EXPECT_TRUE(Sees("Wifi"));
    Wait(2);
    EXPECT_FALSE(Sees("Wifi"));
    EXPECT_THAT(TakeHeard(), ElementsAre("retry popup"));

    Tap("Trials/Icon");
    Fire<StartRetryPopupTimerNotification>(1.0f);
    Fire<HideDisconnectionIconNotification>();
    Wait(2);
    EXPECT_THAT(TakeHeard(), ElementsAre());
}

}  // namespace
}  // namespace plexo::test
