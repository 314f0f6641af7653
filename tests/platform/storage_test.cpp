#include <gmock/gmock.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <atomic>
#include <chrono>
#include <set>
#include <thread>

#include "platform/base/log.h"
#include "platform/crypto/crypto.h"
#include "platform/device/device.h"
#include "platform/device/url_opener.h"
#include "platform/facebook/test_facebook.h"
#include "platform/files/files.h"
#include "platform/files/folders.h"
#include "platform/files/temporary_folder.h"
#include "platform/storage/preferences.h"
#include "platform/storage/protected_store.h"
#include "platform/store/test_store.h"
#include "platform/text/encoding.h"
#include "platform/zip/zip_archive.h"

namespace plexo::platform {
namespace {

namespace fs = std::filesystem;

TEST(Files, NamesFromOutsideStayInTheirFolder) {
    EXPECT_EQ(PathInside("games", "slots/a..b.png"), fs::path("games/slots/a..b.png"));
    for (const char* name : {"", "/etc/x", "..", "a/../../x", "..\\x"}) EXPECT_FALSE(PathInside("games", name)) << name;
    EXPECT_FALSE(IsPlainFileName("a/b"));
}

TEST(Files, AFailedReplacementLeavesNothingBehind) {
    const TemporaryFolder folder;
    ReplaceFile(folder / "taken/file", "old");
    EXPECT_THROW(ReplaceFile(folder / "taken", "new"), FileError);
    EXPECT_EQ(ReadFile(folder / "taken/file"), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), {}), 1);
    EXPECT_FALSE(TryReadFile(folder / "taken"));
}

/// Things that may stand where a file is expected: a pipe (whose opening would wait for a writer), a folder, a link
/// to a pipe and a link to nothing.
void PlantSpecialFiles(const fs::path& folder) {
    ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);
    fs::create_directory(folder / "folder");
    ReplaceFile(folder / "folder" / "inside", "x");
    fs::create_symlink(folder / "pipe", folder / "link");
    fs::create_symlink(folder / "nowhere", folder / "dangling");
}

TEST(Files, OnlyRegularFilesAreReadAndAnythingElseCanBeSetAside) {
    const TemporaryFolder folder;
    PlantSpecialFiles(folder.Path());
    ReplaceFile(folder / "real", "bytes");
    fs::create_symlink(folder / "real", folder / "to-real");
    EXPECT_EQ(ReadFile(folder / "to-real"), "bytes");
    for (const char* name : {"link", "dangling", "pipe", "folder"}) {
        SCOPED_TRACE(name);
        EXPECT_THROW(ReadFile(folder / name), FileError);
        EXPECT_FALSE(TryReadFile(folder / name));
        EXPECT_TRUE(SetAsideUnlessFile(folder / name));
        EXPECT_FALSE(fs::exists(fs::symlink_status(folder / name)));
        ReplaceFile(folder / name, "now a file");
        EXPECT_EQ(ReadFile(folder / name), "now a file");
    }
    EXPECT_TRUE(SetAsideUnlessFile(folder / "to-real"));
    EXPECT_TRUE(SetAsideUnlessFile(folder / "absent"));
    EXPECT_EQ(ReadFile(folder / "folder.damaged" / "inside"), "x");
}

TEST(Files, AFileAboveItsCeilingIsRefusedBeforeItIsRead) {
    const TemporaryFolder folder;
    ReplaceFile(folder / "small", "1234");
    EXPECT_EQ(ReadFile(folder / "small", 4), "1234");
    EXPECT_THROW(ReadFile(folder / "small", 3), FileError);
    // Sparse, and far larger than memory: only reading it would cost anything.
    ReplaceFile(folder / "huge", "");
    fs::resize_file(folder / "huge", std::uintmax_t{64} << 30);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(TryReadFile(folder / "huge", 1 << 20));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
}

/// What the game makes for the player is theirs alone whatever the umask, inside a folder behind a link too, which
/// keeps its own permissions; what a tool makes for everyone follows the umask.
TEST(Files, WhatIsMadeForThePlayerIsTheirsAloneWhateverTheUmask) {
    const TemporaryFolder folder;
    fs::create_directory(folder / "elsewhere");
    fs::permissions(folder / "elsewhere", fs::perms::all);
    fs::create_directory_symlink(folder / "elsewhere", folder / "linked");
    constexpr fs::perms kFile = fs::perms::owner_read | fs::perms::owner_write;
    for (const mode_t mask : {0000, 0277}) {
        SCOPED_TRACE(mask);
        const fs::path root = folder / "linked" / std::to_string(mask);
        const mode_t before = umask(mask);
        ReplaceFile(root / "made/on/the/way", "bytes");
        MakeEmptyFile(root / "made/empty");
        MakeFolders(root / "folders/inside");
        MakeOwnerOnlyFolder(root / "closed");
        umask(before);
        EXPECT_EQ(fs::status(root).permissions(), fs::perms::owner_all);
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
            EXPECT_EQ(entry.status().permissions(), entry.is_directory() ? fs::perms::owner_all : kFile) << entry;
        }
        EXPECT_THROW(MakeEmptyFile(root / "made/empty"), FileError);
    }
    EXPECT_EQ(fs::status(folder / "elsewhere").permissions(), fs::perms::all);
    // What the game logs of a folder that it cannot close.
    const auto refusal = [](const fs::path& path) {
        try {
            MakeOwnerOnlyFolder(path);
        } catch (const FileError& error) {
            return std::string(error.what());
        }
        return std::string("made");
    };
    EXPECT_EQ(refusal(folder / "linked"), fmt::format("Cannot make the folder {}: it is a link, and the folder that it "
                                                      "leads to is left as it is",
                                                      (folder / "linked").string()));
    ReplaceFile(folder / "file", "");
    EXPECT_THAT(refusal(folder / "file"), testing::EndsWith(": something else is there"));
    EXPECT_EQ(fs::status(folder / "elsewhere").permissions(), fs::perms::all);

    const mode_t before = umask(022);
    ReplaceFile(folder / "shared/file", "for everyone", FileAccess::Everyone);
    umask(before);
    using enum fs::perms;
    EXPECT_EQ(fs::status(folder / "shared").permissions(),
              owner_all | group_read | group_exec | others_read | others_exec);
    EXPECT_EQ(fs::status(folder / "shared/file").permissions(), owner_read | owner_write | group_read | others_read);
}

