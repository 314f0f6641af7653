#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/http/polled_http_client.h"

namespace plexo::devserver {

class Server;

/// An HTTP client that reaches a server in the same process, with no sockets or threads. All timing follows the clock
/// given to Poll, which moves the server's clock too, so a run repeats exactly. Every host name leads to the server.
class InProcessClient final : public platform::PolledHttpClient {
public:
    /// The server must outlive the client.
    explicit InProcessClient(Server& server) : _server(server) {}

private:
    class Transfer;

    std::unique_ptr<platform::HttpTransfer> Begin(const platform::HttpRequest& request,
                                                  const platform::WebUrl& url) override;
    void Pump(double realSeconds) override;

    struct Progress;

    Server& _server;
    std::optional<double> _lastPoll;
    std::vector<std::weak_ptr<Progress>> _running;
};

}  // namespace plexo::devserver
