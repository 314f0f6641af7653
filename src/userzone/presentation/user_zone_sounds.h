#pragma once

#include "managers/sound/sound.h"

namespace plexo::userzone {

struct UserZoneAudiosConfiguration {
    Asset<Sound> characterBuyed;
    Asset<Sound> openTabs;
    Asset<Sound> itemSelection;

    void Describe(Fields& fields) {
        fields.Required("characterBuyed", characterBuyed);
        fields.Required("openTabs", openTabs);
        fields.Required("itemSelection", itemSelection);
    }
};

/// A member of each view that sounds. No clip starts again while it is playing.
class UserZoneSounds final {
public:
    void PlayOpenSection() { Play(_application->openSection); }
    void PlayButton() { Play(_application->buttonPressed); }
    void PlayAccept() { Play(_application->popupAccept); }
    void PlayOpenTabs() { Play(_own->openTabs); }
    void PlaySelectItem() { Play(_own->itemSelection); }
    void PlayNewItem() { Play(_own->characterBuyed); }

private:
    void Play(const Asset<Sound>& clip) {
        const SoundPtr last = _manager->GetReference(clip, SoundType::Fx, 0);
        if (!last || !last->IsPlaying()) _manager->PlayOnce(clip);
    }

    Inject<ISoundManagerForViews> _manager;
    Inject<ApplicationSoundsConfiguration> _application;
    Inject<UserZoneAudiosConfiguration> _own;
};

}  // namespace plexo::userzone
