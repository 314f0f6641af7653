#pragma once

#include "account/facebook/facebook_pocos.h"

namespace plexo::account {

/// Links the game account to a Facebook user, then logs in or offers a merge.
struct FacebookConnectAction : Signal<> {};
struct FacebookLoginAction : Signal<> {};
struct LogOutFacebookAction : Signal<> {};
struct FacebookMergeAccountAction : Signal<AccountTypes> {};
struct AnonymousLoginOnMergeAction : Signal<> {};
struct AnonymousLoginOnLogoutFacebookAction : Signal<> {};
struct GetFacebookUserInfoAction : Signal<> {};

/// Has the model tell the views whether, and as whom, the player is connected.
struct SetFacebookStateAction : Signal<> {};
/// A good moment to remind the player to connect.
struct FacebookRefreshRemindConnectAction : Signal<> {};
struct GetUserLoggedIntoFacebookAction : Signal<> {};
/// True once the reward for connecting is no longer on offer. With no value, what is stored is read.
struct SetPrizeForConnectAction : Signal<std::optional<Bool>> {};

struct OpenFacebookRewardPopupAction : Signal<ConnectState> {};
/// Has the server pay the reward that the popup shows.
struct OpenFacebookRewardRedeemPopupAction : Signal<> {};
struct ClosePopupFacebookAction : Signal<> {};
struct OpenFacebookMergeAccountPopupAction : Signal<FacebookMergePoco> {};

// From the model to the views. The profile's is in facebook_user_info.h.
struct UserLoggedIntoFacebookNotification : Signal<Bool> {};
/// Also when no reminder is due any more.
struct OnFacebookConnectedNotification : Signal<> {};
struct LogOutFacebookNotification : Signal<> {};
struct PopupFacebookNotification : Signal<FacebookConnectPoco> {};
struct UpdateFacebookRewardNotification : Signal<BalanceResponseVo> {};
/// Whether the mark that advertises the reward is shown.
struct UpdatePrizeForConnectFacebookNotification : Signal<Bool> {};
/// When the reminder is due, in seconds since the application started.
struct OnFacebookRefreshRemindConnectNotification : Signal<Float> {};

}  // namespace plexo::account
