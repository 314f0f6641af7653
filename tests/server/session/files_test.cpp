/*
 * Exercises archive downloads, picture loading with its disk cache, plain fetches, screenshots and
 * link opening against the in-process development server. A test writes what is to be served under
 * root/resources, scripts a fault with server.Control, sends a request, and then runs frames until
 * the answer can come. Results are read from the log, the error reports, the count of requests
 * sent and the files left on disk. The free helpers in the middle build a valid PNG by hand, for a
 * picture that is small to download but large once it is encoded again.
 */
#include <sys/stat.h>

#include <array>
#include <latch>
#include <random>

#include "engine/graphics/bitmap.h"
#include "engine/graphics/screen.h"
#include "platform/text/encoding.h"
#include "platform/zip/zip_archive.h"
#include "server/files/download_from_url_service.h"
#include "server/files/download_image_interactor.h"
#include "server/files/download_remote_file_interactor.h"
#include "server/files/open_url_service.h"
#include "server/files/take_screen_shot_interactor.h"
#include "tests/server/session/session_fixture.h"

namespace plexo::test {
namespace {

namespace fs = std::filesystem;

// Lists paths relative to the folder in sorted order, so that tests can compare the whole content
// exactly. A folder that was never made gives an empty list, where the iterator would throw.
std::vector<std::string> FilesIn(const fs::path& folder) {
    std::vector<std::string> names;
    if (!fs::exists(folder)) return names;
    for (const auto& file : fs::recursive_directory_iterator(folder)) {
        // Directories are left out, so a folder without files also counts as empty.
        if (file.is_regular_file()) names.push_back(file.path().lexically_relative(folder));
    }
    std::ranges::sort(names);
    return names;
}

// Turns the events of one interactor into log entries, so a test can check which came, in which
// order, and that no other did. The progress steps are kept apart, as their number varies.
class RemoteFileTest : public SessionTest {
protected:
    RemoteFileTest() {
        // Far less than the 30,000 bytes of art, which matters to the test that aborts in
        // mid-extraction.
        Get<RestConfiguration>().unzipBufferSize = 1000;
        download.OnProgress.Add(this, [this](const RemoteFileResponseVo& step) { progress.push_back(step); });
        download.OnEnded.Add(this, [this] { log.push_back("ended"); });
        download.OnAborted.Add(this, [this] { log.push_back("aborted"); });
        download.OnError.Add(this, [this](const ResponseErrorVo& failure) {
            // The code comes first and then the message, as in "404 Not Found" or "-1 CRC is
            // incorrect: ", and the tests match the start of that text.
            log.push_back(fmt::format("{} {}", failure.netErrorCode, failure.message));
        });
        // The members are initialised before this body runs, so the archive is already built.
        Serve(archive);
    }

    void Serve(std::string_view bytes) { ReplaceFile(root / "resources/game.zip", bytes); }

    // Taking the log empties it, so a second download in the same test sees its own events alone.
    // The progress list is not emptied.
    Texts Download(double seconds = 3) {
        download.Interact(request);
        Run(seconds);
        return TakeLog();
    }

