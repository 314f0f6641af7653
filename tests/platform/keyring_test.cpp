#include <gmock/gmock.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <optional>
#include <thread>
#include <vector>

#include "platform/base/log.h"
#include "platform/files/files.h"
#include "platform/files/temporary_folder.h"
#include "platform/storage/keyring.h"
#include "platform/storage/protected_store.h"

namespace plexo::platform {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::HasSubstr;

/// The process's session bus is the one at `address`, for as long as it lives.
class SessionBus {
public:
    explicit SessionBus(const std::string& address) {
        setenv("DBUS_SESSION_BUS_ADDRESS", address.c_str(), 1);
        unsetenv("DISPLAY");
    }
    ~SessionBus() { unsetenv("DBUS_SESSION_BUS_ADDRESS"); }
    SessionBus(const SessionBus&) = delete;
    SessionBus& operator=(const SessionBus&) = delete;
};

/// The desktop's libraries keep one connection to the session bus, and one keyring service on it, for the life of the
/// process: on the first bus that they met, which they hold on to after it has gone. The game meets one bus in its
/// life. A test that brings a bus of its own, or none, runs in a process of its own to meet it likewise: true there;
/// in the test's own process it starts that process, waits for it and takes its verdict.
bool InOwnProcess() {
    constexpr std::string_view kMark = "PLEXO_TEST_IN_OWN_PROCESS=1";
    if (const char* mark = getenv("PLEXO_TEST_IN_OWN_PROCESS"); mark && std::string_view(mark) == "1") return true;
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    std::string self = fs::read_symlink("/proc/self/exe").string();
    std::string filter = fmt::format("--gtest_filter={}.{}", test.test_suite_name(), test.name());
    char* const arguments[] = {self.data(), filter.data(), nullptr};
    std::vector<char*> environment;
    for (char** variable = environ; *variable; ++variable) environment.push_back(*variable);
    std::string mark(kMark);
    environment.push_back(mark.data());
    environment.push_back(nullptr);
    pid_t child = 0;
    int status = -1;
    if (posix_spawn(&child, self.c_str(), nullptr, nullptr, arguments, environment.data()) == 0) {
        waitpid(child, &status, 0);
    }
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the test failed in its own process, above";
    return false;
}

/// A private session bus with a fresh, unlocked keyring on it, from start to end of the test.
class PrivateKeyring {
public:
    PrivateKeyring() {
        std::string script = PLEXO_KEYRING_SCRIPT, folder = _folder.Path();
        char* const arguments[] = {script.data(), folder.data(), nullptr};
        if (posix_spawn(&_process, script.c_str(), nullptr, nullptr, arguments, environ) != 0) _process = 0;
        for (int tries = 0; tries < 400 && !fs::exists(_folder / "address"); ++tries) {
            std::this_thread::sleep_for(50ms);
        }
        _bus.emplace(Address());
    }
    ~PrivateKeyring() {
        _bus.reset();
        if (_process == 0) return;
        kill(_process, SIGTERM);
        waitpid(_process, nullptr, 0);
    }
    PrivateKeyring(const PrivateKeyring&) = delete;
    PrivateKeyring& operator=(const PrivateKeyring&) = delete;

