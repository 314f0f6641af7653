// The wire shapes that the anonymous and the Facebook login share.
#pragma once

#include "server/device/device_info.h"
#include "server/rest/rest_request.h"
#include "server/session/login_response.h"

namespace plexo::server {

/// The members by which both logins name the installation.
struct LoginDeviceDto {
    DeviceInfo info;
    /// The name of a LanguageType.
    std::string locale;

    void Describe(JsonFields& fields);
};

struct FacebookLoginRestRequestDto : RestRequestDto {
    std::string token;
    LoginDeviceDto device;
    std::string country;

    void Describe(JsonFields& fields);
};

/// Each is absent until the player has answered.
struct GDPRInfoDataPoco {
    std::optional<bool> tarvoPolicy;
    std::optional<bool> commercialMailingPolicy;
    std::optional<bool> thirdPartyPolicy;

    void Describe(JsonFields& fields);
};

struct AnonymousLoginResponseDto : RestResponseDto {
    std::string deviceId;
    GDPRInfoDataPoco gdprInfo;

    void Describe(JsonFields& fields);
};

struct FacebookAccountResponseDto : FacebookAccountResponseVo {
    void Describe(JsonFields& fields);
};

struct FacebookLoginResponseDto : AnonymousLoginResponseDto {
    bool canMerge = false;
    std::optional<FacebookAccountResponseDto> currentAccount;
    std::optional<FacebookAccountResponseDto> cloudAccount;

    void Describe(JsonFields& fields);
};

LoginResponseVo MapLoginResponse(const AnonymousLoginResponseDto& dto);
FacebookLoginResponseVo MapFacebookLoginResponse(const FacebookLoginResponseDto& dto);

}  // namespace plexo::server
