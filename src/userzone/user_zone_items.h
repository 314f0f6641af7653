// The avatars, skins and frames as the editor lists them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "plexo.h"

namespace plexo::userzone {

struct UserZoneItemPoco {
    /// Its place in the whole list of its kind, where what is new comes first.
    Int itemIndex = 0;
    /// For a skin or a frame it is the name id.
    std::string name;
    std::string nameId;
    bool isSelected = false;
    bool isUnlocked = false;
    /// Its tile has yet to celebrate.
    bool justUnlocked = false;
    /// In tickets.
    Long price = 0;
    bool notSeenElement = false;
    // Of a skin: its avatar's index, and its place among that avatar's skins.
    Int parentIndex = 0;
    Int itemRelativeIndexFromParent = 0;
};

/// Models, lists and tiles all write to the same record.
using UserZoneItem = std::shared_ptr<UserZoneItemPoco>;
using UserZoneItems = std::vector<UserZoneItem>;

struct UserZoneAvatarPoco : UserZoneItemPoco {
    std::string info;
    UserZoneItems skins;
};

using UserZoneAvatars = std::vector<std::shared_ptr<UserZoneAvatarPoco>>;

/// Answered at once, if the frames model has a frame with that name id.
struct GetFrameDetailByNameIdAction : Signal<std::string> {};
struct GetFrameDetailByNameIdNotification : Signal<UserZoneItemPoco> {};

}  // namespace plexo::userzone
