// Files that arrive or lie damaged: downloaded archives, installed packages, cached pictures, the preferences, and an
// installation cut short. Nothing may be written outside the player's folder, and the next start must work.
// PLEXO_SOAK_THOROUGH=1 cuts the installation short at every write instead of at a few.
#include "devserver/core/fault.h"
#include "platform/files/files.h"
#include "platform/files/temporary_folder.h"
#include "platform/zip/zip_archive.h"
#include "tests/journeys/journey.h"

namespace plexo::test {
namespace {

namespace fs = std::filesystem;

/// A title that is not packed with the game, and so is downloaded and installed.
constexpr SceneName kTitle = SceneName::Vantorel;

class HostileFiles : public Journey {
protected:
    ~HostileFiles() override {
        Quit();
        for (const std::string& entry : _escapes) {
            const fs::path target = entry.starts_with('/') ? fs::path(entry) : (Installed() / entry).lexically_normal();
            EXPECT_FALSE(fs::exists(target)) << target;
        }
    }

    /// The archives of the games answer with these bytes.
    void ServeArchives(std::string bytes, std::optional<std::int64_t> times = std::nullopt) {
        Server().AddFault({.target = "/resources/Games/",
                           .times = times,
                           .answer = devserver::Response(200, std::move(bytes), "application/zip")});
    }

    /// Into the title, downloading it if need be; an error on the way is answered, and is no failure.
    bool TryTheTitle() {
        ReachLobby();
        TapWhenReady(EnumName(kTitle));
        const auto arrived = [&] { return Get<IScenesManager>().GetCurrentScene() == kTitle; };
        Until([&] { return arrived() || CanTap("Ok"); }, "the room, or an error popup", 120);
        if (arrived()) return true;
        Tap("Ok");
        return false;
    }

    /// The next start, with the server in good health, reaches the room.
    void StartsAgainAndPlays() {
        Control("heal");
        Quit();
        ReachLobby();
        TapWhenReady(EnumName(kTitle));
        Until([&] { return Get<IScenesManager>().GetCurrentScene() == kTitle && CanTap("HelpButton"); }, "the room",
              120);
    }

    fs::path Installed() { return DataFolder() / "AssetBundles"; }

    void Spoil(const fs::path& folder, std::string_view bytes) {
        ASSERT_TRUE(fs::exists(folder)) << folder;
        int spoiled = 0;
        for (const auto& file : fs::recursive_directory_iterator(folder)) {
            if (!file.is_regular_file()) continue;
            ReplaceFile(file.path(), bytes);
            ++spoiled;
        }
        ASSERT_GT(spoiled, 0) << folder;
    }

