/*
 * Sends requests to a whole server inside the test's own process and steers it by control
 * commands. A small coin game gives the tests a public login and a route that writes state,
 * pushes, spends and earns, so that each of these can be seen kept or undone. The fixture holds
 * one server over a temporary folder; a restart replaces the server but keeps the folder and the
 * token. Signing in comes before a toss, because a toss needs the token that the sign-in stored.
 */
#include "devserver/core/server.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <set>

#include "platform/files/files.h"
#include "platform/files/temporary_folder.h"

namespace plexo::devserver {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Takes the bet first and then pays double or nothing: with 100 credits, a winning bet of 30 goes
// 100 - 30 + 60 = 130, and either result adds 1 xp.
Response Toss(Call& call) {
    const Player player = call.Caller();
    // The state and the push come before Spend, so a bet that is refused throws when both have
    // already been made. The test of routes that throw depends on this order.
    player.State("coin").Set("lastBet", call.IntegerParam(0));
    call.server.Publish(player, "tossed", {});
    player.Spend({.credits = call.IntegerParam(0)});
    // A result ordered by "next coin" goes before the dice. One that is not a boolean passes here
    // and throws at AsBool below, after the bet has been spent.
    const Json won = call.server.TakeOutcome("coin").value_or(call.server.Random().Chance(0.5));
    return player.Earn({.credits = won.AsBool() ? 2 * call.IntegerParam(0) : 0, .xps = 1}).ToJson();
}

const Feature kCoin([](Routes& routes) {
    routes
        .Post("CoinLogin",
              [](Call& call) {
                  call.SignIn(call.server.Players().ForDevice(call.Body().At("device").AsString()));
                  return Json::Object{{"id", call.Caller().Id()}};
              })
        .Public();
    routes.Get("CoinToss", Toss);
});

class DevServer : public testing::Test {
protected:
    DevServer() { Restart(); }

    // emplace destroys the old server before it builds the new one, so the two do not have the
    // database open at once.
    void Restart() { server.emplace(ServerOptions{.database = folder / "db.sqlite", .resources = folder / "public"}); }

    Response SignIn(const std::string& device = "phone") {
        const std::string body = Json(Json::Object{{"device", device}}).Dump();
        const Response response =
            server->Handle({.method = HttpMethod::Post, .path = "/api/CoinLogin", .body = body}).response;
        // value() throws when the answer carries no token, so a login that fails stops the test
        // here.
        token = response.headers.Find("authorization").value();
        return response;
    }

    Response Get(const std::string& path) {
        return server->Handle({.path = path, .headers = {{"Authorization", token}}}).response;
    }

    // Reads the wallet directly and not by a route, so it takes no fault's turn and adds nothing
    // to the log of requests.
    std::int64_t Credits() { return server->CurrentPlayer()->Wallet().credits; }

