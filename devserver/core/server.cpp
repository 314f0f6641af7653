/*
 * Takes a request from its path to a logged reply: Handle finds the route, applies a fault if one
 * is due, runs the handler through Serve and records the result. Control lines bypass faults and
 * the log, but share Transact with handlers and timed tasks. Transact withdraws the pushes of work
 * that throws. Time is a start time plus an uptime that Advance moves, and Advance also sets off
 * the timed tasks.
 */
#include "devserver/core/server.h"

#include <algorithm>
#include <cmath>

#include "platform/base/log.h"

namespace plexo::devserver {
namespace {

using platform::Log;

// Past this many, Record drops the oldest entry for each new one.
constexpr std::size_t kLoggedRequests = 5000;

}  // namespace

// The other initialisers read _options, so it must stay declared before those members in the
// class.
Server::Server(ServerOptions options)
    : _options(std::move(options)),
      _accounts(_options.database),
      _dice(_options.seed),
      _timeAtStart(_options.startTime) {
    Feature::InstallAll(_routes);
}

Reply Server::Handle(const Request& request) {
    // Outside the log and the faults, so that "fail * silence" can be undone.
    if (request.path == "/control") return {ServeControl(request)};

    Routes::Match match = _routes.Find(request.method, request.path);
    // Copies the name before `match` is moved into Serve.
    LoggedRequest entry{_uptime, match.name, request};
    const Fault fault = TakeFault(match.name, request.path).value_or(Fault());
    // A fault that keeps the route from running spoils an empty response instead, and the entry's
    // `ran` stays false.
    Reply reply = fault.Spoil(fault.RunsRoute() ? Serve(request, std::move(match), entry) : Response());
    // When no head goes out the status stays 0, even if the route ran and its changes were kept.
    if (reply.delivery.SendsHead()) {
        entry.status = reply.response.status;
        if (!request.path.starts_with("/resources/")) entry.answer = reply.response.body;
    }
    Record(std::move(entry));
    return reply;
}

void Server::Advance(double seconds) {
    _uptime += std::max(0.0, seconds);
    const auto second = std::chrono::floor<std::chrono::seconds>(Now());
    // Tasks run at most once per call, and not twice in a row for the same second: Advance(10)
    // runs them once, not ten times. The first call runs them, as no second is noted yet.
    if (std::exchange(_tasksRanAt, second) == second) return;
    for (const auto& task : _routes.Tasks()) Transact([&] { task(*this); });
}

Json Server::Control(std::string_view line) {
    Arguments arguments(line);
    const std::string word = arguments.AtEnd() ? "help" : arguments.Word();
    const auto found = _routes.Commands().find(word);
    if (found == _routes.Commands().end()) throw ControlError(fmt::format("Unknown command \"{}\"; try help", word));

    const Command& command = found->second;
    Json result;
    try {
        Transact([&] {
            result = command.handler(*this, arguments);
            // Checked inside the transaction, so a command with words left over fails as a whole
            // and its pushes are withdrawn.
            if (!arguments.AtEnd()) throw ControlError(fmt::format("Unexpected \"{}\"", arguments.Rest()));
        });
    } catch (const std::exception& error) {
        // Turns any standard exception into a ControlError, the one type that ServeControl answers
        // with 400.
        throw ControlError(fmt::format("{}. Usage: {}", error.what(), command.usage));
    }
    return result;
}

std::vector<LoggedRequest> Server::Requests(std::string_view target) const {
    std::vector<LoggedRequest> entries;
    for (const LoggedRequest& entry : _log) {
        if (IsTargeted(target, entry.route, entry.request.path)) entries.push_back(entry);
    }
    return entries;
}

void Server::AddFault(Fault fault) {
    // Catches a misspelt route name. Paths are accepted unchecked, since a fault may also target a
    // path that nothing serves.
    if (fault.target != "*" && !fault.target.starts_with('/') && !_routes.Has(fault.target)) {
        throw ControlError(fmt::format("No route is named \"{}\"", fault.target));
    }
    _faults.push_back(std::move(fault));
}

void Server::RemoveFaults(std::optional<std::string> target) {
    // Compares the text of the target: "*" removes the faults added for "*", not all of them. No
    // target removes all.
    std::erase_if(_faults, [&](const Fault& fault) { return !target || fault.target == *target; });
}

DateTime Server::Now() const {
    return _timeAtStart + std::chrono::milliseconds(std::llround(_uptime * 1000));
}

void Server::SetNow(DateTime time) {
    // Moves the start and leaves the uptime alone, so logged times run on. With a start of 12:00
    // and a minute of uptime, setting 15:00 makes the start 14:59.
    _timeAtStart += time - Now();
}

std::optional<Json> Server::TakeOutcome(const std::string& queue) {
    std::deque<Json>& outcomes = _outcomes[queue];
    if (outcomes.empty()) return std::nullopt;
    std::optional<Json> outcome = std::move(outcomes.front());
    outcomes.pop_front();
    return outcome;
}

void Server::Publish(Player player, std::string type, Json info) {
    _outbox.push_back({player.Id(), std::move(type), std::move(info), Now()});
}

Response Server::Serve(const Request& request, Routes::Match match, LoggedRequest& entry) {
    if (!match.route) return match.name.empty() ? Response(404, "No such route") : Response(405, "Wrong method");

    Call call(*this, request, std::move(match.params));
    Response response;
    try {
        // Outside the transaction: the caller stays the current player even if the handler then
        // fails.
        if (!match.route->isPublic) SetCurrentPlayer(call.Caller());
        Transact([&] { response = match.route->handler(call); });
        // Reached only once Transact has returned without an exception.
        entry.ran = true;
    } catch (const ApiError& refusal) {
        entry.error = refusal.what();
        response = refusal.ToResponse();
    } catch (const std::exception& failure) {
        entry.error = failure.what();
        Log::Error("{} failed: {}", match.name, entry.error);
        // Returns past the loop below, so headers set by the handler, such as a new token, are not
        // sent with this answer.
        return ApiError("ERR-0001", 500).ToResponse();
    }
    for (const auto& [name, value] : call.answerHeaders) response.headers.Add(name, value);
    return response;
}

Response Server::ServeControl(const Request& request) {
    if (request.method != HttpMethod::Post) return {405, "Post one command as the body\n"};
    // Loopback is within reach of any web page that the developer has open.
    if (request.headers.Find("origin")) return {403, "Not for web pages\n"};
    try {
        return {200, Control(request.body).Dump(true) + '\n', "application/json"};
    } catch (const ControlError& error) {
        return {400, fmt::format("{}\n", error.what())};
    }
}

// A fault with skip 2 and times 1 lets two matching requests pass, hits the third and is then
// spent, though it stays in the list. While one fault skips, a later one may apply. Empty `times`
// never runs out, as an empty optional does not equal 0.
std::optional<Fault> Server::TakeFault(std::string_view route, std::string_view path) {
    for (Fault& fault : _faults) {
        if (fault.times == 0 || !IsTargeted(fault.target, route, path)) continue;
        if (fault.skip > 0) {
            --fault.skip;
            continue;
        }
        if (fault.times) --*fault.times;
        return fault;
    }
    return std::nullopt;
}

void Server::Transact(const std::function<void()>& work) {
    const std::size_t published = _outbox.size();
    try {
        _accounts.Transact(work);
    } catch (...) {
        // The outbox only grows during the work, so cutting it back to its old length removes
        // exactly the new pushes.
        _outbox.resize(published);
        throw;
    }
}

void Server::Record(LoggedRequest entry) {
    const Route* const route = _routes.Find(entry.request.method, entry.request.path).route;
    Log::Info("{} {} {} {}", HttpMethodName(entry.request.method),
              route && route->isConfidential ? entry.route : entry.request.path, entry.status, entry.error);
    if (_log.size() == kLoggedRequests) _log.pop_front();
    _log.push_back(std::move(entry));
}

}  // namespace plexo::devserver
