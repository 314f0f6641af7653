#pragma once

#include "account/facebook/facebook_pocos.h"

namespace plexo::account {

struct FacebookUserInfoPoco;

/// What this run knows of the player's Facebook login. Its notifications are in facebook_signals.h.
class IFacebookModel {
public:
    /// The game account in use was signed in through Facebook.
    virtual bool IsLogged() const = 0;
    /// A token is held, so the next login or connect needs no dialog.
    virtual bool Initialized() const = 0;
    /// A secret of the player: it is never logged or shown.
    virtual const std::string& Token() const = 0;
    virtual const std::string& UserId() const = 0;

    virtual void Init(std::string token, std::string userId) = 0;
    /// Listeners of OnFacebookConnectedNotification still see the earlier state.
    virtual void LogIn(std::string token, std::string userId) = 0;
    /// The user id, the reward, the consent and a pending merge are kept.
    virtual void LogOut() = 0;

    /// The answers that came with the latest Facebook login.
    virtual const GDPRInfoPoco& GDPRInfo() const = 0;
    virtual void SetGDPRInfo(const GDPRInfoPoco& info) = 0;
    /// Offered by the start-up login. Only a restart clears it.
    virtual const std::optional<FacebookMergePoco>& PendingMerge() const = 0;
    virtual void SetPendingMerge(const FacebookMergePoco& merge) = 0;

    virtual void UpdateUserInfo(const FacebookUserInfoPoco& user) = 0;
    /// Tells the views of the profile again, if the player is logged in.
    virtual void RefreshFacebookSettingsInfo() = 0;
    virtual void ResetUserInfoData() = 0;

    /// From a first connect until its reward has been paid, or its popup closed.
    virtual bool ConnectedFirstTime() const = 0;
    virtual void SetConnectedFirstTime(bool firstTime) = 0;
    /// None until the server has named it.
    virtual const std::optional<BalanceResponseVo>& ConnectReward() const = 0;
    virtual void SetConnectReward(const BalanceResponseVo& reward) = 0;
    virtual void RefreshRewardOnViews() = 0;
    /// Whether the mark that advertises the reward is shown.
    virtual bool IsPrizeForConnectVisible() const = 0;
    virtual void SetPrizeForConnectVisible(bool visible) = 0;

    /// The connect popup, or its error variant, is open or waiting.
    virtual bool FacebookRewardPopupInScene() const = 0;
    virtual void SetFacebookRewardPopupInScene(bool inScene) = 0;
    virtual void SetState(ConnectState state) = 0;

    virtual bool RemindPopupHasBeenShown() const = 0;
    virtual void SetRemindPopupHasBeenShown(bool shown) = 0;
    /// Makes the reminder due a while after the application started.
    virtual void SetTimeToShowRemindPopup() = 0;
    /// The same while from now.
    virtual void ResetTimeToShowRemindPopup() = 0;

protected:
    ~IFacebookModel() = default;
};

}  // namespace plexo::account
