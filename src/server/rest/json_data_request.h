#pragma once

#include "plexo.h"

namespace plexo::server {

/// Asks for a JSON configuration file. Clearing `isRemote` turns it to the copy packed with the application.
struct JsonDataRequestVo {
    std::string localUrl;
    std::string remoteUrl;
    bool isRemote = false;
    /// In seconds.
    Int timeout = 0;

    const std::string& Url() const { return isRemote ? remoteUrl : localUrl; }
};

struct JsonDataRequestDto {
    std::string url;
    Int timeout = 0;
};

}  // namespace plexo::server
