#pragma once

#include "devserver/core/server.h"

namespace plexo::devserver {

/// The player's state in which the consent routes keep "tarvoPolicy", "commercialMailingPolicy" and "thirdPartyPolicy".
inline constexpr char kConsentState[] = "gdpr";

/// Signs the player in and gives what every login answers: {"deviceId", "gdprInfo"}.
Json LogIn(Call& call, Player player);

}  // namespace plexo::devserver
