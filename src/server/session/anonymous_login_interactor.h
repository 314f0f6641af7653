/*
 * Describes the POST that opens a session for this device, carrying its device data, language and
 * referral, and ties it to the login response type that callers get back.
 */
#pragma once

#include "app/startup/install_referrer.h"
#include "foundation/language.h"
#include "server/device/device_info.h"
#include "server/rest/rest_interactor.h"
#include "server/session/login_response.h"

namespace plexo::server {

struct AnonymousLoginRequestVo : RestRequestVo {
    // Leaves `deviceName` empty and takes no headers: `AnonymousLoginController` fills
    // `commonHeaders` after construction, before it swaps the user's token for the refresh marker,
    // so the login still goes out with the old token.
    AnonymousLoginRequestVo(std::string url, DeviceInfo device, LanguageType locale, ReferralPoco referralPoco)
        : RestRequestVo(HttpMethod::Post, std::move(url)),
          device(std::move(device)),
          locale(locale),
          referralPoco(std::move(referralPoco)) {}

    DeviceInfo device;
    LanguageType locale;
    ReferralPoco referralPoco;
    /// Only start-up sends it.
    std::optional<std::string> deviceName;
};

/// Opens a session for the account behind this device.
class AnonymousLoginInteractor final : public RestInteractor<AnonymousLoginRequestVo, LoginResponseVo> {
public:
    void Interact(const AnonymousLoginRequestVo& request) override;
};

}  // namespace plexo::server