    // Must stay above the archive, which is built from it: members are initialised in the order of
    // their declaration.
    const std::string art = std::string(30'000, 'a');
    const std::string archive = MakeZip({{"Game/art", art, false}, {"Game/empty", ""}, {"Game/rules", "rules"}});
    DownloadRemoteFileInteractor& download = Get<DownloadRemoteFileInteractor>();
    // Tests change single fields of this request before they call Download, and each test starts
    // again from these values.
    RemoteFileRequestVo request{
        "http://files.test/resources/game.zip", folders.data / "packages", "game", "zip", true, 4096};
    std::vector<RemoteFileResponseVo> progress;
};

TEST_F(RemoteFileTest, AnArchiveStreamsIsExtractedAndGoes) {
    // An older file already stands where the archive is to be saved. It must neither get into the
    // new download nor survive it.
    ReplaceFile(request.destination / "game.zip", "stale");
    // Paces the body so that it spreads over many frames, each able to report progress.
    server.Control("fail /resources rate 30000");
    EXPECT_THAT(Download(), ElementsAre("ended"));

    EXPECT_GT(progress.size(), 8);
    // Equal neighbours pass too: the total may stand still between two steps but never fall.
    EXPECT_TRUE(std::ranges::is_sorted(progress, {}, &RemoteFileResponseVo::totalBytesDownloaded));
    EXPECT_EQ(progress.back().totalBytesDownloaded, archive.size());
    // The first step that claims all the data must also be the last step, so the flag comes
    // neither early nor twice.
    EXPECT_EQ(std::ranges::find(progress, true, &RemoteFileResponseVo::allDataDownloaded), progress.end() - 1);
    // Game/empty is in the archive but has no content, and no file is made for it. The archive
    // itself is gone as well.
    EXPECT_THAT(FilesIn(request.destination), ElementsAre("Game/art", "Game/rules"));
    EXPECT_EQ(ReadFile(request.destination / "Game/art"), art);
}

TEST_F(RemoteFileTest, AnyOtherExtensionIsKeptAsItCame) {
    // The comparison with "zip" heeds case, so this one is saved under its own extension and not
    // extracted.
    request.fileExtension = "ZIP";
    EXPECT_THAT(Download(), ElementsAre("ended"));
    EXPECT_EQ(ReadFile(request.destination / "game.ZIP"), archive);
}

TEST_F(RemoteFileTest, EachFailureIsOneErrorAndLeavesNoArchive) {
    // Each row holds the bytes to serve, the fault to script and the start of the expected log
    // entry. Rows with "delay 0" have their fault in the bytes themselves.
    const struct {
        std::string served, fault, error;
    } cases[] = {
        {archive, "status 404", "404 Not Found"},
        {archive, "status 206 body part", "206 "},
        {archive, "cut 9000", "200 OK"},
        {archive, "badcrc", "-1 CRC is incorrect: "},
        {"no archive", "delay 0", "-1 Unable to unzip file Message: "},
        {MakeZip({{"../escaped", "x"}}), "delay 0", "-1 Unzip Error HasError: "},
        {MakeZip({{root / "escaped", "x"}}), "delay 0", "-1 Unzip Error HasError: "},
    };
    for (const auto& [served, fault, expected] : cases) {
        Serve(served);
        // Limited to one request, so that a fault does not reach into the next row.
        server.Control("fail /resources times 1 " + fault);
        // A single matcher also demands a single event: an "ended" after the error would fail
        // here.
        EXPECT_THAT(Download(), ElementsAre(StartsWith(expected))) << fault;
        // Searches the whole temporary root, because the entries "../escaped" and root/escaped
        // would land outside the destination.
        EXPECT_THAT(FilesIn(root.Path()), Not(Contains(HasSubstr("escaped"))));
        EXPECT_FALSE(fs::exists(request.destination / "game.zip"));
    }
    // One report for each row, counted before the failure to save below.
    EXPECT_EQ(reports.size(), std::size(cases));

    // A path that leads through a regular file can't be made into a folder, so saving fails
    // whatever rights the test runs with.
    request.destination = root / "resources/game.zip/below a file";
    EXPECT_THAT(Download(), ElementsAre(StartsWith("-1 Error on save file to ")));
}

TEST_F(RemoteFileTest, TheCrcIsCheckedOnlyWhenAsked) {
    request.useCrc = false;
    // The same fault ends in "-1 CRC is incorrect: " when the check is on. Here the content must
    // still come out unharmed.
    server.Control("fail /resources badcrc");
    EXPECT_THAT(Download(), ElementsAre("ended"));
    EXPECT_EQ(ReadFile(request.destination / "Game/art"), art);
}

TEST_F(RemoteFileTest, NoAnswerRaisesNothingAndAnAbortNothingElse) {
    // A connection dropped without an answer logs neither an end nor an error, unlike an error
    // status or a body cut short.
    server.Control("fail /resources times 1 drop");
    EXPECT_THAT(Download(), IsEmpty());

    // Only the first of the two downloads below stalls. The second one runs freely, and a quarter
    // of a second takes it as far as extraction.
    server.Control("fail /resources times 1 stall 9000");
    for (const double seconds : {1.0, 0.25}) {
        // First in mid-stream, then in mid-extraction.
        EXPECT_THAT(Download(seconds), IsEmpty());
        download.Abort();
        // Gives late events of the stopped download time to show up, were there any.
        Run(2);
        EXPECT_THAT(TakeLog(), ElementsAre("aborted"));
    }
    // What was being extracted at the abort stays on disk, while the later entry and the archive
    // are absent.
    EXPECT_THAT(FilesIn(request.destination), ElementsAre("Game/art"));
}

TEST_F(RemoteFileTest, AListenerMayStartAgainFromInsideAnEvent) {
    Object once;
    download.OnProgress.Add(&once, [&] {
        // Removed before the restart, as the new download reports progress too and would otherwise
        // be aborted and started again without end.
        download.OnProgress.RemoveAll(&once);
        download.Abort();
        download.Interact(request);
    });
    // The abort is heard first, from inside the progress event, and the one end belongs to the
    // second download.
    EXPECT_THAT(Download(), ElementsAre("aborted", "ended"));
    EXPECT_EQ(ReadFile(request.destination / "Game/art"), art);
}

// The CRC-32 that PNG chunks carry, computed a byte at a time from a table that is built on the
// first call.
std::uint32_t Crc32(std::string_view bytes) {
    static const std::array<std::uint32_t, 256> kTable = [] {
        std::array<std::uint32_t, 256> table{};
        for (std::uint32_t entry = 0; entry < table.size(); ++entry) {
            std::uint32_t crc = entry;
            // 0 - (crc & 1) is all ones when the lowest bit is set and 0 otherwise, so the
            // constant is mixed in without a branch. From 1, the first round gives 0 ^ 0xEDB88320.
            for (int bit = 0; bit < 8; ++bit) crc = crc >> 1 ^ (0xEDB88320 & (0 - (crc & 1)));
            table[entry] = crc;
        }
        return table;
    }();
    std::uint32_t crc = 0xFFFFFFFF;
    for (const char byte : bytes) crc = crc >> 8 ^ kTable[(crc ^ static_cast<std::uint8_t>(byte)) & 0xFF];
    // The register starts as all ones and is inverted at the end, so empty input gives 0.
    return ~crc;
}

// Writes the highest byte first, as PNG wants its numbers: 2400 is 0x960 and becomes 00 00 09 60.
void AppendBigEndian(std::string& to, std::uint32_t value) {
    for (const int shift : {24, 16, 8, 0}) to += static_cast<char>(value >> shift & 0xFF);
}

/// A square of noise in 256 colours, a byte a pixel, stored without compression. Kept as four bytes a pixel, noise
/// does not compress to much less.
std::string NoisyPalettePng(std::uint32_t side) {
    // The fixed seed gives the same picture on every run, so its encoded size does not vary
    // either.
    std::mt19937 chance(7);
    std::string rows;
    // Each row is its pixels and one filter byte in front: a side of 2400 makes 2400 * 2401 =
    // 5,762,400 bytes. Widening first keeps the product from wrapping at 32 bits.
    rows.reserve(std::size_t{side} * (side + 1));
    for (std::uint32_t y = 0; y < side; ++y) {
        rows += '\0';  // no filter
        for (std::uint32_t x = 0; x < side; ++x) rows += static_cast<char>(chance() & 0xFF);
    }
    std::string png = "\x89PNG\r\n\x1a\n";
    // The length counts the data alone, whereas the checksum covers the type and the data
    // together.
    const auto chunk = [&](std::string_view type, std::string_view data) {
        AppendBigEndian(png, static_cast<std::uint32_t>(data.size()));
        const std::string typed = std::string(type) + std::string(data);
        png += typed;
        AppendBigEndian(png, Crc32(typed));
    };
    std::string header;
    AppendBigEndian(header, side);
    AppendBigEndian(header, side);
    // The braces list five separate characters, which with the two sides make the 13 bytes of the
    // header.
    header += std::string{8, 3, 0, 0, 0};  // 8 bits of a palette's index, no interlacing
    chunk("IHDR", header);
    std::string palette;
    for (int colour = 0; colour < 3 * 256; ++colour) palette += static_cast<char>(chance() & 0xFF);
    chunk("PLTE", palette);
    // A zlib stream of stored blocks.
    std::string stream = "\x78\x01";
    // The two running sums of the Adler-32 checksum that ends a zlib stream. They start at 1 and
    // 0.
    std::uint32_t low = 1;
    std::uint32_t high = 0;
    // A stored block holds at most 65,535 bytes, so the 5,762,400 bytes of a side of 2400 take 88
    // blocks, the last of 60,855.
    for (std::size_t at = 0; at < rows.size(); at += 0xFFFF) {
        const std::string_view block = std::string_view(rows).substr(at, 0xFFFF);
        const auto size = static_cast<std::uint16_t>(block.size());
        // The flag of the last block is set only where the block reaches the end of the rows. A
        // decoder reads on until it finds it.
        stream += static_cast<char>(at + block.size() == rows.size() ? 1 : 0);
        // The size and its complement go low byte first, unlike PNG's own numbers: 60,855 is
        // 0xEDB7 and is written B7 ED 48 12.
        for (const std::uint16_t half : {size, static_cast<std::uint16_t>(~size)}) {
            stream += static_cast<char>(half & 0xFF);
            stream += static_cast<char>(half >> 8);
        }
        stream += block;
        for (const char byte : block) {
            // The sums run over the rows only, not over the block headers. Reducing at each byte
            // keeps both under 65521, so that they fit together into 32 bits.
            low = (low + static_cast<std::uint8_t>(byte)) % 65521;
            high = (high + low) % 65521;
        }
    }
    AppendBigEndian(stream, high << 16 | low);
    chunk("IDAT", stream);
    chunk("IEND", "");
    return png;
}

// Tells pictures apart by their width: serving another width under the same URL shows whether an
// answer came from the cache or from the server.
class ImageTest : public SessionTest {
protected:
    ImageTest() { Serve(4); }

