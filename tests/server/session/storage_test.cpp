#include "platform/http/ip_address.h"
#include "server/session/external_urls.h"
#include "server/storage/country.h"
#include "server/storage/local_file_service.h"
#include "tests/server/session/session_fixture.h"

namespace plexo::test {
namespace {

class StorageTest : public SessionTest {
protected:
    PlayerPrefStorageInteractor& storage = Get<PlayerPrefStorageInteractor>();
};

TEST_F(StorageTest, BothRoadsShareThePreferencesButDifferOnTruth) {
    const auto flags = container.Create<LocalStorageServiceOld<bool>>();
    EXPECT_TRUE(storage.GetBool("flag", true));
    EXPECT_EQ(storage.GetInt("flag", 7), 7);
    EXPECT_EQ(flags->Get("flag"), std::nullopt);

    flags->Set("flag", true);
    EXPECT_EQ(storage.GetInt("flag"), 1);
    storage.SetBool("flag", false);
    EXPECT_EQ(flags->Get("flag"), false);
    storage.SetInt("flag", 2);
    EXPECT_FALSE(storage.GetBool("flag", true));
    EXPECT_EQ(flags->Get("flag"), true);

    EXPECT_FALSE(storage.Delete("flag"));
    EXPECT_EQ(flags->Get("flag"), std::nullopt);
}

TEST_F(StorageTest, AFailedWriteIsReportedAndChangesNothing) {
    storage.SetFloat("volume", 0.5f);
    const std::string message = "Error saving on player prefs the key: volume. Message: Error setting LocalStorage: ";
    EXPECT_EQ(storage.SetFloat("volume", NAN), message);
    EXPECT_THAT(reports, ElementsAre("PlayerPrefsError: " + message));
    EXPECT_EQ(container.Create<LocalStorageServiceOld<Float>>()->Set("volume", NAN),
              "Error setting System.Single LocalStorage: ");
    EXPECT_EQ(storage.GetFloat("volume"), 0.5f);
}

TEST_F(StorageTest, TheFacebookTokenIsNeverStoredInTheClear) {
    storage.SetString("FacebookToken", "very-secret");
    storage.Save();
    preferences.Flush();
    EXPECT_EQ(storage.GetString("FacebookToken"), "very-secret");
    for (const auto& file : std::filesystem::recursive_directory_iterator(root.Path())) {
        if (file.is_regular_file()) EXPECT_THAT(ReadFile(file), Not(HasSubstr("very-secret"))) << file;
    }
    storage.Delete("FacebookToken");
    EXPECT_EQ(storage.GetString("FacebookToken", "none"), "none");
}

TEST_F(StorageTest, TheFirstDeviceIdOutlastsThePlatforms) {
    device.Edit().id = "first";
    const DeviceInfo first = ReadDevice();
    EXPECT_EQ(first.DeviceInfoLog(), "DeviceID: first, ManufacturerDeviceId: first, OldManufacturerDeviceId: ");
    EXPECT_TRUE(Ask(Get<SetDeviceInfoInteractor>(), {first}).value().result);
    preferences.Flush();
    EXPECT_EQ(FilePreferences(root / "preferences.json").GetString("DeviceId"), "first");

    device.Edit().id = "second";
    EXPECT_EQ(ReadDevice().DeviceInfoLog(),
              "DeviceID: first, ManufacturerDeviceId: second, OldManufacturerDeviceId: first");
}

TEST_F(StorageTest, ReadsPackedAndLooseTexts) {
    using enum LocalFileRequestDto::FileSource;
    assets->Add("text", "Notes", "{}", "packed");
    ReplaceFile(root / "notes.txt", "loose");
    const auto service = container.Create<LocalFileDeprecadedService>();

    EXPECT_EQ(service->Send({root / "notes.txt", Others})->data, "loose");
    EXPECT_THROW(service->Send({root / "missing.txt", Others}), LocalFileServiceException);
    const auto packed = service->Send({"Notes", Resources});
    const auto missing = service->Send({"Missing", Resources});
    Step(2);
    EXPECT_EQ(packed->data, "packed");
    EXPECT_EQ(missing->Error(), "The requested file is null.");
}

TEST(IpAddress, IsKeptAsTheSystemWritesItBack) {
    const struct {
        std::string text;
        std::optional<std::string> canonical;
    } cases[] = {
        {"203.0.113.7", "203.0.113.7"},
        {"::1", "::1"},
        {"2001:DB8:0:0::7", "2001:db8::7"},
        {"::FFFF:10.0.0.1", "::ffff:10.0.0.1"},
        {"0000:0000:0000:0000:0000:ffff:192.168.100.200", "::ffff:192.168.100.200"},
        {"", std::nullopt},
        {"{}", std::nullopt},
        {"256.0.0.1", std::nullopt},
        {"10.01.0.1", std::nullopt},
        {"10.0.1", std::nullopt},
        {"<html>", std::nullopt},
        // No public address has a zone, and blanks around one are no part of it.
        {"fe80::1%eth0", std::nullopt},
        {"fe80::1%", std::nullopt},
        {"10.0.0.1%eth0", std::nullopt},
        {" 10.0.0.1\n", std::nullopt},
        {"::1 ", std::nullopt},
        {std::string("::1\0", 4), std::nullopt},
        {"::1%" + std::string(600'000, '\x01'), std::nullopt},
    };
    for (const auto& [text, canonical] : cases) {
        EXPECT_EQ(CanonicalIpAddress(text), canonical) << testing::PrintToString(text.substr(0, 50));
    }
}

class CountryTest : public StorageTest {
protected:
    CountryTest() {
        ExternalUrls urls;
        for (const std::string name : {"ipstack", "ip_api", "ip_amazon"}) urls[name] = "http://geo.test/geo/" + name;
        Get<IExternalUrlsModel>().Set(urls);
    }

    /// The user's address and country afterwards.
    std::string LookUp() {
        Get<GetCountryAction>().Fire();
        Run(1);
        return user.Ip() + " " + user.Country();
    }

    /// Whatever was looked up, the file stays small, and a push token given afterwards outlasts a relaunch.
    void ExpectSmallPreferencesThatKeepAPushToken() {
        // As long as a phone's.
        const std::string token = "phone-" + std::string(160, 'k');
        EXPECT_EQ(storage.SetString("AndroidDeviceToken", token), std::nullopt);
        EXPECT_EQ(storage.Save(), std::nullopt);
        preferences.Flush();
        EXPECT_LT(std::filesystem::file_size(root / "preferences.json"), 4096u);
        EXPECT_EQ(FilePreferences(root / "preferences.json").GetString("AndroidDeviceToken"), token);
    }

    static std::string Repeated(std::string_view text, std::size_t times) {
        std::string repeated;
        for (std::size_t time = 0; time < times; ++time) repeated += text;
        return repeated;
    }

    IUserModel& user = Get<IUserModel>();
};

TEST_F(CountryTest, TheServicesAreAskedInTurn) {
    const struct {
        Texts faults;
        std::string found;
        std::size_t asked, reported;
    } cases[] = {
        {{}, "203.0.113.7 US", 1, 0},
        {{R"(/geo/ipstack body {"ip": "10.0.0.1"})"}, "203.0.113.7 US", 2, 0},
        {{"/geo/ipstack status 500", R"(/geo/ip_api body {"query": "10.0.0.2"})"}, "10.0.0.2 ", 2, 0},
        {{"/geo/ipstack code GEO-1", "/geo/ip_api body busy"}, "203.0.113.7 ", 3, 0},
        {{"/geo body Try again later"}, " ", 3, 0},
        // Only an address and a country code are kept; anything else is asked of the next service.
        {{R"(/geo/ipstack body {"ip": "here", "country_code": "BR"})"}, "203.0.113.7 US", 2, 0},
        {{R"(/geo/ipstack body {"ip": "10.0.0.1", "country_code": "Brazil"})"}, "203.0.113.7 US", 2, 0},
        {{"/geo/ipstack status 500", R"(/geo/ip_api body {"query": "10.0.0.256", "countryCode": "BR"})"},
         "203.0.113.7 ",
         3,
         0},
        {{"/geo/ipstack status 500", R"(/geo/ip_api body {"query": "10.0.0.2", "countryCode": "B"})"},
         "203.0.113.7 ",
         3,
         0},
        {{"/geo code GEO-1"}, " ", 3, 1},
        // The address is kept as the system writes it, and one with a zone or blanks is none: only an address would
        // be sent on to the game server, and nothing longer kept.
        {{R"(/geo/ipstack body {"ip": "2001:DB8:0::7", "country_code": "BR"})"}, "2001:db8::7 BR", 1, 0},
        {{R"(/geo/ipstack body {"ip": "fe80::1%eth0", "country_code": "BR"})"}, "203.0.113.7 US", 2, 0},
        {{R"(/geo/ipstack body {"ip": " 1.2.3.4 \n", "country_code": "BR"})"}, "203.0.113.7 US", 2, 0},
        // As measured: kept whole, it took the file within a push token of what a start reads.
        {{R"(/geo/ipstack body {"ip": "::1%)" + Repeated(R"(\u0001)", 698'960) + R"(", "country_code": "US"})"},
         "203.0.113.7 US",
         2,
         0},
        {{"/geo/ipstack status 500", "/geo/ip_api status 500", "/geo/ip_amazon body ::1%" + std::string(40, '~')},
         " ",
         3,
         0},
    };
    for (const auto& [faults, found, asked, reported] : cases) {
        SCOPED_TRACE(testing::PrintToString(faults).substr(0, 200));
        server.Control("heal");
        server.ClearRequests();
        preferences.DeleteAll();
        user.SetIp({});
        user.SetCountry({});
        reports.clear();
        for (const std::string& fault : faults) server.Control("fail " + fault);

        EXPECT_EQ(LookUp(), found);
        EXPECT_EQ(storage.GetString("IpPlayerPrefsKey") + " " + storage.GetString("CountryPlayerPrefsKey"), found);
        EXPECT_EQ(Sent("/geo"), asked);
        EXPECT_EQ(std::ranges::count(reports, "NotCountryIsSent: No country is sended to server"), reported);
        ExpectSmallPreferencesThatKeepAPushToken();
    }
}

TEST_F(CountryTest, AServiceWithoutAUsableUrlCountsAsFailed) {
    Get<IExternalUrlsModel>().Set({{"ip_api", "http:///geo/ip_api"}, {"ip_amazon", "http://geo.test/geo/ip_amazon"}});
    EXPECT_EQ(LookUp(), "203.0.113.7 ");
    EXPECT_EQ(Sent("/geo"), 1);

    preferences.DeleteAll();
    user.SetIp({});
    server.ClearRequests();
    Get<IExternalUrlsModel>().Set({{"ipstack", "geo.test/geo/ipstack"}});
    EXPECT_EQ(LookUp(), " ");
    EXPECT_EQ(Sent("/geo"), 0);
    EXPECT_THAT(reports, testing::Contains("NotCountryIsSent: No country is sended to server"));
}

TEST_F(CountryTest, OnlyAValidStoredAddressKeepsItOffTheNetwork) {
    LogIn();
    storage.SetString("IpPlayerPrefsKey", "10.0.0.9");
    storage.SetString("CountryPlayerPrefsKey", "BR");
    EXPECT_EQ(LookUp(), "10.0.0.9 BR");
    EXPECT_EQ(Sent("/geo"), 0);

    storage.SetString("IpPlayerPrefsKey", "10.0.0");
    EXPECT_EQ(LookUp(), "203.0.113.7 US");
    EXPECT_FALSE(LastRequest("/geo").headers.Find("authorization"));
}

// What an older build stored unchecked is held to the same rule at the next start, and the file is written small
// again, even when no service answers.
TEST_F(CountryTest, AStoredAddressIsUsedOnlyInItsOwnFormAndAnythingElseGoes) {
    const std::string filled = "::1%" + std::string(698'960, '\x01');
    const struct {
        std::string ip, country;
        bool answered;
        std::string found, stored;
    } cases[] = {
        {"2001:DB8::9", "BR", true, "2001:db8::9 BR", "2001:db8::9 BR"},
        {"10.0.0.9", std::string(100'000, 'B'), true, "10.0.0.9 ", "10.0.0.9 "},
        {" 10.0.0.9 ", "BR", true, "203.0.113.7 US", "203.0.113.7 US"},
        {"fe80::1%eth0", "BR", true, "203.0.113.7 US", "203.0.113.7 US"},
        {filled, "US", true, "203.0.113.7 US", "203.0.113.7 US"},
        {filled, "US", false, " ", " US"},
        {"fe80::1%eth0", std::string(100'000, 'B'), false, " ", " "},
        {"", std::string(100'000, 'B'), false, " ", " "},
    };
    for (const auto& [ip, country, answered, found, stored] : cases) {
        SCOPED_TRACE(testing::PrintToString(ip.substr(0, 20)) + " " + testing::PrintToString(country.substr(0, 8)) +
                     (answered ? "" : ", no service answers"));
        server.Control("heal");
        preferences.DeleteAll();
        user.SetIp({});
        user.SetCountry({});
        if (!answered) server.Control("fail /geo code GEO-1");
        ASSERT_EQ(storage.SetString("IpPlayerPrefsKey", ip), std::nullopt);
        ASSERT_EQ(storage.SetString("CountryPlayerPrefsKey", country), std::nullopt);
        ASSERT_EQ(storage.Save(), std::nullopt);
        preferences.Flush();

        EXPECT_EQ(LookUp(), found);
        EXPECT_EQ(storage.GetString("IpPlayerPrefsKey") + " " + storage.GetString("CountryPlayerPrefsKey"), stored);
        ExpectSmallPreferencesThatKeepAPushToken();
    }
}

TEST_F(CountryTest, TheServerIsToldUntilItHasHeard) {
    const auto report = [this] {
        Get<SendCountryToServerAction>().Fire();
        Run(1);
        return Sent("SetLocation");
    };
    LogIn();
    EXPECT_EQ(report(), 0);

    LookUp();
    server.Control("fail SetLocation times 1 code USR-0001");
    EXPECT_EQ(report(), 1);
    EXPECT_THAT(reports, Contains(StartsWith("NotCountryIsSent: Send Country to Server Error: ")));
    EXPECT_EQ(report(), 2);
    EXPECT_EQ(report(), 2);
    EXPECT_EQ(server.Control("state location"), Json::Parse(R"({"ipAddress": "203.0.113.7", "country": "US"})"));
}

}  // namespace
}  // namespace plexo::test
