// The gift zone's slots. "SendGifts" and "FriendsWhomGift" are about friendships, and are served with those.
#pragma once

#include "devserver/core/server.h"

namespace plexo::devserver {

/// Puts a gift into the receiver's first free slot and pushes "gift-received". With no slot free it returns false and
/// does neither.
bool GiveGift(Server& server, Player sender, Player receiver);

/// Opens every gift, also those in slots that are still locked. Returns the content of the purchase's answer.
Json OpenAllGifts(Server& server, Player player);

}  // namespace plexo::devserver
