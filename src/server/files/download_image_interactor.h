#pragma once

#include "engine/core/background.h"
#include "engine/graphics/sprite.h"
#include "foundation/error_report.h"
#include "managers/routines/coroutine_manager.h"
#include "platform/files/folders.h"
#include "platform/http/http_client.h"
#include "server/rest/event_service.h"
#include "server/rest/interactor.h"

namespace plexo::server {

struct DownloadImageRequestVo {
    std::string url;
    /// The picture's version. With one, the picture is kept on disk and not fetched again until it changes.
    std::string hash;
    /// In seconds; 0 waits without limit.
    Int timeout = 0;
};

struct DownloadImageResponseVo {
    Asset<Sprite> texture;
};

class DownloadImageService final : public EventService<DownloadImageRequestVo, DownloadImageResponseVo> {
public:
    void Abort() override;
    /// While a picture is read from the cache or on its way from the network.
    bool IsDownloading() const { return _call != nullptr || _reading; }

private:
    using CacheFile = std::optional<std::filesystem::path>;

    void DoSend(const DownloadImageRequestVo& request) override;
    Routine ReadCacheOrDownload(DownloadImageRequestVo request, std::filesystem::path cacheFile);
    void Download(const DownloadImageRequestVo& request, const CacheFile& cacheFile);
    CacheFile CacheFileOf(const DownloadImageRequestVo& request) const;
    void OnDownloaded(const HttpCall& call, const CacheFile& cacheFile);
    Routine DecodeDownloaded(std::string url, std::string body, CacheFile cacheFile);
    void Fail(const std::string& report, const std::string& message);

    Inject<IHttpClient> _http;
    Inject<Folders> _folders;
    Inject<Background> _background;
    Inject<DoAnErrorReportSignal> _report;
    Inject<ICoroutineManager> _coroutines;
    std::shared_ptr<HttpCall> _call;
    /// Of the cache before any download, or of the picture once it has come.
    RoutineHandle _reading;
};

/// Fetches one picture at a time, so each user holds its own as a member. A picture is read from the cache, or
/// decoded once it has come, away from the game's thread, and answered in a later frame. A call made while a picture is
/// on its way is stopped, and the picture goes on to its own caller; a user that wants the new one instead aborts
/// first.
class DownloadImageInteractor final : public Interactor<DownloadImageRequestVo, DownloadImageResponseVo> {
public:
    DownloadImageInteractor() { Relay(_service, std::identity()); }

    void Interact(const DownloadImageRequestVo& request) override { _service.Send(request); }
    void Abort() override { _service.Abort(); }
    bool IsBusy() const override { return _service.IsDownloading(); }

private:
    DownloadImageService _service;
};

}  // namespace plexo::server
