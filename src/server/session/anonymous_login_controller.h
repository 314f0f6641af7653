#pragma once

#include "app/application_model.h"
#include "app/configuration/deployment_settings.h"
#include "app/system_actions.h"
#include "app/ui_blocker/ui_blocker_model.h"
#include "lobby/settings/user_settings_model.h"
#include "server/rest/headers_info.h"
#include "server/session/anonymous_login_interactor.h"
#include "server/session/end_points.h"
#include "server/session/user_model.h"

namespace plexo::server {

/// Signs in again while the game runs, when the account behind the device has changed. Input is blocked throughout.
class AnonymousLoginController : public Object {
public:
    void Execute();

protected:
    /// With the new session open: loads the account into the models, then calls Finish or Fail.
    virtual void ReloadAccount() = 0;
    /// The last thing before input is free again.
    virtual void OnLoginEnd() = 0;

    void Finish();
    void Fail(const ResponseErrorVo& error);

    Inject<IUserModel> _user;
    Inject<IEndPointsModel> _endPoints;

private:
    void OnLoggedIn(const LoginResponseVo& login);
    void OnRefused(const ResponseErrorVo& error);
    void RestoreToken();

    Inject<AnonymousLoginInteractor> _login;
    Inject<HeadersInfo> _headers;
    Inject<IDeviceInfoData> _device;
    Inject<IApplicationModel> _application;
    Inject<DeploymentSettings> _deployment;
    Inject<lobby::IUserSettingsModel> _settings;
    Inject<DisableUiAction> _disableUi;
    Inject<EnableUiAction> _enableUi;
    Inject<AbortAllServicesAction> _abortServices;
    Inject<ShowGeneralErrorPopupAction> _showGeneralError;
    std::string _earlierToken;
};

}  // namespace plexo::server
