#pragma once

#include "engine/content/assets.h"
#include "plexo.h"

namespace plexo::engine {
class Sprite;
}

namespace plexo::account {

struct FacebookUserInfoPoco {
    std::string facebookName;
    /// Empty until it has been downloaded.
    Asset<Sprite> picture;
};

struct UpdateFacebookUserInfoNotification : Signal<FacebookUserInfoPoco> {};

}  // namespace plexo::account
