// Files that arrive or lie damaged: downloaded archives, installed packages, cached pictures, the preferences, and an
// installation cut short; files gone missing, archives that hold nothing or far too much, answers cut short or far too
// long, and pipes, folders and links where the game's files should be. Nothing may be written outside the player's
// folder, and the next start must work.
// PLEXO_SOAK_THOROUGH=1 cuts the installation short at every write instead of at a few, puts every kind of special
// file in place of every file, and makes the bomb and the huge answers full size.
#include <sys/resource.h>
#include <sys/stat.h>

#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#else
#include <malloc.h>
#endif

#include "devserver/core/fault.h"
#include "engine/graphics/bitmap.h"
#include "platform/files/files.h"
#include "platform/files/temporary_folder.h"
#include "platform/http/http_message.h"
#include "platform/zip/zip_archive.h"
#include "push/push_signals.h"
#include "tests/journeys/journey.h"

namespace plexo::test {
namespace {

namespace fs = std::filesystem;

/// A title that is not packed with the game, and so is downloaded and installed.
constexpr SceneName kTitle = SceneName::Vantorel;

bool Thorough() {
    return std::getenv("PLEXO_SOAK_THOROUGH") != nullptr;
}

std::uintmax_t BytesUnder(const fs::path& folder) {
    std::uintmax_t bytes = 0;
    std::error_code ignored;
    for (fs::recursive_directory_iterator file(folder, ignored), end; file != end; file.increment(ignored)) {
        if (file->is_regular_file(ignored)) bytes += file->file_size(ignored);
    }
    return bytes;
}

/// What the process's heap holds now, in bytes.
std::size_t HeapInUse() {
#if __has_feature(address_sanitizer)
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
#endif
}

/// How much a measure grew from `before` to `now`; one that shrank grew by nothing.
template <typename Bytes>
Bytes Growth(Bytes before, Bytes now) {
    return now > before ? now - before : 0;
}

/// In kilobytes, as the system counts it.
long PeakMemory() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

/// Each test has a temporary folder of its own, so that whatever the game writes anywhere in it can be found.
class OwnTemporaryFolder : public testing::Environment {
public:
    void SetUp() override {
        const char* outer = std::getenv("TMPDIR");
        std::string pattern = (outer ? fs::path(outer) : fs::temp_directory_path()) / "hostile-XXXXXX";
        ASSERT_TRUE(mkdtemp(pattern.data()));
        Root() = pattern;
        setenv("TMPDIR", pattern.c_str(), 1);
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(Root(), ignored);
    }

    static fs::path& Root() {
        static fs::path root;
        return root;
    }
};

[[maybe_unused]] testing::Environment* const kOwnTemporaryFolder =
    testing::AddGlobalTestEnvironment(new OwnTemporaryFolder);

class HostileFiles : public Journey {
protected:
    HostileFiles() { ReplaceFile(Decoy(), kDecoy); }

