#pragma once

#include <functional>
#include <list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "devserver/core/accounts.h"
#include "devserver/core/arguments.h"
#include "devserver/core/messages.h"
#include "platform/text/date_time.h"

namespace plexo::devserver {

class Server;

/// One request, as a route sees it. Asking for what the request lacks throws, and is answered "ERR-0001".
class Call {
public:
    Call(Server& server, const Request& request, std::vector<std::string> params);

    Server& server;
    const Request& request;
    /// Added to the answer, also when the route throws an ApiError.
    HttpHeaders answerHeaders;

    /// The owner of the request's token. Throws the ApiError "AUT-0001" when there is none.
    Player Caller() const;
    /// Makes the player the caller and answers with a new token.
    void SignIn(Player player);

    /// The path's steps after the route's own, decoded.
    const std::vector<std::string>& Params() const { return _params; }
    const std::string& Param(std::size_t index) const;
    std::int64_t IntegerParam(std::size_t index) const;
    std::optional<std::string> Query(std::string_view name) const;
    /// Empty when it was not sent.
    std::string Header(std::string_view name) const;
    const Json& Body();

private:
    std::vector<std::string> _params;
    std::optional<Player> _caller;
    std::optional<Json> _body;
};

struct Route {
    using Handler = std::function<Response(Call&)>;

    /// Lets callers in who are not signed in.
    void Public() { isPublic = true; }
    /// Its parameters are secrets, and stay out of the process's log.
    void Confidential() { isConfidential = true; }

    std::string name;
    HttpMethod method;
    Handler handler;
    bool isPublic = false;
    bool isConfidential = false;
};

/// What a push that is still pending says when a client fetches it, from what it said when it was published and when
/// that was; none withdraws it.
using PendingReading =
    std::function<std::optional<Json>(Server&, Player, const Json& info, platform::DateTime publishedAt)>;

struct Command {
    /// Returns what to show; null for nothing.
    using Handler = std::function<Json(Server&, Arguments&)>;

    std::string usage;
    Handler handler;
};

/// What the features offer. A route's name is an endpoint key, served at "/api/KEY", or a path of its own.
class Routes {
public:
    struct Match {
        /// Empty when nothing is served at the path.
        std::string name;
        /// Null too when the method is the wrong one.
        const Route* route = nullptr;
        std::vector<std::string> params;
    };

    // A second route with one name and method, or a second command with one first word, throws.
    Route& Get(std::string name, Route::Handler handler);
    Route& Post(std::string name, Route::Handler handler);
    Route& Put(std::string name, Route::Handler handler);
    Route& Delete(std::string name, Route::Handler handler);
    /// `usage` begins with the command's word: "jackpot ROOM AMOUNT".
    void Control(std::string usage, Command::Handler handler);
    /// For what happens with no request, such as an event ending. Runs about once a second of the server's clock.
    void EverySecond(std::function<void(Server&)> task) { _tasks.push_back(std::move(task)); }
    /// Without one, a pending push of the type says what it said when it was published. A second for a type throws.
    void Pending(std::string type, PendingReading reading);

    Match Find(HttpMethod method, std::string_view path) const;
    bool Has(std::string_view name) const;
    /// The names of the routes that answer the method, in the order of their paths.
    std::vector<std::string> Names(HttpMethod method) const;
    const std::map<std::string, Command>& Commands() const { return _commands; }
    const std::vector<std::function<void(Server&)>>& Tasks() const { return _tasks; }
    /// Null for a type without one.
    const PendingReading* PendingReadingOf(std::string_view type) const;

private:
    Route& Add(Route route);

    std::map<std::string, std::list<Route>, std::less<>> _byPath;
    std::map<std::string, Command> _commands;
    std::vector<std::function<void(Server&)>> _tasks;
    std::map<std::string, PendingReading, std::less<>> _pendingReadings;
};

/// A constant of this type in any source file adds its routes to every server:
///
///     const Feature kLobby([](Routes& routes) { routes.Get("lobby", ...); });
///
/// The function runs once for each server, so what its handlers share through a shared_ptr lasts as long as that one.
class Feature {
public:
    using Installer = void (*)(Routes&);

    explicit Feature(Installer install);

    static void InstallAll(Routes& routes);
};

}  // namespace plexo::devserver
