/*
 * Plays the user zone's clips through the sound manager, taking the shared ones from the
 * application's sounds and the rest from the user zone's configuration. The public methods differ
 * only in the clip they pick.
 */
#pragma once

#include "managers/sound/sound.h"
#include "userzone/user_zone_configuration.h"

namespace plexo::userzone {

/// A member of each view that sounds. No clip starts again while it is playing.
class UserZoneSounds final {
public:
    void PlayOpenSection() { Play(_application->openSection); }
    void PlayButton() { Play(_application->buttonPressed); }
    void PlayAccept() { Play(_application->popupAccept); }
    void PlayOpenTabs() { Play(_own->audiosConfiguration.openTabs); }
    void PlaySelectItem() { Play(_own->audiosConfiguration.itemSelection); }
    void PlayNewItem() { Play(_own->audiosConfiguration.characterBuyed); }

private:
    void Play(const Asset<Sound>& clip) {
        // A null reference counts as not playing, so a clip with no earlier instance starts at
        // once.
        const SoundPtr last = _manager->GetReference(clip, SoundType::Fx, 0);
        if (!last || !last->IsPlaying()) _manager->PlayOnce(clip);
    }

    Inject<ISoundManagerForViews> _manager;
    Inject<ApplicationSoundsConfiguration> _application;
    Inject<UserZoneConfiguration> _own;
};

}  // namespace plexo::userzone