/// What an older build or a loose umask left open in a folder behind a link is closed, at any depth; the folder itself,
/// what links lead to and what is no folder or file are left as they are, and so is what lies too deep.
TEST(Files, EverythingInsideAFolderIsClosedWithoutFollowingLinks) {
    const TemporaryFolder folder;
    using enum fs::perms;
    const fs::path outside = folder / "outside";
    const fs::path data = folder / "data";
    ReplaceFile(outside / "file", "theirs", FileAccess::Everyone);
    fs::create_directory(folder / "elsewhere");
    fs::create_directory_symlink(folder / "elsewhere", data);
    ReplaceFile(data / "preferences.json", "{}");
    ReplaceFile(data / "AssetBundles/Games/Vantorel/a.pack", "x");
    ReplaceFile(data / "cache/banner/v1", "picture");
    ReplaceFile(data / "run", "owner may run it");
    fs::path deep = data / "deep";
    for (int depth = 1; depth <= kMostClosedDepth; ++depth) deep /= "d";
    ReplaceFile(deep / "bottom", "too deep");
    fs::create_symlink(outside / "file", data / "AssetBundles/to-file");
    fs::create_directory_symlink(outside, data / "cache/to-folder");
    ASSERT_EQ(mkfifo((data / "pipe").c_str(), 0666), 0);
    for (const auto& entry : fs::recursive_directory_iterator(folder.Path())) {
        if (!entry.is_symlink()) fs::permissions(entry.path(), entry.is_directory() ? all : fs::perms(0666));
    }
    fs::permissions(data / "run", fs::perms(0755));

    const std::vector<std::string> troubles = CloseEverythingInside(data);
    ASSERT_EQ(troubles.size(), 1u);
    EXPECT_THAT(troubles[0], testing::HasSubstr("deep")) << troubles[0];
    EXPECT_EQ(fs::status(folder / "elsewhere").permissions(), all);
    int closed = 0;
    for (const auto& entry : fs::recursive_directory_iterator(data)) {
        if (entry.is_symlink() || entry.is_fifo()) continue;
        const fs::path relative = entry.path().lexically_relative(data);
        const bool tooDeep = std::distance(relative.begin(), relative.end()) > kMostClosedDepth;
        const fs::perms expected = tooDeep                ? (entry.is_directory() ? all : fs::perms(0666))
                                   : relative == "run"    ? owner_all
                                   : entry.is_directory() ? owner_all
                                                          : owner_read | owner_write;
        EXPECT_EQ(entry.symlink_status().permissions(), expected) << relative;
        closed += !tooDeep;
    }
    EXPECT_EQ(closed, 9 + kMostClosedDepth);
    EXPECT_EQ(fs::status(outside).permissions(), all);
    EXPECT_EQ(fs::status(outside / "file").permissions(), fs::perms(0666));
    EXPECT_EQ(fs::symlink_status(data / "pipe").permissions(), fs::perms(0666));
    EXPECT_THAT(CloseEverythingInside(folder / "absent"), testing::IsEmpty());
}

/// A data folder that the player names may hold their own things beside the game's: each keeps its permissions, a
/// group-shared folder its setgid bit too, and names close to the game's are no less the player's.
TEST(Files, OnlyTheGamesOwnNamesInADataFolderAreClosed) {
    const TemporaryFolder folder;
    const fs::path data = folder / "data";
    const std::vector<std::string> own{"preferences.json",
                                       "preferences.json.damaged",
                                       "preferences.json.damaged3",
                                       "preferences.json.4242.tmp",
                                       "protected/Token.sealed",
                                       "protected/installation.key",
                                       "cache/banner/v1",
                                       "cache/packages/abc",
                                       "AssetBundles/Games/Vantorel/a.pack",
                                       "device-id",
                                       "store.json",
                                       "store.json.damaged",
                                       "facebook.txt",
                                       "devserver.sqlite",
                                       "devserver.sqlite-wal",
                                       "devserver.sqlite-shm"};
    const std::vector<std::pair<std::string, mode_t>> theirs{{"shared", 02770},
                                                             {"shared/notes", 0660},
                                                             {"www", 0755},
                                                             {"www/index.html", 0644},
                                                             {"preferences.json.old", 0644},
                                                             {"cache2", 0755},
                                                             {"device-id.damaged.x", 0644},
                                                             {".damaged", 0644},
                                                             {"devserver.sqlite-backup", 0644}};
    for (const std::string& file : own) ReplaceFile(data / file, "x", FileAccess::Everyone);
    for (const auto& [name, mode] : theirs) {
        if (mode & S_IXUSR) {
            fs::create_directories(data / name);
        } else {
            ReplaceFile(data / name, "theirs", FileAccess::Everyone);
        }
    }
    for (const auto& entry : fs::recursive_directory_iterator(data)) {
        ASSERT_EQ(chmod(entry.path().c_str(), entry.is_directory() ? 0777 : 0666), 0);
    }
    for (const auto& [name, mode] : theirs) ASSERT_EQ(chmod((data / name).c_str(), mode), 0) << name;
    const auto modeOf = [](const fs::path& path) {
        struct stat facts{};
        EXPECT_EQ(lstat(path.c_str(), &facts), 0) << path;
        return facts.st_mode & 07777;
    };

    EXPECT_THAT(CloseEverythingInside(data, Folders::IsKeptInData), testing::IsEmpty());
    for (const auto& [name, mode] : theirs) EXPECT_EQ(modeOf(data / name), mode) << name;
    for (const std::string& file : own) {
        EXPECT_EQ(modeOf(data / file), 0600u) << file;
        for (fs::path above = fs::path(file).parent_path(); !above.empty(); above = above.parent_path()) {
            EXPECT_EQ(modeOf(data / above), 0700u) << above;
        }
    }
    EXPECT_EQ(NamedAfter("p.json.damaged12"), "p.json");
    EXPECT_EQ(NamedAfter("p.json.7.tmp"), "p.json");
    for (const char* name : {"p.json", "p.json.x.tmp", ".7.tmp", "p.json.damagedx"}) EXPECT_EQ(NamedAfter(name), name);
}

