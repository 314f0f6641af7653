/*
 * Keeps each player's lists of other players as arrays of ids in the player's own state. A Circle
 * holds just the owner and the name of a list, so its methods work on the stored state directly. A
 * friendship is an entry on both sides, which Befriend adds together.
 */
#include "devserver/social/circle.h"

#include <algorithm>

namespace plexo::devserver {

// Creates the list on first use and returns the stored array itself, so changes to it need no
// saving step.
Json::Array& Circle::Ids() const {
    Json& state = _owner.State(kFriendsState);
    if (!state.Find(_key)) state.Set(_key, Json::Array());
    return std::ranges::find(state.AsObject(), _key, &Json::Member::key)->value.AsArray();
}

bool Circle::Has(Player player) const {
    // Looks the list up without creating it, so asking leaves the state as it was.
    const Json* const ids = _owner.State(kFriendsState).Find(_key);
    return ids && std::ranges::count(ids->AsArray(), Json(player.Id())) > 0;
}

bool Circle::Add(Player player) const {
    if (Has(player)) return false;
    Ids().emplace_back(player.Id());
    return true;
}

bool Circle::Remove(Player player) const {
    return Has(player) && std::erase(Ids(), Json(player.Id())) > 0;
}

std::vector<Player> Circle::Members(Server& server) const {
    std::vector<Player> members;
    for (const Json& id : Ids()) {
        // Ids that no longer belong to a player are passed over, so the result can be shorter than
        // the list.
        if (const std::optional<Player> member = server.Players().Find(id.AsInteger())) members.push_back(*member);
    }
    return members;
}

void Befriend(Player one, Player other) {
    for (const auto& [owner, member] : {std::pair(one, other), std::pair(other, one)}) {
        Circle::Friends(owner).Add(member);
        Circle::Invitations(owner).Remove(member);
    }
}

void Invite(Server& server, Player host, Player guest) {
    if (Circle::Friends(guest).Has(host) || Circle::Blocked(guest).Has(host)) return;
    if (Circle::Invitations(guest).Add(host)) server.Publish(guest, "friendship", Json::Object{{"id", host.Id()}});
}

}  // namespace plexo::devserver
