/*
 * Keeps one broker channel and turns the bodies from its queue into messages for its listeners.
 * Connect stores the configuration, opens the host and subscribes; a confirmation is passed on
 * when it names the stored queue. A lost channel is torn down first and then reported through
 * OnDisconnected, at once or after a wait, and reopening is left to whoever listens. _lossReport
 * holds that wait, so both Connect and Disconnect stop it.
 */
#include "push/data/message_broker_service.h"

namespace plexo::push {

void MessageBrokerService::OnInjected() {
    _client->OnDisconnected.Add(this, &MessageBrokerService::OnLost);
    _client->OnSubscribed.Add(this, [this](const AmqpSource& source) {
        if (_configuration && source.queueName == _configuration->queueName) OnSubscribed.Fire(*_configuration);
    });
    _client->OnConnectionError.Add(this, [this](const std::string& error) {
        _report->Fire(
            {ReportErrorExceptionTypes::kRabbitMQError, fmt::format("AMPQ Connection Error, exception: {0}", error)});
    });
}

void MessageBrokerService::Connect(const MessageBrokerConnectionConfigurationVo& configuration) {
    Log::Info("CONNECT");
    // A loss report still waiting from the earlier channel would raise OnDisconnected for this new
    // one.
    _lossReport.Stop();
    _lastConnectTime = _clock->RealTime();
    _configuration = configuration;
    _client->ConnectToHost({.host = configuration.host,
                            .amqpPort = configuration.port,
                            .webPort = 17521,
                            .virtualHost = configuration.virtualHost,
                            .username = configuration.userName,
                            .password = configuration.password,
                            .reconnectInterval = 5,
                            .requestedHeartBeat = 30});
    _client->SubscribeToQueue(configuration.queueName, [this](const std::string& body) { OnBody(body); });
}

void MessageBrokerService::Disconnect() {
    Log::Info("MSG_BRK Disconnect !!!");
    if (!_configuration) Log::Warning("Disconnect called already before calling connect");
    _lossReport.Stop();
    _client->UnsubscribeAll();
    _client->DisconnectFromHost();
}

void MessageBrokerService::OnBody(const std::string& body) {
    Log::Debug("{}", body);
    MessageBrokerResponseVo message;
    try {
        message = MessageBrokerResponseVo::Map(Json::Parse(body));
    } catch (const JsonError& error) {
        return Log::Error("A push message was dropped: {}", error.what());
    }
    // Fired outside the try, so a JsonError thrown by a listener is not taken for an unreadable
    // body.
    OnMessage.Fire(std::move(message));
}

void MessageBrokerService::OnLost() {
    Log::Info("On disconnect");
    // Comes before the routine below is started, since Disconnect stops _lossReport.
    Disconnect();
    // A channel that drops as soon as it is up must not be opened again at the speed of the network.
    if (_clock->RealTime() - _lastConnectTime > _rest->retryIntervalTime) return OnDisconnected.Fire();
    _lossReport = _coroutines->StartCoroutine(this, ReportLossLater());
}

Routine MessageBrokerService::ReportLossLater() {
    // The full interval runs from the loss, not from Connect: with an interval of 10, a channel
    // lost 3 seconds after Connect is reported at second 13, and one lost at second 11 at once.
    co_await Wait::RealSeconds(_rest->retryIntervalTime);
    OnDisconnected.Fire();
}

}  // namespace plexo::push
