/*
 * Keeps the table of routes, commands, timed tasks and pending readings, and finds the route for a
 * path. Features put their installers in one process-wide list, and InstallAll runs that list on
 * the Routes it is given. Find splits a path into a registered route and the decoded steps after
 * it, and those steps become the parameters of a Call. The Call looks up the token's owner at
 * once, but reads the query and body when the handler asks.
 */
#include "devserver/core/routes.h"

#include <fmt/format.h>

#include <algorithm>

#include "devserver/core/server.h"
#include "platform/base/numbers.h"
#include "platform/text/encoding.h"
#include "platform/text/strings.h"

namespace plexo::devserver {
namespace {

// "lobby" becomes "/api/lobby", while "/resources" stays as it is. Add and Has both build their
// key here, so they agree.
std::string PathOf(std::string_view name) {
    return name.starts_with('/') ? std::string(name) : fmt::format("/api/{}", name);
}

// A static inside the function is built at its first use, so Feature constants in other source
// files can register in whatever order those files are initialised.
std::vector<Feature::Installer>& Installers() {
    static std::vector<Feature::Installer> installers;
    return installers;
}

}  // namespace

Call::Call(Server& server, const Request& request, std::vector<std::string> params)
    : server(server), request(request), _params(std::move(params)) {
    // A missing token is not refused here, since public routes need none; the caller stays empty
    // until Caller() is asked.
    if (const auto token = request.headers.Find("authorization")) _caller = server.Players().FindByToken(*token);
}

Player Call::Caller() const {
    if (!_caller) throw ApiError("AUT-0001", 401);
    return *_caller;
}

// From here on Caller() succeeds within the same request. The token travels in answerHeaders,
// which Server::Serve copies to the response.
void Call::SignIn(Player player) {
    _caller = player;
    answerHeaders.Set("authorization", server.Players().IssueToken(player));
    server.SetCurrentPlayer(player);
}

const std::string& Call::Param(std::size_t index) const {
    if (index >= _params.size()) throw std::invalid_argument(fmt::format("URL parameter {} is missing", index));
    return _params[index];
}

std::int64_t Call::IntegerParam(std::size_t index) const {
    if (const auto number = platform::ParseInteger(Param(index))) return *number;
    throw std::invalid_argument(fmt::format("URL parameter {} is not a whole number", index));
}

// The first pair with the name wins. "a=1&b" gives "1" for a, an empty string for b and nothing
// for c.
std::optional<std::string> Call::Query(std::string_view name) const {
    for (const std::string& pair : platform::Split(request.query, '&')) {
        // The first equals sign divides the pair, so "k=a=b" has the value "a=b". Without one, the
        // whole pair is the name.
        const std::size_t equals = pair.find('=');
        if (platform::QueryDecode(pair.substr(0, equals)) != name) continue;
        return equals == pair.npos ? "" : platform::QueryDecode(pair.substr(equals + 1));
    }
    return std::nullopt;
}

std::string Call::Header(std::string_view name) const {
    return request.headers.Find(name).value_or("");
}

const Json& Call::Body() {
    // Parsed at the first request for it and kept, so the returned reference lasts as long as the
    // Call.
    if (!_body) _body = Json::Parse(request.body);
    return *_body;
}

Route& Routes::Get(std::string name, Route::Handler handler) {
    return Add({std::move(name), HttpMethod::Get, std::move(handler)});
}

Route& Routes::Post(std::string name, Route::Handler handler) {
    return Add({std::move(name), HttpMethod::Post, std::move(handler)});
}

Route& Routes::Put(std::string name, Route::Handler handler) {
    return Add({std::move(name), HttpMethod::Put, std::move(handler)});
}

Route& Routes::Delete(std::string name, Route::Handler handler) {
    return Add({std::move(name), HttpMethod::Delete, std::move(handler)});
}

void Routes::Control(std::string usage, Command::Handler handler) {
    // Read before `usage` is moved into the command below.
    const std::string word = Arguments(usage).Word();
    if (!_commands.try_emplace(word, Command{std::move(usage), std::move(handler)}).second) {
        throw std::logic_error(fmt::format("Two control commands are named {}", word));
    }
}

void Routes::Pending(std::string type, PendingReading reading) {
    if (!_pendingReadings.try_emplace(type, std::move(reading)).second) {
        throw std::logic_error(fmt::format("Two readings of pending {} pushes", type));
    }
}

const PendingReading* Routes::PendingReadingOf(std::string_view type) const {
    const auto found = _pendingReadings.find(type);
    return found == _pendingReadings.end() ? nullptr : &found->second;
}

// Tries the whole path, then drops one step at a time from the end, so the longest registered path
// wins. With "lobby" registered, "/api/lobby/7/a%2Fb" gives the parameters "7" and "a/b": steps
// are decoded after the split, so an encoded slash does not divide one.
Routes::Match Routes::Find(HttpMethod method, std::string_view path) const {
    Match match;
    while (path.starts_with('/')) {
        if (const auto found = _byPath.find(path); found != _byPath.end()) {
            const std::list<Route>& routes = found->second;
            const auto route = std::ranges::find(routes, method, &Route::method);
            // Set even when the method does not fit; a name without a route is how Serve tells 405
            // from 404.
            match.name = routes.front().name;
            match.route = route == routes.end() ? nullptr : &*route;
            break;
        }
        const std::size_t slash = path.rfind('/');
        // Steps come off the end, so each goes to the front to keep the order of the URL.
        match.params.insert(match.params.begin(), platform::PercentDecode(path.substr(slash + 1)));
        path = path.substr(0, slash);
    }
    return match;
}

bool Routes::Has(std::string_view name) const {
    return _byPath.contains(PathOf(name));
}

std::vector<std::string> Routes::Names(HttpMethod method) const {
    std::vector<std::string> names;
    for (const auto& [path, routes] : _byPath) {
        for (const Route& route : routes) {
            if (route.method == method) names.push_back(route.name);
        }
    }
    return names;
}

Route& Routes::Add(Route route) {
    std::list<Route>& routes = _byPath[PathOf(route.name)];
    if (std::ranges::count(routes, route.method, &Route::method) > 0) {
        throw std::logic_error(fmt::format("Two routes serve {} {}", HttpMethodName(route.method), route.name));
    }
    // A list leaves its elements in place as it grows. The returned reference, used for Public()
    // and Confidential(), and the pointers in Match depend on that.
    return routes.emplace_back(std::move(route));
}

Feature::Feature(Installer install) {
    Installers().push_back(install);
}

// The order across source files is not fixed, so an installer must not count on another having run
// before it.
void Feature::InstallAll(Routes& routes) {
    for (const Installer install : Installers()) install(routes);
}

}  // namespace plexo::devserver
