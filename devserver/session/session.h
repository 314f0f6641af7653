#pragma once

#include "devserver/core/server.h"

namespace plexo::devserver {

/// The player's state in which the consent routes keep "tarvoPolicy", "commercialMailingPolicy" and "thirdPartyPolicy".
/// The shared state of that name answers for a player who has not.
inline constexpr char kConsentState[] = "gdpr";

/// Signs the player in and gives what every login answers: {"deviceId", "gdprInfo"}.
Json LogIn(Call& call, Player player);

/// Where the player last signed in.
std::string DeviceOf(Player player);

/// A text that the server words itself.
struct Translated {
    std::string_view english, spanish, portuguese;

    /// In the language of the player's last login.
    std::string For(Player player) const;
};

}  // namespace plexo::devserver
