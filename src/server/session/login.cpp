/*
 * Builds the bodies of the login requests and maps their answers. The anonymous and the Facebook
 * login share the device members, the client version and the basic part of the answer, so a change
 * to any of these reaches both. Interact hands SendWithBody the two conversions, ToDto for the way
 * out and MapLoginResponse for the way back. The session's token comes from a header of the answer
 * and not from its body.
 */
#include "foundation/global_constants.h"
#include "server/rest/rest_configuration.h"
#include "server/session/anonymous_login_interactor.h"
#include "server/session/login_dtos.h"

namespace plexo::server {
namespace {

void DescribeClientVersion(JsonFields& fields) {
    std::string version = GlobalConstants::kApplicationVersion;
    fields("clientVersion", version);
}

struct AnonymousLoginRequestDto {
    LoginDeviceDto device;
    std::optional<std::string> deviceName;
    ReferralPoco referral;

    void Describe(JsonFields& fields) {
        // Called directly and not through fields, so the device's members stand beside
        // "deviceName" in the same object, whereas the referral gets an object of its own.
        device.Describe(fields);
        fields("deviceName", deviceName);
        fields("referral", referral);
        DescribeClientVersion(fields);
    }
};

AnonymousLoginRequestDto ToDto(const AnonymousLoginRequestVo& request) {
    return {{request.device, EnumName(request.locale)}, request.deviceName, request.referralPoco};
}

GDPRInfoPoco::StateType ConvertToState(std::optional<bool> answer) {
    using enum GDPRInfoPoco::StateType;
    // Absence has to be ruled out before the dereference below. No answer gives NotInformed, true
    // gives Accepted and false gives Decline.
    if (!answer) return NotInformed;
    return *answer ? Accepted : Decline;
}

}  // namespace

void LoginDeviceDto::Describe(JsonFields& fields) {
    fields("device", info.deviceModel);
    fields("deviceId", info.deviceId);
    fields("manufacturerDeviceId", info.manufacturerDeviceId);
    fields("locale", locale);
    fields("oldManufacturerDeviceId", info.oldManufacturerDeviceId);
    fields("platform", info.platform);
    fields("track", info.track);
    fields("userAgent", info.userAgent);
}

void FacebookLoginRestRequestDto::Describe(JsonFields& fields) {
    fields("token", token);
    device.Describe(fields);
    fields("country", country);
    DescribeClientVersion(fields);
}

void GDPRInfoDataPoco::Describe(JsonFields& fields) {
    fields("tarvoPolicy", tarvoPolicy);
    fields("commercialMailingPolicy", commercialMailingPolicy);
    fields("thirdPartyPolicy", thirdPartyPolicy);
}

void AnonymousLoginResponseDto::Describe(JsonFields& fields) {
    fields("deviceId", deviceId);
    fields("gdprInfo", gdprInfo);
}

void FacebookAccountResponseDto::Describe(JsonFields& fields) {
    fields("xps", xps);
    fields("credits", credits);
    fields("tickets", tickets);
    fields("powerUps", powerUps);
    fields("level", level);
}

void FacebookLoginResponseDto::Describe(JsonFields& fields) {
    // This Describe hides the one of the base, so "deviceId" and "gdprInfo" are covered only
    // through this call.
    AnonymousLoginResponseDto::Describe(fields);
    fields("canMerge", canMerge);
    fields("currentAccount", currentAccount);
    fields("cloudAccount", cloudAccount);
}

LoginResponseVo MapLoginResponse(const AnonymousLoginResponseDto& dto) {
    const auto token = dto.headers.find(RestHeadersConfiguration::kAuthorization);
    // Unpacked by position, and filled into GDPRInfoPoco by position below. The three policies
    // share one type, so a swap would compile and credit the player's answer to the wrong policy.
    const auto& [tarvo, commercialMailing, thirdParty] = dto.gdprInfo;
    // An answer without the header gives an empty token and does not throw.
    return {token != dto.headers.end() ? token->second : "",
            {ConvertToState(tarvo), ConvertToState(commercialMailing), ConvertToState(thirdParty)},
            dto.deviceId};
}

FacebookLoginResponseVo MapFacebookLoginResponse(const FacebookLoginResponseDto& dto) {
    // The account DTOs add no data to their base, so nothing is lost when they convert to it.
    return {MapLoginResponse(dto), dto.canMerge, dto.currentAccount, dto.cloudAccount};
}

void AnonymousLoginInteractor::Interact(const AnonymousLoginRequestVo& request) {
    SendWithBody<AnonymousLoginResponseDto>(request, ToDto, MapLoginResponse);
}

}  // namespace plexo::server
