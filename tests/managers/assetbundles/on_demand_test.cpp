/*
 * Runs the on-demand package downloads against a scripted server and checks which requests go out,
 * in what order, and which notifications follow. The fixture launches the program with five
 * packages and turns the manager's signals into short strings in one list, so a test can compare a
 * whole sequence at once. The seconds given to Fail and to Run decide together what has finished
 * at each check. TakeRequests hands over the requests made since its last call, whereas the event
 * list keeps growing through a test.
 */
#include "foundation/global_constants.h"
#include "managers/assetbundles/download_asset_bundles_sequential_controller.h"
#include "managers/assetbundles/on_demand_controller.h"
#include "platform/json/json_mapping.h"
#include "server/rest/rest_signals.h"
#include "tests/managers/assetbundles/asset_bundles_fixture.h"

namespace plexo::test {
namespace {

constexpr char kEvents[] = "OnDemand/Events/assets";
constexpr char kGifts[] = "OnDemand/GiftZone/assets";
constexpr char kShop[] = "OnDemand/Shop/assets";
constexpr char kOffers[] = "OnDemand/Shop/assets-localized/pt.sd";
constexpr char kUserZone[] = "OnDemand/UserZone/assets";

class OnDemandTest : public AssetBundlesTest {
protected:
    void SetUp() override {
        device.Edit().memoryMegabytes = 512;
        // Shop has a plain and a localized package. Bonus4h has none of its own and depends on the
        // Shop package that lists it under neededBy. The lowest priority number is fetched first.
        Launch(R"(
- {package: {module: Events, onDemand: true, priority: 2}, texts: {A: events}}
- {package: {module: GiftZone, onDemand: true, priority: 1}, texts: {A: gifts}}
- {package: {module: Shop, onDemand: true, priority: 4, neededBy: [Shop, Bonus4h]}, texts: {A: shop}}
- {package: {module: Shop, onDemand: true, priority: 5, localized: true}, sprites: {S: 🪙}, texts: {B: $language}}
- {package: {module: UserZone, onDemand: true, priority: 3}, texts: {A: user}}
)");
        SetLanguage(LanguageType::pt_BR);
        // The returned listener holds its own copy of the prefix, because it is called long after
        // SetUp has returned.
        const auto note = [this](std::string what) {
            return [this, what](ModuleType module) { events.push_back(what + EnumName(module)); };
        };
        Downloads().OnDependenciesReady.Add(this, note("ready "));
        Downloads().OnCustomTimeoutError.Add(this, note("late "));
        Get<AllAssetBundlesOnDemandDownloadedNotification>().Add(this, [this] { events.push_back("all"); });
    }

    IAbDownloadManager& Downloads() { return Get<IAbDownloadManager>(); }
    void Fail(std::string_view path, std::string_view fault) {
        server.Control(fmt::format("fail /resources/{} {}", path, fault));
    }
    /// Leaves the first background package in flight.
    void StartSlowly() {
        // Only the first request for the gifts is held back, so a second one is answered without
        // delay. After the half second it is still open, and nothing else has been asked for.
        Fail(kGifts, "times 1 delay 3");
        Downloads().StartDownloading();
        Run(0.5);
    }