    ~HostileFiles() override {
        Quit();
        for (const std::string& entry : _escapes) {
            const fs::path target = entry.starts_with('/') ? fs::path(entry) : (Installed() / entry).lexically_normal();
            EXPECT_FALSE(fs::exists(target)) << target;
        }
        ExpectNothingWrittenOutside();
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

    /// The second time, the stand-in for the social network remembers the player and asks nothing.
    void ConnectFacebook() {
        TapWhenReady("LinkFacebook");
        Until([&] { return CanTap("AsAna") || CanTap("LeaveFacebook"); }, "Facebook's question or the connection");
        if (CanTap("AsAna")) Tap("AsAna");
        UntilReady("LeaveFacebook");
    }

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

    /// Every regular file that the game keeps, relative to its folder.
    std::vector<fs::path> KeptFiles() {
        std::vector<fs::path> files;
        for (const auto& file : fs::recursive_directory_iterator(DataFolder())) {
            if (file.is_regular_file() && file.path().string().find(".damaged") == std::string::npos)
                files.push_back(file.path().lexically_relative(DataFolder()));
        }
        return files;
    }

    /// Each picture that the cache holds is whole. Returns how many there are.
    int ExpectOnlyWholePicturesCached() {
        int pictures = 0;
        if (!fs::exists(DataFolder() / "cache")) return pictures;
        for (const auto& file : fs::recursive_directory_iterator(DataFolder() / "cache")) {
            if (!file.is_regular_file() || file.path().parent_path().filename() == "packages") continue;
            EXPECT_TRUE(Bitmap::Decode(ReadFile(file.path()))) << file.path();
            ++pictures;
        }
        return pictures;
    }

    /// Outside the data folder only the decoy may be, untouched.
    void ExpectNothingWrittenOutside() {
        const fs::path& root = OwnTemporaryFolder::Root();
        ASSERT_FALSE(root.empty());
        EXPECT_EQ(TryReadFile(Decoy()), kDecoy);
        std::error_code ignored;
        for (fs::recursive_directory_iterator file(root, ignored), end; file != end; file.increment(ignored)) {
            const fs::path path = file->path();
            if (path == DataFolder() || path == _elsewhere.Path()) continue;
            if (path.string().starts_with(DataFolder().string() + "/")) {
                file.disable_recursion_pending();
                continue;
            }
            EXPECT_TRUE(path == Decoy()) << "Written outside the data folder: " << path;
        }
    }

    fs::path Decoy() const { return _elsewhere / "decoy"; }

    static constexpr std::string_view kDecoy = "a file of the player's own, elsewhere";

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

TEST_F(HostileFiles, AnInstalledFileGoneMissingIsDownloadedAgain) {
    ASSERT_TRUE(TryTheTitle());
    Quit();
    std::vector<fs::path> installed;
    for (const auto& file : fs::recursive_directory_iterator(Installed())) {
        if (file.is_regular_file()) installed.push_back(file.path());
    }
    ASSERT_GE(installed.size(), 4);
    for (const fs::path& file : installed) {
        SCOPED_TRACE(file);
        Quit();
        fs::remove(file);
        StartsAgainAndPlays();
        EXPECT_TRUE(fs::is_regular_file(file));
    }
}

TEST_F(HostileFiles, AHollowArchiveIsNeverInstalled) {
    const std::pair<const char*, std::string> hollow[] = {
        {"nothing", MakeZip({})},
        {"only folders", MakeZip({{"Vantorel/", ""}, {"VantorelLoader/", ""}, {"Vantorel/scenes/", ""}})},
        {"only empty files", MakeZip({{"Vantorel/scenes", ""},
                                      {"Vantorel/assets.hd", ""},
                                      {"VantorelLoader/scenes", ""},
                                      {"VantorelLoader/assets.hd", ""}})},
        {"files of another title", MakeZip({{"Corvatto/scenes", "scenes"}, {"Corvatto/assets.hd", "assets"}})},
    };
    for (const auto& [name, archive] : hollow) {
        SCOPED_TRACE(name);
        ServeArchives(archive);
        EXPECT_FALSE(TryTheTitle());
        // The version was not kept: in good health the title is downloaded and plays.
        StartsAgainAndPlays();
        Quit();
        fs::remove_all(Installed());
    }
}

TEST_F(HostileFiles, ABombThatSaysWhatItHoldsIsRefusedBeforeItFillsTheDisk) {
    // It weighs less than the package that the catalogue announces, and says truly how much it unpacks to.
    const std::uint64_t zeros = Thorough() ? std::uint64_t{2} << 30 : std::uint64_t{256} << 20;
    const std::string bomb = MakeZip({{.name = "Vantorel/scenes", .zeros = zeros}});
    ASSERT_LT(bomb.size(), fs::file_size(fs::path(Server().Options().resources) / "Games/hd/Vantorel.zip"));
    ServeArchives(bomb);
    const long memoryBefore = PeakMemory();

    ReachLobby();
    TapWhenReady(EnumName(kTitle));
    std::uintmax_t peakDisk = 0;
    std::uintmax_t peakInstalled = 0;
    for (int frame = 0; !CanTap("Ok"); ++frame) {
        ASSERT_LT(frame, 60 * 120) << "No error popup";
        ASSERT_NE(Get<IScenesManager>().GetCurrentScene(), kTitle);
        Step();
        peakDisk = std::max(peakDisk, BytesUnder(DataFolder()));
        peakInstalled = std::max(peakInstalled, BytesUnder(Installed()));
    }
    Tap("Ok");
    RecordProperty("bomb_bytes", std::to_string(bomb.size()));
    RecordProperty("bomb_unpacks_to", std::to_string(zeros));
    RecordProperty("peak_disk_bytes", std::to_string(peakDisk));
    RecordProperty("peak_memory_kilobytes", std::to_string(PeakMemory()));
    std::cout << fmt::format(
        "A bomb of {} bytes unpacking to {}: the data folder held at most {} bytes, its packages {}; memory at "
        "most {} kB ({} kB before the download)\n",
        bomb.size(), zeros, peakDisk, peakInstalled, PeakMemory(), memoryBefore);
    EXPECT_LT(peakDisk, 64 << 20);
    EXPECT_LT(peakInstalled, 2 * bomb.size() + (8 << 20));
    EXPECT_FALSE(fs::exists(Installed() / "Vantorel"));
    StartsAgainAndPlays();
}

TEST_F(HostileFiles, ACutOffPictureIsNeitherShownNorCached) {
    for (const char* cut : {"halve", "cut 20000"}) {
        SCOPED_TRACE(cut);
        Quit();
        fs::remove_all(DataFolder() / "cache");
        Control(fmt::format("fail /resources/Promotions/ {}", cut));
        ReachLobby();
        Wait(5);
        // Every picture that the lobby asked for came short, however well it might decode.
        EXPECT_EQ(ExpectOnlyWholePicturesCached(), 0);
        Control("heal");
    }
    Quit();
    ReachLobby();
    Wait(5);
    EXPECT_GT(ExpectOnlyWholePicturesCached(), 0);
}

/// Bytes that no compression makes smaller.
std::string Noise(std::size_t bytes) {
    std::string noise(bytes, '\0');
    std::uint64_t state = 0x9e3779b97f4a7c15;
    for (char& byte : noise) {
        state ^= state << 13, state ^= state >> 7, state ^= state << 17;
        byte = static_cast<char>(state);
    }
    return noise;
}

/// A JSON object of exactly so many bytes, with the members of `object` and a padding of its own.
std::string PaddedJson(const std::string& object, std::size_t bytes) {
    Json json = Json::Parse(object);
    json.Set("padding", "");
    const std::size_t bare = json.Dump().size();
    if (bytes < bare) throw std::invalid_argument("Too short a padding");
    json.Set("padding", std::string(bytes - bare, 'x'));
    return json.Dump();
}

// Answers that would parse or decode, grown past the ceiling of their kind of request, are refused as too long before
// the game holds them, whether they say their length first or come in chunks; the log says so, and the next start
// works. One as long as the ceiling is taken.
TEST_F(HostileFiles, AHugeAnswerIsAFailedRequestThatCostsNoStart) {
    const std::size_t huge = Thorough() ? std::size_t{300} << 20 : std::size_t{64} << 20;
    const fs::path resources = Server().Options().resources;
    ReachLobby();
    const std::string version = Requests("GetClientVersion").back().answer;
    const std::string picture = ReadFile(resources / "Promotions/hd/GiftsBanner.jpg");
    const ZipArchive title = ZipArchive::OpenFile(resources / "Games/hd/Vantorel.zip");

    struct Outcome {
        bool reachedTheTitle = false;
        std::string log;
        /// What the heap grew by from the frame in which the server made the answer, until all of it could have come.
        std::size_t heapGrowth = 0;
        /// The data folder's, which the packages of the title take too.
        std::uintmax_t diskGrowth = 0;
    };
    struct Row {
        const char* what;
        const char* target;
        const char* type;
        /// None for a package, whose ceiling follows the size that the catalogue gives it, far below the huge one.
        std::optional<std::uint64_t> ceiling;
        /// Of so many bytes.
        std::function<std::string(std::size_t)> body;
        /// Whether the game took one as long as the ceiling.
        std::function<bool(const Outcome&)> taken = nullptr;
    };
    const Row rows[] = {
        {"an API answer", "GetClientVersion", "application/json", HttpRequest::kApiAnswerBytes,
         [&](std::size_t bytes) { return PaddedJson(version, bytes); },
         [&](const Outcome&) { return Requests("GetClientVersion").size() == 1; }},
        {"a configuration file", "/resources/Application.json", "application/json", std::uint64_t{16} << 20,
         [&](std::size_t bytes) { return PaddedJson(ReadFile(resources / "Application.json"), bytes); },
         [&](const Outcome&) { return Requests("/resources/Application.json").size() == 1; }},
        {"a picture", "/resources/Promotions/", "image/jpeg", std::uint64_t{16} << 20,
         [&](std::size_t bytes) { return picture + std::string(bytes - picture.size(), ' '); },
         // Each picture that was asked for came, and is kept.
         [&](const Outcome& outcome) {
             return outcome.log.find("DownloadImage ERROR") == std::string::npos &&
                    ExpectOnlyWholePicturesCached() == std::ssize(Requests("/resources/Promotions/"));
         }},
        {"a game's package", "/resources/Games/", "application/zip", std::nullopt,
         [&](std::size_t bytes) {
             std::vector<ZipContent> entries;
             for (const ZipEntry& entry : title.Entries()) entries.push_back({entry.name, title.Read(entry), false});
             entries.push_back({.name = "Vantorel/padding", .bytes = Noise(bytes), .compress = false});
             return MakeZip(entries);
         }},
    };

    const auto serve = [&](const Row& row, std::string body, bool chunked) {
        Quit();
        fs::remove_all(Installed());
        fs::remove_all(DataFolder() / "cache");
        Server().ClearRequests();
        Server().AddFault({.target = row.target,
                           .times = 1,
                           .answer = devserver::Response(200, std::move(body), row.type),
                           .delivery = {.chunked = chunked}});
        Outcome outcome;
        const std::uintmax_t diskBefore = BytesUnder(DataFolder());
        std::size_t heapBefore = 0;
        // 256 KiB come in each frame.
        int framesLeft = static_cast<int>(huge >> 18) + 60;
        AfterEachFrame([&] {
            outcome.diskGrowth = std::max(outcome.diskGrowth, Growth(diskBefore, BytesUnder(DataFolder())));
            if (heapBefore == 0 && !Requests(row.target).empty()) heapBefore = HeapInUse();
            if (heapBefore == 0 || framesLeft-- <= 0) return;
            outcome.heapGrowth = std::max(outcome.heapGrowth, Growth(heapBefore, HeapInUse()));
        });
        Log::SetLevel(LogLevel::Warning);
        testing::internal::CaptureStderr();
        outcome.reachedTheTitle = TryTheTitle();
        outcome.log = testing::internal::GetCapturedStderr();
        Log::SetLevel(LogLevel::Off);
        AfterEachFrame({});
        return outcome;
    };

    for (std::size_t index = 0; index < std::size(rows); ++index) {
        const Row& row = rows[index];
        // Each row meets one delivery, a different one from its neighbour's, or with PLEXO_SOAK_THOROUGH both.
        for (const bool chunked : {false, true}) {
            if (!Thorough() && chunked != (index % 2 == 0)) continue;
            SCOPED_TRACE(fmt::format("{}{}", row.what, chunked ? " in chunks" : ""));
            std::string body = row.body(huge);
            if (row.type == std::string_view("application/zip")) {
                ASSERT_EQ(ZipArchive::OpenBytes(body).Entries().size(), title.Entries().size() + 1);
            } else if (row.type == std::string_view("image/jpeg")) {
                ASSERT_TRUE(Bitmap::Decode(body));
            } else {
                ASSERT_NO_THROW(Json::Parse(body));
            }

            const Outcome outcome = serve(row, std::move(body), chunked);
            std::cout << fmt::format("{} of {} bytes: the heap grew by at most {} bytes, the data folder by {}\n",
                                     row.what, huge, outcome.heapGrowth, outcome.diskGrowth);
            if (row.ceiling) {
                EXPECT_THAT(outcome.log, testing::HasSubstr(TooLongText(*row.ceiling)));
                EXPECT_LT(outcome.heapGrowth, *row.ceiling + (16 << 20)) << "the game held the answer";
                // The game goes on without it: it asks again, reads its packed copy, or shows no picture.
                EXPECT_TRUE(outcome.reachedTheTitle);
            } else {
                EXPECT_THAT(outcome.log, testing::HasSubstr("The answer is longer than"));
                EXPECT_FALSE(outcome.reachedTheTitle);
                EXPECT_FALSE(fs::exists(Installed() / "Vantorel"));
                EXPECT_LT(outcome.diskGrowth, huge / 2) << "the answer was written";
            }
            ExpectOnlyWholePicturesCached();
            StartsAgainAndPlays();
        }
        if (!row.ceiling) continue;

        SCOPED_TRACE(fmt::format("{} as long as the ceiling", row.what));
        const Outcome outcome = serve(row, row.body(*row.ceiling), false);
        EXPECT_THAT(outcome.log, testing::Not(testing::HasSubstr(TooLongText(*row.ceiling))));
        EXPECT_TRUE(outcome.reachedTheTitle);
        EXPECT_TRUE(row.taken(outcome));
        StartsAgainAndPlays();
    }
}

/// Each push ends in a megapack notification, the longest but one is left unread, and the channel goes on.
TEST_F(HostileFiles, APushLongerThanTheCeilingIsDroppedUnreadAndTheChannelGoesOn) {
    ReachLobby();
    Wait(1);
    int heard = 0;
    Get<push::MegapackNotification>().Add(this, [&] { ++heard; });
    const std::string queue = Get<push::IMessageBrokerModel>().Configuration().value().queueName;
    const std::size_t channels = Requests("MessageBrokerConfiguration").size();
    const auto publisher = Broker().Create({});
    // Of many small values, so that it would parse, and of exactly so many bytes.
    const auto push = [&](std::size_t bytes) {
        std::string body = R"({"type": "refresh-megapacks", "info": [0)";
        body.reserve(bytes);
        while (body.size() + 4 <= bytes) body += ",0";
        body.append(bytes - body.size() - 2, ' ');
        publisher->Publish("", queue, std::move(body += "]}"));
        Wait(0.5);
    };
    constexpr std::size_t kMost = AmqpSettings::kPushBodyBytes;

    Log::SetLevel(LogLevel::Error);
    testing::internal::CaptureStderr();
    push(kMost);
    EXPECT_EQ(heard, 1) << "the longest that is taken";
    const long memoryBefore = PeakMemory();
    for (const std::size_t bytes : {kMost + 1, std::size_t{64} << 20}) push(bytes);
    EXPECT_EQ(heard, 1);
    push(64);
    EXPECT_EQ(heard, 2) << "the next push";
    const std::string log = testing::internal::GetCapturedStderr();
    Log::SetLevel(LogLevel::Off);
    for (const std::size_t bytes : {kMost + 1, std::size_t{64} << 20}) {
        EXPECT_THAT(log, testing::HasSubstr("A push message was dropped: " + TooLongMessageText(bytes, kMost)));
    }
    EXPECT_EQ(Broker().ConsumerCount(), 1u);
    EXPECT_EQ(Requests("MessageBrokerConfiguration").size(), channels) << "the channel was opened anew";
    std::cout << fmt::format("After a push of 64 MiB, memory at most {} kB ({} kB before)\n", PeakMemory(),
                             memoryBefore);
    // The push itself weighs that much here, where the broker is in the game's process; the game added nothing.
    EXPECT_LT(PeakMemory() - memoryBefore, 2 * (64 << 10));
}

/// A keyring that keeps silent when told to, as one that is locked, hung or gone does.
class FickleKeyring final : public IKeyring {
public:
    std::optional<std::string> Find(std::string_view account) override {
        Answer();
        const auto kept = _kept.find(account);
        return kept == _kept.end() ? std::nullopt : std::optional(kept->second);
    }
    void Keep(std::string_view account, std::string_view, std::string_view secret) override {
        Answer();
        _kept.insert_or_assign(std::string(account), std::string(secret));
    }

    bool answers = true;

private:
    void Answer() const {
        if (!answers) throw KeyringUnavailable("The keyring did not answer in time");
    }

    std::map<std::string, std::string, std::less<>> _kept;
};

TEST_F(HostileFiles, AKeyringThatOnceDoesNotAnswerSignsNobodyOutLater) {
    FickleKeyring keyring;
    Options().keyring = &keyring;
    const auto connect = [&] { ConnectFacebook(); };
    // The token is sealed, opened and sealed anew all along, and no line of the log says it.
    testing::internal::CaptureStderr();
    Log::SetLevel(LogLevel::Debug);
    ReachLobby();
    connect();
    Quit();
    // Without its key the token opens for nobody, and the player connects again.
    keyring.answers = false;
    ReachLobby();
    EXPECT_TRUE(CanTap("LinkFacebook"));
    connect();
    Quit();

    keyring.answers = true;
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start);
        Server().ClearRequests();
        ReachLobby();
        EXPECT_TRUE(CanTap("LeaveFacebook"));
        ASSERT_EQ(Requests("FacebookLogin").size(), 1u);
        EXPECT_THAT(Requests("FacebookLogin").front().request.body, testing::HasSubstr("test-token|1001"));
        EXPECT_TRUE(Requests("login").empty()) << "signed in anonymously";
        EXPECT_FALSE(fs::exists(DataFolder() / "protected" / "installation.key"));
        Quit();
    }
    Log::SetLevel(LogLevel::Off);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_THAT(log, testing::HasSubstr("No keyring answers"));
    EXPECT_THAT(log, testing::Not(testing::HasSubstr("test-token")));
}

/// A sealed token far larger than any the game seals is set aside unread: that start signs in as a guest, and the
/// player's next connection holds at the start after.
TEST_F(HostileFiles, AHugeSealedTokenIsSetAsideUnreadAndTheNextConnectionHolds) {
    ReachLobby();
    ConnectFacebook();
    Quit();
    std::vector<fs::path> sealed;
    for (const auto& file : fs::directory_iterator(DataFolder() / "protected")) {
        if (file.path().extension() == ".sealed") sealed.push_back(file.path());
    }
    ASSERT_EQ(sealed.size(), 1u);
    // Sparse: only reading it would cost anything.
    const std::uintmax_t huge = Thorough() ? std::uintmax_t{64} << 30 : std::uintmax_t{1} << 30;
    fs::resize_file(sealed[0], huge);
    const long memoryBefore = PeakMemory();

    Server().ClearRequests();
    ReachLobby();
    EXPECT_TRUE(CanTap("LinkFacebook"));
    EXPECT_TRUE(Requests("FacebookLogin").empty());
    std::error_code missing;
    EXPECT_EQ(fs::file_size(sealed[0].string() + ".damaged", missing), huge) << missing.message();
    EXPECT_LT(PeakMemory() - memoryBefore, 256 << 10);
    ConnectFacebook();
    Quit();

    Server().ClearRequests();
    ReachLobby();
    EXPECT_TRUE(CanTap("LeaveFacebook"));
    EXPECT_EQ(Requests("FacebookLogin").size(), 1u);
    EXPECT_TRUE(Requests("login").empty()) << "signed in anonymously";
}

/// What may stand where a file of the game's should be.
enum class Special { Pipe, Folder, Link };

void Plant(Special kind, const fs::path& file, const fs::path& decoy) {
    fs::remove_all(file);
    switch (kind) {
        case Special::Pipe: ASSERT_EQ(mkfifo(file.c_str(), 0600), 0) << file; break;
        case Special::Folder: fs::create_directories(file / "inside"); break;
        case Special::Link: fs::create_symlink(decoy, file); break;
    }
}

TEST_F(HostileFiles, APipeAFolderOrALinkInPlaceOfAnyFileOfTheGameCostsNoStart) {
    // Connected, the player's token is kept in the protected store.
    ReachLobby();
    TapWhenReady("LinkFacebook");
    TapWhenReady("AsAna");
    UntilReady("LeaveFacebook");
    ASSERT_TRUE(TryTheTitle());
    Wait(5);
    Quit();
    const std::vector<fs::path> files = KeptFiles();
    ASSERT_GE(files.size(), 6);
    for (const fs::path& file : files) std::cout << "In place of " << file.string() << '\n';
    // Each file meets one kind, a different one from its neighbour's, or with PLEXO_SOAK_THOROUGH every kind.
    constexpr Special kKinds[] = {Special::Pipe, Special::Folder, Special::Link};
    for (std::size_t index = 0; index < files.size(); ++index) {
        for (std::size_t kind = 0; kind < std::size(kKinds); ++kind) {
            if (!Thorough() && kind != index % std::size(kKinds)) continue;
            SCOPED_TRACE(fmt::format("{} as a {}", files[index].string(), kind));
            Quit();
            Plant(kKinds[kind], DataFolder() / files[index], Decoy());
            StartsAgainAndPlays();
            EXPECT_EQ(TryReadFile(Decoy()), kDecoy);
        }
    }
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

/// Each is refused by its size before it is read, and set aside or deleted, so that the next start neither reads it nor
/// keeps it: preferences well formed but holding one huge text, and cached pictures that decode as they are, followed
/// by sparse zeros.
TEST_F(HostileFiles, HugePreferencesAndCachedPicturesAreRefusedUnreadAndCostNoStart) {
    ReachLobby();
    Wait(5);
    Quit();
    const std::uintmax_t hugePicture = Thorough() ? std::uintmax_t{64} << 30 : std::uintmax_t{1} << 30;
    std::vector<fs::path> pictures;
    for (const auto& file : fs::recursive_directory_iterator(DataFolder() / "cache")) {
        if (!file.is_regular_file() || file.path().parent_path().filename() == "packages") continue;
        fs::resize_file(file.path(), hugePicture);
        pictures.push_back(file.path());
    }
    ASSERT_FALSE(pictures.empty());
    const fs::path preferences = DataFolder() / "preferences.json";
    Json kept = Json::Parse(ReadFile(preferences));
    kept.Set("huge", std::string(Thorough() ? 64 << 20 : 8 << 20, 'x'));
    ReplaceFile(preferences, kept.Dump());
    const std::uintmax_t hugePreferences = fs::file_size(preferences);
    const std::size_t fetched = Requests("/resources/Promotions/").size();

    StartsAgainAndPlays();
    Wait(5);
    EXPECT_FALSE(Preferences().Find("huge"));
    std::error_code missing;
    EXPECT_EQ(fs::file_size(preferences.string() + ".damaged", missing), hugePreferences) << missing.message();
    EXPECT_LT(fs::file_size(preferences), 1 << 20);
    for (const fs::path& picture : pictures) {
        EXPECT_LT(fs::file_size(picture), 16 << 20) << picture;
    }
    EXPECT_GE(Requests("/resources/Promotions/").size(), fetched + pictures.size());
    EXPECT_EQ(ExpectOnlyWholePicturesCached(), std::ssize(pictures));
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
    const int kinds = Thorough() ? writes : std::min(writes, 8);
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

/// What the player keeps beside the game's files in a data folder that they named, as a new player would: a folder
/// shared with their group, which hands its group on to what is made in it, and a web folder with its page.
constexpr std::pair<std::string_view, mode_t> kTheirOwn[] = {
    {"shared", 02770}, {"shared/notes", 0660}, {"www", 0755}, {"www/index.html", 0644}, {"preferences.json.old", 0644}};

/// Makes what is missing of them, and gives each its mode again.
void PlantTheirOwn(const fs::path& folder) {
    for (const auto& [name, mode] : kTheirOwn) {
        if (!fs::exists(folder / name) && (mode & S_IXUSR)) fs::create_directory(folder / name);
        if (!fs::exists(folder / name)) ReplaceFile(folder / name, "theirs", FileAccess::Everyone);
        ASSERT_EQ(chmod((folder / name).c_str(), mode), 0) << name;
    }
}

bool IsTheirOwn(const fs::path& relative) {
    return std::ranges::any_of(kTheirOwn, [&](const auto& own) { return *relative.begin() == own.first; });
}

/// Whatever the umask of whoever starts the game, nobody else may look into what it keeps, the sealed secrets above
/// all: in a data folder that it makes, in one that the player made and named, or in one behind a link; the last two
/// keep the permissions that the player gave them. What an older build left open there, under a loose umask, is closed
/// again at the next start. What else the player keeps there stays exactly as they left it, reachable as before, and
/// the log says that a folder behind a link is left as it is.
TEST_F(HostileFiles, WhatTheGameKeepsIsThePlayersAloneWhateverTheUmaskAndWhereverItsFolderLeads) {
    const fs::path linked = DataFolder().string() + "-linked";
    constexpr fs::perms kTheirs = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec;
    constexpr fs::perms kNamed = kTheirs | fs::perms::others_read | fs::perms::others_exec;
    enum class Round { MadeByTheGame, TheirOwnFolder, BehindALink, LeftOpenBehindALink };
    for (const Round round :
         {Round::MadeByTheGame, Round::TheirOwnFolder, Round::BehindALink, Round::LeftOpenBehindALink}) {
        const bool behindALink = round == Round::BehindALink || round == Round::LeftOpenBehindALink;
        const bool made = round == Round::MadeByTheGame;
        SCOPED_TRACE(static_cast<int>(round));
        Quit();
        // Put back in its place whatever happens, for the next round and for the check that nothing was written
        // outside the data folder.
        struct PutBack {
            ~PutBack() {
                if (!fs::is_symlink(data)) return;
                fs::remove(data);
                fs::rename(linked, data);
            }
            fs::path data;
            fs::path linked;
        } putBack{DataFolder(), linked};
        if (round == Round::LeftOpenBehindALink) {
            // What the round before kept, all of it open to everyone.
            fs::rename(DataFolder(), linked);
            for (const auto& entry : fs::recursive_directory_iterator(linked)) {
                if (!entry.is_symlink())
                    fs::permissions(entry.path(), entry.is_directory() ? fs::perms::all : fs::perms(0666));
            }
        } else {
            fs::remove_all(DataFolder());
            if (!made) fs::create_directory(behindALink ? linked : DataFolder());
        }
        const fs::path folder = behindALink ? linked : DataFolder();
        if (!made) PlantTheirOwn(folder);
        if (round == Round::TheirOwnFolder) fs::permissions(folder, kNamed);
        if (behindALink) {
            fs::permissions(linked, kTheirs);
            fs::create_directory_symlink(linked, DataFolder());
        }
        const mode_t before = umask(round == Round::LeftOpenBehindALink ? 022 : 0);
        Log::SetLevel(LogLevel::Warning);
        testing::internal::CaptureStderr();
        GetGame();
        Log::SetLevel(LogLevel::Off);
        const std::string log = testing::internal::GetCapturedStderr();
        const std::string_view leftAlone = "it is a link, and the folder that it leads to is left as it is";
        EXPECT_EQ(log.find(leftAlone) != log.npos, behindALink) << log;
        EXPECT_THAT(log, testing::Not(testing::HasSubstr("something else is there"))) << log;
        // Connected, the player's token is sealed; the title is downloaded and installed; the pictures are cached.
        // A round that keeps the data of the one before is connected already.
        ReachLobby();
        Until([&] { return CanTap("LinkFacebook") || CanTap("LeaveFacebook"); }, "the connection's button");
        if (CanTap("LinkFacebook")) {
            Tap("LinkFacebook");
            // The stand-in for the social network remembers the player from the round before, and asks nothing then.
            Until([&] { return CanTap("AsAna") || CanTap("LeaveFacebook"); }, "the connection");
            if (CanTap("AsAna")) Tap("AsAna");
        }
        UntilReady("LeaveFacebook");
        const bool installed = TryTheTitle();
        Wait(5);
        Quit();
        umask(before);
        EXPECT_TRUE(installed);

        EXPECT_EQ(fs::status(folder).permissions(), made ? fs::perms::owner_all : behindALink ? kTheirs : kNamed);
        for (const auto& [name, mode] : kTheirOwn) {
            struct stat facts{};
            ASSERT_EQ(lstat((folder / name).c_str(), &facts) == 0, !made) << name;
            if (!made) EXPECT_EQ(facts.st_mode & 07777, mode) << name;
        }
        std::set<std::string> kinds;
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            if (IsTheirOwn(entry.path().lexically_relative(folder))) continue;
            const bool isFolder = entry.is_directory();
            const fs::perms expected = isFolder ? fs::perms::owner_all : fs::perms::owner_read | fs::perms::owner_write;
            EXPECT_EQ(entry.symlink_status().permissions(), expected) << entry.path();
            if (!isFolder) kinds.insert(entry.path().lexically_relative(folder).begin()->string());
        }
        EXPECT_THAT(kinds, testing::IsSupersetOf({"AssetBundles", "cache", "preferences.json", "protected"}));
    }
}

/// A data folder that the play tool is given and that is not there yet is made as the game makes it, for the player
/// alone whatever the umask, and so is the development server's database in it: the game leaves a folder that is there
/// already as whoever made it left it.
TEST(PlayTool, ADataFolderThatItMakesIsTheOwnersAloneWhateverTheUmask) {
    const TemporaryFolder folder;
    fs::permissions(folder.Path(), fs::perms::all);
    const mode_t before = umask(0);
    const play::Driver driver(play::DriverOptions{.data = folder / "new" / "data"});
    umask(before);
    for (const auto& entry : fs::recursive_directory_iterator(folder.Path())) {
        struct stat facts{};
        ASSERT_EQ(lstat(entry.path().c_str(), &facts), 0) << entry.path();
        EXPECT_EQ(facts.st_mode & 07777, entry.is_directory() ? 0700u : 0600u) << entry.path();
    }
    EXPECT_TRUE(fs::is_regular_file(folder / "new" / "data" / Folders::kServerDatabase));
}

}  // namespace
}  // namespace plexo::test
