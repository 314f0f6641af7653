#include "platform/amqp/rabbit_link.h"

#include <amqp.h>
#include <amqp_ssl_socket.h>
#include <amqp_tcp_socket.h>
#include <netdb.h>
#include <netinet/tcp.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <string>
#include <utility>

namespace plexo::platform {
namespace {

// The library would otherwise wait for ever.
constexpr timeval kPatience{.tv_sec = 3};

amqp_bytes_t Bytes(const std::string& text) {
    return {text.size(), const_cast<char*>(text.data())};
}

std::string Text(amqp_bytes_t bytes) {
    return bytes.len == 0 ? std::string() : std::string(static_cast<const char*>(bytes.bytes), bytes.len);
}

void Check(int status) {
    if (status < 0) throw RabbitLink::Lost(amqp_error_string2(status));
}

void CheckAlive(const amqp_rpc_reply_t& reply) {
    if (reply.reply_type == AMQP_RESPONSE_LIBRARY_EXCEPTION) Check(reply.library_error);
    if (reply.reply_type == AMQP_RESPONSE_SERVER_EXCEPTION && reply.reply.id == AMQP_CONNECTION_CLOSE_METHOD) {
        throw RabbitLink::Lost(Text(static_cast<amqp_connection_close_t*>(reply.reply.decoded)->reply_text));
    }
}

amqp_socket_t* NewSocket(amqp_connection_state_t state, bool secure) {
    amqp_socket_t* const socket = secure ? amqp_ssl_socket_new(state) : amqp_tcp_socket_new(state);
    if (!socket) throw RabbitLink::Lost("There is no socket to be had");
    if (secure) {
        SSL_CTX_set_default_verify_paths(static_cast<SSL_CTX*>(amqp_ssl_socket_get_context(socket)));
        amqp_ssl_socket_set_verify_peer(socket, 1);
        amqp_ssl_socket_set_verify_hostname(socket, 1);
    }
    return socket;
}

/// A descriptor that is closed unless it is let go.
class OwnedSocket {
public:
    explicit OwnedSocket(int descriptor) : _descriptor(descriptor) {}
    OwnedSocket(const OwnedSocket&) = delete;
    OwnedSocket& operator=(const OwnedSocket&) = delete;
    ~OwnedSocket() {
        if (_descriptor >= 0) close(_descriptor);
    }

