/*
 * Reads the configuration file's three sections from JSON and copies part of them into the HTTP
 * pool and the REST settings. The Describe methods tie each JSON key to a field, the mapping turns
 * the optional sections into plain ones, and the apply step works on that result.
 */
#include "server/rest/application_configuration.h"

#include "server/rest/mapping.h"

namespace plexo::server {

void ApplicationConfigurationPoco::General::Describe(JsonFields& fields) {
    fields("Maintenance", isMaintenance);
    fields("MinTimeUnloadingUnusedAssets", minTimeUnloadingUnusedAssets);
    fields("LeaderboardPageSize", leaderboardPageSize);
    fields("AbTimeoutPopupTime", abTimeoutPopupTime);
}

void ApplicationConfigurationPoco::Rest::Describe(JsonFields& fields) {
    fields("AppRetryTimeout", appRetryTimeout);
    fields("AppRetryIntervalTime", appRetryIntervalTime);
    fields("MaxConnectionPerServer", maxConnectionPerServer);
    fields("KeepAliveDefaultValue", keepAliveDefaultValue);
    fields("MaxConnectionIdleTime", maxConnectionIdleTime);
}

void ApplicationConfigurationPoco::GameDownload::Describe(JsonFields& fields) {
    fields("DownloadTimeOut", downloadTimeOut);
    fields("StreamFragmentSize", streamFragmentSize);
    fields("ZipBufferSize", zipBufferSize);
}

void ApplicationConfigurationResponseDto::Describe(JsonFields& fields) {
    fields("General", general);
    fields("Rest", rest);
    fields("GameDownload", gameDownload);
}

ApplicationConfigurationResponseVo MapApplicationConfiguration(const ApplicationConfigurationResponseDto& dto) {
    // Braces evaluate from left to right, so when several sections are missing the exception is
    // about the first of them.
    return {Required(dto.general), Required(dto.rest), Required(dto.gameDownload)};
}

void ApplyApplicationConfiguration(const ApplicationConfigurationPoco& file, IHttpClient& http,
                                   RestConfiguration& rest) {
    // A missing key reads as 0, which would fail every request, flood the server, extract nothing or open no
    // connection, so only a positive value replaces a setting.
    const auto replace = [](auto& setting, Int value) {
        // With 0 or -5 the setting keeps what it had; 30 overwrites it.
        if (value > 0) setting = value;
    };
    // The count is an 8-bit one.
    HttpPoolSettings pool{.keepAlive = file.rest.keepAliveDefaultValue,
                          .maxIdleSeconds = file.rest.maxConnectionIdleTime / 1000.0};
    // The cap comes before the narrowing: 256 becomes 255, where storing it uncapped would wrap to
    // 0.
    replace(pool.maxConnectionsPerServer, std::min<Int>(file.rest.maxConnectionPerServer, 255));
    // The pool settings are built afresh on each call, so a count that was not replaced falls back
    // to the struct's default, while the REST settings below keep their current values.
    http.SetPoolSettings(pool);

    replace(rest.retryTimeoutTime, file.rest.appRetryTimeout);
    replace(rest.retryIntervalTime, file.rest.appRetryIntervalTime);
    replace(rest.unzipBufferSize, file.gameDownload.zipBufferSize);
}

}  // namespace plexo::server
