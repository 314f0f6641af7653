/*
 * Stands in for an AMQP broker within the process, with no network or threads of its own.
 * Connections enter themselves in the broker's list, and a publish on one puts notices straight
 * into the others that subscribe to the same source. Results wait as notices until TakeNotices
 * collects them, in the order they arose. Queues keep messages while nobody listens; exchanges
 * keep nothing.
 */
#include "devserver/push/memory_broker.h"

#include <algorithm>
#include <utility>

namespace plexo::devserver {

using namespace platform;
using Kind = AmqpNotice::Kind;

class MemoryBroker::Connection final : public IAmqpConnection {
public:
    Connection(MemoryBroker& broker, AmqpSettings settings) : _broker(broker), _settings(std::move(settings)) {
        broker._connections.push_back(this);
    }
    // Takes its raw pointer out of the broker's list, so the broker must outlive its connections.
    ~Connection() override { std::erase(_broker._connections, this); }

    void Connect() override {
        _connected = true;
        notices.push_back({Kind::Connected});
    }

    // Subscriptions go without a notice of their own, so the owner has to subscribe again after
    // the new Connected.
    void Reset() override {
        subscriptions.clear();
        notices.push_back({Kind::Disconnected});
        notices.push_back({Kind::Reconnecting});
        Connect();
    }

    bool IsConnected() const override { return _connected; }
    std::vector<AmqpNotice> TakeNotices() override { return std::exchange(notices, {}); }

    void Subscribe(AmqpSource source) override {
        const auto queue = _broker._queues.find(source.queueName);
        if (!source.queueName.empty() && queue == _broker._queues.end()) {
            return notices.push_back({Kind::SubscribeError, source, "There is no such queue"});
        }
        subscriptions.push_back(source);
        notices.push_back({Kind::Subscribed, source});
        // An exchange has no backlog, and `queue` may be the end iterator here, which the loop
        // must not touch.
        if (source.queueName.empty()) return;
        for (auto& [time, body] : std::exchange(queue->second.waiting, {})) {
            const std::optional<int> limit = queue->second.messageMilliseconds;
            // The clock counts in seconds. With a limit of 5000, a message that waited 5 s is
            // still delivered and one that waited 6 s is discarded; without a limit none expires.
            if (!limit || (_broker._now() - time) * 1000 <= *limit) Receive(source, body);
        }
    }

    /// As a link to a broker does, it leaves a body longer than its settings take unread.
    void Receive(const AmqpSource& source, const std::string& body) {
        if (body.size() <= _settings.mostBodyBytes) return notices.push_back({Kind::Message, source, body});
        notices.push_back({Kind::Dropped, source, TooLongMessageText(body.size(), _settings.mostBodyBytes)});
    }

    void Unsubscribe(AmqpSource source) override {
        notices.push_back(
            {std::erase(subscriptions, source) > 0 ? Kind::Unsubscribed : Kind::UnsubscribeError, source});
    }

    void Publish(std::string exchange, std::string routingKey, std::string body) override {
        if (!exchange.empty()) {
            // An empty exchange name is AMQP's default exchange, where the routing key names the
            // queue. The body is stored only if no one took it and the queue exists; the check
            // matters because operator[] would create the queue.
            _broker.Deliver({.exchangeName = exchange, .routingKey = routingKey}, body);
        } else if (!_broker.Deliver({.queueName = routingKey}, body) && _broker._queues.contains(routingKey)) {
            _broker._queues[routingKey].waiting.emplace_back(_broker._now(), std::move(body));
        }
    }

    void DeclareQueue(std::string name, AmqpDeclaration declaration) override {
        // Declaring a queue again keeps its waiting messages and puts them under the new limit.
        _broker._queues[name].messageMilliseconds = declaration.messageMilliseconds;
    }

    void DeleteQueue(std::string name) override {
        _broker._queues.erase(name);
        const AmqpSource source{.queueName = std::move(name)};
        for (Connection* connection : _broker._connections) {
            if (std::erase(connection->subscriptions, source) > 0)
                connection->notices.push_back({Kind::Cancelled, source});
        }
    }

    // Here an exchange is no more than its name.
    void DeclareExchange(std::string, std::string, AmqpDeclaration) override {}
    void DeleteExchange(std::string) override {}

    std::vector<AmqpSource> subscriptions;
    std::vector<AmqpNotice> notices;

private:
    MemoryBroker& _broker;
    const AmqpSettings _settings;
    bool _connected = false;
};

std::unique_ptr<IAmqpConnection> MemoryBroker::Create(AmqpSettings settings) {
    return std::make_unique<Connection>(*this, std::move(settings));
}

void MemoryBroker::DropLinks() {
    for (Connection* connection : _connections) {
        // A link that only publishes has no subscriptions and is left undisturbed.
        if (!connection->subscriptions.empty()) connection->Reset();
    }
}

std::size_t MemoryBroker::ConsumerCount() const {
    std::size_t count = 0;
    // Counts subscriptions and not links, so one connection listening to two queues adds 2.
    for (const Connection* connection : _connections) count += connection->subscriptions.size();
    return count;
}

bool MemoryBroker::Deliver(const AmqpSource& source, const std::string& body) {
    bool heard = false;
    for (Connection* connection : _connections) {
        if (std::ranges::count(connection->subscriptions, source) == 0) continue;
        connection->Receive(source, body);
        // Also set when Receive dropped an overlong body, so Publish does not store that message
        // for later.
        heard = true;
        // A queue gives each message to one of its listeners.
        if (!source.queueName.empty()) break;
    }
    return heard;
}

}  // namespace plexo::devserver
