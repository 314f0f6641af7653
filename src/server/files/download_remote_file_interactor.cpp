/*
 * Streams one remote file to disk, unpacks it if its extension marks it as an archive, and answers
 * with the number of bytes received. DoSend clears the destination and starts the request,
 * OnFragment appends each piece, and OnDone closes the file and either answers or starts
 * UnzipFile, which deletes the archive afterwards. The current call identifies which callbacks
 * still count. While the destination path is not empty, it names a file that Discard will delete.
 */
#include "server/files/download_remote_file_interactor.h"

#include "foundation/global_constants.h"
#include "platform/files/files.h"

namespace plexo::server {
namespace {

namespace fs = std::filesystem;

constexpr int kStatusOk = 200;

std::string Describe(const RemoteFileRequestVo& request) {
    return fmt::format("Destination: {}, FileExtension: {}, FileName: {}, UseCrc: {}, StreamFragmentSize: {}",
                       request.destination.string(), request.fileExtension, request.fileName, request.useCrc,
                       request.streamFragmentSize);
}

}  // namespace

void DownloadAndSaveRemoteFileService::Abort() {
    Discard();
    EventService::Abort();
}

void DownloadAndSaveRemoteFileService::DoSend(const RemoteFileRequestVo& request) {
    // Must precede the new path, since it deletes the file that the old path names.
    Discard();
    _request = request;
    _totalBytesDownloaded = 0;
    // The dot is added here, so "pack" and "zip" give "pack.zip".
    _destinationPath = request.destination / (request.fileName + "." + request.fileExtension);

    std::error_code error;
    // Whatever stands there goes, also a link, which the download would otherwise be written through.
    fs::remove_all(_destinationPath, error);
    if (error) return FailSave(error.message());
    try {
        MakeEmptyFile(_destinationPath);
    } catch (const FileError& failure) {
        return FailSave(failure.what());
    }
    _file.open(_destinationPath, std::ios::binary | std::ios::trunc);
    if (!_file) return FailSave(std::strerror(errno));

    // A negative fragment size becomes 0, and a byte limit of 0 or less means no limit.
    _call = _http->Send(
        {.url = request.path,
         .fragmentSize = static_cast<std::size_t>(std::max(request.streamFragmentSize, 0)),
         .mostBodyBytes = request.mostBytes > 0 ? static_cast<std::uint64_t>(request.mostBytes) : UINT64_MAX},
        {.onDone = [this](HttpCall& call) { OnDone(call); },
         .onFragment = [this](HttpCall& call, std::string_view bytes) { OnFragment(call, bytes); }});
}

void DownloadAndSaveRemoteFileService::OnFragment(HttpCall& call, std::string_view bytes) {
    if (&call != _call.get()) return;
    // Keeps the body of an error answer, such as a 404 page, out of the file.
    if (call.Response()->status != kStatusOk) return FailDownload(call);
    if (!_file.write(bytes.data(), std::ssize(bytes))) return FailSave(std::strerror(errno));

    _totalBytesDownloaded += std::ssize(bytes);
    OnProgress.Fire({_totalBytesDownloaded});
}

void DownloadAndSaveRemoteFileService::OnDone(HttpCall& call) {
    if (&call != _call.get()) return;
    // FailDownload dereferences the response, so a call without one must stop here.
    if (!call.Response()) return Discard();
    if (!call.Succeeded() || call.Response()->status != kStatusOk) return FailDownload(call);

    OnProgress.Fire({_totalBytesDownloaded, true});
    // A listener may have aborted this request, or sent another.
    if (&call != _call.get()) return;
    _call.reset();
    _file.close();
    // Closing writes out what is still buffered, so a full disk may only show now.
    if (!_file) return FailSave(std::strerror(errno));

    if (_request.fileExtension == GlobalConstants::Unzip::kCompressFileExtension) {
        _extraction = _coroutines->StartCoroutine(this, UnzipFile());
    } else {
        // Hands the finished file over to the caller; otherwise the next Discard would delete it.
        _destinationPath.clear();
        OnEnded.Fire({_totalBytesDownloaded});
    }
}

Routine DownloadAndSaveRemoteFileService::UnzipFile() {
    std::optional<std::string> failure;
    try {
        co_await _archive.DecompressAndSaveFiles(
            _destinationPath, _request.destination, _request.useCrc,
            static_cast<std::uint64_t>(std::max<Long>(_request.mostUnpackedBytes, 0)));
    } catch (const RemoteFileException& error) {
        failure = error.what();
        _report->Fire({ReportErrorExceptionTypes::kInitializeApplicationError, ""});
    }

    // Cleared before answering, so a listener that sends a new request does not make Discard stop
    // this running coroutine.
    _extraction = {};
    // The archive goes whether or not unpacking worked, and an unpacking failure takes precedence
    // over a failed deletion.
    if (const std::error_code error = RemoveDownloadedFile(); error && !failure) {
        failure = "Unable to delete file Message: " + error.message();
    }
    if (failure) {
        OnErrorHandler({.message = *failure});
    } else {
        OnEnded.Fire({_totalBytesDownloaded});
    }
}

void DownloadAndSaveRemoteFileService::FailDownload(const HttpCall& call) {
    const HttpResponse& response = *call.Response();
    // Status 200 here means the transfer failed after a good start, so the report adds the
    // request's details and the call's error text.
    const bool brokeOff = response.status == kStatusOk;
    std::string report = fmt::format("Error downloading file {} Code: {}, Message: {}",
                                     brokeOff ? Describe(_request) : _request.path, response.status, response.message);
    if (brokeOff) report += " originalRequest.Exception.Message " + call.ErrorText();
    Fail(report, {.netErrorCode = response.status, .message = response.message, .url = _request.path});
}

void DownloadAndSaveRemoteFileService::FailSave(std::string_view cause) {
    // Built before Fail, whose Discard empties the path.
    const std::string message = fmt::format("Error on save file to {} Message: {}", _destinationPath.string(), cause);
    Fail(message, {.message = message});
}

void DownloadAndSaveRemoteFileService::Fail(const std::string& report, const ResponseErrorDto& error) {
    // Comes before the answer, so that a request sent by the error's listener is not discarded.
    Discard();
    _report->Fire({ReportErrorExceptionTypes::kDownloadAndSaveRemoteFileService, report});
    OnErrorHandler(error);
}

void DownloadAndSaveRemoteFileService::Discard() {
    _call.reset();
    std::exchange(_extraction, {}).Stop();
    // Closes the file before it is removed, as some platforms refuse to delete an open one.
    _file = std::ofstream();
    // Whatever stops the download reports its own failure; a file that would not go is logged.
    std::ignore = RemoveDownloadedFile();
}

std::error_code DownloadAndSaveRemoteFileService::RemoveDownloadedFile() {
    // Emptying the path first makes a second call do nothing and return no error.
    const fs::path file = std::exchange(_destinationPath, {});
    std::error_code error;
    if (file.empty()) return error;

    Log::Info("RemoveDownloadedFile {}", file.string());
    fs::remove(file, error);
    if (error) Log::Error("OJO!!!: Aqui nunca deberia entrar");
    return error;
}

}  // namespace plexo::server
