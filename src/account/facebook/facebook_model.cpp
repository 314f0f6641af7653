// The model, and the controllers that only move it.
#include "account/facebook/facebook_model.h"

#include "account/facebook/facebook_bindings.h"
#include "account/facebook/facebook_configuration.h"
#include "account/facebook/facebook_signals.h"
#include "account/facebook/facebook_user_info.h"
#include "engine/core/clock.h"

namespace plexo::account {
namespace {

// Keeps the state of the Facebook login and announces changes through notifications. A held token
// and a login are separate facts: Init gives the first alone, while LogIn gives both and LogOut
// takes both away. The small controllers below run on signals and read or move this one model, to
// tell the views its state again, to set the reminder going, or to show and hide the mark for the
// reward.
class FacebookModel final : public Object, public IFacebookModel {
public:
    bool IsLogged() const override { return _isLogged; }
    bool Initialized() const override { return _initialized; }
    // A reference to the member, so its content changes with the next Init, LogIn or LogOut; copy
    // it to keep the old value.
    const std::string& Token() const override { return _token; }
    const std::string& UserId() const override { return _userId; }

    void Init(std::string token, std::string userId) override {
        _initialized = true;
        _token = std::move(token);
        _userId = std::move(userId);
    }

    void LogIn(std::string token, std::string userId) override {
        _connected->Fire();
        _isLogged = true;
        Init(std::move(token), std::move(userId));
        // Hides the mark on the views without changing _prizeForConnectVisible, which
        // SetPrizeForConnectVisible alone writes.
        _prizeForConnectChanged->Fire(false);
    }

    void LogOut() override {
        // The state is cleared before the notifications, so their listeners already see a
        // logged-out model. LogIn does the reverse with _connected, which fires first.
        _isLogged = _initialized = false;
        _token.clear();
        ResetUserInfoData();
        _loggedOut->Fire();
        _prizeForConnectChanged->Fire(false);
    }

    const GDPRInfoPoco& GDPRInfo() const override { return _gdprInfo; }
    void SetGDPRInfo(const GDPRInfoPoco& info) override { _gdprInfo = info; }
    const std::optional<FacebookMergePoco>& PendingMerge() const override { return _pendingMerge; }
    void SetPendingMerge(const FacebookMergePoco& merge) override { _pendingMerge = merge; }

    void UpdateUserInfo(const FacebookUserInfoPoco& user) override {
        _user = user;
        _userChanged->Fire(user);
    }
    void RefreshFacebookSettingsInfo() override {
        if (_isLogged) _userChanged->Fire(_user);
    }
    void ResetUserInfoData() override { _user = {}; }

    bool ConnectedFirstTime() const override { return _connectedFirstTime; }
    void SetConnectedFirstTime(bool firstTime) override { _connectedFirstTime = firstTime; }
    const std::optional<BalanceResponseVo>& ConnectReward() const override { return _connectReward; }
    void SetConnectReward(const BalanceResponseVo& reward) override {
        _connectReward = reward;
        RefreshRewardOnViews();
    }
    void RefreshRewardOnViews() override {
        if (_connectReward) _rewardChanged->Fire(*_connectReward);
    }
    bool IsPrizeForConnectVisible() const override { return _prizeForConnectVisible; }
    void SetPrizeForConnectVisible(bool visible) override {
        _prizeForConnectVisible = visible;
        _prizeForConnectChanged->Fire(visible);
    }

    bool FacebookRewardPopupInScene() const override { return _popupInScene; }
    void SetFacebookRewardPopupInScene(bool inScene) override { _popupInScene = inScene; }
    void SetState(ConnectState state) override {
        _popupChanged->Fire({state, _connectReward});
        // Other states leave the flag alone, since a listener may just have opened a popup and set
        // it. Close is announced first, and the flag is cleared after.
        if (state == ConnectState::Close) _popupInScene = false;
    }

