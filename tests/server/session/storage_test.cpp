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

TEST(IpAddress, IsADottedQuadOrAnIpv6Address) {
    for (const char* text : {"203.0.113.7", " 10.0.0.1\n", "::1", "2001:db8::7", "fe80::1%eth0", "::ffff:10.0.0.1"}) {
        EXPECT_TRUE(IsIpAddress(text)) << text;
    }
    for (const char* text : {"", "{}", "256.0.0.1", "10.01.0.1", "10.0.1", "10.0.0.1%eth0", "fe80::1%", "<html>"}) {
        EXPECT_FALSE(IsIpAddress(text)) << text;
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
    };
    for (const auto& [faults, found, asked, reported] : cases) {
        SCOPED_TRACE(testing::PrintToString(faults));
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
