#pragma once

#include "foundation/sounded_popups.h"

namespace plexo::rewards {

/// Content: "LevelUpConfiguration", bound by the level-up installer. Its sound plays as the popup appears.
struct LevelUpConfiguration : SoundedPopupsConfiguration {
    void Describe(Fields& fields) { SoundedPopupsConfiguration::Describe(fields, "sound"); }
};

}  // namespace plexo::rewards