    int Get() const { return _descriptor; }
    int Release() { return std::exchange(_descriptor, -1); }

private:
    int _descriptor;
};

/// False when the time ran out first.
bool AwaitConnected(int descriptor, std::chrono::steady_clock::time_point end) {
    for (;;) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        pollfd waiting{.fd = descriptor, .events = POLLOUT};
        const int ready = poll(&waiting, 1, static_cast<int>(std::max<std::int64_t>(left.count(), 0)));
        if (ready >= 0 || errno != EINTR) return ready > 0;
    }
}

// The library's own connect keeps its socket to itself until the connect is over, however long the host takes to
// answer: here each one goes to `onSocket` as soon as it is connecting, so that a wait for a host that never answers
// can be cut short. Like the library's, the first address that answers in the time is taken.
int ConnectTcp(const AmqpSettings& settings, const std::function<void(int)>& onSocket) {
    const addrinfo wanted{.ai_family = AF_UNSPEC, .ai_socktype = SOCK_STREAM, .ai_protocol = IPPROTO_TCP};
    addrinfo* found = nullptr;
    if (getaddrinfo(settings.host.c_str(), std::to_string(settings.amqpPort).c_str(), &wanted, &found) != 0)
        Check(AMQP_STATUS_HOSTNAME_RESOLUTION_FAILED);
    const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> addresses(found, freeaddrinfo);

    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(kPatience.tv_sec);
    int failure = AMQP_STATUS_SOCKET_ERROR;
    for (const addrinfo* address = found; address && failure != AMQP_STATUS_TIMEOUT; address = address->ai_next) {
        OwnedSocket socket(
            ::socket(address->ai_family, address->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, address->ai_protocol));
        if (socket.Get() < 0) continue;
        // Interrupted, it goes on connecting all the same.
        if (connect(socket.Get(), address->ai_addr, address->ai_addrlen) != 0 && errno != EINPROGRESS &&
            errno != EINTR) {
            continue;
        }
        // Once it is connecting, a cut ends the connect at once.
        onSocket(socket.Get());
        int error = 0;
        socklen_t size = sizeof error;
        if (!AwaitConnected(socket.Get(), end)) {
            failure = AMQP_STATUS_TIMEOUT;
        } else if (getsockopt(socket.Get(), SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0) {
            // As the library leaves its own: the link's frames are small and each waits for an answer, and a link
            // that goes quiet is still checked.
            const int on = 1;
            setsockopt(socket.Get(), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
            setsockopt(socket.Get(), SOL_SOCKET, SO_KEEPALIVE, &on, sizeof on);
            return socket.Release();
        }
        // So that nothing holds it open once it is closed here.
        onSocket(-1);
    }
    Check(failure);
    return -1;
}

amqp_table_entry_t Entry(const char* key, std::uint8_t kind) {
    amqp_table_entry_t entry{.key = amqp_cstring_bytes(key)};
    entry.value.kind = kind;
    return entry;
}

}  // namespace

RabbitLink::RabbitLink() : _state(amqp_new_connection()) {}

RabbitLink::~RabbitLink() {
    amqp_destroy_connection(_state);
}

void RabbitLink::Open(const AmqpSettings& settings, const std::function<void(int)>& onSocket) {
    _mostBodyBytes = settings.mostBodyBytes;
    const bool secure = settings.amqpPort == AmqpSettings::kTlsPort;
    amqp_socket_t* const socket = NewSocket(_state, secure);
    if (secure) {
        // A TLS socket takes no descriptor of ours, so it is only given once it is connected.
        Check(amqp_socket_open_noblock(socket, settings.host.c_str(), settings.amqpPort, &kPatience));
    } else {
        amqp_tcp_socket_set_sockfd(socket, ConnectTcp(settings, onSocket));
    }
    // Given again once it is connected, before the login: a link let go of while it was connecting gives up here.
    onSocket(amqp_get_sockfd(_state));
    Check(amqp_set_handshake_timeout(_state, &kPatience));
    Check(amqp_set_rpc_timeout(_state, &kPatience));

    // The broker only sends these two notices to a client that asks for them.
    amqp_table_entry_t wanted[] = {Entry("consumer_cancel_notify", AMQP_FIELD_KIND_BOOLEAN),
                                   Entry("connection.blocked", AMQP_FIELD_KIND_BOOLEAN)};
    for (amqp_table_entry_t& entry : wanted) entry.value.value.boolean = 1;
    amqp_table_entry_t capabilities = Entry("capabilities", AMQP_FIELD_KIND_TABLE);
    capabilities.value.value.table = {std::size(wanted), wanted};
    const amqp_table_t properties{1, &capabilities};

    CheckAlive(amqp_login_with_properties(_state, settings.virtualHost.c_str(), 0, AMQP_DEFAULT_FRAME_SIZE,
                                          settings.requestedHeartBeat, &properties, AMQP_SASL_METHOD_PLAIN,
                                          settings.username.c_str(), settings.password.c_str()));
}

// The library's own goodbye would keep every frame that comes before the broker's answer, the rest of the pushes that
// are pouring in among them; here each is let go as it comes.
void RabbitLink::Close() {
    amqp_connection_close_t goodbye{.reply_code = AMQP_REPLY_SUCCESS, .reply_text = amqp_cstring_bytes("Goodbye")};
    if (amqp_send_method(_state, 0, AMQP_CONNECTION_CLOSE_METHOD, &goodbye) != AMQP_STATUS_OK) return;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(kPatience.tv_sec);
    while (std::chrono::steady_clock::now() < end) {
        amqp_frame_t frame;
        if (amqp_simple_wait_frame_noblock(_state, &frame, &kPatience) != AMQP_STATUS_OK) return;
        const std::uint32_t method =
            frame.frame_type == AMQP_FRAME_METHOD && frame.channel == 0 ? frame.payload.method.id : 0;
        amqp_maybe_release_buffers_on_channel(_state, frame.channel);
        // The broker may close the link too, which answers ours.
        if (method == AMQP_CONNECTION_CLOSE_METHOD) {
            amqp_connection_close_ok_t closed{};
            amqp_send_method(_state, 0, AMQP_CONNECTION_CLOSE_OK_METHOD, &closed);
        }
        if (method == AMQP_CONNECTION_CLOSE_METHOD || method == AMQP_CONNECTION_CLOSE_OK_METHOD) return;
    }
}

RabbitLink::Channel RabbitLink::OpenChannel() {
    Channel channel = 1;
    while (_subscriptions.contains(channel) || _leaving.contains(channel)) ++channel;
    amqp_channel_open(_state, channel);
    CheckReply(channel);
    return channel;
}

void RabbitLink::CloseChannel(Channel channel) {
    CheckAlive(amqp_channel_close(_state, channel, AMQP_REPLY_SUCCESS));
}

// Without waiting for the broker's answer, since the library would keep every frame that comes before it, the rest of
// the pushes that are pouring in among them. Until the answer comes, the channel's frames are let go as they come, and
// its number is not used again.
void RabbitLink::LeaveChannel(Channel channel) {
    _subscriptions.erase(channel);
    _deliveries.erase(channel);
    amqp_channel_close_t goodbye{.reply_code = AMQP_REPLY_SUCCESS, .reply_text = amqp_cstring_bytes("Goodbye")};
    Check(amqp_send_method(_state, channel, AMQP_CHANNEL_CLOSE_METHOD, &goodbye));
    _leaving.insert(channel);
}

void RabbitLink::OnChannel(const std::function<void(Channel)>& command) {
    const Channel channel = OpenChannel();
    command(channel);
    CheckReply(channel);
    CloseChannel(channel);
}

void RabbitLink::CheckReply(Channel channel) {
    const amqp_rpc_reply_t reply = amqp_get_rpc_reply(_state);
    CheckAlive(reply);
    if (reply.reply_type != AMQP_RESPONSE_SERVER_EXCEPTION) return;
    const std::string why = Text(static_cast<amqp_channel_close_t*>(reply.reply.decoded)->reply_text);
    amqp_channel_close_ok_t closed{};
    Check(amqp_send_method(_state, channel, AMQP_CHANNEL_CLOSE_OK_METHOD, &closed));
    throw Refused(why);
}

void RabbitLink::Subscribe(const AmqpSource& source) {
    const Channel channel = OpenChannel();
    std::string queue = source.queueName;
    if (queue.empty()) {
        // An exchange is heard through a nameless queue that goes with its listener.
        const auto* const declared =
            amqp_queue_declare(_state, channel, amqp_empty_bytes, 0, 0, 1, 1, amqp_empty_table);
        CheckReply(channel);
        queue = Text(declared->queue);
        amqp_queue_bind(_state, channel, Bytes(queue), Bytes(source.exchangeName), Bytes(source.routingKey),
                        amqp_empty_table);
        CheckReply(channel);
    }
    amqp_basic_consume(_state, channel, Bytes(queue), amqp_empty_bytes, 0, /*no_ack=*/1, 0, amqp_empty_table);
    CheckReply(channel);
    _subscriptions[channel] = source;
}

void RabbitLink::Unsubscribe(const AmqpSource& source) {
    const auto subscription =
        std::ranges::find_if(_subscriptions, [&](const auto& entry) { return entry.second == source; });
    if (subscription == _subscriptions.end()) throw Refused("There is no such subscription");
    LeaveChannel(subscription->first);
}

void RabbitLink::Publish(const std::string& exchange, const std::string& routingKey, const std::string& body) {
    OnChannel([&](Channel channel) {
        Check(amqp_basic_publish(_state, channel, Bytes(exchange), Bytes(routingKey), 0, 0, nullptr, Bytes(body)));
        // Publishing has no reply. This has one, which is where a refusal shows.
        amqp_basic_qos(_state, channel, 0, 0, 0);
    });
}

void RabbitLink::DeclareQueue(const std::string& name, const AmqpDeclaration& declaration) {
    amqp_table_entry_t timeToLive = Entry("x-message-ttl", AMQP_FIELD_KIND_I32);
    timeToLive.value.value.i32 = declaration.messageMilliseconds.value_or(0);
    const amqp_table_t arguments{declaration.messageMilliseconds ? 1 : 0, &timeToLive};
    OnChannel([&](Channel channel) {
        amqp_queue_declare(_state, channel, Bytes(name), 0, declaration.durable, declaration.exclusive,
                           declaration.autoDelete, arguments);
    });
}

void RabbitLink::DeleteQueue(const std::string& name) {
    OnChannel([&](Channel channel) { amqp_queue_delete(_state, channel, Bytes(name), 0, 0); });
}

void RabbitLink::DeclareExchange(const std::string& name, const std::string& type, const AmqpDeclaration& declaration) {
    OnChannel([&](Channel channel) {
        amqp_exchange_declare(_state, channel, Bytes(name), Bytes(type), 0, declaration.durable, declaration.autoDelete,
                              0, amqp_empty_table);
    });
}

void RabbitLink::DeleteExchange(const std::string& name) {
    OnChannel([&](Channel channel) { amqp_exchange_delete(_state, channel, Bytes(name), 0); });
}

// A frame at a time, so that a body is measured by its header before any of it is kept. The library's own reading of a
// message would hold the whole body, however long, before saying how long it is.
std::optional<AmqpNotice> RabbitLink::Receive(std::chrono::milliseconds wait) {
    amqp_maybe_release_buffers(_state);
    const timeval timeout{.tv_sec = wait.count() / 1000, .tv_usec = wait.count() % 1000 * 1000};
    amqp_frame_t frame;
    const int status = amqp_simple_wait_frame_noblock(_state, &frame, &timeout);
    if (status == AMQP_STATUS_TIMEOUT) return std::nullopt;
    Check(status);

    std::optional<AmqpNotice> notice;
    if (frame.frame_type == AMQP_FRAME_METHOD) {
        CheckAlive({.reply_type = AMQP_RESPONSE_SERVER_EXCEPTION, .reply = frame.payload.method});
        notice = OnMethod(frame.channel, frame.payload.method.id);
    } else if (frame.frame_type == AMQP_FRAME_HEADER) {
        notice = OnContent(frame.channel, frame.payload.properties.body_size, {});
    } else if (frame.frame_type == AMQP_FRAME_BODY) {
        const amqp_bytes_t fragment = frame.payload.body_fragment;
        notice = OnContent(frame.channel, std::nullopt, {static_cast<const char*>(fragment.bytes), fragment.len});
    }
    // Each frame is read into its channel's memory, which would otherwise grow with the body.
    amqp_maybe_release_buffers_on_channel(_state, frame.channel);
    return notice;
}

std::optional<AmqpNotice> RabbitLink::OnMethod(Channel channel, std::uint32_t method) {
    if (method == AMQP_BASIC_DELIVER_METHOD) {
        if (_subscriptions.contains(channel)) _deliveries[channel] = {};
        return std::nullopt;
    }
    if (method == AMQP_CONNECTION_BLOCKED_METHOD) return AmqpNotice{AmqpNotice::Kind::Blocked};
    if (_leaving.contains(channel)) {
        // The broker may close it too, which answers ours.
        if (method == AMQP_CHANNEL_CLOSE_METHOD) {
            amqp_channel_close_ok_t closed{};
            Check(amqp_send_method(_state, channel, AMQP_CHANNEL_CLOSE_OK_METHOD, &closed));
        }
        if (method == AMQP_CHANNEL_CLOSE_METHOD || method == AMQP_CHANNEL_CLOSE_OK_METHOD) _leaving.erase(channel);
        return std::nullopt;
    }
    if (method == AMQP_CHANNEL_CLOSE_METHOD) throw Lost("The broker closed a subscription's channel");
    if (method != AMQP_BASIC_CANCEL_METHOD || !_subscriptions.contains(channel)) return std::nullopt;

    AmqpNotice cancelled{AmqpNotice::Kind::Cancelled, _subscriptions.at(channel)};
    LeaveChannel(channel);
    return cancelled;
}

// The header, which gives the body's size, comes first, and then the body's fragments.
std::optional<AmqpNotice> RabbitLink::OnContent(Channel channel, std::optional<std::uint64_t> bodySize,
                                                std::string_view fragment) {
    const auto delivery = _deliveries.find(channel);
    if (delivery == _deliveries.end()) return std::nullopt;
    Delivery& arriving = delivery->second;
    if (bodySize) {
        if (arriving.size) return std::nullopt;
        arriving.size = bodySize;
        if (*bodySize <= _mostBodyBytes) arriving.body.reserve(*bodySize);
    } else {
        if (!arriving.size) return std::nullopt;
        arriving.received += fragment.size();
        if (*arriving.size <= _mostBodyBytes)
            arriving.body.append(fragment.substr(0, *arriving.size - arriving.body.size()));
    }
    if (arriving.received < *arriving.size) return std::nullopt;

    const std::uint64_t size = *arriving.size;
    std::string body = std::move(arriving.body);
    _deliveries.erase(delivery);
    const auto subscription = _subscriptions.find(channel);
    if (subscription == _subscriptions.end()) return std::nullopt;
    if (size > _mostBodyBytes) {
        return AmqpNotice{AmqpNotice::Kind::Dropped, subscription->second, TooLongMessageText(size, _mostBodyBytes)};
    }
    return AmqpNotice{AmqpNotice::Kind::Message, subscription->second, std::move(body)};
}

}  // namespace plexo::platform
