#pragma once

#include "plexo.h"

namespace plexo::server {

/// The timing of the road, in seconds of real time. Start-up replaces the first three from the configuration file.
struct RestConfiguration {
    Int retryTimeoutTime = 20;
    Int retryIntervalTime = 5;
    /// In bytes.
    Int unzipBufferSize = 262144;

    static constexpr Int kLoadingCircleWaitTime = 1;
    static constexpr Int kTimeToShowWifiPopup = 3;
    static constexpr Int kAssetBundlesMaxRetries = 3;
    /// Stands in for the bearer token while a login runs. A request that carries it is aborted, not sent.
    static constexpr char kIsRefreshingBearerTokenId[] = "IsRefreshingToken";
};

namespace RestHeadersConfiguration {
inline constexpr char kAuthorization[] = "authorization";
inline constexpr char kGameSession[] = "game-session";
inline constexpr char kGameOperation[] = "game-operation";
inline constexpr char kAccept[] = "accept";
inline constexpr char kContentType[] = "content-type";
inline constexpr char kPlatform[] = "platform";
inline constexpr char kDeviceModel[] = "device-model";
inline constexpr char kManufacturerId[] = "manufacturer-id";
inline constexpr char kMillisecondsSinceLastTouch[] = "milliseconds-since-last-touch";
inline constexpr char kVersion[] = "version";
}  // namespace RestHeadersConfiguration

}  // namespace plexo::server
