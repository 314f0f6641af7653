// Other players, as the server describes them.
#pragma once

#include <optional>

#include "plexo.h"

namespace plexo::platform {
class JsonFields;
}

namespace plexo::social {

namespace FriendsZoneEnums {
enum class UserType { Virtual, Real, Self, None };
enum class InvitationResponse { ACCEPT, DENY };
/// Nick marks a list that came from the search box; it cannot be asked for.
enum class InviteFilter { Recommended, Proximity, Language, Level, FavouriteGame, Nick, Blocked };
}  // namespace FriendsZoneEnums

struct PlexoUserPoco {
    Long userId = 0;
    std::string nick;
    std::string currentAvatar;
    /// Empty when none is worn.
    std::string currentSkin;

    const std::string& PictureId() const { return currentSkin.empty() ? currentAvatar : currentSkin; }
    void Describe(JsonFields& fields);
};

struct LeaderboardUserPoco : PlexoUserPoco {
    /// The rank, from 1.
    Int position = 0;
    Int level = 0;
    Long credits = 0;
    Long won = 0;
    std::string currentFrame;
    FriendsZoneEnums::UserType userType = FriendsZoneEnums::UserType::None;
};

/// The user is the one who invites.
struct PendingInvitationPoco : PlexoUserPoco {
    Int level = 0;

    void Describe(JsonFields& fields);
};

struct FriendProfilePoco : PlexoUserPoco {
    Int level = 0;
    /// None where the answer's balance does not tell it: no figure is shown for it.
    std::optional<Long> credits;
    std::optional<Long> tickets;
    std::optional<Long> xps;
    Long xpsNeededToNextLevel = 0;
    std::string currentFrame;
    bool isVirtual = false;
    bool canReportNick = false;
};

}  // namespace plexo::social
