#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/http/http_client.h"

namespace plexo::platform {

/// What a transport has learnt about one request. Destroying it ends the exchange.
struct HttpTransfer {
    virtual ~HttpTransfer() = default;

    /// Status and headers, until the client takes them.
    std::optional<HttpResponse> head;
    /// Body bytes that the client has not taken yet.
    std::string arrived;
    HttpState state = HttpState::Processing;
    std::string error;
};

/// The rules of IHttpClient (queueing, time-outs, aborts, streaming, callbacks), the same over every transport.
class PolledHttpClient : public IHttpClient {
public:
    ~PolledHttpClient() override { PolledHttpClient::Shutdown(); }

    [[nodiscard]] std::shared_ptr<HttpCall> Send(HttpRequest request, HttpCallbacks callbacks = {}) final;
    void Poll(double realSeconds) final;
    const HttpPoolSettings& PoolSettings() const final { return _settings; }
    void SetPoolSettings(const HttpPoolSettings& settings) final { _settings = settings; }
    void Shutdown() final;

    /// True when no call is waiting for anything.
    bool IsIdle() const { return _exchanges.empty(); }

private:
    struct Exchange;

    /// Starts a request that has passed the checks.
    virtual std::unique_ptr<HttpTransfer> Begin(const HttpRequest& request, const WebUrl& url) = 0;
    /// Brings the transfers up to date, without blocking.
    virtual void Pump(double realSeconds) = 0;

    void Start(Exchange& exchange, HttpCall& call, double now);
    void Deliver(Exchange& exchange, HttpCall& call, double now);
    static void Receive(Exchange& exchange, HttpCall& call);

    HttpPoolSettings _settings;
    std::vector<std::shared_ptr<Exchange>> _exchanges;
};

}  // namespace plexo::platform
