/*
 * Packs a small project with one built-in text and one on-demand module, serves the result from an
 * in-process server, and takes the module's package through opening, downloading, caching and
 * damage. The constructor must pack before it reads the archive into bytes, and it binds the
 * folders and the HTTP client before the engine starts. The client is polled in the Receive phase,
 * so a download advances only while the engine runs. The tests tell a cached answer from a fetched
 * one by the number of requests the server has seen.
 */
#include "engine/packages/packages.h"

#include "devserver/core/server.h"
#include "devserver/transport/in_process_client.h"
#include "engine/packages/package_format.h"
#include "platform/files/files.h"
#include "tests/support/engine_test.h"
#include "tests/support/packed_content.h"

namespace plexo::test {
namespace {

constexpr char kUrl[] = "http://localhost/resources/OnDemand/Shop/assets";

class PackagesTest : public EngineTest {
protected:
    PackagesTest() {
        content.Write("test.yaml", R"(
texts: {Motto: built in}
---
package: {module: Shop, onDemand: true}
texts: {Price: cheap, Sale: today})");
        content.Pack();
        bytes = ReadFile(content.ServerFolder() / "OnDemand/Shop/assets");
        engine->Services().BindValue(content.GameFolders());
        engine->Services().BindReference<IHttpClient>(http);
        engine->Get<Loop>().On(Phase::Receive).Add(this, [this] { http.Poll(engine->Get<Clock>().RealTime()); });
        engine->Start();
    }
    // The engine holds http by reference, and the members of this class are destroyed before those
    // of the base class, so the engine has to go first, while the client and the server still
    // exist.
    ~PackagesTest() override { engine.reset(); }

    Packages& Service() { return engine->Get<Packages>(); }
    // The download may still be under way on return: the default 0.2 seconds suffice for an
    // undisturbed request, while a slowed one needs a longer time or a further Run. The hash is
    // taken from bytes as they are at the call.
    std::shared_ptr<PackageDownload> Download(double seconds = 0.2) {
        auto download = Service().Download(kUrl, package_format::HashOf(bytes));
        Run(seconds);
        return download;
    }

