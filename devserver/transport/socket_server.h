#pragma once

#include <functional>
#include <memory>
#include <string>

namespace plexo::devserver {

class Server;

/// Serves HTTP on loopback from threads of its own, for as long as it lives, and lets the server's clock run.
class SocketServer {
public:
    /// Port 0 takes a free one. Throws std::runtime_error when the port is taken.
    SocketServer(Server& server, int port);
    ~SocketServer();

    /// "http://127.0.0.1:PORT"
    std::string Url() const;
    /// While this object lives, the only safe way to the server from outside a route.
    void WithServer(const std::function<void(Server&)>& work);

private:
    class Listener;

    std::unique_ptr<Listener> _listener;
};

}  // namespace plexo::devserver