    // Declared before the server and so destroyed after it: the database is closed while its
    // folder still exists.
    platform::TemporaryFolder folder;
    std::optional<Server> server;
    std::string token;
};

TEST_F(DevServer, KeepsAnAccountPerDeviceAcrossRestarts) {
    server->Control("balance credits 100");
    const std::string first = SignIn().body;
    server->Control("next coin true");
    EXPECT_EQ(Get("/api/CoinToss/30").body, R"({"credits":130,"tickets":100,"xps":1,"vips":0})");

    // Nobody signs in again here: the token from before the restart still names the account, and
    // the lost bet takes 130 to 125.
    Restart();
    server->Control("next coin false");
    EXPECT_THAT(Get("/api/CoinToss/5").body, HasSubstr(R"("credits":125)"));
    // The command adds to the state that the toss left, so both "lastBet" and "lucky" are there at
    // the end.
    server->Control(R"(state coin {"lucky": true})");

    Restart();
    // The quote and the SQL in the device's name must be stored as plain text. It is simply
    // another device, with an account and an empty state of its own, and the accounts table
    // survives for the sign-in below.
    EXPECT_NE(SignIn("'; DROP TABLE accounts; --").body, first);
    EXPECT_EQ(server->Control("state coin").Dump(), "{}");
    EXPECT_EQ(SignIn().body, first);
    EXPECT_EQ(server->Control("state coin").Dump(), R"({"lastBet":5,"lucky":true})");
}

/// Which device signs in to which account is the player's alone whatever the umask, however open the folder that holds
/// the database: the database, the files that it keeps beside itself and a folder made for it.
TEST(DevServerFiles, TheDatabaseIsTheOwnersAloneWhateverTheUmask) {
    namespace fs = std::filesystem;
    const platform::TemporaryFolder folder;
    // The folder lets everybody in, so it hides nothing: the modes of what is inside must do it
    // alone.
    fs::permissions(folder.Path(), fs::perms::all);
    // With nothing masked, the modes found below are those that the server itself asked for.
    const mode_t before = umask(0);
    Server server(ServerOptions{.database = folder / "made" / "db.sqlite", .resources = folder / "public"});
    const Response signedIn =
        server.Handle({.method = HttpMethod::Post, .path = "/api/CoinLogin", .body = R"({"device": "phone"})"})
            .response;
    // The umask belongs to the whole process, so it is put back before the ASSERT below, which can
    // leave the test early.
    umask(before);
    EXPECT_EQ(signedIn.status, 200);
    // The names are kept to show that the files beside the database were there to be checked. The
    // server is still alive for that reason: SQLite removes them when the last connection closes.
    std::set<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(folder.Path())) {
        const std::string name = entry.path().lexically_relative(folder.Path());
        names.insert(name);
        struct stat facts{};
        ASSERT_EQ(lstat(entry.path().c_str(), &facts), 0) << name;
        // The mask keeps the permission bits with setuid, setgid and sticky, and drops the file's
        // type.
        EXPECT_EQ(facts.st_mode & 07777, entry.is_directory() ? 0700u : 0600u) << name;
    }
    EXPECT_THAT(names, testing::IsSupersetOf({"made", "made/db.sqlite", "made/db.sqlite-wal", "made/db.sqlite-shm"}));
}

/// SQLite's name for a database in memory makes no file where the server starts, and a name that begins as SQLite's
/// addresses do is the file that it says, the owner's alone like any other.
TEST(DevServerFiles, AnInMemoryDatabaseMakesNoFileAndAnyOtherNameIsAPath) {
    namespace fs = std::filesystem;
    const struct {
        const char* name;
        std::set<std::string> files;
    } cases[] = {
        {":memory:", {}},
        {"file:accounts.db", {"file:accounts.db", "file:accounts.db-shm", "file:accounts.db-wal"}},
    };
    for (const auto& [name, files] : cases) {
        SCOPED_TRACE(name);
        const platform::TemporaryFolder folder;
        const fs::path before = fs::current_path();
        // A relative name is resolved against the current folder, so an empty one is made current
        // to catch whatever the server creates.
        fs::current_path(folder.Path());
        std::optional<Server> server(ServerOptions{.database = name});
        const Response signedIn =
            server->Handle({.method = HttpMethod::Post, .path = "/api/CoinLogin", .body = R"({"device": "phone"})"})
                .response;
        std::set<std::string> found;
        for (const auto& entry : fs::directory_iterator(folder.Path())) {
            found.insert(entry.path().filename());
            struct stat facts{};
            ASSERT_EQ(lstat(entry.path().c_str(), &facts), 0);
            EXPECT_EQ(facts.st_mode & 07777, 0600u) << entry.path().filename();
        }
        // Closed after the listing, since closing removes the -shm and -wal files that the second
        // case expects.
        server.reset();
        // The process must leave the temporary folder before that is destroyed, and later tests
        // expect the old one.
        fs::current_path(before);
        EXPECT_EQ(signedIn.status, 200);
        EXPECT_EQ(found, files);
    }
}

TEST_F(DevServer, RoutesNeedALiveToken) {
    EXPECT_EQ(Get("/api/CoinToss/1").body, R"({"errorCode":"AUT-0001"})");
    SignIn();
    EXPECT_EQ(Get("/api/CoinToss/1").status, 200);
    // A known path with the wrong method is 405, while a longer name that merely begins like a
    // route's is 404.
    EXPECT_EQ(Get("/api/CoinLogin").status, 405);
    EXPECT_EQ(Get("/api/CoinTosses").status, 404);
    server->Control("expire");
    EXPECT_EQ(Get("/api/CoinToss/1").status, 401);
}

