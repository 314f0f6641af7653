// Texts from outside that the game keeps between runs: whatever they hold, the game writes only what its next start
// reads back, so that the player's settings outlast them.
#include "app/host/launch.h"
#include "managers/sound/sound.h"
#include "platform/files/files.h"
#include "platform/text/strings.h"
#include "server/session/user_model.h"
#include "tests/journeys/journey.h"

namespace plexo::test {
namespace {

namespace fs = std::filesystem;

class HostileValues : public Journey {
protected:
    /// The player turns the music off, which the preferences keep.
    void TurnTheMusicOff() {
        TapWhenReady("SettingsButton");
        UntilReady("SettingsBackground");
        Tap("Music");
        ASSERT_TRUE(Get<ISoundManagerForController>().IsMuted(SoundType::Music));
    }

    /// The next start reads every setting that the last one kept, and has set nothing aside.
    void ExpectTheSettingsWhole(const Json& kept) {
        Quit();
        ReachLobby();
        EXPECT_TRUE(Get<ISoundManagerForController>().IsMuted(SoundType::Music));
        const Json now = Preferences();
        for (const Json::Member& setting : kept.AsObject()) {
            const Json* const found = now.Find(setting.key);
            ASSERT_TRUE(found) << setting.key;
            // Each start counts itself.
            if (setting.key == "RateAppSessions") {
                EXPECT_EQ(found->AsInteger(), setting.value.AsInteger() + 1);
            } else {
                EXPECT_EQ(*found, setting.value) << setting.key;
            }
        }
        for (const auto& file : fs::directory_iterator(DataFolder())) {
            EXPECT_THAT(file.path().filename().string(), testing::Not(testing::HasSubstr(".damaged")));
        }
        EXPECT_LE(fs::file_size(DataFolder() / "preferences.json"), 4 << 20);
    }

