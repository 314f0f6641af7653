#include "platform/amqp/rabbit_factory.h"

#include <fcntl.h>
#include <openssl/ssl.h>
#include <pthread.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <csignal>
#include <deque>
#include <iterator>
#include <thread>

#include "platform/amqp/rabbit_link.h"

namespace plexo::platform {
namespace {

using namespace std::chrono_literals;
using Kind = AmqpNotice::Kind;

/// The longest that the factory's end waits for its links' goodbyes: a moment on any network.
constexpr auto kGoodbyeTime = 1s;

}  // namespace

/// Keeps a link up on a thread of its own, which alone touches it. It outlives the connection that made it, for as long
/// as its last wait on the network lasts.
class RabbitWorker final {
public:
    explicit RabbitWorker(AmqpSettings settings) : _settings(std::move(settings)) {}

    /// With `cut`, a link that is up is cut short instead of closed politely.
    void Stop(bool cut) {
        const std::scoped_lock lock(_mutex);
        _stopping = true;
        _changed.notify_all();
        if (cut && _socket >= 0) shutdown(_socket, SHUT_RDWR);
    }
    bool HasEnded() const { return _ended; }
    /// False when `deadline` came first. One that never started has nothing to wait for.
    bool AwaitEnd(std::chrono::steady_clock::time_point deadline) {
        std::unique_lock lock(_mutex);
        return _changed.wait_until(lock, deadline, [this] { return !_started || _ended; });
    }

    void Reset() {
        Post([](RabbitLink&) { throw RabbitLink::Lost("The connection was reset"); });
    }
    bool IsConnected() const { return _connected; }

    std::vector<AmqpNotice> TakeNotices() {
        const std::scoped_lock lock(_mutex);
        return std::exchange(_notices, {});
    }

    void Subscribe(AmqpSource source) {
        Post([this, source](RabbitLink& link) {
            // The queue may be a moment away from being declared.
            for (int attempt = 1; !Try(Kind::SubscribeError, source, [&] { link.Subscribe(source); }); ++attempt) {
                if (attempt >= _settings.subscribeRetryLimit || !Pause(1s)) return;
            }
            Notify({Kind::Subscribed, source});
        });
    }
    void Unsubscribe(AmqpSource source) {
        Post([this, source](RabbitLink& link) {
            if (Try(Kind::UnsubscribeError, source, [&] { link.Unsubscribe(source); }))
                Notify({Kind::Unsubscribed, source});
        });
    }
    void Publish(std::string exchange, std::string routingKey, std::string body) {
        Post([=](RabbitLink& link) { link.Publish(exchange, routingKey, body); });
    }
    void DeclareQueue(std::string name, AmqpDeclaration declaration) {
        Post([=](RabbitLink& link) { link.DeclareQueue(name, declaration); });
    }
    void DeleteQueue(std::string name) {
        Post([=](RabbitLink& link) { link.DeleteQueue(name); });
    }
    void DeclareExchange(std::string name, std::string type, AmqpDeclaration declaration) {
        Post([=](RabbitLink& link) { link.DeclareExchange(name, type, declaration); });
    }
    void DeleteExchange(std::string name) {
        Post([=](RabbitLink& link) { link.DeleteExchange(name); });
    }

    /// Before its thread is made.
    void MarkStarted() { _started = true; }
    void Work() {
        // Writing to a TLS socket that has just been closed would end the process.
        sigset_t signals;
        sigemptyset(&signals);
        sigaddset(&signals, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &signals, nullptr);

        for (std::uint32_t failures = 0;; Notify({Kind::Reconnecting})) {
            failures = ServeOneLink() ? 0 : failures + 1;
            if (failures > _settings.reconnectRetryLimit) {
                Notify({Kind::Aborted});
                break;
            }
            if (!Pause(std::chrono::seconds(_settings.reconnectInterval))) break;
        }
        const std::scoped_lock lock(_mutex);
        _ended = true;
        _changed.notify_all();
    }

private:
    using Command = std::function<void(RabbitLink&)>;

