// The player's profile and the catalogue of looks, as the server describes them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "server/session/balance.h"

namespace plexo::userzone {

struct UserZoneInfoPoco {
    Long id = 0;
    std::string nick;
    /// Milliseconds left; with none, the nick may be changed now.
    Long nextNickChangeTimeAllowed = 0;
    /// None where the answer does not tell it: a level is never 0.
    std::optional<Long> level;
    /// None where the answer's balance did not tell it.
    std::optional<Long> currentXps;
    /// None where the answer does not tell it.
    std::optional<Long> xpsToNextLevel;
    /// The name ids of what the player wears. The skin is empty for the plain avatar.
    std::string avatarIndexNameId;
    std::string currentSkin;
    std::string currentFrame;
    /// The milliseconds of waiting that a change of nick starts.
    Long changeNickPeriod = 0;
};

struct UserDetailDataResponseVo {
    /// The counters that the answer told.
    ToldBalance balance;
    UserZoneInfoPoco userZoneInfoPoco;
};

// Prices are in tickets.

struct UserZoneSkinsPoco {
    std::string skin;
    bool unlocked = false;
    std::string name;
    Long price = 0;
    bool notSeenElement = false;

    void Describe(JsonFields& fields);
};

struct AvatarPoco {
    std::string avatarId;
    bool unlocked = false;
    std::string name;
    std::string info;
    Long price = 0;
    bool notSeenElement = false;
    std::vector<UserZoneSkinsPoco> skins;

    void Describe(JsonFields& fields);
};

struct FrameDomainLayerPoco {
    std::string frame;
    bool unlocked = false;
    Long price = 0;
    bool notSeenElement = false;

    void Describe(JsonFields& fields);
};

/// Both lists are in the server's order.
struct UserZoneCompleteDataResponseVo {
    std::vector<AvatarPoco> avatars;
    std::vector<FrameDomainLayerPoco> frames;
};

struct UserZoneDataResponseVo {
    UserDetailDataResponseVo detail;
    UserZoneCompleteDataResponseVo catalogue;
};

}  // namespace plexo::userzone