    /// What the log says meanwhile.
    std::string LogOf(const std::function<void()>& play) {
        testing::internal::CaptureStderr();
        Log::SetLevel(LogLevel::Error);
        play();
        Log::SetLevel(LogLevel::Off);
        return testing::internal::GetCapturedStderr();
    }
};

// A megabyte of control characters, each of which the preferences write as six bytes, would have made a file that
// the next start sets aside whole: the token is refused, and said so, and the one before it stays.
TEST_F(HostileValues, AHugePushTokenIsRefusedAndTheSettingsOutlastTheRelaunch) {
    ReachLobby();
    TurnTheMusicOff();
    Get<PushTokens>().Deliver("phone-1");
    Wait(1);
    ASSERT_EQ(Preferences().At("AndroidDeviceToken"), "phone-1");
    const std::string log = LogOf([&] {
        Get<PushTokens>().Deliver(std::string(1 << 20, '\x01'));
        Wait(1);
    });
    EXPECT_THAT(log, testing::HasSubstr("The value of AndroidDeviceToken would take the preferences past"));
    const Json kept = Preferences();
    EXPECT_EQ(kept.At("AndroidDeviceToken"), "phone-1");
    ExpectTheSettingsWhole(kept);
}

// An address with a zone of control characters, each of which the preferences write as six bytes, is no address: it is
// not kept, the next service is asked, its address keeps the starts after off the network, and a push token given
// afterwards is kept.
TEST_F(HostileValues, AGeoAnswerWithAHugeAddressIsNotKeptAndTheSettingsOutlastTheRelaunch) {
    const std::string huge =
        Json(Json::Object{{"ip", "::1%" + std::string(698'960, '\x01')}, {"country_code", "US"}}).Dump();
    Server().AddFault({.target = "/geo/ipstack", .answer = devserver::Response(200, huge, "application/json")});
    ReachLobby();
    Until([&] { return !Get<IUserModel>().Ip().empty(); }, "the address");
    EXPECT_EQ(Get<IUserModel>().Ip(), "203.0.113.7");
    EXPECT_EQ(Get<IUserModel>().Country(), "US");
    EXPECT_EQ(Requests("/geo/ip_api").size(), 1u);
    TurnTheMusicOff();
    const std::string token = "phone-" + std::string(160, 'k');
    Get<PushTokens>().Deliver(token);
    Wait(1);
    const Json kept = Preferences();
    EXPECT_EQ(kept.At("IpPlayerPrefsKey"), "203.0.113.7");
    EXPECT_EQ(kept.At("AndroidDeviceToken"), token);
    EXPECT_LT(kept.Dump(true).size(), 64u << 10);

    Server().ClearRequests();
    ExpectTheSettingsWhole(kept);
    Wait(2);
    EXPECT_TRUE(Requests("/geo/").empty());
}

// Preferences that an older build filled with such an address are written small again at the next start, even while
// no geo-IP service answers, and keep every other setting.
TEST_F(HostileValues, PreferencesFilledByAnOlderBuildWithAnAddressAreWrittenSmallAgain) {
    ReachLobby();
    TurnTheMusicOff();
    Quit();
    const fs::path file = DataFolder() / "preferences.json";
    Json filled = Json::Parse(ReadFile(file));
    filled.Set("IpPlayerPrefsKey", "::1%" + std::string(690'000, '\x01'));
    filled.Set("CountryPlayerPrefsKey", "US");
    ReplaceFile(file, filled.Dump(true) + '\n');
    // As large as a start still reads.
    ASSERT_GT(fs::file_size(file), 4'000'000u);
    ASSERT_LE(fs::file_size(file), 4u << 20);
    Server().ClearRequests();
    Server().AddFault(
        {.target = "/geo/", .answer = devserver::Response(200, R"({"errorCode": "GEO-1"})", "application/json")});

    ReachLobby();
    SendToBackground(1);
    Until([&] { return fs::file_size(file) < (64u << 10); }, "the preferences written small");
    EXPECT_TRUE(Get<IUserModel>().Ip().empty());
    EXPECT_EQ(Requests("/geo/").size(), 3u);
    const Json kept = Preferences();
    EXPECT_FALSE(kept.Find("IpPlayerPrefsKey"));
    ExpectTheSettingsWhole(kept);
}

// A file that a start could read but never write back, whose member holds an array that would take 14.7 MB written as
// the game writes, is set aside as that start reads it: the settings in it are kept, and so are a push token and every
// setting given afterwards.
TEST_F(HostileValues, PreferencesThatTheGameCouldNotWriteBackAreSetAsideAndTheSettingsInThemAreKept) {
    ReachLobby();
    TurnTheMusicOff();
    Quit();
    const fs::path file = DataFolder() / "preferences.json";
    std::string text = Json::Parse(ReadFile(file)).Dump();
    text.pop_back();
    text += R"(,"filler":[0)";
    while (text.size() + 4 <= (4u << 20)) text += ",0";
    text += "]}";
    ReplaceFile(file, text);

    const std::string log = LogOf([&] { ReachLobby(); });
    EXPECT_THAT(log, testing::HasSubstr("could not be written back")) << log;
    EXPECT_EQ(ReadFile(DataFolder() / "preferences.json.damaged"), text);
    EXPECT_FALSE(Preferences().Find("filler"));
    Get<PushTokens>().Deliver("phone-1");
    SendToBackground(1);
    const Json kept = Preferences();
    EXPECT_EQ(kept.At("AndroidDeviceToken"), "phone-1");
    fs::remove(DataFolder() / "preferences.json.damaged");
    ExpectTheSettingsWhole(kept);
}

// A file of a quarter of a million tiny members after the game's own, as large as a start reads, is set aside keeping
// the game's settings and few enough others to leave room: a push token given afterwards is written and outlasts the
// relaunch.
TEST_F(HostileValues, PreferencesOfAQuarterOfAMillionTinyMembersLeaveRoomForAPushToken) {
    ReachLobby();
    TurnTheMusicOff();
    Quit();
    const fs::path file = DataFolder() / "preferences.json";
    const Json own = Json::Parse(ReadFile(file));
    std::string text = own.Dump();
    text.pop_back();
    for (int member = 0;; ++member) {
        const std::string next = fmt::format(R"(,"k{}":{})", member, member);
        if (text.size() + next.size() + 1 > (4u << 20)) break;
        text += next;
    }
    text += "}";
    ASSERT_GT(std::ranges::count(text, ':'), 259'000);
    ReplaceFile(file, text);

    const std::string log = LogOf([&] { ReachLobby(); });
    EXPECT_THAT(log, testing::HasSubstr("could not be written back")) << log;
    Get<PushTokens>().Deliver("phone-2");
    SendToBackground(1);
    const Json kept = Preferences();
    EXPECT_EQ(kept.At("AndroidDeviceToken"), "phone-2");
    for (const Json::Member& setting : own.AsObject()) EXPECT_TRUE(kept.Find(setting.key)) << setting.key;
    EXPECT_LT(kept.AsObject().size(), std::size_t{1} << 13);
    fs::remove(DataFolder() / "preferences.json.damaged");
    ExpectTheSettingsWhole(kept);
}

// A file of as many members as a start reads, the game's own among them, as a build that set a file aside left
// behind, leaves no room for the game's later keys: it is set aside as well, and a push token given afterwards is
// written and read back at the next start.
TEST_F(HostileValues, PreferencesOfAsManyMembersAsAStartReadsLeaveRoomForAPushToken) {
    ReachLobby();
    TurnTheMusicOff();
    Quit();
    const fs::path file = DataFolder() / "preferences.json";
    Json full = Json::Parse(ReadFile(file));
    const Json own = full;
    ASSERT_FALSE(own.Find("AndroidDeviceToken"));
    for (int member = 0; full.AsObject().size() < (std::size_t{1} << 14); ++member)
        full.Set(fmt::format("k{}", member), 1);
    ReplaceFile(file, full.Dump(true) + '\n');

    const std::string log = LogOf([&] { ReachLobby(); });
    EXPECT_THAT(log, testing::HasSubstr("would leave no room for more")) << log;
    Get<PushTokens>().Deliver("phone-2");
    SendToBackground(1);
    Quit();
    ReachLobby();
    EXPECT_EQ(Get<IPreferences>().GetString("AndroidDeviceToken"), "phone-2");
    const Json kept = Preferences();
    for (const Json::Member& setting : own.AsObject()) EXPECT_TRUE(kept.Find(setting.key)) << setting.key;
    EXPECT_LT(kept.AsObject().size(), std::size_t{1} << 13);
    fs::remove(DataFolder() / "preferences.json.damaged");
    ExpectTheSettingsWhole(kept);
}

// A file that cannot be written for a while, as one made immutable, costs no play: scene loads and pauses go on, the
// failure is said once, and the settings reach the disk as soon as they can.
TEST_F(HostileValues, PreferencesThatCannotBeWrittenAreSaidOnceAndKeptWhenTheyCanBe) {
    ReachLobby();
    const fs::path file = DataFolder() / "preferences.json";
    fs::remove(file);
    fs::create_directories(file / "held");
    const std::string log = LogOf([&] {
        TurnTheMusicOff();
        for (int pause = 0; pause < 3; ++pause) SendToBackground(1);
        Tap("OtherWorld");
        UntilIn(SceneName::VideoBingoWorld);
        SendToBackground(1);
    });
    EXPECT_THAT(TakeFaults(), testing::IsEmpty());
    const std::vector<std::string> lines = Split(log, '\n');
    EXPECT_EQ(
        std::ranges::count_if(lines, [](const std::string& line) { return line.find("preferences") != line.npos; }), 1)
        << log;

    fs::remove_all(file);
    SendToBackground(1);
    Until([&] { return fs::is_regular_file(file); }, "the preferences written");
    ExpectTheSettingsWhole(Preferences());
}

}  // namespace
}  // namespace plexo::test
