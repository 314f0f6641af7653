// The shared state "nicks" gives each chosen nick, in lower case, the id of its player.
#include <algorithm>
#include <cctype>

#include "devserver/userzone/profile.h"
#include "platform/text/date_time.h"
#include "platform/text/strings.h"

namespace plexo::devserver {
namespace {

using platform::ToLower;

constexpr std::size_t kShortest = 3;
constexpr std::size_t kLongest = 12;
constexpr std::size_t kSuggestions = 3;
/// Taken from the start, so that a lone player can meet the suggestions.
constexpr std::string_view kReserved[] = {"plexo", "admin", "lucky", "winner"};

// The reference leads into the live shared state, so what ChangeNick erases and sets through it
// counts for the next caller.
Json& Register(Server& server) {
    return server.Players().SharedState("nicks");
}

// An entry in the register decides before the reserved names do. The holder is not refused their
// own key, so "Ann" may become "ANN".
bool IsTaken(Server& server, Player player, const std::string& nick) {
    const std::string key = ToLower(nick);
    const Json* const holder = Register(server).Find(key);
    if (holder) return holder->AsInteger() != player.Id();
    // Every account starts as "Guest" and its number.
    const bool isOfAGuest = key.starts_with("guest") && key.find_first_not_of("0123456789", 5) == std::string::npos;
    // "guest42" is taken whether or not a player 42 exists, and so is a bare "guest", where
    // nothing follows position 5. "guestx7" is not.
    return isOfAGuest || std::ranges::count(kReserved, key) != 0;
}

// Tries 7, 42, 77, 112 and so on until three nicks are free. The wanted nick is cut to make room:
// "abcdefghijkl" gives "abcdefghijk7", then "abcdefghij42". After "guest" an "x" comes first, as
// digits alone could make a guest's name, which IsTaken refuses every time.
Json Suggest(Server& server, Player player, const std::string& wanted) {
    Json::Array suggestions;
    for (int number = 7; suggestions.size() < kSuggestions; number += 35) {
        const std::string ending = (ToLower(wanted).starts_with("guest") ? "x" : "") + std::to_string(number);
        const std::string nick = wanted.substr(0, kLongest - ending.size()) + ending;
        // IsTaken lets a player's own nick through, but ChangeNick would refuse it as unchanged.
        if (!IsTaken(server, player, nick) && nick != NickOf(player)) suggestions.emplace_back(nick);
    }
    return suggestions;
}

// Each check comes before the first write, so a refused request leaves the register and the
// profile as they were. The order settles which code is told when several apply: during the wait,
// even a malformed nick gets USR-0029.
Response ChangeNick(Call& call) {
    const Player player = call.Caller();
    const std::string nick = call.Body().At("newNick").AsString();
    // Taken as unsigned, because std::isalnum is undefined for a negative char.
    const auto isPlain = [](unsigned char character) { return std::isalnum(character) != 0; };

    if (MillisecondsToNextNick(call.server, player) > 0) throw ApiError("USR-0029");
    if (nick == NickOf(player)) throw ApiError("USR-0030");
    if (nick.size() < kShortest || !std::ranges::all_of(nick, isPlain)) throw ApiError("USR-0031");
    if (nick.size() > kLongest) throw ApiError("USR-0032");
    if (IsTaken(call.server, player, nick)) {
        const Json refusal =
            Json::Object{{"errorCode", "USR-0033"}, {"suggestions", Suggest(call.server, player, nick)}};
        return {400, refusal.Dump(), "application/json"};
    }

    Json& nicks = Register(call.server);
    // The old entry goes before the new one is set. The other way round, this would erase the new
    // one too, since both hold the same id.
    std::erase_if(nicks.AsObject(), [&](const Json::Member& each) { return each.value.AsInteger() == player.Id(); });
    nicks.Set(ToLower(nick), player.Id());
    player.State(kProfileState).Set("nick", nick);
    player.State(kProfileState).Set("nickChangedAt", platform::ToUnixMilliseconds(call.server.Now()));
    return Json::Object();
}

const Feature kNicks([](Routes& routes) { routes.Post("ChangeNick", ChangeNick); });

}  // namespace
}  // namespace plexo::devserver
