/*
 * Drives a game's download from the list of missing zips to the unpacked files, under faults of
 * the server and obstacles on disk. Collect asks which zips are needed and puts them into the
 * model, the download action then fetches those, and SetUp records the popups, the progress and
 * the end. A game counts as installed by its stored version together with its files, so tests
 * change either of them and collect again.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <thread>

#include "app/popups/generic_popups.h"
#include "app/popups/popup_configuration.h"
#include "managers/assetbundles/collect_asset_bundles.h"
#include "managers/assetbundles/download_asset_bundles_controller.h"
#include "platform/files/files.h"
#include "platform/files/temporary_folder.h"
#include "platform/zip/zip_archive.h"
#include "tests/managers/assetbundles/asset_bundles_fixture.h"

namespace plexo::test {
namespace {

using namespace std::chrono_literals;

constexpr char kLoaderZip[] = "Games/hd/VantorelLoader.zip";
constexpr char kGameZip[] = "Games/hd/Vantorel.zip";

class GameDownloadTest : public AssetBundlesTest {
protected:
    // This class's preferences and secrets are bound by reference and die before the base
    // destructor runs, so the engine has to go here already. The base's reset then finds nothing
    // left.
    ~GameDownloadTest() override { engine.reset(); }

    void BindMore(Container& more) override {
        more.BindReference<IPreferences>(preferences);
        more.BindReference<IProtectedStore>(secrets);
        more.Bind<PlayerPrefStorageInteractor>();
        more.Bind<DownloadRemoteFileInteractor>();
        more.BindValue(app::PopUpConfiguration{});
    }

    void SetUp() override {
        Launch(R"(
- {package: {game: VantorelLoader}, texts: {Tip: spin}}
- {package: {game: Vantorel}, texts: {Logo: logo}, sprites: {Cherry: 🍒}, scenes: {Vantorel: {}}}
)");
        Get<OpenSystemPopupAction>().Add(this, [this](const SystemPopupCreatorData& popup) {
            events.push_back(popup.prefabUrl);
            messageId = popup.poco.Get<GeneralErrorPoco>().messageId;
        });
        Get<AssetBundleDownloadEndedNotification>().Add(this, [this] { events.push_back("ended"); });
        Get<UpdateDownloadProgressNotification>().Add(this,
                                                      [this](DownloadProgressPoco now) { progress.push_back(now); });
    }

    /// The names of the zips to download, which the model then holds; or the error's code.
    std::vector<std::string> Collect(const AssetBundleNames& names = {"VantorelLoader", "Vantorel"}) {
        // An error leaves its code as the one entry, while nothing to download leaves no entry at
        // all.
        std::vector<std::string> answer;
        Get<CollectAssetBundlesToDownloadFacadeInteractor>().Call(
            this, names,
            [&](const AssetBundleDataList& zips) {
                for (const auto& zip : zips) answer.push_back(zip.assetBundleName);
                // The download action is fired without arguments and works from the model, so
                // Collect has to come before it. An error leaves the model as it was.
                Get<IAssetBundleModel>().SetAssetBundleToDownloadData(zips);
            },
            [&](const ResponseErrorVo& error) { answer.push_back(error.serverErrorCode); },
            [&](const ResponseErrorVo& error) { answer.push_back(error.serverErrorCode); });
        Step(2);
        return answer;
    }

    void Download(std::string_view faultOfGameZip, double seconds) {
        // Only the game's zip is struck, and only once: the loader before it arrives whole, and so
        // does a second request for the game.
        server.Control(fmt::format("fail /resources/{} times 1 {}", kGameZip, faultOfGameZip));
        Collect();
        Get<DownloadAssetBundlesAction>().Fire();
        Run(seconds);
    }

    /// The game's zip answers once with these bytes.
    void DownloadServing(std::string archive) {
        // Status and type are those of a good answer, so it is the archive's content that makes a
        // download fail.
        server.AddFault({.target = std::string("/resources/") + kGameZip,
                         .times = 1,
                         .answer = devserver::Response(200, std::move(archive), "application/zip")});
        Collect();
        Get<DownloadAssetBundlesAction>().Fire();
        Run(20);
    }

    /// The entries of the real zip of the game.
    std::vector<ZipContent> GameEntries() {
        const ZipArchive archive = ZipArchive::OpenFile(content.ServerFolder() / kGameZip);
        std::vector<ZipContent> entries;
        for (const ZipEntry& entry : archive.Entries()) entries.push_back({entry.name, archive.Read(entry)});
        return entries;
    }

    /// As it would be found after the game was killed, once the writes handed over have landed.
    bool IsVersionOnDisk(const std::string& name) {
        preferences.Flush();
        // A second FilePreferences reads the file anew; asking the first one could also show
        // values that are only in memory.
        return FilePreferences(preferencesFile).HasKey(name + "VERSION");
    }

    const std::filesystem::path preferencesFile = folders.data / "preferences.json";
    FilePreferences preferences{preferencesFile};
    FileProtectedStore secrets{folders.data / "protected"};
    std::vector<std::string> events;
    std::string messageId;
    std::vector<DownloadProgressPoco> progress;
};

TEST_F(GameDownloadTest, MissingZipsAreFetchedInOrderAndThenCountAsInstalled) {
    EXPECT_THAT(Collect(), ElementsAre("VantorelLoader", "Vantorel"));
    // Longer than the deadline, which each piece moves on.
    const auto size = std::filesystem::file_size(content.ServerFolder() / kGameZip);
    // A twelfth of the zip each second takes about 12 seconds, past the 8 of downloadTimeOut but
    // within the 14 run here.
    Download(fmt::format("rate {}", size / 12), 14);
    EXPECT_THAT(TakeRequests(), ElementsAre(kLoaderZip, kGameZip));
    EXPECT_THAT(events, ElementsAre("ended"));
    ASSERT_GT(progress.size(), 10);
    EXPECT_TRUE(std::ranges::is_sorted(progress, {}, &DownloadProgressPoco::totalBytesDownloaded));
    // Progress counts the bytes of both zips together and doesn't start again with the second.
    const auto total = static_cast<Long>(size + std::filesystem::file_size(content.ServerFolder() / kLoaderZip));
    EXPECT_EQ(progress.back(), (DownloadProgressPoco{total, total}));

    Manager().LoadSceneAssetBundlesToScene(SceneName::Vantorel, {});
    EXPECT_EQ(TextIn({}, "Logo"), "logo");
    EXPECT_TRUE(Get<AssetLibrary>().Find<Scene>("Vantorel"));
    EXPECT_TRUE(IsVersionOnDisk("Vantorel"));
    EXPECT_THAT(Collect(), IsEmpty());

    preferences.SetString("VantorelVERSION", "older");
    EXPECT_THAT(Collect(), ElementsAre("Vantorel"));
    // One name that the list doesn't know turns the whole answer into an error, so Vantorel isn't
    // returned beside it.
    EXPECT_THAT(Collect({"Vantorel", "Quelmora"}), ElementsAre("CLI-BUN-0001"));
}

TEST_F(GameDownloadTest, OnlyTheDevicesQualityCountsAndModulesAreNeverCollected) {
    // With the HD version in use, A matches its stored 1 although its SD version is 2. B doesn't
    // match, as 1.0 and 1 are different strings. Shop is the module.
    assets->Add("text", "AssetBundleData", "",
                R"({"A": {"AssetBundleName": "A", "VersionHd": "1", "VersionSd": "2"},
                    "B": {"AssetBundleName": "B", "VersionHd": "1.0", "VersionSd": "1"},
                    "Shop": {"AssetBundleName": "Shop", "VersionHd": "1"}})");
    for (const char* name : {"A", "B"}) {
        preferences.SetString(std::string(name) + "VERSION", "1");
        std::filesystem::create_directories(folders.data / "AssetBundles" / name);
    }
    EXPECT_THAT(Collect({"Shop", "B", "A"}), ElementsAre("B"));

    // A stored version promises nothing once the game's folder is gone.
    std::filesystem::remove_all(folders.data / "AssetBundles" / "A");
    EXPECT_THAT(Collect({"B", "A"}), ElementsAre("B", "A"));
}

TEST_F(GameDownloadTest, AnUnreadableListIsAnError) {
    assets->Add("text", "AssetBundleData", "", "{cut off");
    EXPECT_THAT(Collect(), ElementsAre(""));
    EXPECT_THAT(reports, ElementsAre(HasSubstr("Error during loading assetbundle file")));
}

TEST_F(GameDownloadTest, EachStallShowsTheIconAndARetryFetchesOnlyWhatIsLeft) {
    float countdown = 0;
    Get<StartRetryPopupTimerNotification>().Add(this, [&](Float seconds) { countdown = seconds; });
    // The game's zip stalls, and 9 seconds are just enough to pass the deadline of 8.
    Download("delay 10 stall 500", 9);
    EXPECT_THAT(events, ElementsAre("Wifi"));
    EXPECT_THAT(reports, ElementsAre("Exception: AssetBundle download time out"));
    EXPECT_EQ(countdown, 8);

    int hidden = 0;
    Get<HideDisconnectionIconNotification>().Add(this, [&] { ++hidden; });
    Run(8);
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(events.size(), 1);
    Run(2);
    Get<ShowDownloadBundlesRetryPopupAction>().Fire();
    Run(10);
    EXPECT_THAT(events, ElementsAre("Wifi", "Wifi", "RetryPopUp"));

    TakeRequests();
    // By now the fault is used up and the loader is already here, so the retry asks for the game's
    // zip alone and gets it whole.
    Get<RetryAssetBundleDownloadAction>().Fire();
    Run(1);
    EXPECT_THAT(TakeRequests(), ElementsAre(kGameZip));
    EXPECT_EQ(events.back(), "ended");
    EXPECT_THAT(Collect(), IsEmpty());
}

TEST_F(GameDownloadTest, AnArchiveTooLargeForItsStatedSizeOrHollowIsNeverInstalled) {
    const auto stated = static_cast<std::size_t>(std::filesystem::file_size(content.ServerFolder() / kGameZip));
    std::vector<ZipContent> padded = GameEntries();
    // Half the stated size and 1 MiB more, on top of the real entries: for a zip of 4 MiB the
    // padding is 3 MiB.
    padded.push_back({"Vantorel/padding", std::string(stated / 2 + (1 << 20), 'x'), false});
    // The first archive states 64 MiB of zeros, 64 << 20; the last three hold no byte of content.
    const std::pair<const char*, std::string> cases[] = {
        {"a bomb that says what it holds", MakeZip({{.name = "Vantorel/scenes", .zeros = 64 << 20}})},
        {"the game and more than its stated size", MakeZip(padded)},
        {"only folders", MakeZip({{"Vantorel/", ""}, {"Vantorel/scenes/", ""}})},
        {"only empty files", MakeZip({{"Vantorel/scenes", ""}, {"Vantorel/assets.hd", ""}})},
        {"nothing", MakeZip({})},
    };
    for (const auto& [name, archive] : cases) {
        SCOPED_TRACE(name);
        events.clear();
        DownloadServing(archive);
        EXPECT_THAT(events, ElementsAre("PopUpGeneralError"));
        // The loader came through whole in the same run, yet it is taken back with the game.
        EXPECT_FALSE(IsVersionOnDisk("VantorelLoader"));
        EXPECT_FALSE(IsVersionOnDisk("Vantorel"));
        // The folder itself has to remain, since is_empty throws for a path that doesn't exist.
        EXPECT_TRUE(std::filesystem::is_empty(folders.data / "AssetBundles"));
    }

    // The same game whole, and within its size, is installed.
    events.clear();
    // This archive goes through MakeZip as well, which shows that it isn't the repacking that gets
    // the others refused.
    DownloadServing(MakeZip(GameEntries()));
    EXPECT_THAT(events, ElementsAre("ended"));
    EXPECT_TRUE(IsVersionOnDisk("Vantorel"));
}

TEST_F(GameDownloadTest, ALinkInTheWayLeadsNoDownloadOutOfItsFolder) {
    const TemporaryFolder elsewhere;
    ReplaceFile(elsewhere / "archive", "the player's");
    const std::filesystem::path installed = folders.data / "AssetBundles";
    std::filesystem::create_directories(installed);
    // Where the archive is written, and where the game unpacks.
    std::filesystem::create_symlink(elsewhere / "archive", installed / "VantorelLoader.zip");
    // If the links were followed, the loader's archive would overwrite the player's file and the
    // game would unpack beside it.
    std::filesystem::create_symlink(elsewhere.Path(), installed / "Vantorel");
    Download("", 10);
    EXPECT_THAT(events, ElementsAre("PopUpGeneralError"));
    EXPECT_EQ(ReadFile(elsewhere / "archive"), "the player's");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(elsewhere.Path()), {}), 1);
    // Here symlink_status looks at the link itself; a plain exists would follow it and report on
    // the folder it points to.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(installed / "Vantorel")));

    events.clear();
    // The failed run leaves nothing in the way, so the same download now ends well.
    Download("", 10);
    EXPECT_THAT(events, ElementsAre("ended"));
}

TEST_F(GameDownloadTest, APipeOrAFolderWhereTheGameUnpacksAFileIsSetAsideAndTheGameInstalled) {
    const std::filesystem::path scenes = folders.data / "AssetBundles/Vantorel/scenes";
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"a pipe", [&] { ASSERT_EQ(mkfifo(scenes.c_str(), 0600), 0); }},
        {"a folder", [&] { std::filesystem::create_directories(scenes / "inside"); }},
    };
    for (const auto& [name, plant] : cases) {
        SCOPED_TRACE(name);
        events.clear();
        Download("", 10);
        ASSERT_THAT(events, ElementsAre("ended"));
        std::filesystem::remove(scenes);
        plant();
        // The version is still stored, so it is the missing plain file that gets the game
        // collected again.
        ASSERT_THAT(Collect(), ElementsAre("Vantorel"));

        // Should the download open the pipe, a reader lets it go on after a while, so that the test ends.
        std::atomic<bool> done = false;
        std::thread rescuer([&] {
            // Waits up to 5 seconds of real time, 50 times 100 ms, and leaves early once the
            // download is through.
            for (int waited = 0; waited < 50 && !done; ++waited) std::this_thread::sleep_for(100ms);
            if (done || !std::filesystem::is_fifo(std::filesystem::symlink_status(scenes))) return;
            // With O_NONBLOCK a reader opens at once, and its opening releases a writer that is
            // blocked in its own open.
            const int pipe = open(scenes.c_str(), O_RDONLY | O_NONBLOCK);
            std::array<char, 4096> drained;
            for (int tries = 0; pipe >= 0 && tries < 3000; ++tries) {
                const ssize_t got = read(pipe, drained.data(), drained.size());
                // Zero means that no writer has the pipe open. A negative result is taken as
                // nothing to read yet, and 3000 tries of 10 ms bound that wait to about 30
                // seconds.
                if (got == 0) break;
                if (got < 0) std::this_thread::sleep_for(10ms);
            }
            if (pipe >= 0) close(pipe);
        });
        // No check that returns may stand between here and the join: destroying a thread that is
        // still joinable ends the program.
        events.clear();
        Download("", 10);
        done = true;
        rescuer.join();
        EXPECT_THAT(events, ElementsAre("ended"));
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(scenes)));
        EXPECT_TRUE(IsVersionOnDisk("Vantorel"));
        // With the folders gone the stored versions no longer count, so the next case starts with
        // a full download.
        std::filesystem::remove_all(folders.data / "AssetBundles");
    }
}

TEST_F(GameDownloadTest, AGameMissingAFileIsCollectedAgainAndItsFolderGoesWhenItOpens) {
    Download("", 10);
    ASSERT_THAT(events, ElementsAre("ended"));
    std::filesystem::remove(folders.data / "AssetBundles/Vantorel/scenes");
    EXPECT_THAT(Collect(), ElementsAre("Vantorel"));

    // Opening the game is what runs into the missing file: it is reported and the game's folder is
    // deleted, while the loader's folder stays.
    Manager().LoadSceneAssetBundlesToScene(SceneName::Vantorel, {});
    EXPECT_THAT(reports, ElementsAre(HasSubstr("File not found")));
    EXPECT_FALSE(std::filesystem::exists(folders.data / "AssetBundles/Vantorel"));
    EXPECT_TRUE(std::filesystem::exists(folders.data / "AssetBundles/VantorelLoader"));
}

TEST_F(GameDownloadTest, AnErrorTakesBackTheWholeRun) {
    Download("badcrc", 20);
    EXPECT_THAT(events, ElementsAre("PopUpGeneralError"));
    EXPECT_EQ(messageId, "NOT_ENOUGH_SPACE");
    EXPECT_FALSE(IsVersionOnDisk("VantorelLoader"));
    EXPECT_TRUE(std::filesystem::is_empty(folders.data / "AssetBundles"));
}

}  // namespace
}  // namespace plexo::test
