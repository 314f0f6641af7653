/*
 * Puts the server behind a real HTTP port on the loopback address. One thread accepts connections,
 * a pool of workers answers them, and another thread moves the server's clock. Workers and clock
 * reach the server through WithServer, whose mutex lets one in at a time. A request holds that
 * lock just while it is handled, so delays and slow bodies do not hold up the others. Faults in
 * delivery are played out on the connection's own socket.
 */
#include "devserver/transport/socket_server.h"

#include <httplib.h>
#include <poll.h>

#include <atomic>
#include <mutex>
#include <thread>

#include "devserver/core/server.h"
#include "platform/base/enum_names.h"
#include "platform/base/log.h"

namespace plexo::devserver {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr const char* kLoopback = "127.0.0.1";
// A silent route holds its thread until the client gives up, and a retrying client sends several copies.
constexpr std::size_t kThreads = 48;
constexpr time_t kSocketSeconds = 5;
constexpr double kForEver = std::numeric_limits<double>::infinity();

/// The connection that the calling thread is serving.
thread_local socket_t currentSocket = INVALID_SOCKET;

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Splits the raw target at the first '?': "/a?b=1?c" gives the path "/a" and the query "b=1?c". A
// method that does not parse counts as Get.
Request ToRequest(const httplib::Request& incoming) {
    const std::size_t mark = incoming.target.find('?');
    Request request{.method = platform::ParseEnum<HttpMethod>(incoming.method, true).value_or(HttpMethod::Get),
                    .path = incoming.target.substr(0, mark),
                    .query = mark == std::string::npos ? "" : incoming.target.substr(mark + 1),
                    .body = incoming.body};
    for (const auto& [name, value] : incoming.headers) {
        // httplib adds these entries itself; they describe the connection and are not headers from
        // the client.
        if (!name.starts_with("REMOTE_") && !name.starts_with("LOCAL_")) request.headers.Add(name, value);
    }
    return request;
}

}  // namespace

class SocketServer::Listener final : httplib::Server {
public:
    Listener(devserver::Server& server, int port) : _server(server) {
        new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
        set_tcp_nodelay(true);
        // The library's own choice would let a second server share the port unnoticed.
        set_socket_options([](socket_t socket) {
            const int on = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        });

        const std::string anyPath = R"([\s\S]*)";
        const Handler answer = [this](const httplib::Request& in, httplib::Response& out) { Answer(in, out); };
        Get(anyPath, answer).Post(anyPath, answer).Put(anyPath, answer).Delete(anyPath, answer);

        _port = port == 0 ? bind_to_any_port(kLoopback) : bind_to_port(kLoopback, port) ? port : -1;
        // Has to come before the threads start: an exception that destroys a joinable std::thread
        // member would end the process.
        if (_port < 0) throw std::runtime_error(fmt::format("Cannot listen on port {}: is it taken?", port));
        ::listen(svr_sock_, SOMAXCONN);  // The library's backlog of 5 makes a burst of requests wait a second.
        // The constructor then waits for the loop to run, because stop() does nothing before that
        // and the destructor could be left joining a thread that never ends.
        _accepting = std::thread([this] { listen_after_bind(); });
        while (!is_running()) std::this_thread::sleep_for(1ms);
        _ticking = std::thread([this] { KeepTime(); });
    }

    ~Listener() override {
        // Set before stop(), so that workers inside Wait give up within about 10 ms. httplib joins
        // its workers before listen_after_bind returns, so a stalled one would otherwise hold up
        // the join.
        _stopping = true;
        stop();
        _accepting.join();
        _ticking.join();
    }

    int Port() const { return _port; }

    void WithServer(const std::function<void(devserver::Server&)>& work) {
        // The mutex is not recursive: `work` must not call WithServer again.
        const std::scoped_lock lock(_mutex);
        work(_server);
    }

private:
    // One request a connection, with the socket at hand: faults need to watch it and to close it.
    bool process_and_close_socket(socket_t socket) override {
        // The content providers run on this same thread, so Wait and BreakOff see the right socket
        // even after Answer has returned.
        currentSocket = socket;
        const auto serve = [this](httplib::Stream& stream) {
            bool closed = false;
            return process_request(stream, true, closed, nullptr);
        };
        const bool served = httplib::detail::process_client_socket(socket, kSocketSeconds, 0, kSocketSeconds, 0, serve);
        ::close(socket);
        return served;
    }

