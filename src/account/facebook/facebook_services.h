// What the game asks of the Facebook platform.
#pragma once

#include "account/facebook/facebook_configuration.h"
#include "platform/facebook/facebook.h"
#include "server/files/download_image_interactor.h"

namespace plexo::account {

/// The client's own codes for a platform login that did not succeed.
namespace FacebookClientErrors {
inline constexpr char kCancelled[] = "CLI_SOC-0001";
inline constexpr char kPermissionsRefused[] = "CLI_SOC-0002";
inline constexpr char kLoginFailed[] = "CLI_SOC-0003";
}  // namespace FacebookClientErrors

/// What a platform login gives.
struct InitFacebookServiceResponseVo {
    std::string accessToken;
    std::string userId;
};

/// Leaves the platform with a user who has granted every permission. It shows the dialog only when it must.
class LogInFacebookService final : public EventService<Nothing, InitFacebookServiceResponseVo> {
    void DoSend(const Nothing&) override;
    void OnInitialized(const FacebookResult&);
    void OnRefreshed(const FacebookResult& result);
    void LogIn();
    void OnLoggedIn(const FacebookResult& result);
    void EndIfPermitted(const FacebookAccessToken& access, std::string_view step);
    void LogOut();
    void Report(std::string message);

    Inject<IFacebook> _facebook;
    Inject<FacebookConfiguration> _configuration;
    Inject<DoAnErrorReportSignal> _report;
};

/// Each text is empty when the platform did not give it.
struct FacebookUserInfoResponseVo {
    std::string facebookId, name, firstName, middleName, lastName, email, gender, birthday;
    Asset<Sprite> picture;
};

/// The profile and the picture of the user who is logged in on the platform.
class GetFacebookUserInfoService final : public EventService<Nothing, FacebookUserInfoResponseVo> {
    void DoSend(const Nothing&) override;
    void OnProfile(const FacebookResult& result);

    Inject<IFacebook> _facebook;
    DownloadImageInteractor _picture;
};

/// It always ends well, inside the call.
class LogOutFacebookService final : public EventService<> {
    void DoSend(const Nothing&) override;

    Inject<IFacebook> _facebook;
    Inject<DoAnErrorReportSignal> _report;
};

}  // namespace plexo::account
