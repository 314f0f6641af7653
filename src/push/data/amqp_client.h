#pragma once

#include "engine/core/loop.h"
#include "platform/amqp/amqp_connection.h"
#include "platform/http/http_client.h"
#include "plexo.h"

namespace plexo::push {

/// Holds one broker connection and its subscriptions, and once a frame hands on what the connection's thread has
/// recorded. A connection that it lets go of is closed at once, and nothing more is heard from it.
class AmqpClient final : public Object, public ITickable {
public:
    using MessageHandler = std::function<void(const std::string& body)>;

    Event<> OnConnected;
    Event<> OnDisconnecting;
    /// The link was lost, or the broker ended the subscription to the queue.
    Event<> OnDisconnected;
    Event<> OnReconnecting;
    Event<> OnBlocked;
    Event<> OnConnectionAborted;
    Event<std::string> OnConnectionError;
    Event<AmqpSource> OnSubscribed;
    Event<AmqpSource> OnUnsubscribed;
    Event<std::string> OnSubscribeError;
    Event<std::string> OnUnsubscribeError;

    /// In place of any connection that it holds, in whatever state.
    void ConnectToHost(AmqpSettings settings);
    void DisconnectFromHost();
    bool IsConnected() const { return _connection && _connection->IsConnected(); }
    /// For publishing, declaring and deleting. Throws when there is none.
    IAmqpConnection& BrokerConnection() const;

    /// Subscriptions are made once the link is up, and again after each loss. There is one to a queue at most.
    void SubscribeToQueue(std::string queueName, MessageHandler handler);
    void SubscribeToExchange(std::string exchangeName, std::string routingKey, MessageHandler handler);
    void Unsubscribe(const AmqpSource& source);
    /// Leaves the exchanges alone.
    void UnsubscribeAll();

    /// The names in the virtual host, from the broker's management pages; none when they cannot be had.
    using NamesHandler = std::function<void(const std::vector<std::string>&)>;
    void GetExchangeListAsync(const Object* owner, NamesHandler handler) {
        List(owner, "exchanges", std::move(handler));
    }
    void GetQueueListAsync(const Object* owner, NamesHandler handler) { List(owner, "queues", std::move(handler)); }

private:
    struct Subscription {
        AmqpSource source;
        MessageHandler handler;
        bool requested = false;
    };

    void Tick() override;
    void HandOn(const AmqpNotice& notice);
    void Add(Subscription subscription);
    void RestoreSubscriptions();
    void ForgetRequests();
    void List(const Object* owner, std::string_view kind, NamesHandler handler);

    Inject<IAmqpFactory> _factory;
    Inject<IHttpClient> _http;
    Inject<Routines> _routines;
    Inject<Loop> _loop;
    AmqpSettings _settings;
    std::unique_ptr<IAmqpConnection> _connection;
    /// Counts the connections let go of, so that a frame's notices end with the one they came from.
    int _generation = 0;
    std::vector<Subscription> _subscriptions;
};

}  // namespace plexo::push
