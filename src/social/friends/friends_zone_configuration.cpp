#include "social/friends/friends_zone_configuration.h"

#include "platform/text/strings.h"

namespace plexo::social {

std::string FriendsZoneConfiguration::DefaultSorter() const {
    return ToLower(EnumName(leaderboardSorter));
}

void FriendsZoneConfiguration::PopupConfiguration::Describe(Fields& fields) {
    fields.Required("prefabName", prefabName);
    fields.Required("titleKey", titleKey);
    fields.Required("infoText", infoText);
    fields.Required("yesKey", yesKey);
    fields.Required("noKey", noKey);
}

void FriendsZoneConfiguration::Describe(Fields& fields) {
    fields.Required("friendsContent", friendsContent);
    fields.Required("friendsZoneItemConfig", friendsZoneItemConfig);
    fields.Required("inviteCellItemConfig", inviteCellItemConfig);
    fields.Required("pendingRequestCellItemConfig", pendingRequestCellItemConfig);
    fields.Required("invitedFriendsNotification", invitedFriendsNotification);
    fields.Required("blockedFriendNotification", blockedFriendNotification);
    fields.Required("profileWindow", profileWindow);
    fields.Required("inviteWindow", inviteWindow);
    fields.Required("pendingInvitationsWindow", pendingInvitationsWindow);
    fields.Required("reportUser", reportUser);
    fields.Required("blockUser", blockUser);
    fields.Required("minItemsInLeaderboard", minItemsInLeaderboard);
    fields.Required("minItemsInInviteWindow", minItemsInInviteWindow);
    fields.Required("minItemsInPendingInvitationsWindow", minItemsInPendingInvitationsWindow);
    fields.Required("maxFriendsToBeForeverAlone", maxFriendsToBeForeverAlone);
    fields.Required("leaderboardAutoscrollPosition", leaderboardAutoscrollPosition);
    fields.Required("leaderboardSorter", leaderboardSorter);
    fields.Required("inviteWindowDefaultFilter", inviteWindowDefaultFilter);
}

}  // namespace plexo::social