    void KeepTime() {
        for (Clock::time_point last = Clock::now(); !_stopping; std::this_thread::sleep_for(10ms)) {
            // Measures the time that really passed, so a late wake-up or a long wait for the lock
            // is made up in the next step.
            const Clock::time_point now = Clock::now();
            const std::chrono::duration<double> passed = now - std::exchange(last, now);
            // An exception that left the thread's function would end the process; this way the
            // clock keeps going.
            try {
                WithServer([&](devserver::Server& server) { server.Advance(passed.count()); });
            } catch (const std::exception& error) {
                platform::Log::Error("A timed task failed: {}", error.what());
            }
        }
    }

    void Answer(const httplib::Request& incoming, httplib::Response& outgoing) {
        Reply reply;
        WithServer([&](devserver::Server& server) { reply = server.Handle(ToRequest(incoming)); });
        if (!Wait(reply.delivery.delaySeconds) || !reply.delivery.SendsHead()) return BreakOff(reply.delivery);

        outgoing.status = reply.response.status;
        for (const auto& [name, value] : reply.response.headers) {
            // The type is handed to the provider calls below, which set the header; copying it
            // here would send it twice.
            if (name != "content-type") outgoing.set_header(name, value);
        }
        const std::size_t size = reply.response.body.size();
        const std::string type = reply.response.headers.Find("content-type").value_or("text/plain");
        if (size == 0) return;
        if (reply.delivery.chunked) {
            return outgoing.set_chunked_content_provider(
                type, [this, reply = std::move(reply)](auto, httplib::DataSink& sink) {
                    // A body that breaks off returns before done(), so its closing chunk is
                    // missing and the client can tell it from a complete one.
                    if (!SendBody(reply, sink)) return false;
                    sink.done();
                    return true;
                });
        }
        outgoing.set_content_provider(
            size, type,
            [this, reply = std::move(reply)](auto, auto, httplib::DataSink& sink) { return SendBody(reply, sink); });
    }

    bool SendBody(const Reply& reply, httplib::DataSink& sink) {
        const std::string& body = reply.response.body;
        const Clock::time_point start = Clock::now();
        for (std::size_t sent = 0; sent < reply.delivery.BytesInAll(body.size());) {
            // BytesDue must not shrink as time passes, because `due - sent` is unsigned.
            const std::size_t due = reply.delivery.BytesDue(body.size(), SecondsSince(start));
            if (!sink.write(body.data() + sent, due - sent)) return false;
            sent = due;
            if (sent < body.size() && !Wait(0.01)) return false;
        }
        if (reply.delivery.ending == Delivery::Ending::Whole) return true;
        BreakOff(reply.delivery);
        return false;
    }

    // Shuts the connection down but leaves closing to process_and_close_socket; a second close
    // could hit a descriptor that another thread has just been given.
    void BreakOff(const Delivery& delivery) const {
        if (delivery.ending == Delivery::Ending::Stall) Wait(kForEver);
        ::shutdown(currentSocket, SHUT_RDWR);
    }

    /// False when the client hangs up or the server stops first.
    bool Wait(double seconds) const {
        // Looks at the socket in slices of up to 10 ms, so a wait of 25 ms ends after about 30. A
        // wait of 0 succeeds without looking.
        for (const Clock::time_point start = Clock::now(); SecondsSince(start) < seconds;) {
            pollfd hangUp{currentSocket, POLLRDHUP};
            if (_stopping || ::poll(&hangUp, 1, 10) > 0) return false;
        }
        return true;
    }

    devserver::Server& _server;
    std::mutex _mutex;
    // Workers and the clock thread read this without the mutex, hence the atomic.
    std::atomic<bool> _stopping = false;
    int _port = 0;
    std::thread _accepting;
    std::thread _ticking;
};

SocketServer::SocketServer(Server& server, int port) : _listener(std::make_unique<Listener>(server, port)) {}

// Defined here because unique_ptr needs the complete Listener to delete it.
SocketServer::~SocketServer() = default;

// After a start with port 0, this tells which port was picked.
std::string SocketServer::Url() const {
    return fmt::format("http://{}:{}", kLoopback, _listener->Port());
}

void SocketServer::WithServer(const std::function<void(Server&)>& work) {
    _listener->WithServer(work);
}

}  // namespace plexo::devserver