// The three tosses fail at different points: 11 is more than the 10 credits, -5 is no bet, and
// "neither" fails only after 4 credits were spent. The balance of 10 at the end shows that even
// the spending was undone.
TEST_F(DevServer, ARouteThatThrowsChangesNothing) {
    SignIn();
    server->Control("balance credits 10");
    EXPECT_EQ(Get("/api/CoinToss/11").body, R"({"errorCode":"USR-0005"})");
    EXPECT_EQ(Get("/api/CoinToss/-5").body, R"({"errorCode":"ERR-0001"})");
    server->Control("next coin neither");
    EXPECT_EQ(Get("/api/CoinToss/4").status, 500);

    EXPECT_EQ(Credits(), 10);
    EXPECT_EQ(server->Control("state coin").Dump(), "{}");
    EXPECT_TRUE(server->Outbox().empty());
    EXPECT_THAT(server->Requests("CoinToss").back().error, HasSubstr("Expected a boolean"));
    for (const LoggedRequest& entry : server->Requests("CoinToss")) EXPECT_FALSE(entry.ran) << entry.error;
}

TEST_F(DevServer, FaultsTakeTheirTurnsAndRunTheRouteOnlyWhenAsked) {
    SignIn();
    server->Control("balance credits 100");
    // Three results are enough for six tosses, because a toss whose route does not run takes none
    // from the queue.
    for (int toss = 0; toss < 3; ++toss) server->Control("next coin false");
    server->Control("fail CoinToss skip 1 times 1 code SLT-0005");
    EXPECT_EQ(Get("/api/CoinToss/1").status, 200);
    EXPECT_EQ(Get("/api/CoinToss/1").body, R"({"errorCode":"SLT-0005"})");

    // Faults are used in the order given, each until its turns are spent: 10 meets the silence and
    // does not run, 20 runs but its answer is lost, and 40 gets the 503, which has no limit and
    // lasts until "heal".
    server->Control("fail * times 1 silence");
    server->Control("fail CoinToss times 1 drop handled");
    server->Control("fail /api/ status 503 body <h1>Try later</h1>");
    Get("/api/CoinToss/10");
    Get("/api/CoinToss/20");
    EXPECT_EQ(Get("/api/CoinToss/40").body, "<h1>Try later</h1>");
    // 100 - 1 - 20: neither the toss refused with a code nor those of 10 and 40 ran.
    EXPECT_EQ(Credits(), 79);

    server->Control("heal");
    Get("/api/CoinToss/1");
    std::vector<int> statuses;
    // Whether the route ran and kept what it did, whatever became of its answer.
    std::vector<bool> ran;
    for (const LoggedRequest& entry : server->Requests("CoinToss")) {
        statuses.push_back(entry.status);
        ran.push_back(entry.ran);
    }
    // A status of 0 stands for an answer that did not reach the client, whether or not the route
    // ran.
    EXPECT_THAT(statuses, testing::ElementsAre(200, 400, 0, 0, 503, 200));
    EXPECT_THAT(ran, testing::ElementsAre(true, false, false, true, false, true));
    EXPECT_EQ(server->Control("requests CoinToss").At(3).At("ran"), true);
}

TEST_F(DevServer, AnAnswerCanLoseItsTypesOrItsSecondHalfWhileTheRouteRuns) {
    SignIn();
    server->Control("balance credits 100");
    server->Control("next coin true");
    server->Control("next coin true");
    server->Control("fail CoinToss times 1 retype");
    EXPECT_EQ(Get("/api/CoinToss/10").body, R"({"credits":"110","tickets":"100","xps":"1","vips":"0"})");
    server->Control("fail CoinToss times 1 halve");
    // The whole answer has 46 characters and the first 23 are kept, which cuts it inside a
    // member's name.
    EXPECT_EQ(Get("/api/CoinToss/10").body, R"({"credits":120,"tickets)");
    EXPECT_EQ(Credits(), 120);
}

TEST_F(DevServer, AnAnswerCanLoseAMemberOrGrowHuge) {
    SignIn();
    server->Control("balance credits 100");
    for (int toss = 0; toss < 3; ++toss) server->Control("next coin false");
    server->Control("fail CoinToss times 1 omit tickets");
    EXPECT_EQ(Get("/api/CoinToss/10").body, R"({"credits":90,"xps":1,"vips":0})");
    server->Control("fail CoinToss times 1 omit tickets omit vips");
    EXPECT_EQ(Get("/api/CoinToss/10").body, R"({"credits":80,"xps":2})");
    server->Control("fail CoinToss times 1 huge 5");
    // An object grows by a member of that many letters and so stays valid JSON; the plain file
    // below gets spaces at its end instead.
    EXPECT_EQ(Get("/api/CoinToss/10").body, R"({"credits":70,"tickets":100,"xps":3,"vips":0,"padding":"xxxxx"})");

    platform::ReplaceFile(folder / "public" / "plain.txt", "text");
    server->Control("fail /resources/ times 1 huge 3");
    EXPECT_EQ(Get("/resources/plain.txt").body, "text   ");

    // The log keeps the answers of routes, and not those of files.
    EXPECT_EQ(server->Control("requests CoinToss").At(0).At("answer").AsString(), R"({"credits":90,"xps":1,"vips":0})");
    EXPECT_EQ(server->Requests("/resources/").back().answer, "");
}

