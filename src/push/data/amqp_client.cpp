/*
 * Keeps the list of wanted subscriptions apart from the broker link, so they can be added before
 * there is a link and are requested again after a loss. Each Tick takes the notices that the
 * connection has gathered, turns them into events and message callbacks, and then requests what
 * the current link has not been asked for. Lists of names come over HTTP and not over the link.
 */
#include "push/data/amqp_client.h"

#include "foundation/exceptions.h"
#include "platform/json/json.h"
#include "platform/text/encoding.h"

namespace plexo::push {
namespace {

// Takes its parameters by value, since they must live on in the coroutine's frame while it waits
// for the call.
Routine AwaitNames(std::shared_ptr<HttpCall> call, AmqpClient::NamesHandler handler) {
    co_await Wait::Until([call] { return call->IsDone(); });
    std::vector<std::string> names;
    try {
        // A failed call counts as an empty list, so the handler is still called.
        const Json list = call->Succeeded() ? Json::Parse(call->Response()->body) : Json::Array();
        for (const Json& item : list.AsArray()) names.push_back(item.At("name").AsString());
    } catch (const JsonError& error) {
        Log::Error("The broker's list cannot be read: {}", error.what());
        // Drops the names read before the error, so the handler gets the full list or nothing.
        names.clear();
    }
    handler(names);
}

void LogSubscription(std::string_view what, const AmqpSource& source) {
    if (source.queueName.empty()) return Log::Info("{} exchange: {}:{}", what, source.exchangeName, source.routingKey);
    Log::Info("{} queue: {}:False", what, source.queueName);
}

}  // namespace

void AmqpClient::ConnectToHost(AmqpSettings settings) {
    if (_connection) DisconnectFromHost();
    _settings = std::move(settings);
    Log::Info("Connecting to AMQP host: {0}", _settings.Description());
    _connection = _factory->Create(_settings);
    _connection->Connect();
}

void AmqpClient::DisconnectFromHost() {
    if (!_connection) return Log::Info("AmqpClient is not connected and cannot disconnect");
    Log::Info("Disconnecting from AMQP host: {0}", _settings.Description());
    // Asked before the reset, after which the answer would be no. The event fires last, when the
    // client is already in its disconnected state, and not at all for a link that was never up.
    const bool wasConnected = IsConnected();
    _connection.reset();
    // Makes a Tick that is under way skip the remaining notices of this connection.
    ++_generation;
    ForgetRequests();
    if (wasConnected) OnDisconnecting.Fire();
}

IAmqpConnection& AmqpClient::BrokerConnection() const {
    if (!_connection) throw DataLayerException("Must be connected to message broker first.");
    return *_connection;
}

void AmqpClient::SubscribeToQueue(std::string queueName, MessageHandler handler) {
    const AmqpSource source{.queueName = std::move(queueName)};
    // Asking for the queue already held changes nothing and keeps the first handler. Asking for
    // "b" while "a" is held drops "a" first.
    if (std::ranges::count(_subscriptions, source, &Subscription::source) > 0) return;
    UnsubscribeAll();
    Add({source, std::move(handler)});
}

void AmqpClient::SubscribeToExchange(std::string exchangeName, std::string routingKey, MessageHandler handler) {
    Add({{.exchangeName = std::move(exchangeName), .routingKey = std::move(routingKey)}, std::move(handler)});
}

// Only notes the wish; the next Tick with a live link sends the request. A source already in the
// list keeps its old handler.
void AmqpClient::Add(Subscription subscription) {
    if (std::ranges::count(_subscriptions, subscription.source, &Subscription::source) > 0) return;
    _subscriptions.push_back(std::move(subscription));
}

void AmqpClient::Unsubscribe(const AmqpSource& source) {
    const auto subscription = std::ranges::find(_subscriptions, source, &Subscription::source);
    if (subscription == _subscriptions.end()) return;
    // The broker is told only if this link was asked for the source. The entry goes either way, so
    // messages that still arrive for it find no handler.
    if (subscription->requested && IsConnected()) _connection->Unsubscribe(source);
    _subscriptions.erase(subscription);
}

void AmqpClient::UnsubscribeAll() {
    // Walks a copy, because Unsubscribe erases from the list itself and is given a reference to
    // the source it looks for.
    for (const Subscription& subscription : std::vector(_subscriptions)) {
        if (!subscription.source.queueName.empty()) Unsubscribe(subscription.source);
    }
}

void AmqpClient::Tick() {
    if (!_connection) return;
    // A handler may disconnect or connect anew halfway through, and the notices left over then
    // belong to a connection that is gone.
    const int generation = _generation;
    for (const AmqpNotice& notice : _connection->TakeNotices()) {
        if (_generation == generation) _loop->Guard([&] { HandOn(notice); });
    }
    // Comes after the notices, so that flags cleared by a loss among them are seen in this same
    // pass.
    RestoreSubscriptions();
}

void AmqpClient::HandOn(const AmqpNotice& notice) {
    using enum AmqpNotice::Kind;
    const auto subscription = std::ranges::find(_subscriptions, notice.source, &Subscription::source);
    switch (notice.kind) {
        case Connected: Log::Info("Connected to AMQP host {0}", _settings.Description()); return OnConnected.Fire();
        case Disconnected:
            Log::Info("Disconnected from AMQP host {0}", _settings.Description());
            // The broker's side ended with the link, so every subscription has to be requested
            // again once it is back.
            ForgetRequests();
            return OnDisconnected.Fire();
        case Reconnecting:
            Log::Info("Reconnecting to AMQP host: {0}", _settings.Description());
            return OnReconnecting.Fire();
        case Blocked:
            Log::Warning("Connection to AMQP host blocked: {0}", _settings.Description());
            return OnBlocked.Fire();
        case Aborted:
            Log::Warning("Connection to AMQP host aborted: {0}", _settings.Description());
            return OnConnectionAborted.Fire();
        case Error: return OnConnectionError.Fire(notice.text);
        // The requested flag stays set, so a refused subscription is not tried again on every
        // Tick, but only after the link is lost or replaced.
        case SubscribeError:
            Log::Warning("A subscription was refused: {}", notice.text);
            return OnSubscribeError.Fire(notice.text);
        case UnsubscribeError: return OnUnsubscribeError.Fire(notice.text);
        case Subscribed: LogSubscription("Subscribed to", notice.source); return OnSubscribed.Fire(notice.source);
        case Unsubscribed:
            LogSubscription("Unsubscribed from", notice.source);
            return OnUnsubscribed.Fire(notice.source);
        case Message:
            // A copy, since the handler may well unsubscribe.
            if (subscription != _subscriptions.end()) MessageHandler(subscription->handler)(notice.text);
            return;
        case Dropped: return Log::Error("A push message was dropped: {}", notice.text);
        case Cancelled:
            if (subscription == _subscriptions.end()) return;
            Log::Info("The server deleted the queue, which forces a reconnection");
            // Erased and not just marked, or the next pass would request a queue that no longer
            // exists. Listeners have to subscribe again themselves.
            _subscriptions.erase(subscription);
            return OnDisconnected.Fire();
    }
}

void AmqpClient::RestoreSubscriptions() {
    if (!IsConnected()) return;
    for (Subscription& subscription : _subscriptions) {
        // The exchange sets the flag and gives its old value, so each source is requested once per
        // link although this runs on every Tick.
        if (!std::exchange(subscription.requested, true)) _connection->Subscribe(subscription.source);
    }
}

void AmqpClient::ForgetRequests() {
    for (Subscription& subscription : _subscriptions) subscription.requested = false;
}

void AmqpClient::List(const Object* owner, std::string_view kind, NamesHandler handler) {
    // Without a link the handler runs at once, before this returns; otherwise it runs later, from
    // the coroutine.
    if (!IsConnected()) return handler({});
    // The credentials travel no less safely than they do to the broker itself.
    const char* const scheme = _settings.amqpPort == AmqpSettings::kTlsPort ? "https" : "http";
    // The virtual host is encoded because it may hold a slash, as RabbitMQ's default "/" does, and
    // must stay a single part of the path.
    HttpRequest request{
        .url = fmt::format("{}://{}:{}/api/{}/{}", scheme, _settings.host, _settings.webPort, kind,
                           PercentEncode(_settings.virtualHost)),
        .headers = {{"authorization", "Basic " + Base64Encode(_settings.username + ':' + _settings.password)}},
        .timeoutSeconds = 10};
    _routines->Start(owner, AwaitNames(_http->Send(std::move(request)), std::move(handler)));
}

}  // namespace plexo::push