    void Serve(int width) { ReplaceFile(root / "resources/banner.large.png", Bitmap(width, 2).EncodePng()); }

    /// 0 when it fails. The picture is cached by then.
    float WidthOf(std::string hash, Int timeout = 0) {
        const auto answer = Ask(*images, {"http://files.test/resources/banner.large.png", std::move(hash), timeout});
        // Waits for the work off the game's thread, so that a test can look at the cache folder at
        // once.
        Get<Background>().Finish();
        return answer ? answer->texture->Size().x : 0;
    }

    const std::shared_ptr<DownloadImageInteractor> images = container.Create<DownloadImageInteractor>();
};

TEST_F(ImageTest, APictureIsFetchedAgainOnlyForANewHashOrADamagedCache) {
    EXPECT_EQ(WidthOf("v1"), 4);
    Serve(6);
    // The server has a picture 6 wide by now, but the hash is unchanged, so the cached one answers
    // and no second request is sent.
    EXPECT_EQ(WidthOf("v1"), 4);
    EXPECT_EQ(Sent("/resources"), 1);
    EXPECT_EQ(WidthOf("v2"), 6);
    // The folder takes the file's name up to its first dot, "banner" from "banner.large.png", and
    // each hash is a file in it.
    EXPECT_THAT(FilesIn(folders.cache), ElementsAre("banner/v1", "banner/v2"));

    ReplaceFile(folders.cache / "banner/v1", "damaged");
    // The damaged file can't be decoded, so the picture is fetched again and has the width served
    // now.
    EXPECT_EQ(WidthOf("v1"), 6);
}

// The folder is the player's alone, as the rest of what the game keeps, whatever the umask.
TEST_F(ImageTest, TheFirstPictureOfANameMakesItsFolderAndSaysSo) {
    Log::SetLevel(LogLevel::Info);
    testing::internal::CaptureStderr();
    // With this mask a plainly made folder would be open to others for reading. The mask belongs
    // to the whole process, so it is put back after the call.
    const mode_t before = umask(022);
    EXPECT_EQ(WidthOf("v1"), 4);
    umask(before);
    EXPECT_EQ(WidthOf("v2"), 4);
    const std::string log = testing::internal::GetCapturedStderr();
    Log::SetLevel(LogLevel::Off);

    const std::string making = "Creating directory " + (folders.cache / "banner").string();
    EXPECT_THAT(log, HasSubstr(making));
    // The first and the last occurrence are the same, so the line was logged exactly once.
    EXPECT_EQ(log.find(making), log.rfind(making)) << "only the first finds no folder";
    EXPECT_THAT(FilesIn(folders.cache), ElementsAre("banner/v1", "banner/v2"));
    EXPECT_EQ(fs::status(folders.cache / "banner").permissions(), fs::perms::owner_all);
}

TEST_F(ImageTest, APictureIsCachedAsPngWhateverItCameAs) {
    // 8 x 4 pixels of #2080E0.
    constexpr char kJpeg[] =
        "/9j/4AAQSkZJRgABAQAAAQABAAD/2wBDAAMCAgMCAgMDAwMEAwMEBQgFBQQEBQoHBwYIDAoMDAsKCwsNDhIQDQ4RDgsLEBYQERMU"
        "FRUVDA8XGBYUGBIUFRT/2wBDAQMEBAUEBQkFBQkUDQsNFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQU"
        "FBQUFBQUFBT/wAARCAAEAAgDAREAAhEBAxEB/8QAFAABAAAAAAAAAAAAAAAAAAAABv/EABQQAQAAAAAAAAAAAAAAAAAAAAD/xAAU"
        "AQEAAAAAAAAAAAAAAAAAAAAI/8QAFBEBAAAAAAAAAAAAAAAAAAAAAP/aAAwDAQACEQMRAD8AHlWNT//Z";
    ReplaceFile(root / "resources/banner.large.png", Base64Decode(kJpeg).value());
    EXPECT_EQ(WidthOf("v1"), 8);
    const std::string cached = ReadFile(folders.cache / "banner/v1");
    // The source is a JPEG, yet the cached file begins with the PNG signature.
    EXPECT_TRUE(cached.starts_with("\x89PNG"));
    const Bitmap picture = Bitmap::Decode(cached).value();
    EXPECT_EQ(picture.width, 8);
    // JPEG is lossy, so the blue of the last pixel may be off by 3: 221 to 227 pass for 0xE0,
    // which is 224.
    EXPECT_NEAR(picture.At(7, 3).b, 0xE0, 3);
    // Answered from the cache, which the single request below confirms.
    EXPECT_EQ(WidthOf("v1"), 8);
    EXPECT_EQ(Sent("/resources"), 1);
}

TEST_F(ImageTest, ACachedPictureIsReadAwayFromTheGamesThreadAndAnAbortMeanwhileAnswersNothing) {
    // Fills the cache, so the calls below need no request.
    EXPECT_EQ(WidthOf("v1"), 4);
    std::vector<std::string> heard;
    const auto send = [&] {
        images->Call(
            this, {"http://files.test/resources/banner.large.png", "v1"},
            [&](const DownloadImageResponseVo& answer) {
                heard.push_back(fmt::format("{}", answer.texture->Size().x));
            },
            [&] { heard.push_back("error"); }, [&] { heard.push_back("aborted"); });
    };
    send();
    EXPECT_THAT(heard, IsEmpty()) << "answered inside the call";
    Run(1);
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("4"));
    send();
    // Comes before any frame has run, while the cached picture has not yet been answered.
    images->Abort();
    Run(1);
    EXPECT_THAT(heard, ElementsAre("aborted"));
    EXPECT_EQ(Sent("/resources"), 1);
}

// A large picture takes long enough to decode to hold up a frame, so it is decoded away from the game's thread and
// answered in a later frame than the one it came in; a call aborted meanwhile hears only that, and nothing is kept.
TEST_F(ImageTest, ADownloadedPictureIsDecodedAwayFromTheGamesThreadAndAnAbortMeanwhileAnswersNothing) {
    const std::string png = Bitmap(4096, 2048).EncodePng();
    // Counted in the work of the game's thread, which a decode there would add to a frame's, however busy the machine.
    auto decoding = std::chrono::duration<double>::max();
    for (int time = 0; time < 3; ++time) {
        const auto decodingStarts = WorkDone();
        ASSERT_TRUE(Bitmap::Decode(png));
        // The shortest of three runs is the strictest measure, since the limit for a frame is
        // taken from it.
        decoding = std::min(decoding, WorkDone() - decodingStarts);
    }
    ReplaceFile(root / "resources/banner.large.png", png);
    awaitBackground = false;
    Texts heard;
    const auto send = [&](const std::string& hash) {
        images->Call(
            this, {"http://files.test/resources/banner.large.png", hash},
            [&](const DownloadImageResponseVo& answer) {
                heard.push_back(fmt::format("{}", answer.texture->Size().x));
            },
            [&] { heard.push_back("error"); }, [&] { heard.push_back("aborted"); });
    };

    send("v1");
    std::chrono::duration<double> slowest{};
    // The deadline in real time only keeps a missing answer from hanging the test.
    for (const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
         heard.empty() && std::chrono::steady_clock::now() < until;) {
        const auto frameStarts = WorkDone();
        Step();
        slowest = std::max(slowest, WorkDone() - frameStarts);
    }
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("4096"));
    // A frame that decoded the picture itself would cost about the full decoding time. Half of it
    // leaves room for a frame's other work.
    EXPECT_LT(slowest, decoding / 2);

