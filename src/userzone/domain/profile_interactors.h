// The requests that change a profile.
#pragma once

#include "server/rest/rest_interactor.h"
#include "server/session/balance.h"

namespace plexo::userzone {

struct UnlockItemUserZoneResponseVo {
    /// The counters that the answer told.
    ToldBalance balance;
};

/// GET `Common().unlockAvatar` (avatar), `unlockSkin` (avatar, skin) or `unlockFrame` (frame).
class UnlockItemInteractor final : public RestInteractor<RestRequestVo, UnlockItemUserZoneResponseVo> {
public:
    void Interact(const RestRequestVo& request) override;
};

/// GET `Common().setAvatarDefaults` (avatar, frame, skin).
class SetAvatarDefaultsInteractor final : public RestInteractor<RestRequestVo, NothingResponseVo> {
public:
    void Interact(const RestRequestVo& request) override;
};

struct UserZoneNickChangeRequestVo : RestRequestVo {
    std::string newNick;
};

/// Attached to the error of a nick that is taken.
struct UserZoneNickChangeErrorResponseVo {
    /// None is empty.
    std::vector<std::string> suggestions;
};

/// POST `Common().userNick`.
class UserZoneNickChangeInteractor final : public RestInteractor<UserZoneNickChangeRequestVo, NothingResponseVo> {
public:
    void Interact(const UserZoneNickChangeRequestVo& request) override;

private:
    ResponseErrorVo ParseResponseError(const ResponseErrorDto& error) override;
};

}  // namespace plexo::userzone
