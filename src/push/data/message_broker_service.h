#pragma once

#include "engine/core/clock.h"
#include "foundation/error_report.h"
#include "managers/routines/coroutine_manager.h"
#include "push/data/amqp_client.h"
#include "push/push_message.h"
#include "server/rest/rest_configuration.h"

namespace plexo::push {

/// The channel: connects, subscribes to the player's queue and turns what arrives into messages.
class MessageBrokerService final : public Object {
public:
    Event<MessageBrokerResponseVo> OnMessage;
    /// The broker has confirmed the subscription to the queue of this configuration.
    Event<MessageBrokerConnectionConfigurationVo> OnSubscribed;
    /// The channel is down and has to be opened anew. Not raised for a Disconnect that was asked for.
    Event<> OnDisconnected;

    /// In place of any earlier channel.
    void Connect(const MessageBrokerConnectionConfigurationVo& configuration);
    void Disconnect();

private:
    void OnInjected() override;
    void OnBody(const std::string& body);
    void OnLost();
    Routine ReportLossLater();

    Inject<AmqpClient> _client;
    Inject<Clock> _clock;
    Inject<ICoroutineManager> _coroutines;
    Inject<RestConfiguration> _rest;
    Inject<DoAnErrorReportSignal> _report;
    /// Of the channel being opened or open; none before the first Connect.
    std::optional<MessageBrokerConnectionConfigurationVo> _configuration;
    double _lastConnectTime = 0;
    RoutineHandle _lossReport;
};

}  // namespace plexo::push
