#pragma once

#include "platform/http/http_client.h"
#include "platform/json/json_mapping.h"
#include "server/rest/rest_configuration.h"

namespace plexo::server {

/// The settings that operations can change without a new build. A key that the file lacks reads as 0 or false.
struct ApplicationConfigurationPoco {
    struct General {
        bool isMaintenance = false;
        /// In seconds.
        Float minTimeUnloadingUnusedAssets = 0;
        Int leaderboardPageSize = 0;
        /// In seconds.
        Float abTimeoutPopupTime = 0;

        void Describe(JsonFields& fields);
    };

    struct Rest {
        /// Both in seconds.
        Int appRetryTimeout = 0;
        Int appRetryIntervalTime = 0;
        Int maxConnectionPerServer = 0;
        bool keepAliveDefaultValue = false;
        /// In milliseconds.
        Int maxConnectionIdleTime = 0;

        void Describe(JsonFields& fields);
    };

    struct GameDownload {
        /// In seconds.
        Int downloadTimeOut = 0;
        /// Both in bytes.
        Int streamFragmentSize = 0;
        Int zipBufferSize = 0;

        void Describe(JsonFields& fields);
    };

    General general;
    Rest rest;
    GameDownload gameDownload;
};

struct ApplicationConfigurationResponseDto {
    std::optional<ApplicationConfigurationPoco::General> general;
    std::optional<ApplicationConfigurationPoco::Rest> rest;
    std::optional<ApplicationConfigurationPoco::GameDownload> gameDownload;

    void Describe(JsonFields& fields);
};

using ApplicationConfigurationResponseVo = ApplicationConfigurationPoco;

/// Throws when a section is missing.
ApplicationConfigurationResponseVo MapApplicationConfiguration(const ApplicationConfigurationResponseDto& dto);

/// Sets the connection pool, the retry times and the unzip buffer, for the requests started from now on.
void ApplyApplicationConfiguration(const ApplicationConfigurationPoco& file, IHttpClient& http,
                                   RestConfiguration& rest);

}  // namespace plexo::server
