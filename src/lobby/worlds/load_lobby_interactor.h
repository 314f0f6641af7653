#pragma once

#include "engine/core/clock.h"
#include "rewards/powerups/domain/power_up.h"
#include "server/rest/rest_interactor.h"
#include "server/session/balance.h"
#include "server/session/gamification.h"

namespace plexo::lobby {

struct LobbyRestResponseVo {
    /// The counters that the answer told. The balance is asked for where it is not whole.
    ToldBalance balanceResponse;
    /// The one that is active.
    std::optional<rewards::PowerUpResponseVo> powerUpResponse;
    std::optional<UserInfoResponseVo> userInfoResponse;
};

/// GET "lobby". An answer without a balance is an error.
class LoadLobbyInteractor final : public RestInteractor<RestRequestVo, LobbyRestResponseVo> {
public:
    void Interact(const RestRequestVo& request) override;

private:
    Inject<Clock> _clock;
};

}  // namespace plexo::lobby
