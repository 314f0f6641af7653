/*
 * Answers the requests about friends: lists and searches, invitations, reports, blocks and gifts.
 * A handler usually takes the caller from Visitor and turns the ids it was sent into players with
 * Other, which throws for unknown ones. It then reads or changes the Circle lists of both sides,
 * and describes users through Summary.
 */
#include <algorithm>

#include "devserver/games/game_session.h"
#include "devserver/rewards/power_ups.h"
#include "devserver/session/levels.h"
#include "devserver/social/circle.h"
#include "devserver/social/gifts.h"
#include "devserver/social/residents.h"
#include "devserver/userzone/profile.h"
#include "platform/text/strings.h"

namespace plexo::devserver {
namespace {

constexpr char kUnknownUser[] = "SOC-0001";
constexpr char kNotFriends[] = "SOC-0002";
constexpr char kGiftAlreadySent[] = "SOC-0006";

/// When the player last sent each friend a gift, by id.
constexpr char kGiftsSentState[] = "gifts-sent";
// Counted from the moment of the last gift to that friend, not by calendar day.
constexpr std::chrono::hours kGiftPeriod{24};
// Either way and inclusive: a player at level 12 is shown those from 7 to 17.
constexpr std::int64_t kSimilarLevels = 5;

// Also refuses the caller's own id, so nobody can invite, block, report or send a gift to
// themselves.
Player Other(Call& call, std::int64_t id) {
    const std::optional<Player> player = call.server.Players().Find(id);
    if (!player || id == call.Caller().Id()) throw ApiError(kUnknownUser);
    return *player;
}

/// What every list says of a user.
Json Summary(const Server& server, Player player) {
    // Copies only the chosen fields, so whatever else UserDetail holds stays out of the lists.
    const Json detail = UserDetail(server, player);
    Json summary;
    for (const char* key : {"id", "nick", "currentAvatar", "currentSkin", "currentFrame", "level"}) {
        summary.Set(key, detail.At(key));
    }
    return summary;
}

Json::Array Summaries(const Server& server, const std::vector<Player>& players) {
    Json::Array summaries;
    for (const Player player : players) summaries.push_back(Summary(server, player));
    return summaries;
}

// The caller is checked first; everyone who is neither the caller nor the virtual friend is
// "real".
const char* TypeOf(Call& call, Player player) {
    if (player.Id() == call.Caller().Id()) return "self";
    return player.Id() == VirtualFriend(call.server).Id() ? "virtual" : "real";
}

/// The page that the request asks for, of a list whose positions count from `origin`.
Json::Array Page(Call& call, const Json::Array& all, std::int64_t origin) {
    // With 25 entries and origin 1, position 11 and size 10 give first = 10 and count = 10, so the
    // 11th to the 20th. A position past the end is clamped to it and gives an empty page, and the
    // count never exceeds what is left.
    const std::int64_t size = std::ssize(all);
    const auto first = std::clamp(call.Body().At("initialPosition").AsInteger(), origin, size + origin) - origin;
    const auto count = std::clamp<std::int64_t>(call.Body().At("sizePage").AsInteger(), 0, size - first);
    return Json::Array(all.begin() + first, all.begin() + first + count);
}

Response FriendsList(Call& call) {
    const Player player = Visitor(call);
    std::vector<Player> ranked = Circle::Friends(player).Members(call.server);
    // Taken before the caller and the virtual friend join the list, so the total counts friends
    // only, while the pages also hold those two.
    const std::size_t total = ranked.size();
    ranked.insert(ranked.begin(), {player, VirtualFriend(call.server)});

    Json::Array rows;
    for (const Player each : ranked) {
        Json& row = rows.emplace_back(Summary(call.server, each));
        row.Set("credits", each.Wallet().credits);
        row.Set("won", TotalWon(each));
        row.Set("type", TypeOf(call, each));
    }
    const std::string& sorter = call.Body().At("sorter").AsString();
    // Rows have no "balance" field; their credits stand for it. Any other sorter is used as the
    // name of a field, which must hold an integer, such as "won" or "level".
    const std::string key = sorter == "balance" ? "credits" : sorter;
    // Highest first. The sort is stable, so on a tie the caller and then the virtual friend stay
    // ahead of the friends.
    std::ranges::stable_sort(rows, std::greater(), [&](const Json& row) { return row.At(key).AsInteger(); });
    // Ranks cover the whole list and are given before it is cut into pages, so a row on the second
    // page keeps its true place.
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i].Set("position", i + 1);
    return Json::Object{{"friends", Page(call, rows, 1)}, {"total", total}};
}

Response FriendDetail(Call& call) {
    const Player other = Other(call, call.IntegerParam(0));
    Json detail = Summary(call.server, other);
    detail.Set("balance", other.Wallet().ToJson());
    detail.Set("xpsNeededToNextLevel", LevelOf(other).XpsToNext());
    detail.Set("powerUp", ActivePowerUp(call.server, other));
    detail.Set("type", TypeOf(call, other));
    return detail;
}

/// Each player reports another once, and only by the nick that they go by.
Response CanReportNick(Call& call) {
    const Player other = Other(call, call.IntegerParam(0));
    return Json::Object{
        {"canReportNick", NickOf(other) == call.Param(1) && !Circle::Reported(call.Caller()).Has(other)}};
}

Response ReportUser(Call& call) {
    const Player other = Other(call, call.IntegerParam(0));
    // A nick that does not match gets the same error as an unknown id.
    if (NickOf(other) != call.Param(1)) throw ApiError(kUnknownUser);
    // A repeated report changes nothing, as Add skips ids that are already listed.
    Circle::Reported(call.Caller()).Add(other);
    return Json::Object();
}

Response BlockUser(Call& call) {
    const Player player = Visitor(call);
    const Player other = Other(call, call.IntegerParam(0));
    // Clears friendship and invitations on both sides, whereas the block itself is noted only with
    // the caller.
    for (const auto circle : {Circle::Friends, Circle::Invitations}) {
        circle(player).Remove(other);
        circle(other).Remove(player);
    }
    Circle::Blocked(player).Add(other);
    return Json::Object();
}

/// Those who match, of all whom the caller could still invite.
Response Found(Call& call, const std::function<bool(Player)>& matches) {
    const Player player = Visitor(call);
    std::vector<Player> users = call.server.Players().All();
    std::erase_if(users, [&](Player user) {
        // Covers friends and invitations that are pending in either direction.
        const bool isKnown = Circle::Friends(player).Has(user) || Circle::Invitations(user).Has(player) ||
                             Circle::Invitations(player).Has(user);
        const bool isBlocked = Circle::Blocked(player).Has(user) || Circle::Blocked(user).Has(player);
        // The string_view makes this compare the text and not the pointers. The filter comes last,
        // so it runs only for users who passed the other checks.
        return isKnown || isBlocked || TypeOf(call, user) != std::string_view("real") || !matches(user);
    });
    return Json::Object{{"found", Summaries(call.server, users)}};
}

Response SearchFriendsToInvite(Call& call) {
    const Player player = Visitor(call);
    const std::string& filter = call.Body().At("filterType").AsString();
    // Answered apart from the other filters, because Found leaves out everyone whom the caller has
    // blocked.
    if (filter == "blocked-users") {
        return Json::Object{{"found", Summaries(call.server, Circle::Blocked(player).Members(call.server))}};
    }

    // Null for a user without a stored locale, so two such users count as having the same one.
    const auto locale = [](Player user) {
        const Json* const stored = user.State("session").Find("locale");
        return stored ? *stored : Json();
    };
    // Nobody here has an address or a favourite game, so the id stands in for both.
    const std::map<std::string, std::function<bool(Player)>> filters{
        {"suggested", [](Player) { return true; }},
        {"proximity", [&](Player user) { return user.Id() % 2 == player.Id() % 2; }},
        {"fav-games", [&](Player user) { return user.Id() % 3 == player.Id() % 3; }},
        {"locale", [&](Player user) { return locale(user) == locale(player); }},
        {"level",
         [&](Player user) { return std::abs(LevelOf(user).number - LevelOf(player).number) <= kSimilarLevels; }},
    };
    // An unknown filter makes at() throw. The filters refer to locals of this function, which
    // works because Found has finished with them when it returns.
    return Found(call, filters.at(filter));
}

Response SearchFriendsByNick(Call& call) {
    // Both sides are put in lower case, so the search ignores case.
    const std::string part = platform::ToLower(call.Body().At("partialNick").AsString());
    return Found(call, [&](Player user) { return platform::Contains(platform::ToLower(NickOf(user)), part); });
}

Response InviteUsers(Call& call) {
    const Player player = Visitor(call);
    for (const Json& id : call.Body().At("userIds").AsArray()) {
        const Player guest = Other(call, id.AsInteger());
        // Inviting someone lifts the caller's own block on them. A block in the other direction
        // stays, and Invite respects it.
        Circle::Blocked(player).Remove(guest);
        Invite(call.server, player, guest);
        AcceptLater(call.server, guest, player);
    }
    return Json::Object();
}

Response PendingFriendInvitations(Call& call) {
    // Positions count from 0 here, but from 1 in FriendsList.
    const std::vector<Player> hosts = Circle::Invitations(Visitor(call)).Members(call.server);
    return Json::Object{{"friendInvitations", Page(call, Summaries(call.server, hosts), 0)}};
}

Response CountPendingInvitations(Call& call) {
    // Goes through Members, so the number agrees with the list above, which also passes over ids
    // without a player.
    return Json::Object{{"pendingInvitations", Circle::Invitations(Visitor(call)).Members(call.server).size()}};
}

Response RespondInvitation(Call& call) {
    const Player player = Visitor(call);
    for (const Json& answer : call.Body().At("responses").AsArray()) {
        const Player host = Other(call, answer.At("userId").AsInteger());
        // The invitation is removed whatever the answer is, and only one that really existed can
        // lead to a friendship. Any response other than "ACCEPT" therefore declines.
        if (Circle::Invitations(player).Remove(host) && answer.At("response") == Json("ACCEPT")) Befriend(player, host);
    }
    return Json::Object();
}

// True for a friend who never got a gift, and again from exactly 24 hours after the last one: sent
// at 10:00, the next may go at 10:00 the following day.
bool MayGift(const Server& server, Player sender, Player receiver) {
    const Json* const sentAt = sender.State(kGiftsSentState).Find(std::to_string(receiver.Id()));
    return !sentAt || sentAt->AsInteger() <= platform::ToUnixMilliseconds(server.Now() - kGiftPeriod);
}

Response FriendsWhomGift(Call& call) {
    const Player player = Visitor(call);
    std::vector<Player> friends = Circle::Friends(player).Members(call.server);
    std::erase_if(friends, [&](Player each) { return !MayGift(call.server, player, each); });
    return Json::Object{{"friends", Summaries(call.server, friends)}};
}

Response SendGifts(Call& call) {
    const Player player = Visitor(call);
    for (const Json& id : call.Body().At("friendsIds").AsArray()) {
        const Player receiver = Other(call, id.AsInteger());
        // Each id is checked just before its gift is given, so gifts to ids earlier in the list
        // have already gone out when a later one throws.
        if (!Circle::Friends(player).Has(receiver)) throw ApiError(kNotFriends);
        if (!MayGift(call.server, player, receiver)) throw ApiError(kGiftAlreadySent);
        // Noted before the next id is looked at, so an id that is listed twice fails with
        // kGiftAlreadySent the second time.
        player.State(kGiftsSentState)
            .Set(std::to_string(receiver.Id()), platform::ToUnixMilliseconds(call.server.Now()));
        GiveGift(call.server, player, receiver);
        ReturnGiftLater(call.server, receiver, player);
    }
    return Json::Object();
}

// Handlers under Get take their arguments from Param and IntegerParam, those under Post from the
// body, so moving a route from one to the other means changing its handler too.
const Feature kFriends([](Routes& routes) {
    routes.Post("FriendsList", FriendsList);
    routes.Get("FriendDetail", FriendDetail);
    routes.Get("CanReportNick", CanReportNick);
    routes.Get("ReportUser", ReportUser);
    routes.Get("BlockUser", BlockUser);
    routes.Post("SearchFriendsToInvite", SearchFriendsToInvite);
    routes.Post("SearchFriendsByNick", SearchFriendsByNick);
    routes.Post("InviteUsers", InviteUsers);
    routes.Post("PendingFriendInvitations", PendingFriendInvitations);
    routes.Get("CountPendingInvitations", CountPendingInvitations);
    routes.Post("RespontInvitation", RespondInvitation);
    routes.Get("FriendsWhomGift", FriendsWhomGift);
    routes.Post("SendGifts", SendGifts);
});

}  // namespace
}  // namespace plexo::devserver
