#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/http/http_message.h"

namespace plexo::platform {

/// `Initial` names a request that was never sent. `Finished` means a whole answer came, whatever its status.
enum class HttpState { Initial, Queued, Processing, Finished, Error, Aborted, TimedOut };

class HttpCall;

/// Both run inside IHttpClient::Poll, never inside Send or Abort.
struct HttpCallbacks {
    /// Once, however the call ended.
    std::function<void(HttpCall&)> onDone;
    /// When given, the body is streamed through it and not kept. The status and headers are known by then.
    std::function<void(HttpCall&, std::string_view bytes)> onFragment;
};

/// One request under way. It belongs to whoever holds it: letting go of it ends the transfer, and no callback follows.
class HttpCall {
public:
    HttpCall(HttpRequest request, HttpCallbacks callbacks);

    const HttpRequest& Request() const { return _request; }
    HttpState State() const { return _state; }
    bool IsDone() const { return _state >= HttpState::Finished; }
    /// Finished with a status in the 200s.
    bool Succeeded() const { return _state == HttpState::Finished && _response->IsSuccess(); }
    /// Null until the status and headers have come.
    const HttpResponse* Response() const { return _response ? &*_response : nullptr; }
    /// Why a call that is done did not succeed, for messages: a transport failure or "HTTP 404 Not Found".
    std::string ErrorText() const;

    std::int64_t ReceivedBytes() const { return _receivedBytes; }
    /// From 0 to 1; it stays 0 until the end when the server does not say how much is coming.
    float Progress() const;

    /// The state is Aborted at once and `onDone` follows at the next Poll. No effect on a call that is done.
    void Abort() { End(HttpState::Aborted, "Request aborted"); }

private:
    friend class PolledHttpClient;

    void End(HttpState state, std::string error);

    HttpRequest _request;
    HttpCallbacks _callbacks;
    HttpState _state = HttpState::Queued;
    std::optional<HttpResponse> _response;
    std::string _error;
    std::int64_t _receivedBytes = 0;
};

struct HttpPoolSettings {
    int maxConnectionsPerServer = 8;
    bool keepAlive = true;
    double maxIdleSeconds = 20;
};

/// HTTP and HTTPS, without ever blocking. Main thread only.
class IHttpClient {
public:
    virtual ~IHttpClient() = default;

    /// The request leaves at the next Poll. One that cannot be sent (another scheme, a line break in a header) ends in
    /// Error there. A routine may pass no callbacks and wait until the call is done.
    [[nodiscard]] virtual std::shared_ptr<HttpCall> Send(HttpRequest request, HttpCallbacks callbacks = {}) = 0;

    /// Once a frame, with the reading of the real-time clock (not the frame's length), which also drives time-outs.
    /// A callback's exception travels to the caller; the calls not yet served have their turn at the next Poll.
    virtual void Poll(double realSeconds) = 0;

    virtual const HttpPoolSettings& PoolSettings() const = 0;
    virtual void SetPoolSettings(const HttpPoolSettings& settings) = 0;

    /// Aborts every call without running its callbacks. The client can be used again, as after a restart.
    virtual void Shutdown() = 0;
};

}  // namespace plexo::platform
