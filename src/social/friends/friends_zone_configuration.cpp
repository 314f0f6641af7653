/*
 * Reads the settings of the friends zone from content and looks up its popups. The windows have a
 * small description of their own, which is nested in the main one. The leaderboard's sorter is
 * kept as an enumerator and turned into the server's word on request.
 */
#include "social/friends/friends_zone_configuration.h"

#include "platform/text/strings.h"

namespace plexo::social {

// Gives "level" for Level and "balance" for Balance. The word is made from the enumerator's name,
// so renaming a SortingType changes what the server is asked for.
std::string FriendsZoneConfiguration::DefaultSorter() const {
    return ToLower(EnumName(leaderboardSorter));
}

// Each of the three windows is read through this, and its content has to name a layer even though
// the field starts as Window.
void FriendsZoneConfiguration::WindowConfiguration::Describe(Fields& fields) {
    fields.Required("sortingLayer", sortingLayer);
    fields.Required("prefabName", prefabName);
}

// All but one of these fields are required. The initial values in the header, such as the zeros of
// the item limits, are therefore not meant as a fallback for content that leaves them out.
void FriendsZoneConfiguration::Describe(Fields& fields) {
    fields.Required("friendsContent", friendsContent);
    fields.Required("friendsZoneItemConfig", friendsZoneItemConfig);
    fields.Required("inviteCellItemConfig", inviteCellItemConfig);
    fields.Required("sendGiftsCellItemConfig", sendGiftsCellItemConfig);
    fields.Required("pendingRequestCellItemConfig", pendingRequestCellItemConfig);
    // Two flat keys fill one PictureSet: the prefix has to be given, while the module starts as
    // GamificationBar and may be left out.
    fields.Required("userFramePrefix", userFrames.prefix);
    fields.Optional("userFramesAssetBundle", userFrames.module);
    fields.Required("profileWindowConfiguration", profileWindowConfiguration);
    fields.Required("inviteWindowConfiguration", inviteWindowConfiguration);
    fields.Required("inviteWindowDefaultFilter", inviteWindowDefaultFilter);
    fields.Required("pendingInvitationsWindowConfiguration", pendingInvitationsWindowConfiguration);
    fields.Required("popups", popups);
    fields.Required("reportUserTitleKey", reportUserTitleKey);
    fields.Required("reportUserInfoText", reportUserInfoText);
    fields.Required("reportUserNoKey", reportUserNoKey);
    fields.Required("reportUserYesKey", reportUserYesKey);
    fields.Required("blockUserTitleKey", blockUserTitleKey);
    fields.Required("blockUserInfoText", blockUserInfoText);
    fields.Required("blockUserNoKey", blockUserNoKey);
    fields.Required("blockUserYesKey", blockUserYesKey);
    fields.Required("minItemsInLeaderboard", minItemsInLeaderboard);
    fields.Required("minItemsInPendingInvitationsWindow", minItemsInPendingInvitationsWindow);
    fields.Required("minItemsInInviteWindow", minItemsInInviteWindow);
    fields.Required("minItemsInSendPresentsWindow", minItemsInSendPresentsWindow);
    fields.Required("maxFriendsToBeForeverAlone", maxFriendsToBeForeverAlone);
    fields.Required("leaderboardAutoscrollPosition", leaderboardAutoscrollPosition);
    fields.Required("leaderboardSorter", leaderboardSorter);
    fields.Required("sortingLayer", sortingLayer);
    fields.Required("friendsNotificationAssetBundleInfo", friendsNotificationAssetBundleInfo);
    fields.Required("blockedFriendsNotificationAssetBundleInfo", blockedFriendsNotificationAssetBundleInfo);
}

const FriendsZoneConfiguration::PopupConfiguration& FriendsZoneConfiguration::GetPopupConfiguration(
    PopupNames name) const {
    // The exception differs from the UserZoneException of the shop's lookup, so a handler written
    // for that one cannot be copied here unchanged.
    return popups.Get<PresentationLayerException>(name, kDontExitOnPopupDictionary);
}

}  // namespace plexo::social
