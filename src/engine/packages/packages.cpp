/*
 * Opens packages from files, bytes or finished downloads, and registers them with the asset
 * library. Fetch runs as a routine that looks in the disk cache, then asks the network, then
 * checks and stores the answer, leaving either a file path or the bytes in the PackageDownload for
 * Open. Hashing and disk writes go to the background, while the download itself is changed only
 * between them. An abort can come during any wait, so IsDone is asked after each one.
 */
#include "engine/packages/packages.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <fstream>

#include "engine/packages/package_format.h"
#include "platform/base/log.h"
#include "platform/files/files.h"

namespace plexo::engine {
namespace {

// Far above any package of a feature; a longer answer is no package of ours.
constexpr std::uint64_t kMostPackageBytes = 64 << 20;

// Takes a function and not an archive, so that errors from opening it are also thrown inside this
// try and become ContentError.
std::shared_ptr<Package> ReadPackage(const std::function<ZipArchive()>& open) {
    try {
        return std::make_shared<Package>(open());
    } catch (const ZipError& error) {
        throw ContentError(error.what());
    }
}

std::shared_ptr<Package> ReadPackageFile(const std::filesystem::path& path) {
    return ReadPackage([&] { return ZipArchive::OpenFile(path); });
}

/// Read a part at a time, so that a package is never held whole for the check. Nothing when it cannot be read. One
/// larger than any download is none that was cached, and is deleted unread, since hashing it would cost every start.
std::optional<std::string> HashOfFile(const std::filesystem::path& path) {
    std::error_code ignored;
    // Opening a pipe would wait for ever.
    if (!std::filesystem::is_regular_file(path, ignored)) return std::nullopt;
    // A failed size query sets the error code, and its result is then not used.
    if (const std::uintmax_t size = std::filesystem::file_size(path, ignored); !ignored && size > kMostPackageBytes) {
        Log::Warning("The cached package {} holds more than any package, and is deleted unread", path.string());
        std::filesystem::remove(path, ignored);
        return std::nullopt;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    Sha256Stream digest;
    std::array<char, 65536> buffer;
    // The last read usually falls short and fails, yet has bytes to add: 100,000 bytes come as
    // 65,536 and then 34,464, and the next read gives none and ends the loop.
    while (file.read(buffer.data(), buffer.size()) || file.gcount() > 0) {
        digest.Add({buffer.data(), static_cast<std::size_t>(file.gcount())});
    }
    // Reaching the end sets other flags than bad, which means a real read error; a hash of half a
    // file must not be returned.
    if (file.bad()) return std::nullopt;
    return package_format::HashOf(digest);
}

/// A downloaded package, checked and written to the disk cache away from the game's thread.
struct StoredPackage {
    bool matches = false;
    bool cached = false;
    std::optional<std::string> cacheError;
    /// The bytes, when they are not in the cache.
    std::string bytes;
};

StoredPackage Store(std::string bytes, const std::string& hash, const std::optional<std::filesystem::path>& cacheFile) {
    StoredPackage stored;
    // Compared before anything is written, so bytes of another hash never get into the cache.
    stored.matches = package_format::HashOf(bytes) == hash;
    if (!stored.matches) return stored;
    try {
        if (cacheFile) {
            SetAsideUnlessFile(*cacheFile);
            ReplaceFile(*cacheFile, bytes);
            stored.cached = true;
        }
    } catch (const FileError& error) {
        stored.cacheError = error.what();
    }
    // A failed write is not a failed download: the bytes go back to be opened from memory.
    if (!stored.cached) stored.bytes = std::move(bytes);
    return stored;
}

}  // namespace

void PackageDownload::Abort() {
    _call.reset();
    Complete("Request aborted");
}

// The built-in package goes to the library alone and not into _open, so FindOpen does not see it.
// A missing file is accepted, but a damaged one throws.
void Packages::Initialize() {
    if (!_folders) return;
    const std::filesystem::path file = _folders->packed / package_format::kBuiltInFile;
    if (std::filesystem::exists(file)) _library->AddBuiltIn(ReadPackageFile(file));
}

std::shared_ptr<Package> Packages::OpenFile(const std::filesystem::path& path) {
    return Adopt(ReadPackageFile(path));
}

std::shared_ptr<Package> Packages::OpenBytes(std::string bytes) {
    return Adopt(ReadPackage([&] { return ZipArchive::OpenBytes(std::move(bytes)); }));
}

std::shared_ptr<Package> Packages::Open(PackageDownload& download) {
    if (download._file) return OpenFile(*download._file);
    // The bytes are moved out of the download, not copied, so they can be opened only once.
    return OpenBytes(std::exchange(download._bytes, {}));
}

std::shared_ptr<Package> Packages::Adopt(std::shared_ptr<Package> package) {
    _library->Add(package);
    return _open.emplace_back(std::move(package));
}

void Packages::Unload(const Package& package) {
    // The library lets go first, while _open still holds its share; erasing that may destroy the
    // package that the reference points to.
    _library->Remove(package);
    std::erase_if(_open, [&](const auto& open) { return open.get() == &package; });
}

std::shared_ptr<Package> Packages::FindOpen(std::string_view name) const {
    // When several open packages share a name, the one opened first is found.
    const auto found = std::ranges::find(_open, name, &Package::Name);
    return found == _open.end() ? nullptr : *found;
}

std::shared_ptr<PackageDownload> Packages::Download(std::string url, std::string hash) {
    auto download = std::make_shared<PackageDownload>();
    _routines->Start(this, Fetch(download, std::move(url), std::move(hash)));
    return download;
}

Routine Packages::Fetch(std::shared_ptr<PackageDownload> download, std::string url, std::string hash) {
    co_await Wait::NextFrame();
    if (download->IsDone()) co_return;

    // Reading and hashing a whole package, and writing one durably, take long enough under a busy disk to be seen.
    const auto cacheFile = CacheFile(hash);
    if (cacheFile) {
        const bool cached =
            co_await _background->Run<bool>([file = *cacheFile, hash] { return HashOfFile(file) == hash; });
        if (download->IsDone()) co_return;
        if (cached) {
            download->_file = cacheFile;
            co_return download->Complete();
        }
    }
    if (!_http) co_return download->Complete("There is no network");

    download->_call = _http->Send({.url = std::move(url), .mostBodyBytes = kMostPackageBytes});
    while (!download->_call->IsDone()) {
        download->SetProgress(download->_call->Progress());
        co_await Wait::NextFrame();
        // Must come before the loop touches _call again, because Abort has emptied it.
        if (download->IsDone()) co_return;
    }

    const std::shared_ptr<HttpCall> call = std::move(download->_call);
    // Recorded before success is checked, so that a refused request shows its status too.
    if (call->Response()) download->_responseCode = call->Response()->status;
    if (!call->Succeeded()) co_return download->Complete(call->ErrorText());

    StoredPackage stored =
        co_await _background->Run<StoredPackage>([bytes = call->Response()->body, hash, cacheFile]() mutable {
            return Store(std::move(bytes), hash, cacheFile);
        });
    // An abort during the store ends here, but a file already written stays in the cache for a
    // later download.
    if (download->IsDone()) co_return;
    if (!stored.matches) co_return download->Complete(fmt::format("The package does not have the hash {}", hash));
    if (stored.cacheError) Log::Warning("The package could not be cached: {}", *stored.cacheError);
    if (stored.cached) {
        download->_file = cacheFile;
    } else {
        download->_bytes = std::move(stored.bytes);
    }
    download->Complete();
}

std::optional<std::filesystem::path> Packages::CacheFile(const std::string& hash) const {
    // The hash becomes a file name, so one that is not a plain name gets no cache file. The
    // package is then neither looked up nor stored on disk, and stays in memory.
    if (!_folders || !IsPlainFileName(hash)) return std::nullopt;
    return _folders->cache / "packages" / hash;
}

std::optional<std::string> Packages::ReadText(std::string_view name) const {
    const Asset<TextAsset> asset = _library->FindBuiltIn<TextAsset>(name);
    return asset ? std::optional(asset->text) : std::nullopt;
}

void InstallPackages(Container& services) {
    services.Bind<Packages>();
}

}  // namespace plexo::engine
