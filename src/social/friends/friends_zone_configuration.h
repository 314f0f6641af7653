#pragma once

#include "foundation/asset_bundle_scene_info.h"
#include "social/friends/domain/friends.h"

namespace plexo::social {

struct FriendsZoneConfiguration {
    enum class SortingType { Level, Balance, Won };

    /// A question's template and its translation keys.
    struct PopupConfiguration {
        std::string prefabName;
        std::string titleKey;
        std::string infoText;
        std::string yesKey;
        std::string noKey;

        void Describe(Fields& fields);
    };

    AbDynamicSceneInfo friendsContent;
    AbDynamicSceneInfo friendsZoneItemConfig;
    AbDynamicSceneInfo inviteCellItemConfig;
    AbDynamicSceneInfo pendingRequestCellItemConfig;
    AbDynamicSceneInfo invitedFriendsNotification;
    AbDynamicSceneInfo blockedFriendNotification;

    std::string profileWindow;
    std::string inviteWindow;
    std::string pendingInvitationsWindow;
    PopupConfiguration reportUser;
    PopupConfiguration blockUser;

    // A list scrolls from so many items on.
    Int minItemsInLeaderboard = 0;
    Int minItemsInInviteWindow = 0;
    Int minItemsInPendingInvitationsWindow = 0;

    Int maxFriendsToBeForeverAlone = 0;
    /// In world units: a row further than this from the leaderboard's middle is partly out of sight.
    Float leaderboardAutoscrollPosition = 0;
    SortingType leaderboardSorter = SortingType::Level;
    FriendsZoneEnums::InviteFilter inviteWindowDefaultFilter = FriendsZoneEnums::InviteFilter::Recommended;

    /// As the server knows it.
    std::string DefaultSorter() const;

    void Describe(Fields& fields);
};

}  // namespace plexo::social
