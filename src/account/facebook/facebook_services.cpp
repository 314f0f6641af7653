/*
 * Turns the callbacks of the Facebook platform into requests that end through OnEnded or
 * OnErrorHandler. A login initializes the platform if needed, refreshes a token that is already
 * there or else opens the dialog, and succeeds only after the permission check. The user info
 * request chains two steps, the profile query and then the download of its picture, and answers
 * once it has both. The token lives in the platform, not in these services, so each step asks for
 * it afresh. Callbacks pass through AnswerTo, which drops an answer whose service no longer
 * exists.
 */
#include "account/facebook/facebook_services.h"

#include <fmt/ranges.h>

namespace plexo::account {
namespace {

using namespace FacebookClientErrors;

// The picture has to stay among the fields, because OnProfile fails the whole request when it
// finds no usable address for it.
constexpr char kProfileQuery[] = "/me?fields=id,first_name,last_name,middle_name,name,picture,email";
/// The connect popup waits for the picture.
constexpr Int kPictureTimeout = 15;

/// The platform outlives a restart, and may answer a service that is gone.
template <class Service>
IFacebook::Done AnswerTo(Service* service, void (Service::*handler)(const FacebookResult&)) {
    // The life token is captured by value and checked before the raw service pointer is touched.
    // An answer that comes too late is dropped without a report.
    return [service, handler, life = service->GetLife()](const FacebookResult& result) {
        if (life.IsAlive()) (service->*handler)(result);
    };
}

ResponseErrorDto Failure(std::string code, std::string message) {
    return {.serverErrorCode = std::move(code), .message = std::move(message)};
}

std::string PictureUrlOf(const Json& profile) {
    const std::string& url = profile.At("picture").At("data").At("url").AsString();
    // The throw is caught in OnProfile, which turns it into an ordinary error answer.
    if (!WebUrl::Parse(url)) throw JsonError("The picture is not on the web");
    return url;
}

// A key that is absent or null gives an empty text. A value that is not a string is written out as
// JSON, so a numeric id of 42 becomes the text 42.
FacebookUserInfoResponseVo ToUserInfo(const Json& profile, Asset<Sprite> picture) {
    const auto text = [&](std::string_view key) -> std::string {
        const Json* const value = profile.Find(key);
        if (!value || value->IsNull()) return {};
        return value->IsString() ? value->AsString() : value->Dump();
    };
    return {text("id"),    text("name"),   text("first_name"), text("middle_name"), text("last_name"),
            text("email"), text("gender"), text("birthday"),   std::move(picture)};
}

}  // namespace

void LogInFacebookService::DoSend(const Nothing&) {
    // OnInitialized ignores its argument and asks the platform itself, so an empty result will do
    // here.
    if (_facebook->IsInitialized()) return OnInitialized({});
    _facebook->Initialize(AnswerTo(this, &LogInFacebookService::OnInitialized));
}

void LogInFacebookService::OnInitialized(const FacebookResult&) {
    if (!_facebook->IsInitialized()) return OnErrorHandler(Failure("", "Error initializing Facebook Api"));
    if (_facebook->AccessToken()) {
        Log::Debug("++++++ RefreshToken ++++++ FirstLogin");
        return _facebook->RefreshAccessToken(AnswerTo(this, &LogInFacebookService::OnRefreshed));
    }
    Log::Debug("++++++ Facebook ++++++ FirstLogin");
    // Reached only when there is no token; a login that starts with a refresh does not report an
    // activation.
    _facebook->ReportActivation();
    LogIn();
}

// A token without an error goes on to the permission check. A token with an error is dropped and
// the dialog opened, and with no token at all the dialog opens directly.
void LogInFacebookService::OnRefreshed(const FacebookResult& result) {
    Log::Debug("The refresh of the Facebook token has answered");
    if (const auto access = _facebook->AccessToken()) {
        if (result.error.empty()) return EndIfPermitted(*access, "RefreshAuthCallback");
        Report("accessTokenRefreshResult.Error then the client try to logout and login, Error is:" + result.error);
        // The old token has to go before the dialog opens, because OnLoggedIn takes any token it
        // finds as a success, even when the dialog was cancelled.
        LogOut();
        Log::Debug("accessTokenRefreshResult.Error is not empty or null");
    }
    LogIn();
}

void LogInFacebookService::LogIn() {
    Log::Debug("++++++ Facebook ++++++ Login");
    _facebook->LogIn(_configuration->facebookPermissions, AnswerTo(this, &LogInFacebookService::OnLoggedIn));
}

void LogInFacebookService::OnLoggedIn(const FacebookResult& result) {
    // The token decides, not the result: cancellation and error are looked at only when there is
    // none.
    if (const auto access = _facebook->AccessToken()) return EndIfPermitted(*access, "AuthCallback");
    if (result.cancelled) return OnErrorHandler(Failure(kCancelled, "User cancelled login " + result.error));
    Report("(AuthCallback) Error on Facebook Login " + result.error);
    OnErrorHandler(Failure(kLoginFailed, "Error on Facebook Login " + result.error));
}

// Every configured permission must be among the granted ones. If public_profile and email are
// configured and only public_profile is granted, the login is refused; extra grants do no harm,
// and an empty configured list lets everyone pass.
void LogInFacebookService::EndIfPermitted(const FacebookAccessToken& access, std::string_view step) {
    const auto isGranted = [&](const std::string& name) {
        return std::ranges::count(access.grantedPermissions, name) > 0;
    };
    if (std::ranges::all_of(_configuration->facebookPermissions, isGranted))
        return OnEnded.Fire({access.token, access.userId});

    // Without the logout the next attempt would find the token, refresh it and meet the same
    // refusal, and the player would not see the dialog again.
    LogOut();
    Report(fmt::format("({})The client do a logout because the user have not all permissions acepted. Permisions:{}",
                       step, fmt::join(access.grantedPermissions, ",")));
    OnErrorHandler(Failure(kPermissionsRefused, "User must accept all requested permissions"));
}

void LogInFacebookService::LogOut() {
    Log::Debug("++++++ Facebook ++++++ LogOut");
    _facebook->LogOut();
}

void LogInFacebookService::Report(std::string message) {
    _report->Fire({ReportErrorExceptionTypes::kFacebookError, std::move(message)});
}

void GetFacebookUserInfoService::DoSend(const Nothing&) {
    _facebook->Query(kProfileQuery, AnswerTo(this, &GetFacebookUserInfoService::OnProfile));
}

void GetFacebookUserInfoService::OnProfile(const FacebookResult& result) {
    // The error is tested first, so an answer that is both failed and cancelled is told as an
    // error.
    if (!result.error.empty()) return OnErrorHandler(Failure("", "GetUserData error " + result.error));
    if (result.cancelled) return OnErrorHandler(Failure("", "User cancelled login"));

    DownloadImageRequestVo download{.timeout = kPictureTimeout};
    try {
        download.url = PictureUrlOf(result.answer);
    } catch (const JsonError& error) {
        return OnErrorHandler(Failure("ex.Message", fmt::format("Error getting picture data {}", error.what())));
    }
    // A profile without its picture is not delivered: a failed download fails the whole request.
    const auto failed = [this](const ResponseErrorVo& error) {
        OnErrorHandler(Failure("www.error", "Error downloading image " + error.message));
    };
    // The latest profile's picture is the one that is wanted, and it ends the earlier query too.
    _picture.Abort();
    // The profile is copied into the callback, since the download answers after the result passed
    // to OnProfile may be gone.
    _picture.Call(
        this, download,
        [this, profile = result.answer](const DownloadImageResponseVo& picture) {
            OnEnded.Fire(ToUserInfo(profile, picture.texture));
        },
        failed, kNothingToEnd);
}

void LogOutFacebookService::DoSend(const Nothing&) {
    try {
        // With no token there is nobody to log out, and the request simply ends.
        if (_facebook->AccessToken()) _facebook->LogOut();
    } catch (const std::exception& error) {
        _report->Fire(
            {ReportErrorExceptionTypes::kFacebookError, fmt::format("Facebook logout exeption :{}", error.what())});
    }
    // Placed after the catch, so a platform that throws is reported and the caller still gets its
    // end.
    OnEnded.Fire({});
}

}  // namespace plexo::account
