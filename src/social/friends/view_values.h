// What the friends zone's models hand to its views.
#pragma once

#include "social/friends/domain/friends.h"

namespace plexo::social {

struct LeaderboardUserViewValue : LeaderboardUserPoco {
    /// Its place in the list, from 0.
    int index = 0;
};

struct UserAndCheckboxViewValue : PlexoUserPoco {
    bool isSelected = false;
    bool isBlocked = false;
};

/// Shared by a model and the row that shows it, which writes the tick.
using TickableUser = std::shared_ptr<UserAndCheckboxViewValue>;

struct InitializeSendAndInviteWindowPoco {
    enum class InhitialTab { SendTab, InviteTab };

    InhitialTab tab = InhitialTab::SendTab;
};

}  // namespace plexo::social
