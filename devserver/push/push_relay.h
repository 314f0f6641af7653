#pragma once

#include <set>

#include "devserver/core/server.h"
#include "platform/amqp/amqp_connection.h"

namespace plexo::devserver {

/// Carries a server's pushes to a broker, where each player who has asked for one has a queue. It adds the route by
/// which they ask, so a server has one relay at most, which must last as long as the server serves.
class PushRelay {
public:
    /// The players sign in to the broker as the relay does.
    PushRelay(Server& server, platform::IAmqpFactory& factory, platform::AmqpSettings broker);

    /// Call it often, with the server to oneself.
    void Pump();

private:
    Response Configuration(Call& call);
    void Declare(std::int64_t playerId);

    Server& _server;
    platform::AmqpSettings _broker;
    std::unique_ptr<platform::IAmqpConnection> _connection;
    std::set<std::int64_t> _listeners;
    std::size_t _relayed = 0;
};

}  // namespace plexo::devserver
