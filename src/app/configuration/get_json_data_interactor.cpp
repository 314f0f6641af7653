/*
 * Reads one configuration file as JSON and hands it to the caller's steps. Read starts the Run
 * coroutine, which tries the server when the request is remote, and the packed copy when it is not
 * or when that attempt fails. The text then goes through parse, map and onEnded, or ends in
 * onError. Failures of downloading and parsing travel as optional strings, where nullopt means
 * success.
 */
#include "app/configuration/get_json_data_interactor.h"

#include "engine/core/loop.h"
#include "engine/packages/packages.h"
#include "managers/routines/coroutine_manager.h"

namespace plexo::app {
namespace {

// Far above any configuration file; a longer answer is none of ours, and the packed copy is read instead.
constexpr std::uint64_t kMostConfigurationFileBytes = 16 << 20;

/// Why it threw, if it did.
std::optional<std::string> FailureOf(const std::function<void()>& step) {
    // Only exceptions derived from std::exception become text; anything else thrown by a step
    // passes through to the caller.
    try {
        step();
        return std::nullopt;
    } catch (const std::exception& error) {
        return error.what();
    }
}

std::optional<std::string> ParseFailure(const std::string& text, const JsonFileReader::Steps& steps) {
    return FailureOf([&] {
        const Json json = Json::Parse(text);
        // A document that parses to null is made a failure here, so it takes the same path as
        // malformed text and steps.parse never sees it.
        if (json.IsNull()) throw JsonError("The file holds nothing");
        steps.parse(json);
    });
}

std::optional<std::string> RemoteFailure(const HttpCall& call, const JsonFileReader::Steps& steps) {
    if (!call.Succeeded()) {
        return fmt::format("Can't download {} from webserver. Request error:{}", call.Request().url, call.ErrorText());
    }
    const std::string& text = call.Response()->body;
    const auto failure = ParseFailure(text, steps);
    if (failure) return fmt::format("Unable to parse JSON data: {} exeption {}", text, *failure);
    return std::nullopt;
}

}  // namespace

struct JsonFileReader::Services {
    Inject<ICoroutineManager> coroutines;
    Inject<IHttpClient> http;
    Inject<Packages> packages;
    Inject<DoAnErrorReportSignal> report;
};

JsonDataRequestVo ToRequest(const JsonDataConfiguration& file) {
    return {.localUrl = file.fileName, .remoteUrl = file.remoteUrl, .isRemote = file.isRemote, .timeout = file.timeout};
}

JsonFileReader::JsonFileReader() : _services(std::make_unique<Services>()) {}

// Defined here, where Services is complete, because the unique_ptr that holds it must be able to
// delete it.
JsonFileReader::~JsonFileReader() = default;

void JsonFileReader::Read(JsonDataRequestVo request, Steps steps) {
    _services->coroutines->StartCoroutine(this, Run(std::move(request), std::move(steps)));
}

// Both parameters are taken by value, so the coroutine's frame keeps them across the wait, long
// after Read has returned.
Routine JsonFileReader::Run(JsonDataRequestVo request, Steps steps) {
    if (request.isRemote) {
        const std::shared_ptr<HttpCall> call =
            _services->http->Send({.url = request.Url(),
                                   .timeoutSeconds = static_cast<double>(request.timeout),
                                   .mostBodyBytes = kMostConfigurationFileBytes});
        co_await Wait::Until([call] { return call->IsDone(); });
        if (const auto failure = RemoteFailure(*call, steps)) {
            _services->report->Fire({ReportErrorExceptionTypes::kRemoteJSONFileError, *failure});
            Log::Warning("Unable to get {}. Trying to get from local.", request.Url());
            request.isRemote = false;
        }
    }
    // Not an else: a failed download clears isRemote above and falls through to here. steps.parse
    // can therefore run twice in one request, so the second run must replace whatever the first
    // left behind.
    if (!request.isRemote) {
        if (const auto failure = ReadPacked(request.Url(), steps)) {
            _services->report->Fire({ReportErrorExceptionTypes::kLocalJSONFileError, *failure});
            co_return steps.onError({.message = *failure});
        }
    }
    Log::Info("{} Successfully loaded from {}!", request.Url(), request.isRemote ? "remote" : "resources");

    // Mapping comes after the choice of source is settled, so a downloaded file that parses but
    // does not map ends in onError without trying the packed copy.
    if (!FailureOf(steps.map)) co_return steps.onEnded();
    const std::string message =
        fmt::format("Error mapping (from {}) to {}", request.isRemote ? "remote" : "local", steps.valueName);
    if (request.isRemote) _services->report->Fire({ReportErrorExceptionTypes::kInitializeApplicationError, message});
    steps.onError({.message = message});
}

std::optional<std::string> JsonFileReader::ReadPacked(const std::string& name, const Steps& steps) {
    const std::optional<std::string> text = _services->packages->ReadText(name);
    if (!text) return fmt::format("Can't load {} from resources.", name);
    const auto failure = ParseFailure(*text, steps);
    if (failure) return fmt::format("Error on deserialize this json: {} ,exception: {}", *text, *failure);
    return std::nullopt;
}

}  // namespace plexo::app
