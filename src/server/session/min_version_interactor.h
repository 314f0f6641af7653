#pragma once

#include "server/rest/rest_interactor.h"

namespace plexo::server {

/// The texts as the server sent them; empty for one that it left out.
struct MinVersionResponseVo {
    std::string minVersion;
    std::string latestVersion;
};

/// Asks which client versions the server accepts. The request's one parameter is the platform, in lower case.
class MinVersionInteractor final : public RestInteractor<RestRequestVo, MinVersionResponseVo> {
public:
    void Interact(const RestRequestVo& request) override;
};

}  // namespace plexo::server