/// A data folder that the player named and that is there keeps the permissions that they gave it, so that what they
/// share from it stays shared, and so does one behind a link; one that the game makes, and the game's own under the
/// user's data, are the owner's alone whatever the umask. The game's own folders in it are closed in every case.
TEST(Files, ADataFolderThatThePlayerNamedKeepsItsPermissions) {
    const TemporaryFolder folder;
    struct Case {
        const char* name;
        bool named;
        bool there;
        bool linked;
        mode_t after;
    };
    for (const Case& given : {Case{"own", false, true, false, 0700}, Case{"named", true, true, false, 0755},
                              Case{"made", true, false, false, 0700}, Case{"linked", true, true, true, 0750}}) {
        SCOPED_TRACE(given.name);
        const fs::path data = folder / given.name;
        const fs::path real = given.linked ? folder / (std::string(given.name) + "-real") : data;
        if (given.there) {
            ReplaceFile(real / "www/index.html", "theirs", FileAccess::Everyone);
            ReplaceFile(real / Folders::kPreferences, "{}", FileAccess::Everyone);
            ASSERT_EQ(chmod(real.c_str(), given.after == 0700 ? 0755 : given.after), 0);
            ASSERT_EQ(chmod((real / "www").c_str(), 0755), 0);
        }
        if (given.linked) fs::create_directory_symlink(real, data);
        Folders folders = given.named ? Folders::Under(data) : Folders::OfUser();
        folders.data = data;
        folders.cache = data / Folders::kCache;
        const mode_t before = umask(0);
        const std::vector<std::string> troubles = folders.CloseWhatTheGameKeeps();
        umask(before);
        const auto modeOf = [](const fs::path& path) {
            struct stat facts{};
            EXPECT_EQ(lstat(path.c_str(), &facts), 0) << path;
            return facts.st_mode & 07777;
        };
        EXPECT_EQ(modeOf(real), given.after);
        for (const char* own : {Folders::kProtected, Folders::kCache}) EXPECT_EQ(modeOf(real / own), 0700u) << own;
        if (given.there) {
            EXPECT_EQ(modeOf(real / Folders::kPreferences), 0600u);
            EXPECT_EQ(modeOf(real / "www"), 0755u);
        }
        const std::string leftAlone = fmt::format(
            "Cannot make the folder {}: it is a link, and the folder that it leads to is left as it is", data.string());
        EXPECT_EQ(troubles, given.linked ? std::vector{leftAlone} : std::vector<std::string>{});
    }
}

