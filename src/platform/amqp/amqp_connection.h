#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace plexo::platform {

struct AmqpSettings {
    /// This port means TLS, with the certificate chain and the host name checked.
    static constexpr int kTlsPort = 5671;

    std::string host;
    int amqpPort = 5672;
    /// Of the broker's management pages.
    int webPort = 80;
    std::string virtualHost = "/";
    std::string username;
    std::string password;
    /// Both in seconds.
    int reconnectInterval = 5;
    int requestedHeartBeat = 20;
    std::uint32_t reconnectRetryLimit = std::numeric_limits<std::uint32_t>::max();
    std::uint8_t subscribeRetryLimit = 10;
    /// A message with a longer body is not read, so that none fills the memory: it comes as a Dropped notice, and the
    /// link goes on. The default is far above any push.
    std::uint64_t mostBodyBytes = kPushBodyBytes;

    static constexpr std::uint64_t kPushBodyBytes = 256 << 10;

    /// For the log: it leaves the credentials out.
    std::string Description() const { return host + ':' + std::to_string(amqpPort) + " (" + virtualHost + ')'; }
};

/// What to listen to: a queue, or else an exchange. Deliveries are never acknowledged.
struct AmqpSource {
    std::string queueName;
    std::string exchangeName;
    std::string routingKey;

    bool operator==(const AmqpSource&) const = default;
};

struct AmqpNotice {
    enum class Kind {
        Connected,
        /// The link was lost, and every subscription with it. The connection now tries to come back by itself.
        Disconnected,
        Reconnecting,
        Blocked,
        /// It has given up.
        Aborted,
        Error,
        SubscribeError,
        UnsubscribeError,
        Subscribed,
        Unsubscribed,
        Message,
        /// A message longer than the settings take, left unread. The text says how long it was.
        Dropped,
        /// The broker ended the subscription, as when its queue is deleted.
        Cancelled,
    };

    Kind kind;
    /// The subscription that it is about, if any.
    AmqpSource source;
    /// A message's body, or what went wrong.
    std::string text;
};

/// Why a message was dropped whose body was longer than `mostBodyBytes`.
std::string TooLongMessageText(std::uint64_t bodyBytes, std::uint64_t mostBodyBytes);

struct AmqpDeclaration {
    bool durable = false;
    bool autoDelete = false;
    /// These two are for queues. Messages older than the time are dropped.
    bool exclusive = false;
    std::optional<int> messageMilliseconds;
};

/// One connection to a broker. No call blocks: each outcome comes as a notice. Commands given while the link is down
/// wait for it, in order. Destroying it closes the link.
class IAmqpConnection {
public:
    virtual ~IAmqpConnection() = default;

    virtual void Connect() = 0;
    /// Drops the link and makes it again.
    virtual void Reset() = 0;
    virtual bool IsConnected() const = 0;
    virtual std::vector<AmqpNotice> TakeNotices() = 0;

    virtual void Subscribe(AmqpSource source) = 0;
    virtual void Unsubscribe(AmqpSource source) = 0;
    /// With no exchange, the routing key is the name of a queue.
    virtual void Publish(std::string exchange, std::string routingKey, std::string body) = 0;
    virtual void DeclareQueue(std::string name, AmqpDeclaration declaration) = 0;
    virtual void DeleteQueue(std::string name) = 0;
    virtual void DeclareExchange(std::string name, std::string type, AmqpDeclaration declaration) = 0;
    virtual void DeleteExchange(std::string name) = 0;
};

class IAmqpFactory {
public:
    virtual ~IAmqpFactory() = default;

    virtual std::unique_ptr<IAmqpConnection> Create(AmqpSettings settings) = 0;
};

}  // namespace plexo::platform
