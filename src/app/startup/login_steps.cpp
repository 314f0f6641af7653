/*
 * Decides how the player is signed in at start-up. The first step reports whether a Facebook token
 * is stored, and the second takes that answer and runs either the Facebook login or the anonymous
 * one. A failed Facebook login falls back to the anonymous login, which may itself be repeated
 * once with a replaced device id. Only a failure of the anonymous login stops start-up.
 */
#include "app/startup/login_steps.h"

#include "account/consent/consent_popup_info.h"
#include "app/configuration/deployment_settings.h"
#include "app/startup/startup_bindings.h"
#include "app/startup/startup_controller.h"
#include "app/startup/steps.h"
#include "lobby/settings/user_settings_model.h"
#include "marketing/marketing_signals.h"
#include "platform/device/device.h"
#include "server/session/anonymous_login_interactor.h"
#include "server/session/end_points.h"
#include "server/session/user_model.h"
#include "server/storage/device_info_interactors.h"
#include "server/storage/local_storage.h"

namespace plexo::app {
namespace {

// The one server error code on which the anonymous login is tried a second time.
constexpr char kDeviceRejected[] = "USR-0052";

/// The token is only a sign: the Facebook login fetches a fresh one.
struct StoredFacebookToken {
    bool exists = false;
};

class GetFacebookTokenController final : public SequentialController<> {
    void Execute() override {
        EndedHandler(StoredFacebookToken{!_storage->GetString(PlayerPrefStorageInteractor::kFacebookTokenKey).empty()});
    }

    Inject<PlayerPrefStorageInteractor> _storage;
};

class LoginSelectorController final : public StartupController<StoredFacebookToken> {
    void Execute(const StoredFacebookToken& token) override {
        // Reset on each run, so that a retry spent in an earlier run doesn't use up this one's.
        _hasRetried = false;
        if (!token.exists) return LogInAnonymously();
        // The handlers must be in place before Execute, or a login that ends at once would go
        // unheard.
        _facebookLogin->OnEnded.Add(this, &LoginSelectorController::OnFacebookEnded);
        _facebookLogin->OnError.Add(this, &LoginSelectorController::OnFacebookError);
        _facebookLogin->Execute();
    }

    void OnFacebookEnded(const std::any& result) {
        // Unsubscribes before passing the result on, so that a later run doesn't find this step
        // subscribed twice.
        LeaveFacebookLogin();
        EndedHandler(result);
    }

    void OnFacebookError(const ResponseErrorVo& error) {
        LeaveFacebookLogin();
        Report("error doing facebook login: " + error.ToString());
        // With the token gone, the next start-up goes straight to the anonymous login instead of
        // failing here again.
        _storage->Delete(PlayerPrefStorageInteractor::kFacebookTokenKey);
        LogInAnonymously();
    }

    void LeaveFacebookLogin() {
        _facebookLogin->OnEnded.RemoveAll(this);
        _facebookLogin->OnError.RemoveAll(this);
    }

    void LogInAnonymously() {
        // Built afresh on every call, because the retry has to pick up the device info that
        // OnAnonymousError has just replaced.
        AnonymousLoginRequestVo request(_endPoints->Common().annonymousLogin, _deviceInfo->GetDeviceInfo(),
                                        _settings->Language(), GetReferrer(_deployment->installReferrer));
        request.deviceName = _device->Facts().name;
        _anonymousLogin->Call(this, request, &LoginSelectorController::OnAnonymousEnded,
                              &LoginSelectorController::OnAnonymousError, &LoginSelectorController::OnAnonymousError);
    }

    void OnAnonymousEnded(const LoginResponseVo& login) {
        _sendAnonymousLoginUserData->Fire();
        _user->SetBearerToken(login.bearerToken);
        EndedHandler(account::ShowGDPRPopupInfoPoco{true, login.gdprInfoPoco});
    }

    void OnAnonymousError(const ResponseErrorVo& error) {
        // The order of the tests matters: the exchange runs only for the rejected-device code, so
        // other errors don't spend the retry. The first rejection finds false, sets true and goes
        // on; a second one finds true and fails.
        if (error.serverErrorCode != kDeviceRejected || std::exchange(_hasRetried, true))
            return Fail("error doing login", error);

        Report("error doing login: " + error.ToString());
        DeviceInfo info = _deviceInfo->GetDeviceInfo();
        // With device id "D" and manufacturer id "M", all three ids are "M" from here on.
        info.deviceId = info.oldManufacturerDeviceId = info.manufacturerDeviceId;
        _deviceInfo->SetDeviceInfo(info);
        // Kept in the preferences too, so that the replacement isn't confined to the model in
        // memory.
        _storage->SetString(_deviceConfiguration->deviceIdKey, info.manufacturerDeviceId);
        LogInAnonymously();
    }

    Inject<IFacebookStartupLogin> _facebookLogin{kFacebookStartupLoginId};
    Inject<AnonymousLoginInteractor> _anonymousLogin;
    Inject<PlayerPrefStorageInteractor> _storage;
    Inject<IEndPointsModel> _endPoints;
    Inject<IDevice> _device;
    Inject<IDeviceInfoData> _deviceInfo;
    Inject<DeviceInfoConfiguration> _deviceConfiguration;
    Inject<DeploymentSettings> _deployment;
    Inject<lobby::IUserSettingsModel> _settings;
    Inject<IUserModel> _user;
    Inject<marketing::SendAnonymousLoginUserDataAction> _sendAnonymousLoginUserData;
    bool _hasRetried = false;
};

}  // namespace

void BindLoginSteps(Container& container) {
    BindStep<GetFacebookTokenController>(container, StartupStep::GetFacebookToken);
    BindStep<LoginSelectorController>(container, StartupStep::LoginSelector);
}

}  // namespace plexo::app
