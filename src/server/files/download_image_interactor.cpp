#include "server/files/download_image_interactor.h"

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

/// Null when there is none. A file that is no picture is deleted, and anything that is no file is set aside.
Asset<Sprite> LoadCached(const std::filesystem::path& file) {
    if (!SetAsideUnlessFile(file)) Log::Warning("{} is no file and cannot be set aside", file.string());
    std::optional<std::string> bytes = TryReadFile(file);
    if (!bytes) return nullptr;

    Log::Info("Loading file from disk {}", file.string());
    Asset<Sprite> picture = Sprite::FromBytes(std::move(*bytes));
    if (std::error_code ignored; !picture) std::filesystem::remove(file, ignored);
    return picture;
}

/// The picture is still good when it cannot be kept. It is kept as PNG, whatever it came as; decoding and encoding it
/// again take long enough for a large picture that this runs away from the game's thread.
void SaveToCache(const std::filesystem::path& file, const Sprite& picture) {
    Log::Info("Saving file to disk {}", file.string());
    try {
        ReplaceFile(file, picture.EncodePng());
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
    std::filesystem::create_directories(folder, error);
    if (error) Log::Warning("The folder {} was not made: {}", folder.string(), error.message());
    return false;
}

}  // namespace

void DownloadImageService::Abort() {
    _call.reset();
    EventService::Abort();
}

void DownloadImageService::DoSend(const DownloadImageRequestVo& request) {
    if (std::exchange(_call, nullptr)) Log::Warning("Error: The service was already downloading an image");

    const CacheFile cacheFile = CacheFileOf(request);
    // For the first picture of its name there is nothing to look for.
    const bool mayBeCached = cacheFile && FolderWasThere(*cacheFile);
    if (const Asset<Sprite> cached = mayBeCached ? LoadCached(*cacheFile) : nullptr) return OnEnded.Fire({cached});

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

    const Asset<Sprite> picture = Sprite::FromBytes(call.Response()->body);
    if (!picture) {
        const std::string message = "The answer of " + url + " is no picture";
        return Fail(message, message);
    }
    // Forced to the disk, the file can take long enough to be seen when the disk is busy.
    if (cacheFile) _background->Post([file = *cacheFile, picture] { SaveToCache(file, *picture); });
    OnEnded.Fire({picture});
}

void DownloadImageService::Fail(const std::string& report, const std::string& message) {
    _report->Fire({ReportErrorExceptionTypes::kDownloadImageError, report});
    OnErrorHandler({.message = message});
}

}  // namespace plexo::server
