#pragma once

#include <string>

namespace plexo::account {

/// From the deployment settings, for the environment in use.
struct AdMobConfiguration {
    bool isActive = false;
    std::string appId;
    std::string adUnitId;
};

}  // namespace plexo::account