    /// Entries of an archive that would land outside the folder that it is installed in.
    std::vector<std::string> _escapes;
    TemporaryFolder _elsewhere;
};

TEST_F(HostileFiles, AnArchiveWhoseEntriesClimbOutIsRefusedWhole) {
    _escapes = {"../escaped", "Vantorel/../../../" + _elsewhere.Path().filename().string() + "/escaped",
                (_elsewhere / "absolute").string()};
    std::vector<ZipContent> entries = {{"Vantorel/scenes", "harmless"}};
    for (const std::string& escape : _escapes) entries.push_back({escape, "escaped"});
    ServeArchives(MakeZip(entries));
    EXPECT_FALSE(TryTheTitle());
    StartsAgainAndPlays();
}

TEST_F(HostileFiles, AnArchiveWithABadCrcOrNoArchiveAtAllIsRefused) {
    Control("fail /resources/Games/ times 1 badcrc");
    EXPECT_FALSE(TryTheTitle());
    ServeArchives("PK\3\4 this is no archive", 1);
    EXPECT_FALSE(TryTheTitle());
    StartsAgainAndPlays();
}

TEST_F(HostileFiles, DamagedInstalledPackagesAreInstalledAgain) {
    ASSERT_TRUE(TryTheTitle());
    Quit();
    // A damaged package is found only when its scene opens, too late for anything but the restart popup.
    for (const char* package : {"Vantorel", "VantorelLoader"}) {
        SCOPED_TRACE(package);
        Quit();
        Spoil(Installed() / package, "damaged");
        EXPECT_FALSE(TryTheTitle());
        StartsAgainAndPlays();
    }

    Quit();
    fs::remove_all(Installed());
    StartsAgainAndPlays();
}

TEST_F(HostileFiles, DamagedPicturesAndPreferencesCostNoStart) {
    ReachLobby();
    Wait(5);
    Quit();
    const fs::path cache = DataFolder() / "cache";
    Spoil(cache, "\x89PNG\r\n\x1a\n damaged");
    ReplaceFile(DataFolder() / "preferences.json", R"({"broken": )");
    StartsAgainAndPlays();
}

TEST_F(HostileFiles, AnInstallationCutShortAtAnyWriteIsMadeGoodNextTime) {
    // The first installation counts the writes: each frame in which the installed files changed.
    const auto written = [&] {
        std::uintmax_t bytes = 0;
        if (fs::exists(Installed())) {
            for (const auto& file : fs::recursive_directory_iterator(Installed())) {
                if (file.is_regular_file()) bytes += file.file_size();
            }
        }
        return bytes;
    };
    ReachLobby();
    TapWhenReady(EnumName(kTitle));
    int writes = 0;
    for (std::uintmax_t last = 0, frame = 0; Get<IScenesManager>().GetCurrentScene() != kTitle; ++frame) {
        ASSERT_LT(frame, 60 * 120) << "The title never arrived";
        Step();
        if (const std::uintmax_t now = written(); now != last) ++writes, last = now;
    }
    ASSERT_GT(writes, 2);

    // Eight cuts spread from the first write to the last, or with PLEXO_SOAK_THOROUGH every one of them.
    std::set<int> cuts;
    const int kinds = std::getenv("PLEXO_SOAK_THOROUGH") ? writes : std::min(writes, 8);
    for (int cut = 0; cut < kinds; ++cut) cuts.insert(1 + cut * (writes - 1) / std::max(kinds - 1, 1));
    for (const int cut : cuts) {
        SCOPED_TRACE(cut);
        Quit();
        fs::remove_all(Installed());
        ReachLobby();
        TapWhenReady(EnumName(kTitle));
        std::uintmax_t last = 0;
        for (int seen = 0; seen < cut && Get<IScenesManager>().GetCurrentScene() != kTitle;) {
            Step();
            if (const std::uintmax_t now = written(); now != last) ++seen, last = now;
        }
        StartsAgainAndPlays();
    }
}

/// Links come from anyone who can make the system open one: each, at launch or in the lobby, costs no start and no
/// play. One longer than the game takes is dropped before it is read; a hostile gift is refused by the server.
TEST_F(HostileFiles, LongAndHostileLinksCostNoStartAndNoPlay) {
    const std::string gift = "plexo://gift?promoKey=";
    std::string manyNames = "plexo://gift?";
    for (int i = 0; i < 1'000; ++i) manyNames += fmt::format("&n{}=", i);
    const std::pair<std::string_view, std::string> links[] = {
        {"a key of 40,000", gift + std::string(40'000, 'k')},
        {"a megabyte of separators", gift + "k" + std::string(1 << 20, '&')},
        {"many names without values", manyNames + "&promoKey=k"},
        {"the longest taken", gift + std::string(DeepLinks::kLongest - gift.size(), 'k')},
        {"escapes, controls and climbs", gift + "%00%ff%0a\r\n../../x&promoKey=second"},
        {"bytes that are no text", gift + std::string("\xff\xfe\0\x01\"'<>{}", 10)},
        {"only separators", "?&?&==&&="},
        {"nothing", ""},
    };
    const auto answered = [&](std::string_view what) {
        Wait(2);
        if (Sees("SocialPromoError")) TapWhenReady("SocialPromoError/Ok");
        UntilGone("SocialPromoError");
        EXPECT_TRUE(CanTap("GoToVideoBingoWorld")) << what;
    };
    for (const auto& [what, link] : links) {
        SCOPED_TRACE(what);
        Quit();
        OpenLink(link);
        ReachLobby();
        answered(what);
        OpenLink(link);
        answered(what);
    }
    EXPECT_EQ(Requests("SocialPromoRedeem").size(), 2 * 4);
}

}  // namespace
}  // namespace plexo::test
