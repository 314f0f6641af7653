// Power-ups. A type is "xp", "free-plays" or "sales", each with its own scope, and a rarity runs from 1 to 3.
#pragma once

#include "devserver/core/server.h"

namespace plexo::devserver {

/// Puts it into the inventory at once, so one that was won or bought can be used with or without a save.
void GrantPowerUp(Player player, std::string_view type, std::int64_t rarity, std::int64_t amount = 1);

/// How many are in the inventory, of all kinds.
std::int64_t CountPowerUps(Player player);

/// {"scope", "type", "rarity"}, with the rarity as a text.
Json PowerUpItem(std::string_view type, std::int64_t rarity);

/// The record of the one that is running; null when none is.
Json ActivePowerUp(const Server& server, Player player);

/// The rarity of the one that is running if it is of that type, and otherwise 0.
std::int64_t ActiveRarity(const Server& server, Player player, std::string_view type);

}  // namespace plexo::devserver
