#include "platform/amqp/rabbit_factory.h"

#include <sys/socket.h>

#include <atomic>
#include <condition_variable>
#include <csignal>
#include <deque>
#include <thread>

#include "platform/amqp/rabbit_link.h"

namespace plexo::platform {
namespace {

using namespace std::chrono_literals;
using Kind = AmqpNotice::Kind;

/// Keeps a link up on a worker thread, which alone touches it.
class RabbitConnection final : public IAmqpConnection {
public:
    explicit RabbitConnection(AmqpSettings settings) : _settings(std::move(settings)) {}

    ~RabbitConnection() override {
        if (!_worker.joinable()) return;
        {
            std::unique_lock lock(_mutex);
            _stopping = true;
            _changed.notify_all();
            // A goodbye is polite, but the game does not wait long for a broker that has gone quiet.
            if (!_changed.wait_for(lock, 200ms, [this] { return _socket < 0; })) shutdown(_socket, SHUT_RDWR);
        }
        _worker.join();
    }

    void Connect() override {
        if (!_worker.joinable()) _worker = std::thread(&RabbitConnection::Work, this);
    }
    void Reset() override {
        Post([](RabbitLink&) { throw RabbitLink::Lost("The connection was reset"); });
    }
    bool IsConnected() const override { return _connected; }

    std::vector<AmqpNotice> TakeNotices() override {
        const std::scoped_lock lock(_mutex);
        return std::exchange(_notices, {});
    }

    void Subscribe(AmqpSource source) override {
        Post([this, source](RabbitLink& link) {
            // The queue may be a moment away from being declared.
            for (int attempt = 1; !Try(Kind::SubscribeError, source, [&] { link.Subscribe(source); }); ++attempt) {
                if (attempt >= _settings.subscribeRetryLimit || !Pause(1s)) return;
            }
            Notify({Kind::Subscribed, source});
        });
    }
    void Unsubscribe(AmqpSource source) override {
        Post([this, source](RabbitLink& link) {
            if (Try(Kind::UnsubscribeError, source, [&] { link.Unsubscribe(source); }))
                Notify({Kind::Unsubscribed, source});
        });
    }
    void Publish(std::string exchange, std::string routingKey, std::string body) override {
        Post([=](RabbitLink& link) { link.Publish(exchange, routingKey, body); });
    }
    void DeclareQueue(std::string name, AmqpDeclaration declaration) override {
        Post([=](RabbitLink& link) { link.DeclareQueue(name, declaration); });
    }
    void DeleteQueue(std::string name) override {
        Post([=](RabbitLink& link) { link.DeleteQueue(name); });
    }
    void DeclareExchange(std::string name, std::string type, AmqpDeclaration declaration) override {
        Post([=](RabbitLink& link) { link.DeclareExchange(name, type, declaration); });
    }
    void DeleteExchange(std::string name) override {
        Post([=](RabbitLink& link) { link.DeleteExchange(name); });
    }

private:
    using Command = std::function<void(RabbitLink&)>;

    void Work() {
        // Writing to a TLS socket that has just been closed would end the process.
        sigset_t signals;
        sigemptyset(&signals);
        sigaddset(&signals, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &signals, nullptr);

        for (std::uint32_t failures = 0;; Notify({Kind::Reconnecting})) {
            failures = ServeOneLink() ? 0 : failures + 1;
            if (failures > _settings.reconnectRetryLimit) return Notify({Kind::Aborted});
            if (!Pause(std::chrono::seconds(_settings.reconnectInterval))) return;
        }
    }

    /// Whether it ever came up.
    bool ServeOneLink() {
        RabbitLink link;
        std::optional<std::string> failure;
        try {
            link.Open(_settings, [this](int socket) {
                SetSocket(socket);
                // The destructor may have come while there was no socket to cut, and now waits for this thread.
                if (_stopping) throw RabbitLink::Lost("The connection was closed");
            });
            _connected = true;
            Notify({Kind::Connected});
            while (!_stopping) {
                while (const Command command = NextCommand()) Try(Kind::Error, {}, [&] { command(link); });
                if (auto notice = link.Receive(40ms)) Notify(std::move(*notice));
            }
            link.Close();
        } catch (const std::exception& error) {
            failure = error.what();
        }
        SetSocket(-1);
        const bool wasUp = _connected.exchange(false);
        if (failure) Notify({wasUp ? Kind::Disconnected : Kind::Error, {}, *failure});
        return wasUp;
    }

    bool Try(Kind ifRefused, const AmqpSource& source, const std::function<void()>& command) {
        try {
            command();
            return true;
        } catch (const RabbitLink::Refused& refusal) {
            Notify({ifRefused, source, refusal.what()});
            return false;
        }
    }

    /// False when it is time to stop.
    bool Pause(std::chrono::milliseconds time) {
        std::unique_lock lock(_mutex);
        return !_changed.wait_for(lock, time, [this] { return _stopping.load(); });
    }

    void Post(Command command) {
        const std::scoped_lock lock(_mutex);
        _commands.push_back(std::move(command));
    }

    Command NextCommand() {
        const std::scoped_lock lock(_mutex);
        if (_commands.empty() || _stopping) return {};
        Command command = std::move(_commands.front());
        _commands.pop_front();
        return command;
    }

    void Notify(AmqpNotice notice) {
        const std::scoped_lock lock(_mutex);
        _notices.push_back(std::move(notice));
    }

    void SetSocket(int socket) {
        const std::scoped_lock lock(_mutex);
        _socket = socket;
        _changed.notify_all();
    }

    const AmqpSettings _settings;
    std::atomic<bool> _connected = false;
    std::atomic<bool> _stopping = false;

    std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<Command> _commands;
    std::vector<AmqpNotice> _notices;
    int _socket = -1;

    std::thread _worker;
};

}  // namespace

std::unique_ptr<IAmqpConnection> RabbitFactory::Create(AmqpSettings settings) {
    return std::make_unique<RabbitConnection>(std::move(settings));
}

}  // namespace plexo::platform
