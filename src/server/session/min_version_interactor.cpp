/*
 * Asks the server for the oldest accepted and the latest client version and passes both texts on
 * unparsed.
 */
#include "server/session/min_version_interactor.h"

namespace plexo::server {
namespace {

struct MinVersionResponseDto {
    std::string minRequiredVersion;
    std::string latestVersion;

    void Describe(JsonFields& fields) {
        fields("minRequiredVersion", minRequiredVersion);
        fields("latestVersion", latestVersion);
    }
};

// Filled by position: both members are strings, so a swap would still compile.
MinVersionResponseVo ToVo(const MinVersionResponseDto& dto) {
    return {dto.minRequiredVersion, dto.latestVersion};
}

}  // namespace

void MinVersionInteractor::Interact(const RestRequestVo& request) {
    Send<MinVersionResponseDto>(request, ToVo);
}

}  // namespace plexo::server