    std::vector<std::string> events;
};

TEST_F(OnDemandTest, TheBackgroundFetchesOneAtATimeByPriorityInTheRightVariant) {
    StartSlowly();
    EXPECT_THAT(TakeRequests(), ElementsAre(kGifts));
    EXPECT_FALSE(Downloads().AreDependenciesDownloaded(ModuleType::Bonus4h));
    // No package names AdMob, so it counts as complete from the start and its ready signal needs
    // no request.
    EXPECT_TRUE(Downloads().AreDependenciesDownloaded(ModuleType::AdMob));

    Downloads().DownloadDependencies(ModuleType::AdMob);
    // The gifts are already on their way, so this waits for the open request; a second kGifts
    // would show up in the next list.
    Downloads().DownloadDependencies(ModuleType::GiftZone);
    Run(15);
    EXPECT_THAT(TakeRequests(), ElementsAre(kEvents, kUserZone, kShop, kOffers));
    EXPECT_THAT(events, ElementsAre("ready AdMob", "ready GiftZone", "all"));
    EXPECT_TRUE(Downloads().HasFinishedDownloading());
    EXPECT_EQ(TextIn(ModuleType::Shop, "B"), "pt_BR");
}

TEST_F(OnDemandTest, WaitingModulesBreakOffTheBackgroundAndAreServedInTurn) {
    StartSlowly();
    for (const ModuleType module : {ModuleType::Shop, ModuleType::Bonus4h, ModuleType::UserZone, ModuleType::Events}) {
        Downloads().DownloadDependencies(module);
    }
    Run(15);
    // The gifts come twice: the open request is dropped for the waiting modules and made again
    // once they are served. Bonus4h adds no request, since Shop's turn has already brought what it
    // needs.
    EXPECT_THAT(TakeRequests(), ElementsAre(kGifts, kShop, kOffers, kUserZone, kEvents, kGifts));
    EXPECT_THAT(events, ElementsAre("ready Shop", "ready Bonus4h", "ready UserZone", "ready Events", "all"));
}

TEST_F(OnDemandTest, FailingBatchesDoNotPutOffTheTimeOut) {
    Get<RestConfiguration>().retryIntervalTime = 1;
    int internalErrors = 0;
    Get<InternalErrorServiceSignal>().Add(this, [&] { ++internalErrors; });
    StartSlowly();
    // Eleven failures about a second apart outlast the time-out, so the module is reported late
    // while its batch is still being retried.
    Fail(kOffers, "times 11 status 404");
    Downloads().DownloadDependencies(ModuleType::Shop);
    Run(10.2);
    EXPECT_THAT(events, ElementsAre("late Shop"));
    Run(10);
    // Being late is not final: the retries go on and the module still becomes ready.
    EXPECT_THAT(events, ElementsAre("late Shop", "ready Shop", "all"));
    EXPECT_EQ(internalErrors, 11);
    // The half of the batch that arrived is kept; only the failed package is asked for again.
    EXPECT_EQ(std::ranges::count(TakeRequests(), kShop), 1);
}

TEST_F(OnDemandTest, AnAnswerThatIsNoPackageIsRetriedAfterAPauseWhichAnAbortEnds) {
    Fail(kGifts, "times 2 body maintenance page");
    Downloads().StartDownloading();
    Run(7);
    EXPECT_THAT(TakeRequests(), ElementsAre(kGifts, kGifts));

    // Shop's answer takes six of the eight seconds run below, so its request must leave within the
    // first two. Both Shop packages are requested together, as kOffers is seen before kShop is
    // answered.
    Fail(kShop, "delay 6");
    Downloads().DownloadDependencies(ModuleType::Shop);
    Run(5);
    EXPECT_THAT(TakeRequests(), ElementsAre(kShop, kOffers));
    EXPECT_THAT(events, IsEmpty());
    Run(3);
    EXPECT_THAT(events, ElementsAre("ready Shop", "all"));
}

TEST_F(OnDemandTest, TheWaitingStepFailsOnlyIfThePlayerGivesUpBeforeThePackagesCome) {
    auto& step = Get<DownloadAssetBundlesSequentialController>();
    std::vector<std::string> seen;
    step.OnEnded.Add(this, [&] { seen.push_back("ended"); });
    step.OnError.Add(this, [&] { seen.push_back("failed"); });
    Get<OpenCustomWindowTimeoutErrorSignal>().Add(this, [&] { seen.push_back("notice"); });
    Get<CloseWindowAction>().Add(this, [&] { seen.push_back("closed"); });
    StartSlowly();
    Fail(kUserZone, "delay 25");

    step.Execute(ModuleType::UserZone);
    Run(11);
    // Stands for the player closing the time-out notice, which is what turns the wait into a
    // failure.
    Get<CloseWindowOnCustomTimeoutErrorSignal>().Fire();
    EXPECT_THAT(std::exchange(seen, {}), ElementsAre("notice", "closed", "failed"));

    // Giving up does not stop the download. The answer is due 25 seconds after the first Execute,
    // and 11 + 15 = 26 seconds have run by the end of this wait; a fresh request would still be
    // open.
    step.Execute(ModuleType::UserZone);
    Run(15);
    Get<CloseWindowOnCustomTimeoutErrorSignal>().Fire();
    // With the package present the step ends at once, and the close signal fired before it changed
    // nothing.
    step.Execute(ModuleType::UserZone);
    EXPECT_THAT(seen, ElementsAre("notice", "ended", "ended"));
}

TEST_F(OnDemandTest, EachFiringOfTheActionFetchesItsOwnBatchWhileAnotherIsUnderWay) {
    std::vector<AssetBundlesOnDemandPresentationLayerPoco> list;
    ReadJson(Json::Parse(*Get<Packages>().ReadText(GlobalConstants::AssetBundles::kAssetBundleDataOnDemandFileName)),
             list);
    // Builds a one-package batch from the launched list. The module must be in that list. The
    // entry is copied, so the hash and full address filled in here leave the list as it was.
    const auto batchOf = [&](ModuleType module) {
        const auto entry =
            std::ranges::find(list, module, &AssetBundlesOnDemandPresentationLayerPoco::destinationPackage);
        auto poco = std::make_shared<AssetBundlesOnDemandPresentationLayerPoco>(*entry);
        poco->hash = poco->hashes.at(0);
        poco->url = Get<InitializeApplicationConfiguration>().resourcesUrl + poco->url;
        return AssetBundleOnDemandPoco{poco};
    };
    // This local hides the fixture's list of the same name, hence this->events at the end.
    const AssetBundleOnDemandPoco events = batchOf(ModuleType::Events);
    const AssetBundleOnDemandPoco userZone = batchOf(ModuleType::UserZone);
    Fail(kEvents, "times 1 delay 2");

    Get<DownloadAssetBundlesOnDemandAction>().Fire(events);
    Run(0.5);
    Get<DownloadAssetBundlesOnDemandAction>().Fire(userZone);
    Run(1);
    // The batches share their entries with the action, so the loaded flag can be read here. Events
    // is due at 2 seconds and the clock stands at 1.5.
    EXPECT_TRUE(userZone.front()->loaded);
    EXPECT_FALSE(events.front()->loaded) << "still on its way";
    Run(2);
    EXPECT_THAT(TakeRequests(), ElementsAre(kEvents, kUserZone));
    EXPECT_TRUE(events.front()->loaded);
    EXPECT_EQ(TextIn(ModuleType::Events, "A"), "events");
    EXPECT_EQ(TextIn(ModuleType::UserZone, "A"), "user");
    EXPECT_THAT(this->events, IsEmpty()) << "the manager's chain is not theirs";
}

TEST_F(OnDemandTest, AStalledRequestIsGivenUpAfterFortySeconds) {
    Fail(kGifts, "times 1 stall 100");
    Downloads().StartDownloading();
    Run(39);
    EXPECT_THAT(TakeRequests(), ElementsAre(kGifts));
    // Crosses the 40 second limit at 42 in all, which leaves time for the repeated request and the
    // other packages.
    Run(3);
    EXPECT_THAT(reports, ElementsAre(HasSubstr("No progress in 40 seconds")));
    EXPECT_THAT(events, ElementsAre("all"));
}

}  // namespace
}  // namespace plexo::test