    bool RemindPopupHasBeenShown() const override { return _reminded; }
    void SetRemindPopupHasBeenShown(bool shown) override { _reminded = shown; }
    void SetTimeToShowRemindPopup() override { RemindAWhileAfter(0); }
    void ResetTimeToShowRemindPopup() override { RemindAWhileAfter(static_cast<Float>(_clock->Time())); }

private:
    // With a delay of 30, SetTimeToShowRemindPopup announces 30, and ResetTimeToShowRemindPopup at
    // clock time 100 announces 130. After a login or an earlier reminder no time is announced and
    // _connected fires instead, so that notification is no proof of a new login.
    void RemindAWhileAfter(Float time) {
        if (_isLogged || _reminded) return _connected->Fire();
        _reminderDue->Fire(time + _configuration->secondsToShowFacebookRemindPopupFromStart);
    }

    Inject<FacebookConfiguration> _configuration;
    Inject<Clock> _clock;
    Inject<UpdateFacebookUserInfoNotification> _userChanged;
    Inject<LogOutFacebookNotification> _loggedOut;
    Inject<PopupFacebookNotification> _popupChanged;
    Inject<UpdateFacebookRewardNotification> _rewardChanged;
    Inject<UpdatePrizeForConnectFacebookNotification> _prizeForConnectChanged;
    Inject<OnFacebookRefreshRemindConnectNotification> _reminderDue;
    Inject<OnFacebookConnectedNotification> _connected;

    bool _isLogged = false;
    bool _initialized = false;
    bool _connectedFirstTime = false;
    bool _reminded = false;
    bool _popupInScene = false;
    bool _prizeForConnectVisible = false;
    std::string _token;
    std::string _userId;
    GDPRInfoPoco _gdprInfo;
    FacebookUserInfoPoco _user;
    std::optional<FacebookMergePoco> _pendingMerge;
    std::optional<BalanceResponseVo> _connectReward;
};

class SetFacebookStateController final : public Object {
public:
    void Execute() {
        // A logged-in player's profile is sent to the views again; otherwise it is emptied without
        // a notification.
        _model->IsLogged() ? _model->RefreshFacebookSettingsInfo() : _model->ResetUserInfoData();
        _model->RefreshRewardOnViews();
        // Setting the value to itself changes nothing, but it fires the notification.
        _model->SetPrizeForConnectVisible(_model->IsPrizeForConnectVisible());
    }

private:
    Inject<IFacebookModel> _model;
};

class FacebookEnteredGamechooserController final : public Object {
public:
    void Execute() {
        // Tested here too, because RemindAWhileAfter would answer for a reminded or logged-in
        // player by firing _connected.
        if (!_model->RemindPopupHasBeenShown() && !_model->IsLogged()) _model->SetTimeToShowRemindPopup();
    }

private:
    Inject<IFacebookModel> _model;
};

class SetPrizeForConnectVisibilityController final : public Object {
public:
    // The stored flag is the opposite of the mark: collected true is stored and hides it,
    // collected false is stored and shows it. With no argument nothing is written, and the flag
    // from storage decides.
    void Execute(std::optional<Bool> collected) {
        constexpr auto& kKey = FacebookConfiguration::kPrizeForConnectPrefKey;
        if (collected) _storage->SetBool(kKey, *collected);
        _model->SetPrizeForConnectVisible(!collected.value_or(_storage->GetBool(kKey)));
    }

private:
    Inject<IFacebookModel> _model;
    Inject<PlayerPrefStorageInteractor> _storage;
};

}  // namespace

void BindFacebookModel(Container& project) {
    project.Bind<FacebookModel, IFacebookModel>();
    project.BindHandler<SetFacebookStateAction, SetFacebookStateController>();
    project.BindHandler<FacebookRefreshRemindConnectAction, FacebookEnteredGamechooserController>();
    project.BindHandler<SetPrizeForConnectAction, SetPrizeForConnectVisibilityController>();
}

}  // namespace plexo::account
