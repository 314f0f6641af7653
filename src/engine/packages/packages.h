#pragma once

#include <filesystem>

#include "engine/core/async_operation.h"
#include "engine/core/background.h"
#include "engine/core/container.h"
#include "engine/core/routine.h"
#include "engine/packages/package.h"
#include "platform/files/folders.h"
#include "platform/http/http_client.h"

namespace plexo::engine {

/// A package on its way from the network or the disk cache. Packages::Open takes it from there.
class PackageDownload final : public AsyncOperation {
public:
    /// The answer's status; 0 when none came, or none was needed.
    int ResponseCode() const { return _responseCode; }
    /// Ends it with an error. No effect once it is done.
    void Abort();

private:
    friend class Packages;

    std::shared_ptr<HttpCall> _call;
    int _responseCode = 0;
    /// The copy in the disk cache, which the package then reads as it needs; the bytes when there is none.
    std::optional<std::filesystem::path> _file;
    std::string _bytes;
};

/// Opens and unloads packages. While one is open, the AssetLibrary finds its assets. The built-in package is opened
/// when the engine starts, if Folders is bound.
class Packages final : public Object, public IInitializable {
public:
    void Initialize() override;

    // Each throws ContentError for a package that is missing or damaged.
    std::shared_ptr<Package> OpenFile(const std::filesystem::path& path);
    std::shared_ptr<Package> OpenBytes(std::string bytes);
    /// Once, for a download that has succeeded.
    std::shared_ptr<Package> Open(PackageDownload& download);

    /// Assets already taken from it stay usable. No effect on a package that is not open.
    void Unload(const Package& package);
    /// The open package of exactly that name, or null.
    std::shared_ptr<Package> FindOpen(std::string_view name) const;

    /// Fetches a package unless the disk cache holds one of that hash. Bytes of another hash are an error.
    std::shared_ptr<PackageDownload> Download(std::string url, std::string hash);

    /// A built-in text resource; nothing when there is none of that name.
    std::optional<std::string> ReadText(std::string_view name) const;

private:
    std::shared_ptr<Package> Adopt(std::shared_ptr<Package> package);
    Routine Fetch(std::shared_ptr<PackageDownload> download, std::string url, std::string hash);
    std::optional<std::filesystem::path> CacheFile(const std::string& hash) const;

    Inject<AssetLibrary> _library;
    Inject<Routines> _routines;
    Inject<Background> _background;
    InjectOptional<Folders> _folders;
    InjectOptional<IHttpClient> _http;
    std::vector<std::shared_ptr<Package>> _open;
};

void InstallPackages(Container& services);

}  // namespace plexo::engine
