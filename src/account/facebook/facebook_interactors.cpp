/*
 * Turns the Facebook requests into REST calls and their answers into the values that the
 * controllers use. Login and connect carry the credentials through to their answer, so that
 * whoever handles it can store the very pair that was sent. Login stores them itself, connect
 * leaves that to its controller, and logout deletes them. Answers that lack a required part are
 * rejected during mapping.
 */
#include "account/facebook/facebook_interactors.h"

#include "foundation/global_constants.h"
#include "server/rest/rest_configuration.h"
#include "server/session/login_dtos.h"

namespace plexo::account {
namespace {

// The accounts are optional because they matter only when canMerge is set;
// FacebookConnectRestInteractor demands both then.
struct LogInFacebookRestResponseDto : RestResponseDto {
    bool canMerge = false;
    bool connectedFirstTime = false;
    std::optional<FacebookAccountResponseDto> currentAccount;
    std::optional<FacebookAccountResponseDto> cloudAccount;

    void Describe(JsonFields& fields) {
        fields("canMerge", canMerge);
        fields("connectedFirstTime", connectedFirstTime);
        fields("currentAccount", currentAccount);
        fields("cloudAccount", cloudAccount);
    }
};

struct FacebookMergeRequestDto : RestRequestDto {
    std::string account;
    std::string token;

    void Describe(JsonFields& fields) {
        fields("account", account);
        fields("token", token);
    }
};

/// The answer is the balance itself. The credits tell one that is missing from one of zeros.
struct FacebookRewardResponseDto : RestResponseDto {
    BalanceResponseDto balance;

    void Describe(JsonFields& fields) { balance.Describe(fields); }
};

// Any type other than CloudAccount is sent as the current account, so a new account type would
// need its own case here.
FacebookMergeRequestDto ToMergeDto(const FacebookMergeRequestVo& request) {
    return {.account = request.accountType == AccountTypes::CloudAccount ? "CLOUD_ACCOUNT" : "CURRENT_ACCOUNT",
            .token = request.facebookToken};
}

}  // namespace

// Empty until the model has been initialized, which tells the caller that there is nothing to
// reuse. The token and the user id are handed over together.
std::optional<InitFacebookServiceResponseVo> HeldCredentials(const IFacebookModel& model) {
    if (!model.Initialized()) return std::nullopt;
    return InitFacebookServiceResponseVo{model.Token(), model.UserId()};
}

// The token and the user id belong together: both are written here, and LogOutFacebookInteractor
// deletes the same two keys.
void StoreCredentials(PlayerPrefStorageInteractor& storage, const InitFacebookServiceResponseVo& credentials) {
    storage.SetString(FacebookConfiguration::kFacebookTokenPlayerPrefKey, credentials.accessToken);
    storage.SetString(FacebookConfiguration::kFacebookUserIdPlayerPrefKey, credentials.userId);
}

FacebookLoginInteractor::FacebookLoginInteractor() {
    // The credentials come from the answer, where SendAs put them, and not from the model, which
    // may have changed in the meantime.
    OnEnded.Add(this,
                [this](const FacebookRestLoginResponseVo& answer) { StoreCredentials(*_storage, answer.credentials); });
}

void FacebookLoginInteractor::SendAs(const InitFacebookServiceResponseVo& credentials,
                                     const FacebookLoginRestRequestVo& request) {
    const auto toDto = [&](const FacebookLoginRestRequestVo& login) {
        return FacebookLoginRestRequestDto{.token = credentials.accessToken,
                                           .device = {login.device, EnumName(login.locale)},
                                           .country = login.country};
    };
    // The credentials are captured by copy because this runs when the answer arrives, after SendAs
    // has returned and its reference may have ended.
    SendWithBody<FacebookLoginResponseDto>(request, toDto, [credentials](const FacebookLoginResponseDto& dto) {
        const FacebookLoginResponseVo login = MapFacebookLoginResponse(dto);
        // Thrown before the answer is built, so the credentials of a login without a token don't
        // reach the storage.
        if (login.bearerToken.empty()) throw DtoToVoMapperException("The login answered no bearer token");
        return FacebookRestLoginResponseVo{login, credentials};
    });
}

void FacebookConnectRestInteractor::SendAs(const InitFacebookServiceResponseVo& credentials,
                                           const FacebookRestRequestVo& request) {
    // A copy, since the request is const. The access token goes into secretPathStep and not into a
    // body.
    RestRequestVo connect = request;
    connect.secretPathStep = credentials.accessToken;
    Send<LogInFacebookRestResponseDto>(connect, [credentials](const LogInFacebookRestResponseDto& dto) {
        ConnectFacebookRestResponseVo answer{.connectedFirstTime = dto.connectedFirstTime, .credentials = credentials};
        // The controller takes the presence of merge as the offer itself. With canMerge both
        // accounts must be there; without it merge stays empty, even if the server named an
        // account.
        if (dto.canMerge) answer.merge = {Required(dto.currentAccount), Required(dto.cloudAccount)};
        // The session's token comes in a response header, not in the body. Without that header
        // bearerToken stays empty, and FacebookConnectController keeps the token it has.
        const auto token = dto.headers.find(RestHeadersConfiguration::kAuthorization);
        if (token != dto.headers.end()) answer.bearerToken = token->second;
        return answer;
    });
}

void FacebookMergeInteractor::Interact(const FacebookMergeRequestVo& request) {
    SendWithBody<NothingRestResponseDto>(request, ToMergeDto, ToNothingVo);
}

// The stored keys are deleted when the request has ended, not when it is sent.
LogOutFacebookInteractor::LogOutFacebookInteractor() {
    OnEnded.Add(this, [this] {
        _storage->Delete(FacebookConfiguration::kFacebookTokenPlayerPrefKey);
        _storage->Delete(FacebookConfiguration::kFacebookUserIdPlayerPrefKey);
        // The next account has yet to tell the server where it is.
        _storage->Delete(GlobalConstants::PlayerPrefsKeys::kCountrySentToServer);
    });
}

void LogOutFacebookInteractor::Interact(const RestRequestVo& request) {
    // The platform's own logout is sent first and isn't waited for, so it doesn't depend on the
    // server's answer.
    _platform.Send();
    Send<NothingRestResponseDto>(request, ToNothingVo);
}

void FacebookRewardInteractor::Interact(const RestRequestVo& request) {
    Send<FacebookRewardResponseDto>(request, [](const FacebookRewardResponseDto& dto) {
        // A prize that it does not name is none of it.
        const BalanceResponseDto& reward = dto.balance;
        // Credits of 500 and nothing else give {500, 0, 0, 0}. Credits must be there, as an answer
        // without them can't be told from one that has no reward.
        return BalanceResponseVo{Required(reward.credits), reward.tickets.value_or(0), reward.xps.value_or(0),
                                 reward.vips.value_or(0)};
    });
}

// Here the answer is the player's balance after redeeming, not the prize, so no zeros are filled
// in: a part that is left out doesn't mean that the player has none.
void FacebookRewardRedeemInteractor::Interact(const RestRequestVo& request) {
    Send<FacebookRewardResponseDto>(request,
                                    [](const FacebookRewardResponseDto& dto) { return MapBalance(dto.balance); });
}

}  // namespace plexo::account
