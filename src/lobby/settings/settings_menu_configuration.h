#pragma once

#include "managers/sound/sound.h"

namespace plexo::lobby {

/// Content: "SettingsMenuConfiguration", bound by the settings installer.
struct SettingsMenuConfiguration {
    /// A switch sounds by the state that it leaves.
    Asset<Sound> switchButtonOnStateFx;
    Asset<Sound> switchButtonOffStateFx;
    Asset<Sound> openSettingsButtonPressFx;
    Asset<Sound> settingsButtonsPressFx;

    void Describe(Fields& fields) {
        fields.Required("switchButtonOnStateFx", switchButtonOnStateFx);
        fields.Required("switchButtonOffStateFx", switchButtonOffStateFx);
        fields.Required("openSettingsButtonPressFx", openSettingsButtonPressFx);
        fields.Required("settingsButtonsPressFx", settingsButtonsPressFx);
    }
};

/// The sound of the menu's buttons, for a view to hold as a member.
class SettingsButtonSound final {
public:
    void Play() const { _sounds->PlayOnce(_configuration->settingsButtonsPressFx); }

private:
    Inject<ISoundManagerForViews> _sounds;
    Inject<SettingsMenuConfiguration> _configuration;
};

}  // namespace plexo::lobby
