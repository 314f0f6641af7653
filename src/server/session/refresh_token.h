#pragma once

#include "server/rest/rest_interactor.h"

namespace plexo::server {

/// Has the server look at the session, after a return from the background.
struct CheckTokenExpirationAction : Signal<> {};

/// The token travels in the headers and the answer is ignored: the road itself acts on an expired session.
class RefreshTokenInteractor final : public RestInteractor<RestRequestVo, NothingResponseVo> {
public:
    void Interact(const RestRequestVo& request) override { Send<NothingRestResponseDto>(request, ToNothingVo); }
};

}  // namespace plexo::server
