// The control commands that belong to no feature.

#include <fmt/format.h>

#include "devserver/core/server.h"
#include "platform/base/numbers.h"

namespace plexo::devserver {
namespace {

Player RequirePlayer(Server& server) {
    if (const std::optional<Player> player = server.CurrentPlayer()) return *player;
    throw ControlError("Nobody has signed in yet");
}

Json Help(Server& server, Arguments&) {
    Json usages;
    for (const auto& [word, command] : server.Routing().Commands()) usages.Push(command.usage);
    return usages;
}

Json ChoosePlayer(Server& server, Arguments& arguments) {
    if (arguments.Take("device")) {
        server.SetCurrentPlayer(server.Players().ForDevice(arguments.Word()));
    } else if (arguments.Take("after")) {
        server.Players().NumberNewAccountsAfter(arguments.Integer());
        return {};
    } else if (!arguments.AtEnd()) {
        const std::optional<Player> player = server.Players().Find(arguments.Integer());
        if (!player) throw ControlError("There is no such player");
        server.SetCurrentPlayer(*player);
    }
    return RequirePlayer(server).Id();
}

Json SetBalance(Server& server, Arguments& arguments) {
    static const std::map<std::string, std::int64_t Balance::*> counters{{"credits", &Balance::credits},
                                                                         {"tickets", &Balance::tickets},
                                                                         {"xps", &Balance::xps},
                                                                         {"vips", &Balance::vips}};

    const std::optional<Player> player = server.CurrentPlayer();
    Balance balance = player ? player->Wallet() : server.Players().StartingBalance();
    while (!arguments.AtEnd()) {
        const std::string name = arguments.Word();
        if (!counters.contains(name)) throw ControlError(fmt::format("Unknown counter \"{}\"", name));
        balance.*counters.at(name) = arguments.Count();
    }
    if (player) {
        player->SetWallet(balance);
    } else {
        server.Players().StartingBalance() = balance;
    }
    return balance.ToJson();
}

Json ExpireTokens(Server& server, Arguments&) {
    server.Players().RevokeTokens(RequirePlayer(server));
    return {};
}

Json MergeInto(Json& state, Arguments& arguments) {
    if (arguments.Take("clear")) {
        state = Json::Object();
    } else if (!arguments.AtEnd()) {
        const Json changes = arguments.Value();
        for (const auto& [key, value] : changes.AsObject()) state.Set(key, value);
    }
    return state;
}

Json SetPlayerState(Server& server, Arguments& arguments) {
    return MergeInto(RequirePlayer(server).State(arguments.Word()), arguments);
}

Json SetSharedState(Server& server, Arguments& arguments) {
    return MergeInto(server.Players().SharedState(arguments.Word()), arguments);
}

Json SetClock(Server& server, Arguments& arguments) {
    if (arguments.Take("advance")) {
        const auto step = platform::CheckedCast<std::int64_t>(arguments.Amount() * 1000);
        server.SetNow(
            platform::FromUnixMilliseconds(platform::CheckedAdd(platform::ToUnixMilliseconds(server.Now()), step)));
    } else if (arguments.Take("set")) {
        const std::optional<DateTime> time = platform::ParseDateTime(arguments.Rest());
        if (!time) throw ControlError("That is no date");
        server.SetNow(*time);
    }
    server.Advance(0);
    return platform::FormatDateTime(server.Now());
}

Json Reseed(Server& server, Arguments& arguments) {
    server.Random() = Dice(static_cast<std::uint64_t>(arguments.Count()));
    return {};
}

Json QueueOutcome(Server& server, Arguments& arguments) {
    const std::string queue = arguments.Word();
    server.QueueOutcome(queue, arguments.Value());
    return {};
}

Json SendPush(Server& server, Arguments& arguments) {
    std::string type = arguments.Word();
    server.Publish(RequirePlayer(server), std::move(type), arguments.AtEnd() ? Json::Object() : arguments.Value());
    return {};
}

Json ListPushes(Server& server, Arguments&) {
    Json pushes = Json::Array();
    for (const Push& push : server.Outbox()) {
        pushes.Push(Json::Object{{"player", push.playerId}, {"type", push.type}, {"info", push.info}});
    }
    return pushes;
}

Json Fail(Server& server, Arguments& arguments) {
    server.AddFault(Fault::Parse(arguments));
    return {};
}

Json Heal(Server& server, Arguments& arguments) {
    server.RemoveFaults(arguments.AtEnd() ? std::nullopt : std::optional(arguments.Word()));
    return {};
}

Json Describe(const LoggedRequest& entry) {
    const Request& request = entry.request;
    Json headers = Json::Object();
    for (const auto& [name, value] : request.headers) headers.Set(name, value);
    return Json::Object{{"seconds", entry.seconds},
                        {"route", entry.route},
                        {"method", HttpMethodName(request.method)},
                        {"url", request.query.empty() ? request.path : request.path + '?' + request.query},
                        {"headers", headers},
                        {"body", request.body},
                        {"status", entry.status},
                        {"error", entry.error},
                        {"ran", entry.ran},
                        {"answer", entry.answer}};
}

Json ListRequests(Server& server, Arguments& arguments) {
    if (arguments.Take("clear")) server.ClearRequests();
    Json entries = Json::Array();
    for (const LoggedRequest& entry : server.Requests(arguments.AtEnd() ? "*" : arguments.Word())) {
        entries.Push(Describe(entry));
    }
    return entries;
}

const Feature kControls([](Routes& routes) {
    routes.Control("help", Help);
    routes.Control("player [ID | device DEVICE | after ID]", ChoosePlayer);
    routes.Control("balance [credits N] [tickets N] [xps N] [vips N]", SetBalance);
    routes.Control("expire", ExpireTokens);
    routes.Control("state FEATURE [OBJECT | clear]", SetPlayerState);
    routes.Control("shared FEATURE [OBJECT | clear]", SetSharedState);
    routes.Control("clock [set DATE | advance SECONDS]", SetClock);
    routes.Control("seed N", Reseed);
    routes.Control("next QUEUE VALUE", QueueOutcome);
    routes.Control("push TYPE [INFO]", SendPush);
    routes.Control("pushes", ListPushes);
    routes.Control(
        "fail TARGET [skip N] [times N] [delay SECONDS] [rate BYTES] [silence | drop | stall BYTES | cut BYTES] "
        "[handled] [badcrc] [retype] [halve] [omit NAME]... [huge BYTES] [status N] [code CODE | body TEXT]",
        Fail);
    routes.Control("heal [TARGET]", Heal);
    routes.Control("requests [TARGET | clear]", ListRequests);
});

}  // namespace
}  // namespace plexo::devserver