    /// Whether it ever came up.
    bool ServeOneLink() {
        RabbitLink link;
        std::optional<std::string> failure;
        try {
            link.Open(_settings, [this](int socket) {
                SetSocket(socket);
                // The stop may have come while there was no socket to cut, and then nobody wants this link.
                if (_stopping && socket >= 0) {
                    SetSocket(-1);
                    throw RabbitLink::Lost("The connection was closed");
                }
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

    /// The worker cuts a copy of its own, so that the number that a cut reaches is never another file's, however the
    /// link's own is closed: the library closes it by itself as it gives a link up, before it says so.
    void SetSocket(int socket) {
        const int copy = socket >= 0 ? fcntl(socket, F_DUPFD_CLOEXEC, 0) : -1;
        const std::scoped_lock lock(_mutex);
        if (_socket >= 0) close(_socket);
        _socket = copy;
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
    std::atomic<bool> _started = false;
    std::atomic<bool> _ended = false;
};

namespace {

class Workers;
Workers& TheWorkers();

/// The threads of the workers. The game lets go of a worker at once; only the process, at its end, waits for the last
/// ones, so that none is cut off inside the broker's library or its TLS.
class Workers final {
public:
    // Made first, the TLS library is cleaned up at the end after this has waited.
    Workers() {
        OPENSSL_init_ssl(0, nullptr);
        // A fork finds the list whole, whatever another thread was doing with it.
        pthread_atfork([] { TheWorkers()._mutex.lock(); }, [] { TheWorkers()._mutex.unlock(); },
                       [] { TheWorkers().LeaveTheParents(); });
    }
    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;

    ~Workers() {
        for (const Running& running : _running) running.worker->Stop(true);
        for (Running& running : _running) running.thread.join();
    }

    void Start(const std::shared_ptr<RabbitWorker>& worker) {
        const std::scoped_lock lock(_mutex);
        // Those that have ended are only a moment from their last instruction.
        std::erase_if(_running, [](Running& running) {
            if (!running.worker->HasEnded()) return false;
            running.thread.join();
            return true;
        });
        worker->MarkStarted();
        _running.push_back({worker, std::thread([worker] { worker->Work(); })});
    }

private:
    struct Running {
        std::shared_ptr<RabbitWorker> worker;
        std::thread thread;
    };

    /// A process forked from this one has the list but none of its threads, and shares the links' sockets with its
    /// parent: joining those threads would wait on what is not there, and stopping their workers would cut the
    /// parent's links. They are let go of untouched, and never freed.
    void LeaveTheParents() {
        static auto* const parents = new std::vector<Running>();
        std::ranges::move(_running, std::back_inserter(*parents));
        _running.clear();
        _mutex.unlock();
    }

    std::mutex _mutex;
    std::vector<Running> _running;
};

Workers& TheWorkers() {
    static Workers workers;
    return workers;
}

/// The game's side of a worker. Nothing here waits on the network.
class RabbitConnection final : public IAmqpConnection {
public:
    explicit RabbitConnection(std::shared_ptr<RabbitWorker> worker) : _worker(std::move(worker)) {}
    RabbitConnection(const RabbitConnection&) = delete;
    RabbitConnection& operator=(const RabbitConnection&) = delete;

    // A goodbye is polite, and the worker says it by itself.
    ~RabbitConnection() override { _worker->Stop(false); }

    void Connect() override {
        if (!std::exchange(_started, true)) TheWorkers().Start(_worker);
    }
    void Reset() override { _worker->Reset(); }
    bool IsConnected() const override { return _worker->IsConnected(); }
    std::vector<AmqpNotice> TakeNotices() override { return _worker->TakeNotices(); }

    void Subscribe(AmqpSource source) override { _worker->Subscribe(std::move(source)); }
    void Unsubscribe(AmqpSource source) override { _worker->Unsubscribe(std::move(source)); }
    void Publish(std::string exchange, std::string routingKey, std::string body) override {
        _worker->Publish(std::move(exchange), std::move(routingKey), std::move(body));
    }
    void DeclareQueue(std::string name, AmqpDeclaration declaration) override {
        _worker->DeclareQueue(std::move(name), declaration);
    }
    void DeleteQueue(std::string name) override { _worker->DeleteQueue(std::move(name)); }
    void DeclareExchange(std::string name, std::string type, AmqpDeclaration declaration) override {
        _worker->DeclareExchange(std::move(name), std::move(type), declaration);
    }
    void DeleteExchange(std::string name) override { _worker->DeleteExchange(std::move(name)); }

private:
    const std::shared_ptr<RabbitWorker> _worker;
    bool _started = false;
};

}  // namespace

// The game lets go of its link as it quits, just before this; without a goodbye the broker would take the player for
// lost. One that does not answer meanwhile is cut off, and one that is not up has nobody to say goodbye to.
RabbitFactory::~RabbitFactory() {
    std::vector<std::shared_ptr<RabbitWorker>> up;
    for (const auto& made : _made) {
        std::shared_ptr<RabbitWorker> worker = made.lock();
        if (!worker) continue;
        const bool connected = worker->IsConnected();
        worker->Stop(!connected);
        if (connected) up.push_back(std::move(worker));
    }
    const auto end = std::chrono::steady_clock::now() + kGoodbyeTime;
    for (const auto& worker : up) {
        if (!worker->AwaitEnd(end)) worker->Stop(true);
    }
}

std::unique_ptr<IAmqpConnection> RabbitFactory::Create(AmqpSettings settings) {
    std::erase_if(_made, [](const std::weak_ptr<RabbitWorker>& made) { return made.expired(); });
    auto worker = std::make_shared<RabbitWorker>(std::move(settings));
    _made.push_back(worker);
    return std::make_unique<RabbitConnection>(std::move(worker));
}

}  // namespace plexo::platform
