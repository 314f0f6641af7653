// What the friends zone's models hand to its views.
#pragma once

#include "social/friends/domain/friends.h"

namespace plexo::social {

struct LeaderboardUserViewValue : LeaderboardUserPoco {
    /// Its place in the list, from 0.
    int index = 0;
    /// What the list is sorted by, which is the value that the row shows.
    std::string sorter;
};

struct UserAndCheckboxViewValue : PlexoUserPoco {
    bool isSelected = false;
    bool isBlocked = false;
};

/// Shared by a model and the row that shows it, which writes the tick.
using TickableUser = std::shared_ptr<UserAndCheckboxViewValue>;

inline std::vector<Long> TickedIds(const std::vector<TickableUser>& users) {
    std::vector<Long> ids;
    for (const TickableUser& user : users) {
        if (user->isSelected) ids.push_back(user->userId);
    }
    return ids;
}

struct InitializeSendAndInviteWindowPoco {
    enum class InhitialTab { SendTab, InviteTab };

    InhitialTab tab = InhitialTab::SendTab;
};

}  // namespace plexo::social