    // A new hash misses the cache and forces a second download.
    send("v2");
    RunUntil([&] { return Sent("/resources") == 2; });
    Step();
    EXPECT_THAT(heard, IsEmpty()) << "answered in the frame that it came in";
    images->Abort();
    // Lets the decoding finish first, so that v2 is absent below because it was discarded and not
    // because it was late.
    Get<Background>().Finish();
    Run(1);
    EXPECT_THAT(heard, ElementsAre("aborted"));
    EXPECT_THAT(FilesIn(folders.cache), ElementsAre("banner/v1"));
}

TEST_F(ImageTest, ACachedFileAboveTheCeilingOfADownloadIsDeletedUnreadAndFetchedAgain) {
    EXPECT_EQ(WidthOf("v1"), 4);
    // It decodes all the same: what follows the picture is only sparse zeros.
    const fs::path cached = folders.cache / "banner/v1";
    // One byte above 16 MiB, which makes 16,777,217 bytes.
    fs::resize_file(cached, (std::uintmax_t{16} << 20) + 1);
    // Shows that the file would still decode, so its size alone explains the second request.
    ASSERT_TRUE(Bitmap::Decode(ReadFile(cached)));
    Serve(6);
    EXPECT_EQ(WidthOf("v1"), 6);
    EXPECT_EQ(Sent("/resources"), 2);
    EXPECT_LT(fs::file_size(cached), 1000);
}

// Kept as PNG, a picture of a few megabytes can take more than a start reads from the cache, which would delete it
// unread: it is shown, and not written at all.
TEST_F(ImageTest, APictureLargerAsPngThanAStartReadsIsShownButNotCached) {
    const std::string png = NoisyPalettePng(2400);
    ASSERT_LT(png.size(), std::size_t{16} << 20);
    // The download stays below the limit with one byte a pixel, while four bytes a pixel come to
    // 23,040,000 before compression, against a limit of 16,777,216.
    ASSERT_GT(Bitmap::Decode(png).value().EncodePng().size(), std::size_t{16} << 20);
    ReplaceFile(root / "resources/banner.large.png", png);
    EXPECT_EQ(WidthOf("v1"), 2400);
    EXPECT_THAT(FilesIn(folders.cache), IsEmpty());
}

TEST_F(ImageTest, AHashThatIsNoPlainNameBypassesTheCache) {
    const auto before = FilesIn(root.Path());
    // Each of these still shows the picture, but as a file name it could lead out of the picture's
    // folder. The whole root is compared before and after, so a file written anywhere in it would
    // be noticed.
    for (const std::string& hash : Texts{"", "..", "../../escaped", root / "escaped"}) EXPECT_EQ(WidthOf(hash), 4);
    EXPECT_EQ(FilesIn(root.Path()), before);
}

// A picture goes to the call that asked for it: one asked for while it is on its way is stopped and sends nothing,
// as with every interactor, and once it has come the next call is sent.
TEST_F(ImageTest, ACallWhileAPictureIsOnItsWayIsStoppedAndTheFirstEndsAlone) {
    ReplaceFile(root / "resources/other.png", Bitmap(6, 2).EncodePng());
    // Holds the first answer back for a second, so the second call finds it still on its way.
    server.Control("fail /resources times 1 delay 1");
    Texts heard;
    const auto call = [&](const std::string& who, const std::string& file) {
        images->Call(
            this, {"http://files.test/resources/" + file},
            [&heard, who](const DownloadImageResponseVo& picture) {
                heard.push_back(fmt::format("{}: {}", who, picture.texture->Size().x));
            },
            [&heard, who](const ResponseErrorVo& error) { heard.push_back(who + " failed: " + error.message); },
            [&heard, who](const ResponseErrorVo& error) { heard.push_back(who + " stopped: " + error.message); });
    };
    call("first", "banner.large.png");
    call("second", "other.png");
    Run(3);
    // The second call is stopped before the first picture arrives, hence this order.
    EXPECT_THAT(heard, ElementsAre("second stopped: The request was aborted", "first: 4"));
    EXPECT_EQ(Sent("/resources"), 1);

    call("third", "other.png");
    Run(1);
    // The log was not emptied, so the two earlier entries are still in front.
    EXPECT_THAT(heard, ElementsAre(testing::_, testing::_, "third: 6"));
}

// While a picture is decoded it is still on its way: a call meanwhile is stopped and the picture goes to its own
// caller; one whose user is gone meanwhile is neither answered nor kept, and one still decoding as the engine goes
// away is waited for.
TEST_F(ImageTest, APictureThatIsBeingDecodedGoesOnlyToItsCallerWhileItIsThere) {
    awaitBackground = false;
    Texts heard;
    const auto call = [&](DownloadImageInteractor& interactor, const std::string& who, const std::string& hash) {
        interactor.Call(
            this, {"http://files.test/resources/banner.large.png", hash},
            [&heard, who](const DownloadImageResponseVo& picture) {
                heard.push_back(fmt::format("{}: {}", who, picture.texture->Size().x));
            },
            [&heard, who] { heard.push_back(who + " failed"); }, [&heard, who] { heard.push_back(who + " stopped"); });
    };
    // The picture comes a second after it is asked for, once the cache has been looked at, and the worker decodes it
    // only once the latch is opened.
    const auto decodingHeld = [&](const std::function<void()>& ask) {
        server.Control("fail /resources times 1 delay 1");
        // Counted before asking, so that the wait below recognises the new request whatever was
        // sent earlier.
        const std::size_t sent = Sent("/resources");
        ask();
        RunUntil([&] { return Sent("/resources") > sent; });
        // Shared with the worker's job, so the latch lives until both sides are done with it. The
        // caller must count it down, or the worker stays blocked and Finish never returns.
        const auto held = std::make_shared<std::latch>(1);
        Get<Background>().Post([held] { held->wait(); });
        // Outlasts the delay of one second, so on return the picture has come and its decoding is
        // queued behind the blocked job.
        Run(2);
        return held;
    };

    auto held = decodingHeld([&] { call(*images, "first", "v1"); });
    call(*images, "second", "v2");
    held->count_down();
    RunUntil([&] { return heard.size() == 2; });
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("second stopped", "first: 4"));

