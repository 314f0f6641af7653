/*
 * Names the messages by which the friends zone's views, controllers and models talk without
 * holding one another. An action asks for something to be done, and a notification tells its
 * listeners what has happened. The template argument is the value sent along, so the side that
 * fires and the side that listens must agree on it. Closing the panel runs through several in
 * order: the toggle, the hide, the end of the animation and the destruction of the content.
 */
#pragma once

#include "social/friends/view_values.h"

namespace plexo::social {

// The panel.

struct ToggleFriendsZoneVisibilityAction : Signal<> {};

// Starts the slide in FriendsZoneView, which also blocks the input until the slide has ended.
struct ShowFriendsZoneNotification : Signal<> {};
struct HideFriendsZoneNotification : Signal<> {};
/// It has slid out of sight.
struct HideFriendsZoneAnimationEndedNotification : Signal<> {};
// Fired when the slide out has ended; the root of the content then destroys its own node.
struct DestroyFriendsContentViewNotification : Signal<> {};

// The leaderboard. A sorter is "level", "balance" or "won".

struct LoadFriendsListAction : Signal<std::string> {};
/// Loads it again if it is dirty.
struct UpdateFriendsListAction : Signal<> {};
// Sets the flag and loads nothing: the list is fetched again only when UpdateFriendsListAction
// follows.
struct SetFriendsListAsDirtyAction : Signal<Bool> {};
struct StartLeaderboardSpinningAction : Signal<> {};
// Fired by a scroll, a click on the background, a new filter, the closing panel and a menu about
// to open.
struct HideFriendMenuAction : Signal<> {};

struct LeaderboardStartSpinningNotification : Signal<> {};
/// A list has come, or its request has failed.
struct LeaderboardStopSpinningNotification : Signal<> {};
struct InitializeLeaderboardNotification : Signal<std::vector<LeaderboardUserViewValue>> {};
struct InitializeNumberOfFriendsNotification : Signal<Int> {};
struct InitializeForeverAloneViewsNotification : Signal<> {};
struct HideFriendMenuNotification : Signal<> {};

// One friend.

struct OpenFriendProfileAction : Signal<LeaderboardUserViewValue> {};
struct GetFriendDetailDataAction : Signal<PlexoUserPoco> {};
struct OpenReportUserConfirmationPopupAction : Signal<> {};
struct ReportUserAction : Signal<> {};
struct OpenBlockUserConfirmationPopupAction : Signal<LeaderboardUserViewValue> {};
struct BlockUserAction : Signal<PlexoUserPoco> {};

struct ShowFriendProfileNotification : Signal<FriendProfilePoco> {};
struct FriendProfileFailedNotification : Signal<> {};
struct HideReportButtonNotification : Signal<> {};
/// With the nick.
struct ShowBlockedFriendNotification : Signal<std::string> {};

// Inviting.

struct OpenInviteWindowAction : Signal<InitializeSendAndInviteWindowPoco> {};
struct SearchFriendsToInviteAction : Signal<FriendsZoneEnums::InviteFilter> {};
struct SearchUsersByNickAction : Signal<std::string> {};
struct InviteUsersAction : Signal<> {};
struct UnblockUserAction : Signal<> {};
struct EnableInviteButtonAction : Signal<> {};
/// Unless another user is still ticked.
struct DisableInviteButtonAction : Signal<> {};

struct InviteFilterChangedNotification : Signal<FriendsZoneEnums::InviteFilter> {};
// The users are shared pointers, so a tick written by a row is seen by each holder of the same
// user, even if the vector is copied.
struct ReceivedFriendsToInviteNotification : Signal<std::vector<TickableUser>> {};
struct SearchFriendsFailedNotification : Signal<> {};
struct ShowNoFriendsToInviteNotification : Signal<> {};
struct HideNoFriendsToInviteNotification : Signal<> {};
struct EnableInviteButtonNotification : Signal<> {};
struct DisableInviteButtonNotification : Signal<> {};
struct ShowNumberOfUsersInvitedNotification : Signal<Int> {};

// Being invited.

struct OpenPendingInvitationsWindowAction : Signal<> {};
struct RequestPendingInvitationsAction : Signal<> {};
/// Counts them on the server.
struct ShowPendingInvitationsAlertAction : Signal<> {};
struct AcceptInvitationAction : Signal<Long> {};
struct DenyInvitationAction : Signal<Long> {};

struct InitializePendingInvitationsNotification : Signal<std::vector<PendingInvitationPoco>> {};
struct PendingInvitationsFailedNotification : Signal<> {};
struct ShowPendingInvitationsAlertNotification : Signal<> {};
struct HidePendingInvitationsAlertNotification : Signal<> {};

}  // namespace plexo::social
