#pragma once

#include <functional>
#include <map>

#include "platform/amqp/amqp_connection.h"

namespace plexo::devserver {

/// Stands in for a broker inside one process, with no threads: named queues, and exchanges that pass a message to
/// whoever listens for its routing key. It must outlive its connections.
class MemoryBroker final : public platform::IAmqpFactory {
public:
    /// The clock, in seconds, by which messages expire.
    explicit MemoryBroker(std::function<double()> now) : _now(std::move(now)) {}

    std::unique_ptr<platform::IAmqpConnection> Create(platform::AmqpSettings settings) override;

    /// Cuts every link that has a subscription. Each comes back by itself.
    void DropLinks();
    /// The open connections, and the subscriptions of all together.
    std::size_t ConnectionCount() const { return _connections.size(); }
    std::size_t ConsumerCount() const;

private:
    class Connection;

    struct Queue {
        std::optional<int> messageMilliseconds;
        std::vector<std::pair<double, std::string>> waiting;
    };

    /// Whether anybody was listening.
    bool Deliver(const platform::AmqpSource& source, const std::string& body);

    std::function<double()> _now;
    std::vector<Connection*> _connections;
    std::map<std::string, Queue> _queues;
};

}  // namespace plexo::devserver
