#pragma once

#include "foundation/sounded_popups.h"

namespace plexo::games {

/// Content: "NewGameAvailableConfiguration", bound by the rooms' presentation installer.
struct NewGameAvailableConfiguration : SoundedPopupsConfiguration {
    void Describe(Fields& fields) { SoundedPopupsConfiguration::Describe(fields, "popupSound"); }
};

}  // namespace plexo::games