    PackedContent content;
    std::string bytes;
    devserver::Server server{{.resources = content.ServerFolder()}};
    devserver::InProcessClient http{server};
};

TEST_F(PackagesTest, AssetsAreFoundWhileTheirPackageIsOpenAndOutliveIt) {
    EXPECT_EQ(Service().ReadText("Motto"), "built in");
    auto package = Service().OpenBytes(bytes);
    EXPECT_EQ(package->Names("text"), (std::vector<std::string>{"Price", "Sale"}));
    EXPECT_EQ(Service().FindOpen("OnDemand/Shop/assets"), package);
    // ReadText does not see the texts of a package that was merely opened, while the asset library
    // on the next line does.
    EXPECT_EQ(Service().ReadText("Price"), std::nullopt);
    const Asset<TextAsset> price = engine->Get<AssetLibrary>().Find<TextAsset>("Price");

    // The exchange empties the local pointer and leaves a temporary that lasts just until Unload
    // has returned, so the test itself keeps no reference to the package. The text found earlier
    // must then survive by its own handle, while Sale, which was never looked up, is gone.
    Service().Unload(*std::exchange(package, nullptr));
    EXPECT_EQ(price->text, "cheap");
    EXPECT_FALSE(engine->Get<AssetLibrary>().Find<TextAsset>("Sale"));
    EXPECT_FALSE(Service().FindOpen("OnDemand/Shop/assets"));
}

TEST_F(PackagesTest, DamageIsAContentError) {
    // Three kinds of damage: no bytes at all, an archive cut in half, which loses the directory a
    // zip keeps at its end, and a sound zip that holds no package.
    for (const std::string& damaged : {std::string(), bytes.substr(0, bytes.size() / 2), MakeZip({{"other", "zip"}})}) {
        EXPECT_THROW(Service().OpenBytes(damaged), ContentError);
    }
    EXPECT_THROW(Service().OpenFile(content.Out() / "nothing"), ContentError);

    // An asset that says truly it unpacks to far more than any of ours is refused before it is unpacked.
    std::vector<ZipContent> bomb;
    const ZipArchive real = ZipArchive::OpenBytes(bytes);
    for (const ZipEntry& entry : real.Entries()) {
        const bool price = entry.name == package_format::EntryName("text", "Price", package_format::kDataSuffix);
        bomb.push_back({.name = entry.name, .bytes = real.Read(entry), .zeros = price ? std::uint64_t{65} << 20 : 0});
    }
    // Opening succeeds, because the size is judged per asset when it is loaded. Price claims at
    // least 65 << 20 = 68,157,440 bytes and is refused, and Sale from the same package still
    // loads.
    const std::shared_ptr<Package> opened = Service().OpenBytes(MakeZip(bomb));
    try {
        opened->Load<TextAsset>("Price");
        ADD_FAILURE() << "The bomb was unpacked";
    } catch (const ContentError& error) {
        EXPECT_NE(std::string_view(error.what()).find("more than the"), std::string_view::npos) << error.what();
    }
    EXPECT_EQ(opened->Load<TextAsset>("Sale")->text, "today");

    // The text lies uncompressed in the archive, or find would fail and replace would throw. Both
    // words have five letters, so the offsets in the archive stay right and only the content stops
    // matching its checksum.
    bytes.replace(bytes.find("cheap"), 5, "steep");
    EXPECT_THROW(Service().OpenBytes(bytes)->Load<TextAsset>("Price"), ContentError);
}

TEST_F(PackagesTest, ADownloadShowsProgressAndThenComesFromTheCacheUnlessThatIsDamaged) {
    // At a rate of one archive size per second the transfer takes about a second, so progress is
    // near 0.5 after half a second and the Run(1) below completes it.
    server.Control(fmt::format("fail * times 1 rate {}", bytes.size()));
    const auto download = Download(0.5);
    EXPECT_NEAR(download->Progress(), 0.5, 0.15);
    Run(1);
    EXPECT_TRUE(Service().Open(*download)->Contains("text", "Price"));

    EXPECT_TRUE(Service().Open(*Download())->Contains("text", "Price"));
    EXPECT_EQ(server.Requests().size(), 1);

    // Cached files are named after the hash of their content, so junk under the right name is
    // detected and the package is fetched again, which accounts for the second request.
    ReplaceFile(content.GameFolders().cache / "packages" / package_format::HashOf(bytes), "junk");
    EXPECT_TRUE(Service().Open(*Download())->Contains("text", "Price"));
    EXPECT_EQ(server.Requests().size(), 2);
}

TEST_F(PackagesTest, ACachedFileLargerThanAnyPackageIsDeletedUnreadAndFetchedAgain) {
    EXPECT_TRUE(Service().Open(*Download())->Contains("text", "Price"));
    const std::filesystem::path cached = content.GameFolders().cache / "packages" / package_format::HashOf(bytes);
    // Sparse, and far larger than memory: only reading it would cost anything.
    std::filesystem::resize_file(cached, std::uintmax_t{64} << 30);
    // With a working server the file would be written anew and its deletion could not be seen, so
    // this one request has to fail.
    server.Control("fail * times 1 status 404");
    const auto start = std::chrono::steady_clock::now();
    const auto failed = Download();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    EXPECT_EQ(failed->ResponseCode(), 404);
    // So that the next start neither reads it nor keeps it, even when the download fails.
    EXPECT_FALSE(std::filesystem::exists(cached));

    EXPECT_TRUE(Service().Open(*Download())->Contains("text", "Price"));
    EXPECT_EQ(std::filesystem::file_size(cached), bytes.size());
    EXPECT_EQ(server.Requests().size(), 3);
}

TEST_F(PackagesTest, ADownloadedPackageReadsFromItsCachedFileEvenOnceTheCacheIsCleared) {
    const auto package = Service().Open(*Download());
    // Neither text has been loaded yet, so both loads below must work without the file's path.
    std::filesystem::remove_all(content.GameFolders().cache);
    EXPECT_EQ(package->Load<TextAsset>("Price")->text, "cheap");
    EXPECT_EQ(package->Load<TextAsset>("Sale")->text, "today");
}

TEST_F(PackagesTest, AFailedOrAbortedDownloadCachesNothing) {
    // A damaged body still came with a good response, so Error is set although the code is 200,
    // and a dropped connection reports 0. Callers therefore have to check Error and not just the
    // code.
    for (const auto& [fault, status] : {std::pair("status 404", 404), std::pair("badcrc", 200), std::pair("drop", 0)}) {
        server.Control(fmt::format("fail * times 1 {}", fault));
        const auto download = Download();
        EXPECT_TRUE(download->Error()) << fault;
        EXPECT_EQ(download->ResponseCode(), status);
    }
    // The one second delay outlasts the 0.2 seconds in Download, so the abort meets a request
    // still waiting. The two seconds after it run past the moment when the answer would have come.
    server.Control("fail * delay 1");
    const auto aborted = Download();
    aborted->Abort();
    Run(2);
    EXPECT_TRUE(aborted->Error());
    EXPECT_FALSE(std::filesystem::exists(content.GameFolders().cache));
}

}  // namespace
}  // namespace plexo::test
