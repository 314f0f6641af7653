#pragma once

#include <fstream>

#include "foundation/error_report.h"
#include "managers/routines/coroutine_manager.h"
#include "platform/http/http_client.h"
#include "server/files/remote_file.h"
#include "server/files/unzip_adapter.h"
#include "server/rest/event_service.h"
#include "server/rest/interactor.h"

namespace plexo::server {

/// Streams a file to disk and extracts it if it is an archive. A new request replaces the last.
class DownloadAndSaveRemoteFileService final : public EventService<RemoteFileRequestVo, RemoteFileResponseVo> {
public:
    void Abort() override;

private:
    void DoSend(const RemoteFileRequestVo& request) override;
    void OnFragment(HttpCall& call, std::string_view bytes);
    void OnDone(HttpCall& call);
    Routine UnzipFile();

    void FailDownload(const HttpCall& call);
    void FailSave(std::string_view cause);
    void Fail(const std::string& report, const ResponseErrorDto& error);
    /// Ends whatever is under way and removes what was downloaded.
    void Discard();
    std::error_code RemoveDownloadedFile();

    Inject<IHttpClient> _http;
    Inject<ICoroutineManager> _coroutines;
    Inject<DoAnErrorReportSignal> _report;
    UnzipAdapter _archive;

    RemoteFileRequestVo _request;
    /// Empty unless a request is under way.
    std::filesystem::path _destinationPath;
    std::ofstream _file;
    Long _totalBytesDownloaded = 0;
    std::shared_ptr<HttpCall> _call;
    RoutineHandle _extraction;
};

/// Raises OnProgress as the bytes come, then one of OnEnded, OnError and OnAborted. A server that cannot be reached or
/// falls silent raises nothing: the caller keeps its own time-out.
class DownloadRemoteFileInteractor final : public Interactor<RemoteFileRequestVo, RemoteFileResponseVo> {
public:
    DownloadRemoteFileInteractor() {
        Relay(_service, std::identity());
        _service.OnProgress.Add(this, [this](const RemoteFileResponseVo& progress) { OnProgress.Fire(progress); });
    }

    void Interact(const RemoteFileRequestVo& request) override { _service.Send(request); }
    void Abort() override { _service.Abort(); }

private:
    DownloadAndSaveRemoteFileService _service;
};

}  // namespace plexo::server