    auto gone = container.Create<DownloadImageInteractor>();
    held = decodingHeld([&] { call(*gone, "gone", "v3"); });
    // Freed at the end of the frame.
    gone.reset();
    Step();
    // Released only after the interactor is gone, so the decoded picture finds nobody to answer.
    held->count_down();
    Get<Background>().Finish();
    Run(1);
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_THAT(FilesIn(folders.cache), ElementsAre("banner/v1"));
    // One request each for "first" and "gone": the stopped call sent none.
    EXPECT_EQ(Sent("/resources"), 2);

    // Left decoding as the engine goes at the end of the test.
    ReplaceFile(root / "resources/banner.large.png", Bitmap(4096, 2048).EncodePng());
    call(*images, "last", "v4");
    RunUntil([&] { return Sent("/resources") == 3; });
    Step(3);
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(ImageTest, AFailureIsReportedAndLeavesNoCacheFile) {
    for (const std::string fault : {"status 404", "drop", "body no picture", "silence", "halve"}) {
        server.Control("fail /resources times 1 " + fault);
        // The same hash serves every round, which works only because a failure caches nothing: a
        // kept picture would answer the next round with its width.
        EXPECT_EQ(WidthOf("v1", 1), 0);
        Run(1);
        // Each fault gives -1, even the 404, whose status the archive download passes on as its
        // code.
        EXPECT_EQ(error.value().netErrorCode, -1) << fault;
        EXPECT_THAT(std::exchange(reports, {}), ElementsAre(StartsWith("DownloadImageError: ")));
    }
    EXPECT_THAT(FilesIn(folders.cache), IsEmpty());
}

TEST_F(SessionTest, APlainDownloadGivesTheBodyOrAnError) {
    const auto service = container.Create<DownloadFromUrlService>();
    service->OnEnded.Add(this, [this](const DownloadFromUrlServiceResponseDto& answer) { log.push_back(answer.body); });
    service->OnError.Add(this, [this](const ResponseErrorDto& failure) { log.push_back(failure.message); });
    for (const std::string path : {"geo/ip_amazon", "resources/none"}) {
        service->Send({"http://files.test/" + path});
        Run(1);
    }
    // The body arrives untouched, line break included, while a missing file raises the error
    // alone.
    EXPECT_THAT(log, ElementsAre("203.0.113.7\n", HasSubstr("404")));
}

TEST_F(SessionTest, AScreenShotIsAsLargeAsTheScreen) {
    Get<Screen>().SetSize(64, 48);
    EXPECT_EQ(Ask(Get<TakeScreenShotInteractor>(), {}).value().screenTexture->Size(), Vec2(64, 48));
}

TEST_F(SessionTest, ALinkGoesToTheSystemUnlessItIsRefused) {
    const auto opener = std::make_shared<RecordingUrlOpener>();
    // Bound before the service is created, so that the service gets the recorder in place of the
    // system's opener.
    container.BindInstance<IUrlOpener>(opener);
    const auto service = container.Create<OpenUrlService>();
    service->OnError.Add(this, [this] { log.push_back("error"); });
    service->Send({"https://support.test/help"});
    // A file link is refused: it raises the error and never reaches the opener.
    service->Send({"file:///etc/passwd"});
    EXPECT_THAT(opener->Opened(), ElementsAre("https://support.test/help"));
    EXPECT_THAT(log, ElementsAre("error"));
}

}  // namespace
}  // namespace plexo::test
