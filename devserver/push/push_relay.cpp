/*
 * Copies pushes from the server's outbox to a queue per player at the broker. A player becomes a
 * listener by asking for the configuration, which declares the queue and answers with the address
 * and sign-in to use. From then on Pump, which has to be called again and again, handles the
 * connection's notices and publishes what the outbox has gained.
 */
#include "devserver/push/push_relay.h"

#include "platform/base/log.h"

namespace plexo::devserver {
namespace {

using platform::AmqpNotice;

std::string QueueOf(std::int64_t playerId) {
    return "player." + std::to_string(playerId);
}

}  // namespace

PushRelay::PushRelay(Server& server, platform::IAmqpFactory& factory, platform::AmqpSettings broker)
    : _server(server), _broker(std::move(broker)), _connection(factory.Create(_broker)) {
    _connection->Connect();
    server.Routing().Get("MessageBrokerConfiguration", [this](Call& call) { return Configuration(call); });
    server.Routing().Control("delete-queue", [this](Server& server, Arguments&) {
        if (!server.CurrentPlayer()) throw ControlError("Nobody has signed in");
        _connection->DeleteQueue(QueueOf(server.CurrentPlayer()->Id()));
        return Json();
    });
}

Response PushRelay::Configuration(Call& call) {
    const std::int64_t playerId = call.Caller().Id();
    // Pumped before the player is added, so pushes from before a first request are passed over and
    // not queued.
    Pump();
    _listeners.insert(playerId);
    // Declared on each request, which also brings back a queue that "delete-queue" removed.
    Declare(playerId);
    return Json::Object{
        {"host", _broker.host},           {"port", _broker.amqpPort},     {"virtualHost", _broker.virtualHost},
        {"queueName", QueueOf(playerId)}, {"userName", _broker.username}, {"password", _broker.password},
        {"messageType", "json"}};
}

void PushRelay::Declare(std::int64_t playerId) {
    // Long enough to bridge a reconnection. What a player misses for longer is fetched as a pending message.
    _connection->DeclareQueue(QueueOf(playerId), {.messageMilliseconds = 10'000});
}

void PushRelay::Pump() {
    // Notices come first, so that after a reconnection the queues are declared again before
    // anything is published to them.
    for (const AmqpNotice& notice : _connection->TakeNotices()) {
        if (notice.kind == AmqpNotice::Kind::Error) platform::Log::Info("The broker: {}", notice.text);
        // A broker that has been restarted has forgotten its queues.
        if (notice.kind != AmqpNotice::Kind::Connected) continue;
        for (const std::int64_t playerId : _listeners) Declare(playerId);
    }
    for (; _relayed < _server.Outbox().size(); ++_relayed) {
        const Push& push = _server.Outbox()[_relayed];
        // A push to someone who is not listening is passed over for good, as _relayed moves on.
        if (!_listeners.contains(push.playerId)) continue;
        _connection->Publish("", QueueOf(push.playerId),
                             Json(Json::Object{{"type", push.type}, {"info", push.info}}).Dump());
    }
}

}  // namespace plexo::devserver
