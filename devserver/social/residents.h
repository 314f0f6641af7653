// The made-up players who keep the friends zone alive. They get their accounts when somebody first comes to it.
#pragma once

#include "devserver/core/server.h"

namespace plexo::devserver {

/// The caller. On a first visit, unless it has its "ids" already, some residents are its friends and some invite it.
Player Visitor(Call& call);
/// The one who is on every leaderboard without being anybody's friend.
Player VirtualFriend(Server& server);

// A resident does these a little later; any other player is left to answer for themselves.
void AcceptLater(Server& server, Player guest, Player host);
void ReturnGiftLater(Server& server, Player receiver, Player sender);

}  // namespace plexo::devserver
