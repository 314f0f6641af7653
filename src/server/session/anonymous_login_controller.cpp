#include "server/session/anonymous_login_controller.h"

namespace plexo::server {

void AnonymousLoginController::Execute() {
    // Before the block, because what is aborted may lift it.
    _abortServices->Fire(ServiceManagerAction::AbortAllForce);
    _disableUi->Fire(true);

    AnonymousLoginRequestVo request(_endPoints->Common().annonymousLogin, _device->GetDeviceInfo(),
                                    _settings->Language(), GetReferrer(_deployment->installReferrer));
    // The login keeps the old token. Any other request made until it ends gets the marker, and is aborted.
    request.commonHeaders = _headers->BuildHeaders();
    _earlierToken = _user->BearerToken();
    _user->SetBearerToken(RestConfiguration::kIsRefreshingBearerTokenId);
    // Whatever aborts it (a change of scene, a restart, another login) has taken the block over.
    _login->Call(this, request, &AnonymousLoginController::OnLoggedIn, &AnonymousLoginController::OnRefused,
                 &AnonymousLoginController::RestoreToken);
}

void AnonymousLoginController::OnLoggedIn(const LoginResponseVo& login) {
    _application->SetInitialized(true);
    _user->SetBearerToken(login.bearerToken);
    ReloadAccount();
}

void AnonymousLoginController::OnRefused(const ResponseErrorVo& error) {
    RestoreToken();
    Fail(error);
}

void AnonymousLoginController::RestoreToken() {
    _user->SetBearerToken(_earlierToken);
}

void AnonymousLoginController::Finish() {
    OnLoginEnd();
    _enableUi->Fire();
}

void AnonymousLoginController::Fail(const ResponseErrorVo& error) {
    Log::Error("Signing in again failed: {}", error.ToString());
    _enableUi->Fire();
    _showGeneralError->Fire();
}

}  // namespace plexo::server
