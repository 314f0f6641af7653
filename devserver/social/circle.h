// Who knows whom. A player's state "friends" holds lists of player ids: "ids" (friends), "invitations" (received),
// "blocked" and "reported".
#pragma once

#include <vector>

#include "devserver/core/server.h"

namespace plexo::devserver {

inline constexpr char kFriendsState[] = "friends";

/// One of those lists.
class Circle {
public:
    static Circle Friends(Player owner) { return {owner, "ids"}; }
    static Circle Invitations(Player owner) { return {owner, "invitations"}; }
    static Circle Blocked(Player owner) { return {owner, "blocked"}; }
    static Circle Reported(Player owner) { return {owner, "reported"}; }

    bool Has(Player player) const;
    /// Each says whether it changed anything.
    bool Add(Player player) const;
    bool Remove(Player player) const;
    std::vector<Player> Members(Server& server) const;

private:
    Circle(Player owner, const char* key) : _owner(owner), _key(key) {}
    Json::Array& Ids() const;

    Player _owner;
    const char* _key;
};

/// Both ways, and it settles the invitations between them.
void Befriend(Player one, Player other);
/// Pushes "friendship", unless they are friends, it is a repeat, or the guest has blocked the host.
void Invite(Server& server, Player host, Player guest);

}  // namespace plexo::devserver
