#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <set>
#include <stdexcept>
#include <string_view>

#include "platform/amqp/amqp_connection.h"

struct amqp_connection_state_t_;

namespace plexo::platform {

/// One open link to a broker. Every call blocks for a bounded time, and all come from one thread.
class RabbitLink {
public:
    /// The link is no more use.
    struct Lost : std::runtime_error {
        using std::runtime_error::runtime_error;
    };
    /// The broker turned one command down. The link goes on.
    struct Refused : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    RabbitLink();
    ~RabbitLink();

    /// `onSocket` is given the descriptor as soon as it is connecting (over TLS, only once it is connected), so that
    /// another thread can cut a wait short, again once it is connected, before the login, where it may give the link
    /// up by throwing, and -1 when it is closed before the link is up. The link closes it when it gives up, the
    /// library's calls among them, so one that cuts it later cuts a copy of its own.
    void Open(const AmqpSettings& settings, const std::function<void(int)>& onSocket);
    /// Says goodbye, if the broker is still there to hear it.
    void Close();

    void Subscribe(const AmqpSource& source);
    void Unsubscribe(const AmqpSource& source);
    void Publish(const std::string& exchange, const std::string& routingKey, const std::string& body);
    void DeclareQueue(const std::string& name, const AmqpDeclaration& declaration);
    void DeleteQueue(const std::string& name);
    void DeclareExchange(const std::string& name, const std::string& type, const AmqpDeclaration& declaration);
    void DeleteExchange(const std::string& name);

    /// Waits for the broker to say something. Heartbeats are only sent from in here.
    std::optional<AmqpNotice> Receive(std::chrono::milliseconds wait);

private:
    using Channel = std::uint16_t;

    /// A refusal closes the channel, so every subscription has one of its own, and each command another.
    Channel OpenChannel();
    void CloseChannel(Channel channel);
    /// A subscription's.
    void LeaveChannel(Channel channel);
    void OnChannel(const std::function<void(Channel)>& command);
    void CheckReply(Channel channel);
    std::optional<AmqpNotice> OnMethod(Channel channel, std::uint32_t method);
    /// Of a header, with the body's size, or of a fragment of the body.
    std::optional<AmqpNotice> OnContent(Channel channel, std::optional<std::uint64_t> bodySize,
                                        std::string_view fragment);

    /// A delivery whose frames are arriving: its header says how long its body is, and its body follows in pieces.
    struct Delivery {
        std::optional<std::uint64_t> size;
        std::uint64_t received = 0;
        /// Only kept when it is short enough to be taken.
        std::string body;
    };

    amqp_connection_state_t_* _state;
    std::uint64_t _mostBodyBytes = AmqpSettings::kPushBodyBytes;
    std::map<Channel, AmqpSource> _subscriptions;
    std::map<Channel, Delivery> _deliveries;
    /// Those closed whose closing the broker has not yet answered.
    std::set<Channel> _leaving;
};

}  // namespace plexo::platform
