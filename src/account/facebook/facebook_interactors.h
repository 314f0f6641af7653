// The game server's Facebook endpoints, with the platform's part in each.
#pragma once

#include "account/facebook/facebook_model.h"
#include "account/facebook/facebook_services.h"
#include "foundation/language.h"
#include "server/device/device_info.h"
#include "server/rest/rest_interactor.h"

namespace plexo::account {

struct FacebookRestRequestVo : RestRequestVo {
    /// With none, the platform is asked for a login first.
    std::optional<InitFacebookServiceResponseVo> credentials;
};

/// Those of a platform login earlier in this run.
std::optional<InitFacebookServiceResponseVo> HeldCredentials(const IFacebookModel& model);
/// For the next start, which then logs in with Facebook.
void StoreCredentials(PlayerPrefStorageInteractor& storage, const InitFacebookServiceResponseVo& credentials);

/// A request that needs a user who is logged in on the platform.
template <class Request, class Response>
class FacebookRestInteractor : public RestInteractor<Request, Response> {
public:
    /// A platform login has succeeded, and the request is about to go.
    Event<InitFacebookServiceResponseVo> OnServiceInitialized;

    FacebookRestInteractor() {
        _platform.OnEnded.Add(this, [this](const InitFacebookServiceResponseVo& credentials) {
            const Request request = std::exchange(_waiting, std::nullopt).value();
            OnServiceInitialized.Fire(credentials);
            SendAs(credentials, request);
        });
        _platform.OnError.Add(this, [this](const ResponseErrorDto& error) {
            _waiting.reset();
            this->ErrorHandler(error);
        });
    }

    bool IsBusy() const override { return _waiting || RestInteractor<Request, Response>::IsBusy(); }

    void Interact(const Request& request) final {
        if (request.credentials) return SendAs(*request.credentials, request);
        _waiting = request;
        _platform.Send();
    }

private:
    virtual void SendAs(const InitFacebookServiceResponseVo& credentials, const Request& request) = 0;

    LogInFacebookService _platform;
    std::optional<Request> _waiting;
};

struct FacebookLoginRestRequestVo : FacebookRestRequestVo {
    DeviceInfo device;
    LanguageType locale = LanguageType::en_US;
    std::string country;
};

struct FacebookRestLoginResponseVo {
    FacebookLoginResponseVo login;
    InitFacebookServiceResponseVo credentials;
};

/// Opens a session for the account of the Facebook user. An answer with no bearer token is an error.
class FacebookLoginInteractor final
    : public FacebookRestInteractor<FacebookLoginRestRequestVo, FacebookRestLoginResponseVo> {
public:
    FacebookLoginInteractor();

private:
    void SendAs(const InitFacebookServiceResponseVo& credentials, const FacebookLoginRestRequestVo& request) override;

    Inject<PlayerPrefStorageInteractor> _storage;
};

struct ConnectFacebookRestResponseVo {
    bool connectedFirstTime = false;
    /// When the Facebook user already has another account.
    std::optional<FacebookMergePoco> merge;
    /// Empty when the session stays as it is.
    std::string bearerToken;
    InitFacebookServiceResponseVo credentials;
};

/// Links the Facebook user to the account that is playing.
class FacebookConnectRestInteractor final
    : public FacebookRestInteractor<FacebookRestRequestVo, ConnectFacebookRestResponseVo> {
    void SendAs(const InitFacebookServiceResponseVo& credentials, const FacebookRestRequestVo& request) override;
};

struct FacebookMergeRequestVo : RestRequestVo {
    AccountTypes accountType = AccountTypes::CurrentAccount;
    std::string facebookToken;
};

class FacebookMergeInteractor final : public RestInteractor<FacebookMergeRequestVo, NothingResponseVo> {
public:
    void Interact(const FacebookMergeRequestVo& request) override;
};

/// Logs out of the platform, tells the server, and then forgets what was stored.
class LogOutFacebookInteractor final : public RestInteractor<RestRequestVo, NothingResponseVo> {
public:
    LogOutFacebookInteractor();
    void Interact(const RestRequestVo& request) override;

private:
    LogOutFacebookService _platform;
    Inject<PlayerPrefStorageInteractor> _storage;
};

/// Asks for the reward for connecting: its credits, and whatever else it names.
class FacebookRewardInteractor final : public RestInteractor<RestRequestVo, BalanceResponseVo> {
public:
    void Interact(const RestRequestVo& request) override;
};

/// Has the reward paid, which answers the counters of the new balance that the server told.
class FacebookRewardRedeemInteractor final : public RestInteractor<RestRequestVo, ToldBalance> {
public:
    void Interact(const RestRequestVo& request) override;
};

class GetFacebookUserInfoInteractor final : public Interactor<Nothing, FacebookUserInfoResponseVo> {
public:
    GetFacebookUserInfoInteractor() { Relay(_service, std::identity()); }
    void Interact(const Nothing&) override { _service.Send(); }

private:
    GetFacebookUserInfoService _service;
};

}  // namespace plexo::account