TEST(Zip, ReadsEntriesWholeAndAsStreams) {
    const std::string large = SecureRandomBytes(200'000);
    const TemporaryFolder folder;
    ReplaceFile(folder / "a.zip", MakeZip({{"art/ñ.bin", large}, {"empty", ""}, {"note", "hello", false}}));

    const ZipArchive archive = ZipArchive::OpenFile(folder / "a.zip");
    ASSERT_EQ(archive.Entries().size(), 3);
    EXPECT_TRUE(archive.Read("art/ñ.bin") == large);
    EXPECT_EQ(archive.Read("empty"), "");
    EXPECT_EQ(archive.Find("note")->crc, 0x3610A686);
    EXPECT_THROW(archive.Read("missing"), ZipError);
    EXPECT_TRUE(ZipArchive::OpenBytes(MakeZip({})).Entries().empty());

    ZipStream outlivesArchive = ZipArchive::OpenBytes(ReadFile(folder / "a.zip")).Open(*archive.Find("note"));
    std::array<char, 3> buffer;
    for (const std::size_t expected : {3, 2, 0}) EXPECT_EQ(outlivesArchive.Read(buffer), expected);
}

TEST(Zip, ABadCrcIsToldAfterTheLastByte) {
    std::string bytes = MakeZip({{"note", "hello", false}});
    bytes[bytes.find("hello")] = 'j';
    const ZipArchive archive = ZipArchive::OpenBytes(bytes);
    ZipStream stream = archive.Open(archive.Entries()[0]);
    std::array<char, 64> buffer;
    EXPECT_EQ(stream.Read(buffer), 5);
    EXPECT_THROW(stream.Read(buffer), ZipCrcError);
}

TEST(Zip, DamageAnywhereIsAnErrorOrHarmless) {
    const std::string content(500, 'x');
    const std::string whole = MakeZip({{"a", content}});
    for (std::size_t at = 0; at < whole.size(); ++at) {
        EXPECT_THROW(ZipArchive::OpenBytes(whole.substr(0, at)), ZipError) << at;
        std::string damaged = whole;
        damaged[at] = static_cast<char>(~damaged[at]);
        try {
            EXPECT_EQ(ZipArchive::OpenBytes(damaged).Read("a"), content) << at;
        } catch (const ZipError&) {
        }
    }
    EXPECT_THROW(ZipArchive::OpenFile("no-such.zip"), ZipError);
}

// Only the first archives of a process can meet, so each try is a process of its own. The test must be the first of its
// process to make an archive, as it is when each test runs alone.
TEST(Zip, ThreadsMakeTheirFirstArchivesAtOnce) {
    constexpr int kProcesses = 400;
    constexpr int kThreads = 8;
    int failed = 0;
    for (int process = 0; process < kProcesses; ++process) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            std::atomic<bool> go = false;
            std::atomic<int> refused = 0;
            std::vector<std::jthread> threads;
            for (int thread = 0; thread < kThreads; ++thread) {
                threads.emplace_back([&] {
                    while (!go) std::this_thread::yield();
                    try {
                        std::ignore = MakeZip({{"a", "b"}});
                    } catch (const ZipError&) {
                        ++refused;
                    }
                });
            }
            go = true;
            threads.clear();
            _exit(refused > 0 ? 1 : 0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        failed += !WIFEXITED(status) || WEXITSTATUS(status) != 0;
    }
    EXPECT_EQ(failed, 0) << "of " << kProcesses << " processes";
}

TEST(Crypto, MatchesKnownAnswers) {
    EXPECT_EQ(HexEncode(Sha256("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    Sha256Stream pieces;
    for (const std::string_view piece : {"a", "", "bc"}) pieces.Add(piece);
    EXPECT_EQ(pieces.Finish(), Sha256("abc"));

    const std::string key(32, '\0');
    const std::string zeros(16, '\0');
    const std::string cipher = EncryptAesCbc(zeros, key, zeros);
    EXPECT_EQ(HexEncode(cipher.substr(0, 16)), "dc95c078a2408989ad48a21492842087");
    EXPECT_EQ(cipher.size(), 32);
    EXPECT_EQ(DecryptAesCbc(cipher, key, zeros), zeros);
    EXPECT_THROW(DecryptAesCbc(cipher.substr(1), key, zeros), CryptoError);
    EXPECT_THROW(EncryptAesCbc("x", "short", zeros), CryptoError);
    EXPECT_NE(SealAesGcm("x", key), SealAesGcm("x", key));
}

/// The most that the process has held, in kilobytes.
long PeakMemory() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

TEST(Preferences, KeepTheirKindsAcrossRuns) {
    const TemporaryFolder folder;
    {
        FilePreferences preferences(folder / "p.json");
        preferences.SetInt("id", INT64_MAX);
        preferences.SetFloat("volume", 1);
        preferences.SetString("nick", "João");
        preferences.SetInt("gone", 1);
        preferences.Save();
        preferences.Flush();
        EXPECT_TRUE(FilePreferences(folder / "p.json").HasKey("gone"));
        preferences.DeleteKey("gone");
        EXPECT_THROW(preferences.SetFloat("volume", std::nanf("")), PreferencesError);
        EXPECT_THROW(preferences.SetString("nick", "\xFF"), PreferencesError);
    }
    const FilePreferences preferences(folder / "p.json");
    EXPECT_EQ(preferences.GetInt("id"), INT64_MAX);
    EXPECT_EQ(preferences.GetFloat("volume"), 1);
    EXPECT_EQ(preferences.GetString("nick"), "João");
    EXPECT_EQ(preferences.GetInt("volume", 7), 7);
    EXPECT_FALSE(preferences.HasKey("gone"));
}

TEST(Preferences, AWriteThatFailsIsReportedByALaterSaveAndTriedAgain) {
    const TemporaryFolder folder;
    ReplaceFile(folder / "blocked", "a file where the folder should be");
    FilePreferences preferences(folder / "blocked" / "p.json");
    preferences.SetInt("id", 7);
    preferences.Save();
    bool reported = false;
    for (const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
         !reported && std::chrono::steady_clock::now() < end;) {
        try {
            preferences.Save();
        } catch (const PreferencesError&) {
            reported = true;
        }
    }
    EXPECT_TRUE(reported);
    EXPECT_THROW(preferences.Flush(), PreferencesError) << "tried again at once, and failed again";

    fs::remove(folder / "blocked");
    preferences.Save();
    preferences.Flush();
    EXPECT_EQ(FilePreferences(folder / "blocked" / "p.json").GetInt("id"), 7);
}

/// Only the latest copy is kept, whatever stood there before, so that a file damaged at every start costs no more disk
/// for each. The numbered copies of older builds go with it, however many of the row are missing, and nothing else.
TEST(Preferences, ADamagedFileIsSetAsideInPlaceOfTheCopyBefore) {
    const TemporaryFolder folder;
    for (int older : {2, 3, 5, 9, 12}) ReplaceFile(folder / fmt::format("p.json.damaged{}", older), "older");
    fs::create_directories(folder / "p.json.damaged7" / "inside");
    const TemporaryFolder elsewhere;
    ReplaceFile(elsewhere / "the player's", "kept");
    fs::create_directory_symlink(elsewhere.Path(), folder / "p.json.damaged4");
    // None of these did a build name.
    const std::set<std::string> others{"p.json.damagedX", "p.json.damaged9.bak", "q.json.damaged2", "xp.json.damaged2",
                                       "p.json.damaged1", "p.json.damaged0",     "p.json.damaged02"};
    for (const std::string& other : others) ReplaceFile(folder / other, "the player's");
    for (const char* damaged : {"{\"cut", "[]", "folder", "{\"again"}) {
        SCOPED_TRACE(damaged);
        fs::remove_all(folder / "p.json");
        if (damaged == std::string_view("folder")) {
            fs::create_directories(folder / "p.json" / "inside");
        } else {
            ReplaceFile(folder / "p.json", damaged);
        }
        FilePreferences(folder / "p.json").SetInt("fresh", 1);
        EXPECT_EQ(FilePreferences(folder / "p.json").GetInt("fresh"), 1);
        if (damaged == std::string_view("folder")) {
            EXPECT_TRUE(fs::is_directory(folder / "p.json.damaged"));
        } else {
            EXPECT_EQ(ReadFile(folder / "p.json.damaged"), damaged);
        }
    }
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder.Path())) names.insert(entry.path().filename());
    std::set<std::string> kept{"p.json", "p.json.damaged"};
    kept.insert(others.begin(), others.end());
    EXPECT_EQ(names, kept);
    EXPECT_EQ(ReadFile(elsewhere / "the player's"), "kept");
}

TEST(Preferences, AFileLargerThanTheyEverAreIsSetAsideUnread) {
    const TemporaryFolder folder;
    // Well formed, with one text of 5 MiB; and sparse, far larger than memory.
    ReplaceFile(folder / "valid.json", R"({"huge": ")" + std::string(5 << 20, 'x') + R"("})");
    ReplaceFile(folder / "sparse.json", "");
    fs::resize_file(folder / "sparse.json", std::uintmax_t{64} << 30);
    for (const std::string name : {"valid.json", "sparse.json"}) {
        SCOPED_TRACE(name);
        const auto size = fs::file_size(folder / name);
        FilePreferences(folder / name).SetInt("fresh", 1);
        EXPECT_EQ(fs::file_size(folder / (name + ".damaged")), size);
        const FilePreferences again(folder / name);
        EXPECT_EQ(again.GetInt("fresh"), 1);
        EXPECT_FALSE(again.HasKey("huge"));
    }
}

/// What they write they read back at the next start: a value that would take the file past what a start reads is
/// refused when it is set, and the values held before it stay, down to the last byte that the file may hold.
TEST(Preferences, AValueThatWouldTakeTheFilePastWhatAStartReadsIsRefusedAndTheRestIsKept) {
    constexpr std::uintmax_t kMost = 4 << 20;
    const TemporaryFolder folder;
    const fs::path file = folder / "p.json";
    FilePreferences preferences(file);
    preferences.SetInt("music", 0);
    preferences.SetString("token", "first");
    // A megabyte of control characters, each written as six bytes.
    EXPECT_THROW(preferences.SetString("token", std::string(1 << 20, '\x01')), PreferencesError);
    EXPECT_EQ(preferences.GetString("token"), "first");
    for (const char* key : {"a", "b", "c"}) preferences.SetString(key, std::string(1 << 20, 'x'));
    EXPECT_THROW(preferences.SetString("d", std::string(1 << 20, 'x')), PreferencesError);
    EXPECT_FALSE(preferences.HasKey("d"));
    preferences.Save();
    preferences.Flush();

    // The member "e" adds its text and eleven bytes: its line's indentation and end, its quotes, colon and comma.
    const std::uintmax_t left = kMost - fs::file_size(file) - 11;
    EXPECT_THROW(preferences.SetString("e", std::string(left + 1, 'y')), PreferencesError);
    preferences.SetString("e", std::string(left, 'y'));
    // One that shrinks is taken at the ceiling, one that grows is not.
    preferences.SetString("token", "");
    EXPECT_THROW(preferences.SetString("token", "longer"), PreferencesError);
    preferences.SetString("token", "first");
    preferences.SetInt("music", 1);
    EXPECT_THROW(preferences.SetInt("music", 10), PreferencesError);
    preferences.Save();
    preferences.Flush();
    EXPECT_EQ(fs::file_size(file), kMost);

    const FilePreferences again(file);
    EXPECT_EQ(again.GetInt("music", 7), 1);
    EXPECT_EQ(again.GetString("token"), "first");
    EXPECT_EQ(again.GetString("c").size(), std::size_t{1} << 20);
    EXPECT_EQ(again.GetString("e").size(), left);
    EXPECT_FALSE(fs::exists(folder / "p.json.damaged"));

    // Room made by a deletion is room again.
    FilePreferences emptier(file);
    emptier.DeleteKey("a");
    emptier.SetString("d", std::string(1 << 20, 'x'));
    EXPECT_THROW(emptier.SetString("token", std::string(1 << 19, '\x01')), PreferencesError);
    emptier.DeleteAll();
    emptier.SetString("token", std::string(1 << 19, '\x01'));
}

TEST(Preferences, AnythingButAFileInTheirPlaceIsSetAsideWithoutWaiting) {
    const TemporaryFolder folder;
    PlantSpecialFiles(folder.Path());
    for (const char* name : {"link", "dangling", "pipe", "folder"}) {
        SCOPED_TRACE(name);
        FilePreferences(folder / name).SetInt("fresh", 1);
        EXPECT_EQ(FilePreferences(folder / name).GetInt("fresh"), 1);
    }
    EXPECT_TRUE(fs::is_fifo(folder / "pipe.damaged"));
    EXPECT_TRUE(fs::is_directory(folder / "folder.damaged"));
}

/// The game's own keys, in the files below.
bool IsSetting(std::string_view key) {
    return key == "MusicEnabled" || key == "Language" || key == "Volume";
}

/// What a start takes in it writes back, and what reading a file holds is bounded by the members kept, however many
/// values the file nests in them. A file that holds what they could not write back is set aside, and of the members
/// that they can keep, the game's own come first and the others after them, as many as leave room for more: the
/// settings in it, and those given after, outlast the next start.
TEST(Preferences, AFileThatTheyCouldNotWriteBackIsSetAsideAndWhatTheyCanKeepIsKept) {
    constexpr std::size_t kMost = 4 << 20;
    constexpr std::size_t kMostMembers = 1 << 14;
    // What is kept of a file set aside: a quarter of the members, half the bytes.
    constexpr std::size_t kMembersKept = kMostMembers / 4;
    // Compact, as another program writes, and each as large as a start reads.
    const std::string settings = R"({"MusicEnabled":0,"Language":"es_ES","Volume":0.5)";
    const auto filledTo = [&](std::string text, std::string_view end) {
        text.append(kMost - text.size() - end.size(), 'x');
        return text.append(end);
    };
    std::string array = settings + R"(,"filler":[0)";
    while (array.size() + 4 <= kMost) array += ",0";
    array += "]}";
    std::string members = settings;
    for (int member = 0; members.size() < 300'000; ++member) members += fmt::format(R"(,"k{}":1)", member);
    members += "}";
    // The game's own after more members than they hold, and those of a file as large as a start reads.
    std::string settingsLast = "{";
    for (int member = 0; settingsLast.size() < 300'000; ++member) settingsLast += fmt::format(R"("k{}":1,)", member);
    settingsLast += settings.substr(1) + "}";
    std::string tiny = settings;
    for (int member = 0; tiny.size() + 20 < kMost; ++member) tiny += fmt::format(R"(,"k{}":{})", member, member);
    tiny += "}";
    // As many others as they hold, beside the game's own, which are counted apart as the file is read.
    std::string full = settings;
    for (std::size_t member = 0; member < kMostMembers; ++member) full += fmt::format(R"(,"k{}":1)", member);
    full += "}";
    // As many members as they hold, the game's own among them, as a file set aside by an older build kept.
    std::string ceiling = settings;
    for (std::size_t member = 3; member < kMostMembers; ++member) ceiling += fmt::format(R"(,"k{}":1)", member);
    ceiling += "}";
    std::string lines = settings;
    for (int member = 0; member < 4'000; ++member) lines += fmt::format(R"(,"t{}":1)", member);
    std::size_t texts = 0;
    for (; lines.size() + (3 << 16) < kMost; ++texts) {
        lines += fmt::format(R"(,"text{}":"{}")", texts, std::string(1 << 16, 'x'));
    }
    const struct {
        const char* what;
        std::string text;
        // Besides the settings.
        std::size_t kept;
        bool manyValues;
    } files[] = {
        // Two million values: written with indentation they would take 14.7 MB.
        {"an array", array, 0, true},
        {"members past the most that they hold", members, kMembersKept - 3, true},
        {"the game's own after members past the most", settingsLast, kMembersKept - 3, true},
        {"a quarter of a million tiny members", tiny, kMembersKept - 3, true},
        {"the game's own beside as many others as they hold", full, kMembersKept - 3, true},
        {"as many members as they hold, the game's own among them", ceiling, kMembersKept - 3, true},
        // Each member written on a line of its own adds a few bytes, which take the last one past the ceiling; of the
        // texts, those that half the ceiling holds are kept.
        {"more than a start reads once written", filledTo(lines + R"(,"last":")", R"("})"), 0, false},
    };
    ASSERT_GT(std::ranges::count(tiny, ':'), 259'000);
    for (const auto& [what, text, kept, manyValues] : files) {
        SCOPED_TRACE(what);
        ASSERT_LE(text.size(), kMost);
        const TemporaryFolder folder;
        const fs::path file = folder / "p.json";
        ReplaceFile(file, text);
        const long before = PeakMemory();
        Json held;
        {
            FilePreferences preferences(file, &IsSetting);
            // Only a few copies of a text that a start reads cost more, and the sanitizers count each as held.
            if (manyValues) EXPECT_LT(PeakMemory() - before, 64 << 10) << "kilobytes";
            EXPECT_EQ(ReadFile(folder / "p.json.damaged"), text);
            // On the disk before any save, for a start that is cut short before its first.
            preferences.Flush();
            ASSERT_TRUE(fs::exists(file));
            EXPECT_EQ(FilePreferences(file, &IsSetting).Values(), preferences.Values());
            EXPECT_LE(fs::file_size(file), kMost / 2);
            EXPECT_EQ(preferences.GetInt("MusicEnabled", 1), 0);
            EXPECT_EQ(preferences.GetString("Language"), "es_ES");
            EXPECT_EQ(preferences.GetFloat("Volume"), 0.5);
            EXPECT_FALSE(preferences.HasKey("filler"));
            EXPECT_FALSE(preferences.HasKey("last"));
            if (kept == 0 && !manyValues) {
                EXPECT_TRUE(preferences.HasKey("t3999"));
                EXPECT_GT(fs::file_size(file), kMost / 2 - (1 << 17)) << "as many texts as half the ceiling holds";
            } else {
                EXPECT_EQ(preferences.Values().AsObject().size(), kept + 3);
            }
            // Room for what the game sets after: new keys, well past the token.
            for (int later = 0; later < 1'000; ++later) preferences.SetInt(fmt::format("later{}", later), later);
            preferences.SetString("Volume", std::string(1 << 16, 'v'));
            preferences.SetString("AndroidDeviceToken", "phone-1");
            held = preferences.Values();
        }
        EXPECT_LE(fs::file_size(file), kMost);
        const FilePreferences again(file, &IsSetting);
        EXPECT_EQ(again.Values(), held);
        EXPECT_EQ(again.GetString("AndroidDeviceToken"), "phone-1");
        EXPECT_EQ(again.GetInt("later999"), 999);
        EXPECT_EQ(ReadFile(folder / "p.json.damaged"), text) << "set aside again";
    }
}

/// Keys that are not the game's own leave a quarter of both ceilings to the game's: past that, a new one, or a value
/// that grows, is refused as it is set, while the game's keys still go in; such a file is read back whole, and one
/// whose other keys take more is set aside keeping the game's, with room for the push token.
TEST(Preferences, OtherKeysLeaveTheGamesOwnRoom) {
    constexpr std::size_t kMostMembers = 1 << 14;
    constexpr std::size_t kMostOthers = kMostMembers - kMostMembers / 4;
    const TemporaryFolder folder;
    const fs::path file = folder / "p.json";
    {
        FilePreferences preferences(file, &IsSetting);
        preferences.SetInt("MusicEnabled", 0);
        for (std::size_t key = 0; key < kMostOthers; ++key) preferences.SetInt(fmt::format("k{}", key), 1);
        EXPECT_THROW(preferences.SetInt("one more", 1), PreferencesError);
        preferences.SetInt("k0", 2);
        preferences.SetString("Language", "es_ES");
        preferences.DeleteKey("k1");
        preferences.SetInt("one more", 1);
        EXPECT_THROW(preferences.SetInt("another", 1), PreferencesError);
    }
    {
        FilePreferences again(file, &IsSetting);
        EXPECT_FALSE(fs::exists(folder / "p.json.damaged"));
        EXPECT_EQ(again.GetInt("one more"), 1);
        EXPECT_EQ(again.GetString("Language"), "es_ES");
        again.SetString("Volume", "loud");
    }
    // Bytes likewise: three megabytes for the others, the last one for the game's.
    const fs::path large = folder / "large.json";
    {
        FilePreferences preferences(large, &IsSetting);
        for (const char* key : {"a", "b"}) preferences.SetString(key, std::string(1 << 20, 'x'));
        preferences.SetString("c", std::string((1 << 20) - 100, 'x'));
        EXPECT_THROW(preferences.SetString("d", std::string(200, 'x')), PreferencesError);
        EXPECT_THROW(preferences.SetString("c", std::string((1 << 20) - 20, 'x')), PreferencesError);
        preferences.SetString("c", std::string(10, 'x'));
        preferences.SetString("Language", std::string((1 << 20) - 20, 'l'));
        preferences.SetString("c", std::string((1 << 20) - 100, 'x'));
    }
    EXPECT_GT(fs::file_size(large), std::uintmax_t{4'000'000});
    EXPECT_EQ(FilePreferences(large, &IsSetting).GetString("c").size(), (1u << 20) - 100);
    EXPECT_FALSE(fs::exists(folder / "large.json.damaged"));

    // Written by a build that let the others take it all: the game's own come first, and a new one has room.
    const fs::path older = folder / "older.json";
    Json full = Json::Object{{"MusicEnabled", 0}};
    for (std::size_t key = 0; key <= kMostOthers; ++key) full.Set(fmt::format("k{}", key), 1);
    ReplaceFile(older, full.Dump());
    {
        FilePreferences preferences(older, &IsSetting);
        EXPECT_TRUE(fs::exists(folder / "older.json.damaged"));
        EXPECT_EQ(preferences.GetInt("MusicEnabled", 1), 0);
        EXPECT_EQ(preferences.Values().AsObject().size(), kMostMembers / 4);
        preferences.SetString("AndroidDeviceToken", "phone-1");
    }
    EXPECT_EQ(FilePreferences(older, &IsSetting).GetString("AndroidDeviceToken"), "phone-1");
}

/// A file of plain values, whoever wrote it, is read as the game's JSON reads it, down to the kind of each number, and
/// is not set aside. Of a repeated key the last value counts, as there, so one that ends on a value that they cannot
/// hold is left out whole.
TEST(Preferences, ReadAFileOfPlainValuesAsTheGamesJsonDoes) {
    const char* const plain[] = {
        "\xEF\xBB\xBF{\"a\":1}",
        R"({"e":"\"\\\/\b\f\n\r\t\u00e9\ud83d\ude00\u0000","":"","\u00e9\u0000":1})",
        R"({"a":0,"b":-0,"c":1e2,"d":1E-2,"e":0.1,"f":-1.5e+3,"g":9223372036854775807,"h":-9223372036854775808})",
        R"({"big":9223372036854775808,"bigger":18446744073709551616,"tiny":4.9e-324,"t":true,"f":false,"n":null})",
        " \t\r\n{ \"a\" : \"b\" , \"c\" : 2 } \n",
        R"({"a":1,"b":2,"a":"three"})",
    };
    for (const std::string text : plain) {
        SCOPED_TRACE(text);
        const TemporaryFolder folder;
        ReplaceFile(folder / "p.json", text);
        EXPECT_EQ(FilePreferences(folder / "p.json").Values(), Json::Parse(text));
        EXPECT_FALSE(fs::exists(folder / "p.json.damaged"));
    }
    const struct {
        const char* text;
        Json kept;
    } repeated[] = {
        {R"({"a":1,"b":2,"a":[3]})", Json::Object{{"b", 2}}},
        {R"({"a":1,"a":{"b":2},"a":3})", Json::Object{{"a", 3}}},
        {R"({"a":[1],"b":2,"a":3})", Json::Object{{"b", 2}, {"a", 3}}},
    };
    for (const auto& [text, kept] : repeated) {
        SCOPED_TRACE(text);
        const TemporaryFolder folder;
        ReplaceFile(folder / "p.json", text);
        EXPECT_EQ(FilePreferences(folder / "p.json").Values(), kept);
        EXPECT_EQ(ReadFile(folder / "p.json.damaged"), text);
        EXPECT_EQ(FilePreferences(folder / "p.json").Values(), kept) << "as written back";
    }
}

TEST(ProtectedStore, AFolderWhereItsFilesGoIsSetAside) {
    const TemporaryFolder folder;
    for (const char* taken : {"installation.key", "Token.sealed"}) fs::create_directories(folder / taken / "inside");
    FileProtectedStore store(folder.Path());
    EXPECT_FALSE(store.Get("Token"));
    store.Set("Token", "open sesame");
    EXPECT_EQ(store.Get("Token"), "open sesame");
    EXPECT_TRUE(fs::is_directory(folder / "Token.sealed.damaged"));
}

TEST(ProtectedStore, AValueOrKeyFileLargerThanAnyItWritesIsNotRead) {
    const TemporaryFolder folder;
    // Sparse: only reading them would cost anything.
    for (const char* huge : {"Token.sealed", "installation.key"}) {
        ReplaceFile(folder / huge, "");
        fs::resize_file(folder / huge, std::uintmax_t{1} << 30);
    }
    const long before = PeakMemory();
    FileProtectedStore store(folder.Path());
    EXPECT_FALSE(store.Get("Token"));
    EXPECT_EQ(fs::file_size(folder / "Token.sealed.damaged"), std::uintmax_t{1} << 30);
    store.Set("Token", "open sesame");
    EXPECT_EQ(FileProtectedStore(folder.Path()).Get("Token"), "open sesame");
    EXPECT_LT(PeakMemory() - before, 64 << 10);
}

/// What it seals it opens again: a secret that would seal into more than a start reads is refused when it is set.
TEST(ProtectedStore, ASecretTooLargeToBeReadBackIsRefusedAndTheOneBeforeStays) {
    const TemporaryFolder folder;
    FileProtectedStore store(folder.Path());
    store.Set("Token", "open sesame");
    for (const std::size_t bytes : {std::size_t{64} << 10, std::size_t{1} << 20}) {
        SCOPED_TRACE(bytes);
        EXPECT_THROW(store.Set("Token", std::string(bytes, 't')), ProtectedStoreError);
        EXPECT_EQ(FileProtectedStore(folder.Path()).Get("Token"), "open sesame");
    }
    const std::string largest((64 << 10) - 64, 't');
    store.Set("Token", largest);
    EXPECT_EQ(FileProtectedStore(folder.Path()).Get("Token"), largest);
    EXPECT_FALSE(fs::exists(folder / "Token.sealed.damaged"));
}

TEST(ProtectedStore, KeepsASecretUnreadableAndNoticesTampering) {
    const TemporaryFolder folder;
    FileProtectedStore(folder.Path()).Set("Token", "open sesame");
    for (const fs::directory_entry& file : fs::directory_iterator(folder.Path())) {
        EXPECT_EQ(ReadFile(file).find("sesame"), std::string::npos);
        EXPECT_EQ(file.status().permissions(), fs::perms::owner_read | fs::perms::owner_write);
    }

    FileProtectedStore store(folder.Path());
    EXPECT_EQ(store.Get("Token"), "open sesame");
    std::string sealed = ReadFile(folder / "Token.sealed");
    sealed[14] ^= 1;
    ReplaceFile(folder / "Token.sealed", sealed);
    EXPECT_FALSE(store.Get("Token"));
    store.Set("Token", "again");
    store.Delete("Token");
    EXPECT_FALSE(store.Get("Token"));
}

TEST(ProtectedStore, AValueWhoseKeyIsGoneSaysSoAndADamagedOneSaysWhy) {
    const TemporaryFolder folder;
    FileProtectedStore(folder.Path()).Set("Token", "open sesame");
    // As when the keyring that holds the key does not answer.
    fs::remove(folder / "installation.key");
    const auto logOf = [&] {
        testing::internal::CaptureStderr();
        Log::SetLevel(LogLevel::Warning);
        EXPECT_FALSE(FileProtectedStore(folder.Path()).Get("Token"));
        Log::SetLevel(LogLevel::Off);
        return testing::internal::GetCapturedStderr();
    };
    const std::string gone = logOf();
    EXPECT_THAT(gone, testing::HasSubstr("Cannot open the protected value Token: its key is not available")) << gone;
    EXPECT_THAT(gone, testing::Not(testing::HasSubstr("32 bytes"))) << gone;

    // Another key opens nothing that the first sealed.
    FileProtectedStore(folder.Path()).Set("Other", "another key");
    const std::string other = logOf();
    EXPECT_THAT(other, testing::HasSubstr("Cannot open the protected value Token: ")) << other;
    EXPECT_THAT(other, testing::Not(testing::HasSubstr("not available"))) << other;
}

/// The stand-ins for the store and the social network keep a small file each: one far larger than they write, or
/// anything that is no file, is set aside unread, so that the next start neither reads it nor keeps it.
TEST(StandIns, AFileTooLargeOrNoFileIsSetAsideUnread) {
    const TemporaryFolder folder;
    const auto start = [&](const char* file) {
        if (fs::path(file) == "store.json") {
            TestStore store(folder / file);
            store.Initialize({"coins"});
            store.Deliver("coins");
            TestStore again(folder / file);
            again.Initialize({"coins"});
            EXPECT_FALSE(again.FindProduct("coins")->receipt.empty());
        } else {
            TestFacebook facebook(folder / file);
            EXPECT_FALSE(facebook.AccessToken());
            facebook.LogIn({"email"}, [](const FacebookResult&) {});
            facebook.Accept("ana");
            EXPECT_EQ(TestFacebook(folder / file).AccessToken()->userId, "ana");
        }
    };
    const long before = PeakMemory();
    for (const char* file : {"store.json", "facebook.txt"}) {
        SCOPED_TRACE(file);
        // Sparse, and far larger than memory: only reading it would cost anything.
        ReplaceFile(folder / file, "");
        fs::resize_file(folder / file, std::uintmax_t{64} << 30);
        start(file);
        EXPECT_EQ(fs::file_size(folder / (std::string(file) + ".damaged")), std::uintmax_t{64} << 30);

        fs::remove(folder / file);
        ASSERT_EQ(mkfifo((folder / file).c_str(), 0600), 0);
        start(file);
        EXPECT_TRUE(fs::is_fifo(folder / (std::string(file) + ".damaged")));
    }
    EXPECT_LT(PeakMemory() - before, 64 << 10);
}

/// What they write they read back: a purchase or a login that would not read back as it is, from a file past their
/// ceiling or split apart, is refused, and what they kept before stays.
TEST(StandIns, WhatWouldNotReadBackIsRefusedAndTheFileKeepsWhatItHeld) {
    const TemporaryFolder folder;
    {
        TestStore store(folder / "store.json");
        store.Initialize({"coins", "gems"});
        store.Deliver("coins");
        const std::string receipt = store.Unconfirmed().at("coins");
        // A megabyte of control characters, each written as six bytes.
        store.Deliver("gems", std::string(1 << 20, '\x01'));
        store.Deliver("coins", std::string(1 << 20, '\x01'));
        EXPECT_FALSE(store.Unconfirmed().contains("gems"));
        EXPECT_TRUE(store.Unconfirmed().at("coins") == receipt);
        TestStore again(folder / "store.json");
        again.Initialize({"coins", "gems"});
        EXPECT_TRUE(again.FindProduct("coins")->receipt == receipt);
        EXPECT_TRUE(again.FindProduct("gems")->receipt.empty());
    }
    {
        TestFacebook facebook(folder / "facebook.txt");
        facebook.LogIn({"email"}, [](const FacebookResult&) {});
        facebook.Accept("ana");
        for (const std::string& user : {std::string(64 << 10, 'u'), std::string("two words"), std::string()}) {
            FacebookResult result;
            facebook.LogIn({"email"}, [&](const FacebookResult& answer) { result = answer; });
            facebook.Accept(user);
            facebook.Poll();
            EXPECT_FALSE(result.error.empty()) << user.size();
            EXPECT_TRUE(facebook.AccessToken()->userId == "ana");
        }
        EXPECT_TRUE(TestFacebook(folder / "facebook.txt").AccessToken()->userId == "ana");
    }
    for (const auto& file : fs::directory_iterator(folder.Path())) {
        EXPECT_EQ(file.path().string().find(".damaged"), std::string::npos) << file.path();
    }
}

/// What the store says, a line each.
struct StoreLog final : IStoreListener {
    void OnInitialized() override { lines.emplace_back("initialized"); }
    void OnInitializeFailed(InitializationFailureReason) override { lines.emplace_back("not initialized"); }
    void ProcessPurchase(const StoreProduct& product) override { lines.push_back("bought " + product.id); }
    void OnPurchaseFailed(const StoreProduct& product, const StoreFailure&) override {
        lines.push_back("failed " + product.id);
    }

    std::vector<std::string> lines;
};

/// A disk that refuses their file ends the purchase or the login as a failure, with no exception in the middle of
/// the game's call, and what they held before stays.
TEST(StandIns, AFileThatCannotBeWrittenFailsThePurchaseOrTheLoginAndKeepsWhatTheyHeld) {
    const TemporaryFolder folder;
    // Where the file would go, a folder that is not empty: replacing it fails.
    const auto block = [&](const char* file) { fs::create_directories(folder / file / "in the way"); };
    {
        TestStore store(folder / "store.json");
        StoreLog log;
        store.Initialize({"coins"});
        store.InitiatePurchase("coins");
        block("store.json");
        store.Pay();
        store.Poll(log);
        EXPECT_THAT(log.lines, testing::ElementsAre("initialized", "failed coins"));
        EXPECT_TRUE(store.Unconfirmed().empty());
        EXPECT_TRUE(store.FindProduct("coins")->receipt.empty());
    }
    {
        TestFacebook facebook(folder / "facebook.txt");
        block("facebook.txt");
        FacebookResult result;
        facebook.LogIn({"email"}, [&](const FacebookResult& answer) { result = answer; });
        facebook.Accept("ana");
        facebook.Poll();
        EXPECT_EQ(result.error, "The test login cannot be kept");
        EXPECT_FALSE(facebook.IsAsking());
        EXPECT_FALSE(facebook.AccessToken());
        facebook.LogOut();
    }
}

TEST(Device, HasOneIdPerInstallation) {
    const TemporaryFolder folder;
    const DeviceFacts facts = ProbeDevice(folder / "one");
    EXPECT_EQ(InstallationId(folder / "one"), facts.id);
    EXPECT_NE(InstallationId(folder / "two"), facts.id);

    // One far larger than any id is not read, and makes way for a new one.
    fs::resize_file(folder / "two/device-id", std::uintmax_t{64} << 30);
    const std::string fresh = InstallationId(folder / "two");
    EXPECT_EQ(fresh.size(), 32u);
    EXPECT_EQ(InstallationId(folder / "two"), fresh);
}

TEST(UrlOpener, OpensOnlyTheWebAndTheStore) {
    RecordingUrlOpener opener;
    for (const char* url : {"http://a.test", "HTTPS://a.test/?var=x%2b/#zform", "market://details?id=com.a_b"}) {
        EXPECT_TRUE(opener.Open(url)) << url;
    }
    for (const char* url : {"", "--help", "file:///etc/passwd", "javascript:x", "http://", "https://a.test/\n",
                            "market://details?id=a&b", "market://launch"}) {
        EXPECT_FALSE(opener.Open(url)) << url;
    }
    EXPECT_EQ(opener.Opened().size(), 3);
}

TEST(UrlOpener, PassesTheLinkAsOneArgumentWithNoShell) {
    const TemporaryFolder folder;
    ReplaceFile(folder / "opener", "#!/bin/sh\nprintf '%s' \"$#:$1\" > \"$0.tmp\" && mv \"$0.tmp\" \"$0.seen\"\n");
    fs::permissions(folder / "opener", fs::perms::owner_all);

    const std::string url = "https://a.test/$(id);`id`&x='";
    ASSERT_TRUE(SystemUrlOpener(folder / "opener").Open(url));
    for (int tries = 0; tries < 2000 && !fs::exists(folder / "opener.seen"); ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(TryReadFile(folder / "opener.seen"), "1:" + url);
    EXPECT_FALSE(SystemUrlOpener(folder / "missing").Open(url));
}

}  // namespace
}  // namespace plexo::platform