TEST_F(DevServer, AMistakenCommandIsRefusedWithItsUsage) {
    for (const char* line : {"dance", "fail Tos drop", "fail CoinToss", "fail * delay -1", "balance gems 1",
                             "next coin {bad", "clock set soon", "seed 1 2", "push hello"}) {
        EXPECT_THROW(server->Control(line), ControlError) << line;
    }
    EXPECT_THAT([&] { server->Control("seed"); }, ThrowsMessage<ControlError>(HasSubstr("Usage: seed N")));

    Request request{.method = HttpMethod::Post, .path = "/control", .body = "seed 1"};
    EXPECT_EQ(server->Handle(request).response.status, 200);
    // Browsers send Origin with a page's POST, so the command that was just accepted is refused
    // when a web page sends it.
    request.headers.Add("Origin", "https://a.test");
    EXPECT_EQ(server->Handle(request).response.status, 403);
}

TEST_F(DevServer, TheClockDrivesTimedTasksButNotTheLog) {
    SignIn();
    const DateTime end = server->Now() + std::chrono::hours(4);
    // The task keeps no note of having run, so it would publish again at each run after the end.
    server->Routing().EverySecond([end](Server& self) {
        if (self.Now() >= end) self.Publish(*self.CurrentPlayer(), "ended", {});
    });
    server->Advance(2.5);
    EXPECT_TRUE(server->Outbox().empty());
    // 14,400 s are the four hours, and the 2.5 s advanced before put the clock past the end.
    EXPECT_EQ(server->Control("clock advance 14400"), "2025-01-15T16:00:02Z");
    server->Advance(0.25);
    // There is one push: the jump runs the task once, not once for each second that was skipped.
    EXPECT_EQ(server->Control("pushes").Dump(), R"([{"player":1,"type":"ended","info":null}])");
    Get("/nothing");
    // The log counts 2.5 + 0.25 s and leaves out the jump of the clock.
    EXPECT_EQ(server->Control("requests /nothing").At(0).At("seconds"), 2.75);
}

TEST_F(DevServer, ServesOnlyTheResourceFolder) {
    platform::ReplaceFile(folder / "public/Translations/a b.json", "{}");
    EXPECT_EQ(Get("/resources/Translations/a%20b.json").body, "{}");
    // Dots as they are, dots and a slash in percent code, and a folder instead of a file.
    for (const char* path : {"/resources/../db.sqlite", "/resources/%2e%2e%2fdb.sqlite", "/resources/Translations"}) {
        EXPECT_EQ(Get(path).status, 404) << path;
    }
    // Joining an absolute path to a folder with std::filesystem yields the absolute path alone, so
    // this form needs a refusal of its own. The database does exist, so the 404 is not for want of
    // a file.
    EXPECT_EQ(Get("/resources/" + (folder / "db.sqlite").string()).status, 404);
}

TEST(Dice, RepeatsForASeedAndHonoursRangesAndWeights) {
    Dice dice(7);
    Dice twin(7);
    std::set<std::int64_t> faces;
    std::array<int, 3> counts{};
    for (int draw = 0; draw < 100; ++draw) ASSERT_EQ(dice.Index(1000), twin.Index(1000));
    for (int draw = 0; draw < 4000; ++draw) {
        faces.insert(dice.Between(-1, 1));
        // Weights 1, 0 and 3 give the last index three draws in four, 3000 of 4000. The standard
        // deviation is about 27, so 150 is a wide margin, and the fixed seed repeats the same
        // draws.
        ++counts.at(dice.Weighted(std::array{1, 0, 3}));
    }
    EXPECT_THAT(faces, testing::ElementsAre(-1, 0, 1));
    EXPECT_EQ(counts[1], 0);
    EXPECT_NEAR(counts[2], 3000, 150);
}

}  // namespace
}  // namespace plexo::devserver
