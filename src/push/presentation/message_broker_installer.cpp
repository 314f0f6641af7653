#include "app/startup/steps.h"
#include "engine/scene/installer.h"
#include "push/domain/push_interactors.h"
#include "push/presentation/message_broker_controller.h"
#include "push/presentation/message_broker_model.h"
#include "server/session/end_points.h"

namespace plexo::push {
namespace {

/// Fetches the way to the player's queue and opens the channel. As a step it ends at once: nothing waits for pushes.
class InitializeMessageBrokerController final : public SequentialController<> {
public:
    void Execute() override {
        EndedHandler();
        Log::Info("Initializing Message Broker Controller");
        Fetch();
    }

    /// An answer still on its way would open the channel of a user who has left.
    void Cancel() {
        if (_configuration.IsBusy()) _configuration.Abort();
        _retry.Stop();
    }

private:
    void OnInjected() override {
        _service->OnSubscribed.Add(this, [this](const MessageBrokerConnectionConfigurationVo& configuration) {
            _model->SetConfiguration(configuration);
        });
    }

    void Fetch() {
        _retry.Stop();
        if (_configuration.IsBusy()) return;
        _configuration.Call(
            this, {HttpRequestMethod::Get, _endPoints->Common().messageBrokerConfiguration},
            [this](const MessageBrokerConnectionConfigurationVo& configuration) { _service->Connect(configuration); },
            [this](const ResponseErrorVo& error) {
                _report->Fire(
                    {ReportErrorExceptionTypes::kInitializeApplicationError,
                     "INIT_APP: Error initializing the app, error initializing message broker: " + error.ToString()});
            },
            [this] { _retry = _routines->Start(this, FetchLater()); });
    }

    /// A change of scene or a login aborts every request, and nobody else would open the channel afterwards.
    Routine FetchLater() {
        co_await Wait::RealSeconds(_rest->retryIntervalTime);
        Fetch();
    }

    GetMessageBrokerConfigurationInteractor _configuration;
    Inject<MessageBrokerService> _service;
    Inject<IMessageBrokerModel> _model;
    Inject<IEndPointsModel> _endPoints;
    Inject<RestConfiguration> _rest;
    Inject<Routines> _routines;
    Inject<DoAnErrorReportSignal> _report;
    RoutineHandle _retry;
};

class DisconnectMessageBrokerController final : public Object {
public:
    void Execute() {
        Log::Info("Disconnecting Message Broker");
        _initialize->Cancel();
        _service->Disconnect();
    }

private:
    Inject<InitializeMessageBrokerController> _initialize;
    Inject<MessageBrokerService> _service;
};

/// Sends the acknowledgements one after another. One that fails is not tried again, and its mark stays.
class SendMessageBrokerAckController final : public Object {
public:
    void Execute(const std::string& messageType) {
        _waiting.push_back(messageType);
        if (_waiting.size() == 1) SendNext();
    }

private:
    void SendNext() {
        const RestRequestVo request(HttpRequestMethod::Get, _endPoints->Common().messageBrokerAck, {_waiting.front()});
        _interactor.Call(
            this, request, [this] { _model->Ack(FastToType(Next())); }, [this] { Next(); },
            // Only a new login or maintenance aborts one, and the acknowledgements were the account's that it left.
            [this] { _waiting.clear(); });
    }

    /// Returns the type that is done with.
    std::string Next() {
        std::string done = std::move(_waiting.front());
        _waiting.pop_front();
        if (!_waiting.empty()) SendNext();
        return done;
    }

    DoMessageBrokerAckInteractor _interactor;
    Inject<IMessageBrokerModel> _model;
    Inject<IEndPointsModel> _endPoints;
    std::deque<std::string> _waiting;
};

/// Fetches the missed messages type by type, and routes them once it has all. As a step it ends with the list.
class GetPendingMessagesController final : public SequentialController<> {
public:
    void Execute() override {
        if (std::exchange(_running, true)) {
            EndedHandler();
            return Log::Error("Inconsistent call to pending application controller");
        }
        Log::Info("GET PENDING");
        const auto giveUp = [this] {
            Stop();
            EndedHandler();
        };
        _list.Call(this, {HttpRequestMethod::Get, _endPoints->Common().pendingMessages},
                   &GetPendingMessagesController::OnList, giveUp, giveUp);
    }

private:
    void OnList(const std::vector<MessageBrokerType>& types) {
        _types.assign(types.begin(), types.end());
        _collected.clear();
        RequestNext();
        EndedHandler();
    }

    void RequestNext() {
        if (_types.empty()) {
            Stop();
            for (const MessageBrokerResponseVo& message : std::exchange(_collected, {})) _router->RouteMissed(message);
            return;
        }
        const RestRequestVo request(HttpRequestMethod::Get, _endPoints->Common().pendingMessagesData,
                                    {FastToString(_types.front())});
        _types.pop_front();
        _data.Call(this, request, &GetPendingMessagesController::OnData, &GetPendingMessagesController::Stop,
                   &GetPendingMessagesController::Stop);
    }

    void OnData(const std::vector<MessageBrokerResponseVo>& messages) {
        _collected.insert(_collected.end(), messages.begin(), messages.end());
        RequestNext();
    }

    void Stop() { _running = false; }

    GetPendingMessagesInteractor _list;
    GetPendingMessageDataInteractor _data;
    Inject<MessageBrokerController> _router;
    Inject<IEndPointsModel> _endPoints;
    bool _running = false;
    std::deque<MessageBrokerType> _types;
    std::vector<MessageBrokerResponseVo> _collected;
};

class MessageBrokerInstaller final : public Installer {
    void InstallBindings(Container& container) override {
        container.Bind<AmqpClient>();
        container.Bind<MessageBrokerService>();
        container.Bind<MessageBrokerModel, IMessageBrokerModel>();
        container.Bind<MessageBrokerController>();
        container.BindHandler<InitializeMessageBrokerAction, InitializeMessageBrokerController>();
        container.BindHandler<DisconnectMessageBrokerAction, DisconnectMessageBrokerController>();
        container.BindHandler<SendAckAction, SendMessageBrokerAckController>();
        container.BindHandler<GetPendingMessagesAction, GetPendingMessagesController>();
        BindStep<InitializeMessageBrokerController>(container, StartupStep::InitializeMessageBroker);
        BindStep<GetPendingMessagesController>(container, FirstSceneStep::GetPendingMessages);
    }
};
PLEXO_COMPONENT(MessageBrokerInstaller);

}  // namespace
}  // namespace plexo::push
