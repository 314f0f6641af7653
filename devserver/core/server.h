#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "devserver/core/accounts.h"
#include "devserver/core/dice.h"
#include "devserver/core/fault.h"
#include "devserver/core/routes.h"
#include "platform/text/date_time.h"

namespace plexo::devserver {

using platform::DateTime;

struct ServerOptions {
    /// Empty, or ":memory:", keeps the accounts in memory.
    std::filesystem::path database;
    /// The folder served under "/resources".
    std::filesystem::path resources;
    std::uint64_t seed = 1;
    DateTime startTime = std::chrono::sys_days(std::chrono::year(2025) / 1 / 15) + std::chrono::hours(12);
};

struct LoggedRequest {
    /// Since the server started; setting the clock does not move it.
    double seconds = 0;
    /// The route's name; empty when there is none.
    std::string route;
    Request request;
    /// 0 when no answer was sent.
    int status = 0;
    /// The error code or the failure that the route ended with.
    std::string error;
    /// The route ran to its end and what it did was kept, whether or not its answer was sent.
    bool ran = false;
    /// The body that was sent, but none of a resource file's.
    std::string answer;
};

/// A message for a player's queue.
struct Push {
    std::int64_t playerId = 0;
    std::string type;
    Json info;
    DateTime publishedAt;
};

/// The stand-in game and resource server, apart from any transport. It serves one caller at a time.
class Server {
public:
    explicit Server(ServerOptions options = {});

    // For transports.

    Reply Handle(const Request& request);
    /// Lets time pass: the server has no clock but this.
    void Advance(double seconds);

    // For tests and tools.

    /// Carries out one line such as "balance credits 500"; "help" lists them. Throws ControlError.
    Json Control(std::string_view line);
    /// The latest requests, oldest first: all, or those of an endpoint key or under a path.
    std::vector<LoggedRequest> Requests(std::string_view target = "*") const;
    void ClearRequests() { _log.clear(); }
    /// Faults are tried in the order they were added; the first with a turn left applies.
    void AddFault(Fault fault);
    void RemoveFaults(std::optional<std::string> target);
    /// A test may add routes of its own.
    Routes& Routing() { return _routes; }
    /// Whom control commands are about: the last to sign in or call.
    std::optional<Player> CurrentPlayer() { return _accounts.Find(_currentPlayer); }
    void SetCurrentPlayer(Player player) { _currentPlayer = player.Id(); }

    // For routes.

    const ServerOptions& Options() const { return _options; }
    Accounts& Players() { return _accounts; }
    Dice& Random() { return _dice; }
    DateTime Now() const;
    void SetNow(DateTime time);

    /// The outcome that was ordered for this turn with "next QUEUE VALUE"; without one the route draws its own.
    std::optional<Json> TakeOutcome(const std::string& queue);
    void QueueOutcome(const std::string& queue, Json outcome) { _outcomes[queue].push_back(std::move(outcome)); }

    /// Withdrawn if the route that published it throws.
    void Publish(Player player, std::string type, Json info);
    /// Every push so far, in order. A broker remembers how many it has passed on.
    const std::vector<Push>& Outbox() const { return _outbox; }

private:
    /// Notes in the entry whether the route ran, and how it failed.
    Response Serve(const Request& request, Routes::Match match, LoggedRequest& entry);
    Response ServeControl(const Request& request);
    std::optional<Fault> TakeFault(std::string_view route, std::string_view path);
    void Transact(const std::function<void()>& work);
    void Record(LoggedRequest entry);

    ServerOptions _options;
    Accounts _accounts;
    Routes _routes;
    Dice _dice;
    DateTime _timeAtStart;
    double _uptime = 0;
    std::optional<std::chrono::sys_seconds> _tasksRanAt;
    std::int64_t _currentPlayer = 0;
    std::map<std::string, std::deque<Json>> _outcomes;
    std::vector<Push> _outbox;
    std::vector<Fault> _faults;
    std::deque<LoggedRequest> _log;
};

}  // namespace plexo::devserver
