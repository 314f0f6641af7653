/*
 * Runs made-up players whose accounts live beside the real ones. The first call to Residents
 * creates an account for each table row and saves the ids in shared state; later calls look the
 * accounts up in the same order. Visitor ties a newcomer to some of them. AcceptLater and
 * ReturnGiftLater only write a plan into shared state, and a task run every second carries out the
 * plans whose time has come.
 */
#include "devserver/social/residents.h"

#include <algorithm>

#include "devserver/games/game_session.h"
#include "devserver/session/levels.h"
#include "devserver/social/circle.h"
#include "devserver/social/gifts.h"
#include "devserver/userzone/profile.h"

namespace plexo::devserver {
namespace {

constexpr std::chrono::seconds kTimeToAccept{20};
constexpr std::chrono::seconds kTimeToReturnGift{60};

// How a resident stands to a player on the first visit. Visitor acts on Friend and Invites; for a
// Stranger it does nothing beyond having the account made.
enum class Tie { Virtual, Friend, Invites, Stranger };

struct Resident {
    const char* nick;
    Tie tie;
    const char* avatar;
    const char* skin;
    const char* frame;
    std::int64_t level;
    std::int64_t credits;
    std::int64_t won;
    const char* locale;
};

using enum Tie;

// clang-format off
constexpr Resident kResidents[] = {
    {"Plexo",       Virtual,  "wizard",   "",             "royal",    7,  500'000,    250'000,    "en_US"},
    {"Lucky Lola",  Friend,   "cat",      "catBow",       "ruby",     24, 3'480'000,  9'120'000,  "es_ES"},
    {"Big Ben",     Friend,   "lion",     "lionKing",     "sapphire", 17, 12'700'000, 4'300'000,  "en_US"},
    {"Marina",      Friend,   "princess", "",             "emerald",  12, 640'000,    15'800'000, "pt_BR"},
    {"Hopper",      Friend,   "frog",     "",             "silver",   8,  82'500,     410'000,    "en_US"},
    {"Tiago",       Friend,   "panda",    "pandaScholar", "gold",     5,  215'000,    96'000,     "pt_BR"},
    {"Nina",        Friend,   "unicorn",  "",             "silver",   3,  47'000,     31'000,     "es_ES"},
    {"Rusty",       Friend,   "fox",      "foxDandy",     "gold",     2,  120'400,    8'200,      "en_US"},
    {"Queen Bea",   Invites,  "princess", "",             "royal",    31, 25'000'000, 48'000'000, "en_US"},
    {"Paco",        Invites,  "frog",     "frogPrince",   "emerald",  9,  310'000,    770'000,    "es_ES"},
    {"Bamboo",      Invites,  "panda",    "",             "gold",     4,  66'000,     54'000,     "pt_BR"},
    {"Ace",         Stranger, "cat",      "catCool",      "sapphire", 19, 5'100'000,  7'400'000,  "en_US"},
    {"Carmen",      Stranger, "panda",    "pandaBlossom", "ruby",     14, 930'000,    2'600'000,  "es_ES"},
    {"Duda",        Stranger, "unicorn",  "",             "emerald",  6,  154'000,    188'000,    "pt_BR"},
    {"Foxy Roxy",   Stranger, "fox",      "foxStar",      "silver",   11, 720'000,    1'150'000,  "en_US"},
    {"Leo",         Stranger, "lion",     "",             "gold",     1,  100'000,    0,          "es_ES"},
    {"Lucky Luís",  Stranger, "fox",      "foxRoyal",     "ruby",     27, 8'800'000,  21'000'000, "pt_BR"},
    {"Merlin",      Stranger, "wizard",   "",             "sapphire", 3,  39'000,     27'500,     "en_US"},
    {"Whiskers",    Stranger, "cat",      "",             "gold",     2,  91'000,     12'000,     "en_US"},
};
// clang-format on

Player MoveIn(Server& server, const Resident& resident) {
    const Player player = server.Players().Create();
    const Level level{resident.level};
    SetLevel(player, level);
    // Derives what the table leaves out. At level 24, tickets are 20 + 35 × 24 = 860, and 24 × 37
    // = 888 leaves 88, so the XP stand at 88% of XpsToNext. The remainder stays below 100, so the
    // XP never fill the level.
    player.SetWallet({.credits = resident.credits,
                      .tickets = 20 + 35 * resident.level,
                      .xps = level.XpsToNext() * (resident.level * 37 % 100) / 100});
    player.State(kProfileState) = Json::Object{
        {"nick", resident.nick}, {"avatar", resident.avatar}, {"skin", resident.skin}, {"frame", resident.frame}};
    player.State("session").Set("locale", resident.locale);
    // This mark is how Plan tells a resident from a real player.
    player.State(kFriendsState).Set("resident", true);
    RecordWin(player, resident.won);
    return player;
}

/// In the order of kResidents.
std::vector<Player> Residents(Server& server) {
    if (!server.Players().SharedState(kFriendsState).Find("residents")) {
        Json ids;
        for (const Resident& resident : kResidents) ids.Push(MoveIn(server, resident).Id());
        server.Players().SharedState(kFriendsState).Set("residents", std::move(ids));
    }
    std::vector<Player> residents;
    for (const Json& id : server.Players().SharedState(kFriendsState).At("residents").AsArray()) {
        // value() throws if a saved id has no account, so a resident's account must not be removed
        // while its id is listed.
        residents.push_back(server.Players().Find(id.AsInteger()).value());
    }
    return residents;
}

// Does nothing for a player who is not a resident, so callers need not check. Plans are not
// merged: two gifts to one resident plan two in return.
void Plan(Server& server, const char* deed, std::chrono::seconds delay, Player resident, Player player) {
    if (!resident.State(kFriendsState).Find("resident")) return;
    Json& shared = server.Players().SharedState(kFriendsState);
    Json plans = shared.Find("plans") ? shared.At("plans") : Json();
    plans.Push(Json::Object{{"deed", deed},
                            {"at", platform::ToUnixMilliseconds(server.Now() + delay)},
                            {"resident", resident.Id()},
                            {"player", player.Id()}});
    shared.Set("plans", std::move(plans));
}

void CarryOutPlans(Server& server) {
    const Json* const stored = server.Players().SharedState(kFriendsState).Find("plans");
    if (!stored) return;
    // A copy, because the calls below may change the shared state that `stored` points into.
    const Json::Array plans = stored->AsArray();
    Json::Array waiting;
    for (const Json& plan : plans) {
        // An acceptance planned at 12:00:00 has its "at" at 12:00:20 and is carried out by the
        // first run at or after that moment.
        if (plan.At("at").AsInteger() > platform::ToUnixMilliseconds(server.Now())) {
            waiting.push_back(plan);
            continue;
        }
        const Player resident = server.Players().Find(plan.At("resident").AsInteger()).value();
        const Player player = server.Players().Find(plan.At("player").AsInteger()).value();
        if (plan.At("deed") == Json("accept")) {
            // The invitation may be gone by now, or below, the friendship; the plan is then
            // dropped without effect.
            if (Circle::Invitations(resident).Has(player)) Befriend(resident, player);
        } else if (Circle::Friends(resident).Has(player)) {
            GiveGift(server, resident, player);
        }
    }
    // Replaces the whole list, so nothing called in the loop may add a plan: it would be lost
    // here.
    server.Players().SharedState(kFriendsState).Set("plans", std::move(waiting));
}

Json ControlInvitation(Server& server, Arguments& arguments) {
    const std::optional<Player> player = server.CurrentPlayer();
    if (!player) throw ControlError("Nobody has signed in yet");
    // Takes the rest of the line, as nicks such as "Lucky Lola" contain spaces.
    const std::string nick = arguments.Rest();
    const std::vector<Player> residents = Residents(server);
    const auto host = std::ranges::find(residents, nick, NickOf);
    if (host == residents.end()) throw ControlError("No made-up player is called " + nick);
    Invite(server, *host, *player);
    return nullptr;
}

const Feature kResidentsLife([](Routes& routes) {
    routes.EverySecond(CarryOutPlans);
    routes.Control("invitation NICK", ControlInvitation);
});

}  // namespace

Player Visitor(Call& call) {
    const Player player = call.Caller();
    // Comes before the check, so that the accounts exist even when the caller already has its
    // "ids".
    const std::vector<Player> residents = Residents(call.server);
    if (player.State(kFriendsState).Find("ids")) return player;
    for (std::size_t i = 0; i < std::size(kResidents); ++i) {
        // The index names the same resident in both lists only because the ids are saved in table
        // order.
        if (kResidents[i].tie == Friend) Befriend(player, residents.at(i));
        if (kResidents[i].tie == Invites) Circle::Invitations(player).Add(residents.at(i));
    }
    return player;
}

Player VirtualFriend(Server& server) {
    // Ties front() to the table: moving the Virtual row stops the build instead of returning
    // somebody else.
    static_assert(kResidents[0].tie == Virtual);
    return Residents(server).front();
}

// The guest is the one who acts: the plan later looks for the host among the guest's invitations.
void AcceptLater(Server& server, Player guest, Player host) {
    Plan(server, "accept", kTimeToAccept, guest, host);
}

// The receiver of the first gift is the giver of the second.
void ReturnGiftLater(Server& server, Player receiver, Player sender) {
    Plan(server, "gift", kTimeToReturnGift, receiver, sender);
}

}  // namespace plexo::devserver
