#include "server/files/download_image_interactor.h"

#include "engine/graphics/bitmap.h"
#include "platform/files/files.h"

namespace plexo::server {
namespace {

// Far above any picture that the game shows.
constexpr std::uint64_t kMostPictureBytes = 16 << 20;

/// "banner" for ".../images/banner.large.png".
std::string_view UrlFileName(std::string_view url) {
    const std::string_view last = url.substr(url.rfind('/') + 1);
    return last.substr(0, last.find('.'));
}

/// Null when there is none. A file that cannot be read, is larger than any download or is no picture is deleted, so
/// that it costs no later start; anything that is no file is set aside. Runs away from the game's thread.
Asset<Sprite> LoadCached(const std::filesystem::path& file) {
    if (!SetAsideUnlessFile(file)) Log::Warning("{} is no file and cannot be set aside", file.string());
    std::error_code ignored;
    if (!std::filesystem::exists(file, ignored)) return nullptr;
    try {
        std::string bytes = ReadFile(file, kMostPictureBytes);
        Log::Info("Loading file from disk {}", file.string());
        if (Asset<Sprite> picture = Sprite::FromBytes(std::move(bytes))) return picture;
        Log::Warning("The cached {} is no picture", file.string());
    } catch (const std::exception& failure) {
        Log::Warning("The cached picture was not read: {}", failure.what());
    }
    std::filesystem::remove(file, ignored);
    return nullptr;
}

/// The picture is still good when it cannot be kept. It is kept as PNG, whatever it came as, made from the pixels that
/// it was checked with; encoding them takes long enough for a large picture that this runs away from the game's thread.
void SaveToCache(const std::filesystem::path& file, const Bitmap& pixels) {
    Log::Info("Saving file to disk {}", file.string());
    try {
        // A JPEG of a few megabytes can make a PNG many times larger, which the next start would delete unread.
        const std::string png = pixels.EncodePng();
        if (png.size() > kMostPictureBytes) {
            return Log::Warning("The picture was not cached: as PNG it takes {} bytes, more than a start reads",
                                png.size());
        }
        ReplaceFile(file, png);
    } catch (const std::exception& failure) {
        Log::Warning("The picture was not cached: {}", failure.what());
    }
}

/// Whether the file's folder was there already. One that was not is made.
bool FolderWasThere(const std::filesystem::path& file) {
    const std::filesystem::path folder = file.parent_path();
    std::error_code error;
    if (std::filesystem::exists(std::filesystem::symlink_status(folder, error))) return true;
    Log::Info("Creating directory {}", folder.string());
    // When it cannot be made, the picture is still downloaded, and only not kept.
    try {
        MakeFolders(folder);
    } catch (const FileError& failure) {
        Log::Warning("The folder {} was not made: {}", folder.string(), failure.what());
    }
    return false;
}

}  // namespace

void DownloadImageService::Abort() {
    _call.reset();
    std::exchange(_reading, {}).Stop();
    EventService::Abort();
}

void DownloadImageService::DoSend(const DownloadImageRequestVo& request) {
    const bool busy = std::exchange(_call, nullptr) || _reading;
    if (busy) Log::Warning("Error: The service was already downloading an image");
    std::exchange(_reading, {}).Stop();

    const CacheFile cacheFile = CacheFileOf(request);
    if (!cacheFile) return Download(request, cacheFile);
    _reading = _coroutines->StartCoroutine(this, ReadCacheOrDownload(request, *cacheFile));
}

Routine DownloadImageService::ReadCacheOrDownload(DownloadImageRequestVo request, std::filesystem::path cacheFile) {
    // Away from the game's thread: a large picture, or a busy disk, would hold up the frames. For the first picture of
    // its name there is nothing to look for.
    const Asset<Sprite> cached = co_await _background->Run<Asset<Sprite>>(
        [cacheFile] { return FolderWasThere(cacheFile) ? LoadCached(cacheFile) : nullptr; });
    _reading = {};
    if (cached) co_return OnEnded.Fire({cached});
    Download(request, cacheFile);
}

void DownloadImageService::Download(const DownloadImageRequestVo& request, const CacheFile& cacheFile) {
    _call = _http->Send({.url = request.url,
                         .timeoutSeconds = static_cast<double>(request.timeout),
                         .mostBodyBytes = kMostPictureBytes},
                        {.onDone = [this, cacheFile](HttpCall& call) { OnDownloaded(call, cacheFile); }});
}

// Both names come from the server, so neither may be more than one step of a path.
DownloadImageService::CacheFile DownloadImageService::CacheFileOf(const DownloadImageRequestVo& request) const {
    const std::string_view name = UrlFileName(request.url);
    if (!IsPlainFileName(name) || !IsPlainFileName(request.hash)) return std::nullopt;
    return _folders->cache / name / request.hash;
}

void DownloadImageService::OnDownloaded(const HttpCall& call, const CacheFile& cacheFile) {
    const std::shared_ptr<HttpCall> finished = std::exchange(_call, nullptr);
    const std::string& url = call.Request().url;
    if (!call.Succeeded()) {
        return Fail(fmt::format("DownloadImage ERROR in url {}. Error: {}", url, call.ErrorText()), call.ErrorText());
    }
    _reading = _coroutines->StartCoroutine(this, DecodeDownloaded(url, call.Response()->body, cacheFile));
}

Routine DownloadImageService::DecodeDownloaded(std::string url, std::string body, CacheFile cacheFile) {
    // Decoded once, for the check and for the copy that is kept, away from the game's thread: a large picture takes
    // long enough to be seen in the frames. Its pixels go once that copy is made: held until the picture is drawn,
    // those of every picture that a server names would stay.
    struct Decoded {
        Asset<Sprite> picture;
        std::shared_ptr<const Bitmap> pixels;
    };
    const Decoded decoded = co_await _background->Run<Decoded>([body = std::move(body)]() mutable {
        std::optional<Bitmap> pixels = Bitmap::Decode(body);
        if (!pixels) return Decoded{};
        Asset<Sprite> picture = Sprite::FromDecoded(std::move(body), *pixels);
        return Decoded{std::move(picture), std::make_shared<const Bitmap>(std::move(*pixels))};
    });
    _reading = {};
    if (!decoded.picture) {
        const std::string message = "The answer of " + url + " is no picture";
        co_return Fail(message, message);
    }
    // Forced to the disk, the file can take long enough to be seen when the disk is busy.
    if (cacheFile) _background->Post([file = *cacheFile, pixels = decoded.pixels] { SaveToCache(file, *pixels); });
    OnEnded.Fire({decoded.picture});
}

void DownloadImageService::Fail(const std::string& report, const std::string& message) {
    _report->Fire({ReportErrorExceptionTypes::kDownloadImageError, report});
    OnErrorHandler({.message = message});
}

}  // namespace plexo::server