    std::string Address() const {
        std::string address = TryReadFile(_folder / "address").value_or("unix:path=/nonexistent");
        while (!address.empty() && address.back() == '\n') address.pop_back();
        return address;
    }

private:
    TemporaryFolder _folder;
    pid_t _process = 0;
    std::optional<SessionBus> _bus;
};

/// What the log says meanwhile.
class LogCapture {
public:
    LogCapture() {
        testing::internal::CaptureStderr();
        Log::SetLevel(LogLevel::Warning);
    }
    std::string Take() {
        Log::SetLevel(LogLevel::Off);
        return testing::internal::GetCapturedStderr();
    }
};

int Count(const std::string& text, std::string_view part) {
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

constexpr std::string_view kFallback = "No keyring answers";

/// The most that the process has held, in kilobytes.
long PeakMemory() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

TEST(Keyring, KeepsTheKeyOfTheProtectedStoreAndTakesInAnOlderKeyFile) {
    if (!InOwnProcess()) return;
    const PrivateKeyring keyring;
    const TemporaryFolder data;
    const fs::path folder = data / "protected";
    SecretServiceKeyring desktop;
    LogCapture log;

    // An installation from before keeps its key in a file; the first start with a keyring moves it there.
    FileProtectedStore(folder).Set("Old", "kept");
    ASSERT_TRUE(fs::exists(folder / "installation.key"));
    EXPECT_EQ(FileProtectedStore(folder, &desktop).Get("Old"), "kept");
    EXPECT_FALSE(fs::exists(folder / "installation.key"));

    FileProtectedStore(folder, &desktop).Set("Token", "open sesame");
    FileProtectedStore store(folder, &desktop);
    EXPECT_EQ(store.Get("Token"), "open sesame");
    EXPECT_EQ(store.Get("Old"), "kept");
    EXPECT_FALSE(fs::exists(folder / "installation.key"));
    // Another installation on the same desktop has a key of its own.
    FileProtectedStore other(data / "other", &desktop);
    other.Set("Token", "another");
    EXPECT_EQ(desktop.Find(fs::absolute(folder).string()).value_or("").size(), 44u);
    EXPECT_NE(desktop.Find(fs::absolute(folder).string()), desktop.Find(fs::absolute(data / "other").string()));

    // Without its key the sealed file opens for nobody, not even for the game with the file road.
    EXPECT_FALSE(FileProtectedStore(folder).Get("Token"));
    // A start that found no keyring left a key file; the next one that finds the keyring seals what it holds anew
    // and takes it away.
    FileProtectedStore(folder).Set("Meanwhile", "in a file's keeping");
    ASSERT_TRUE(fs::exists(folder / "installation.key"));
    EXPECT_EQ(FileProtectedStore(folder, &desktop).Get("Token"), "open sesame");
    EXPECT_FALSE(fs::exists(folder / "installation.key"));
    EXPECT_EQ(FileProtectedStore(folder, &desktop).Get("Meanwhile"), "in a file's keeping");
    EXPECT_THAT(log.Take(), testing::Not(HasSubstr(kFallback)));
}

/// Leaves the process only so many descriptors to open, as when it holds too many files, for as long as it lives.
class DescriptorShortage {
public:
    explicit DescriptorShortage(int free) {
        getrlimit(RLIMIT_NOFILE, &_limit);
        rlimit lower = _limit;
        lower.rlim_cur = std::min<rlim_t>(_limit.rlim_cur, 512);
        setrlimit(RLIMIT_NOFILE, &lower);
        for (int taken; (taken = dup(STDIN_FILENO)) >= 0;) _taken.push_back(taken);
        for (; free > 0 && !_taken.empty(); --free) {
            close(_taken.back());
            _taken.pop_back();
        }
    }
    ~DescriptorShortage() {
        for (const int taken : _taken) close(taken);
        setrlimit(RLIMIT_NOFILE, &_limit);
    }
    DescriptorShortage(const DescriptorShortage&) = delete;
    DescriptorShortage& operator=(const DescriptorShortage&) = delete;

private:
    rlimit _limit{};
    std::vector<int> _taken;
};

/// The desktop's keyring, which can be told to keep silent for a start, as one that is locked, hung or gone does; to
/// keep a key but say so too late; or to leave the process short of descriptors once it has answered.
class FickleKeyring final : public IKeyring {
public:
    explicit FickleKeyring(IKeyring& keyring) : _keyring(keyring) {}

    std::optional<std::string> Find(std::string_view account) override {
        if (!answers) throw KeyringUnavailable("The keyring did not answer in time");
        auto found = _keyring.Find(account);
        if (freeDescriptorsAfterFind) shortage.emplace(*freeDescriptorsAfterFind);
        return found;
    }
    void Keep(std::string_view account, std::string_view label, std::string_view secret) override {
        if (!answers) throw KeyringUnavailable("The keyring did not answer in time");
        _keyring.Keep(account, label, secret);
        if (late) throw KeyringUnavailable("The keyring did not answer in time");
    }

    bool answers = true;
    bool late = false;
    std::optional<int> freeDescriptorsAfterFind;
    std::optional<DescriptorShortage> shortage;

private:
    IKeyring& _keyring;
};

TEST(Keyring, WhatAStartWithoutTheKeyringSealedStillOpensOnceItAnswersAgain) {
    if (!InOwnProcess()) return;
    const PrivateKeyring keyring;
    SecretServiceKeyring desktop;
    FickleKeyring fickle(desktop);
    const TemporaryFolder data;
    const fs::path folder = data / "protected";
    const auto start = [&](bool answers) {
        fickle.answers = answers;
        return FileProtectedStore(folder, &fickle);
    };

    // Connected while the keyring answers; then a start without it cannot open the token, and connects again.
    start(true).Set("Token", "first");
    start(true).Set("Untouched", "kept");
    EXPECT_FALSE(start(false).Get("Token"));
    start(false).Set("Token", "second");
    ASSERT_TRUE(fs::exists(folder / "installation.key"));
    EXPECT_EQ(start(false).Get("Token"), "second");

    // The keyring answers again: both tokens' keys are its own from now on, and no key is left in a file.
    EXPECT_EQ(start(true).Get("Token"), "second");
    EXPECT_FALSE(fs::exists(folder / "installation.key"));
    const FileProtectedStore next = start(true);
    EXPECT_EQ(next.Get("Token"), "second");
    EXPECT_EQ(next.Get("Untouched"), "kept");

    // A value that cannot be sealed anew keeps the key file, whose key still opens it, until a start that can.
    start(false).Set("Token", "third");
    const fs::path draft = fmt::format("{}.{}.tmp", (folder / "Token.sealed").string(), gettid());
    fs::create_directories(draft / "in the way");
    EXPECT_EQ(start(true).Get("Token"), "third");
    EXPECT_TRUE(fs::exists(folder / "installation.key"));
    fs::remove_all(draft);
    EXPECT_EQ(start(true).Get("Token"), "third");
    EXPECT_FALSE(fs::exists(folder / "installation.key"));
    EXPECT_EQ(start(true).Get("Token"), "third");
    EXPECT_EQ(start(true).Get("Untouched"), "kept");

    // Nor does a start that cannot read the key file, or the values, for want of descriptors.
    for (const int free : {0, 1}) {
        SCOPED_TRACE(free);
        start(false).Set("Token", "fourth");
        fickle.freeDescriptorsAfterFind = free;
        start(true).Get("Token");
        fickle.freeDescriptorsAfterFind.reset();
        fickle.shortage.reset();
        EXPECT_TRUE(fs::exists(folder / "installation.key"));
        EXPECT_EQ(start(true).Get("Token"), "fourth");
        EXPECT_FALSE(fs::exists(folder / "installation.key"));
    }

    // A file larger than any value is none that the key file sealed, and is left unread.
    start(false).Set("Token", "fifth");
    ReplaceFile(folder / "Huge.sealed", "");
    fs::resize_file(folder / "Huge.sealed", std::uintmax_t{1} << 30);
    const long before = PeakMemory();
    EXPECT_EQ(start(true).Get("Token"), "fifth");
    EXPECT_LT(PeakMemory() - before, 64 << 10);
    EXPECT_FALSE(fs::exists(folder / "installation.key"));
    EXPECT_EQ(fs::file_size(folder / "Huge.sealed"), std::uintmax_t{1} << 30);

    // A keyring that keeps a new key but answers too late: the start seals under a key file of its own, which the
    // next start takes in.
    const fs::path late = data / "late";
    fickle.late = true;
    FileProtectedStore(late, &fickle).Set("Token", "late");
    fickle.late = false;
    ASSERT_TRUE(fs::exists(late / "installation.key"));
    EXPECT_EQ(FileProtectedStore(late, &fickle).Get("Token"), "late");
    EXPECT_FALSE(fs::exists(late / "installation.key"));
    EXPECT_EQ(FileProtectedStore(late, &fickle).Get("Token"), "late");
}

/// A keyring that answers at once and keeps its secrets for as long as it lives.
class MemoryKeyring final : public IKeyring {
public:
    std::optional<std::string> Find(std::string_view account) override {
        const auto kept = _secrets.find(std::string(account));
        return kept == _secrets.end() ? std::nullopt : std::optional(kept->second);
    }
    void Keep(std::string_view account, std::string_view, std::string_view secret) override {
        _secrets[std::string(account)] = secret;
    }

private:
    std::map<std::string, std::string> _secrets;
};

TEST(Keyring, AKeyFileThatCannotBeTakenInStaysAndCostsNoValueItsKey) {
    MemoryKeyring memory;
    FickleKeyring keyring(memory);
    const TemporaryFolder data;

    // Where a folder stands in the key file's place, its removal fails: the value is kept all the same under the
    // keyring's key, the log says so once, and the folder stays for a later start, which tries again.
    const fs::path folder = data / "in the way";
    fs::create_directories(folder / "installation.key" / "inside");
    {
        LogCapture log;
        FileProtectedStore store(folder, &keyring);
        EXPECT_NO_THROW(store.Set("Token", "open sesame"));
        EXPECT_NO_THROW(store.Set("Other", "too"));
        EXPECT_EQ(store.Get("Token"), "open sesame");
        const std::string written = log.Take();
        EXPECT_EQ(Count(written, "cannot be removed"), 1) << written;
    }
    EXPECT_TRUE(fs::is_directory(folder / "installation.key" / "inside"));
    EXPECT_EQ(FileProtectedStore(folder, &keyring).Get("Token"), "open sesame");
    fs::remove_all(folder / "installation.key");
    EXPECT_EQ(FileProtectedStore(folder, &keyring).Get("Other"), "too");

    // A keyring that holds no key yet, and a key file that cannot be read just then, for want of descriptors: the
    // keyring gets a new key, but the file stays, and the next start seals what the file's key sealed anew.
    const fs::path older = data / "older";
    FileProtectedStore(older).Set("Old", "kept");
    keyring.freeDescriptorsAfterFind = 0;
    EXPECT_THROW(FileProtectedStore(older, &keyring).Set("New", "lost with the write"), FileError);
    keyring.freeDescriptorsAfterFind.reset();
    keyring.shortage.reset();
    ASSERT_TRUE(memory.Find(fs::absolute(older).string())) << "the keyring was never asked to keep a key";
    EXPECT_TRUE(fs::exists(older / "installation.key"));
    EXPECT_EQ(FileProtectedStore(older, &keyring).Get("Old"), "kept");
    EXPECT_FALSE(fs::exists(older / "installation.key"));
    EXPECT_EQ(FileProtectedStore(older, &keyring).Get("Old"), "kept");
}

/// How often a keyring is asked, and the longest that an asker waited for its answer.
class WatchedKeyring final : public IKeyring {
public:
    explicit WatchedKeyring(IKeyring& keyring) : _keyring(keyring) {}

    std::optional<std::string> Find(std::string_view account) override {
        const Watch watch(*this);
        return _keyring.Find(account);
    }
    void Keep(std::string_view account, std::string_view label, std::string_view secret) override {
        const Watch watch(*this);
        _keyring.Keep(account, label, secret);
    }

    int calls = 0;
    std::chrono::steady_clock::duration longest{};

private:
    /// From the call to its answer or its failure.
    class Watch {
    public:
        explicit Watch(WatchedKeyring& keyring) : _keyring(keyring) { ++_keyring.calls; }
        ~Watch() { _keyring.longest = std::max(_keyring.longest, std::chrono::steady_clock::now() - _start); }
        Watch(const Watch&) = delete;
        Watch& operator=(const Watch&) = delete;

    private:
        WatchedKeyring& _keyring;
        const std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
    };

    IKeyring& _keyring;
};

TEST(Keyring, WhereNoneAnswersTheKeyIsAFileAndTheLogSaysSoOnce) {
    if (!InOwnProcess()) return;
    const TemporaryFolder data;
    // No bus at all; then a bus that takes the connection and never says a word.
    const fs::path socketPath = data / "mute";
    const int mute = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
    socketPath.string().copy(address.sun_path, sizeof(address.sun_path) - 1);
    ASSERT_EQ(bind(mute, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
    ASSERT_EQ(listen(mute, 4), 0);

    for (const std::string& bus : {"unix:path=" + (data / "none").string(), "unix:path=" + socketPath.string()}) {
        SCOPED_TRACE(bus);
        const SessionBus session(bus);
        const fs::path folder = data / ("store of " + fs::path(bus).filename().string()) / "protected";
        constexpr auto kPatience = 500ms;
        SecretServiceKeyring desktop(kPatience);
        WatchedKeyring watched(desktop);
        LogCapture log;
        FileProtectedStore store(folder, &watched);
        store.Set("Token", "open sesame");
        store.Set("Other", "too");
        EXPECT_EQ(store.Get("Token"), "open sesame");
        // Asked once, and given up after its patience: a mute bus never answers, so the call lasts as long as the
        // keyring lets it. The margin is for a machine so busy that the waiting thread wakes late.
        EXPECT_EQ(watched.calls, 1) << "the store asked again after the keyring had not answered";
        EXPECT_LT(watched.longest, kPatience + 5s) << "the keyring held the game up";
        const std::string written = log.Take();
        EXPECT_EQ(Count(written, kFallback), 1) << written;
        EXPECT_EQ(ReadFile(folder / "installation.key").size(), 32u);
        EXPECT_EQ(FileProtectedStore(folder).Get("Other"), "too");
    }
    close(mute);
}

/// Whether anybody takes a connection at the socket.
bool Listens(const fs::path& socketPath) {
    const int probe = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
    socketPath.string().copy(address.sun_path, sizeof(address.sun_path) - 1);
    const bool taken = connect(probe, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    close(probe);
    return taken;
}

/// Neither the process nor a zombie waiting for its parent.
bool Runs(pid_t process) {
    const std::string stat = TryReadFile(fs::path("/proc") / std::to_string(process) / "stat").value_or("");
    const std::size_t state = stat.rfind(") ");
    return state != std::string::npos && stat.substr(state + 2, 1) != "Z";
}

TEST(Keyring, ThePrivateKeyringEndsWithWhoeverStartedItEvenWhenThatDiesUnawares) {
    // A starter that leaves without a word once the keyring answers, as a test that crashes would.
    const TemporaryFolder data;
    std::string shell = "/bin/bash", script = PLEXO_KEYRING_SCRIPT, folder = (data / "keyring").string();
    std::string command = R"("$0" "$1" & echo $! >"$1.pid"; for _ in $(seq 400); do [ -e "$1/address" ] && exit; )"
                          R"(sleep 0.05; done)";
    std::string dashC = "-c";
    char* const arguments[] = {shell.data(), dashC.data(), command.data(), script.data(), folder.data(), nullptr};
    pid_t starter = 0;
    ASSERT_EQ(posix_spawn(&starter, shell.c_str(), nullptr, nullptr, arguments, environ), 0);
    waitpid(starter, nullptr, 0);
    const auto keyring = static_cast<pid_t>(std::stoi(ReadFile(folder + ".pid")));
    ASSERT_TRUE(fs::exists(fs::path(folder) / "address"));
    ASSERT_TRUE(Listens(fs::path(folder) / "bus"));

    for (int tries = 0; tries < 100 && (Runs(keyring) || Listens(fs::path(folder) / "bus")); ++tries) {
        std::this_thread::sleep_for(50ms);
    }
    EXPECT_FALSE(Runs(keyring));
    EXPECT_FALSE(Listens(fs::path(folder) / "bus"));
    // Whatever the outcome, nothing of the test's is left running.
    kill(keyring, SIGTERM);
}

TEST(Keyring, TheStoresFolderIsTheOwnersAloneWhateverTheUmask) {
    const TemporaryFolder data;
    const mode_t before = umask(0);
    FileProtectedStore(data / "player" / "protected").Set("Token", "open sesame");
    MakeOwnerOnlyFolder(data / "player");
    umask(before);
    for (const char* folder : {"player", "player/protected"}) {
        EXPECT_EQ(fs::status(data / folder).permissions(), fs::perms::owner_all) << folder;
    }
    for (const fs::directory_entry& file : fs::directory_iterator(data / "player" / "protected")) {
        EXPECT_EQ(file.status().permissions(), fs::perms::owner_read | fs::perms::owner_write) << file.path();
    }

    // A link in the folder's place changes nothing where it leads.
    fs::create_directory(data / "elsewhere");
    fs::permissions(data / "elsewhere", fs::perms::all);
    fs::create_directory_symlink(data / "elsewhere", data / "linked");
    EXPECT_THROW(FileProtectedStore(data / "linked").Set("Token", "open sesame"), FileError);
    EXPECT_EQ(fs::status(data / "elsewhere").permissions(), fs::perms::all);
}

}  // namespace
}  // namespace plexo::platform
