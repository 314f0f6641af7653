#pragma once

#include "managers/sound/sound.h"

namespace plexo::managers {

/// The press sound of one view, a member of it: made on the first press from the interface's clip, heard again only
/// once it has ended, so that quick presses never pile up on the channels. The view disposes it as it goes.
class ButtonSound final {
public:
    void Play();
    void Dispose();

private:
    Inject<ISoundManagerForViews> _sounds;
    Inject<ApplicationSoundsConfiguration> _configuration;
    SoundPtr _sound;
};

}  // namespace plexo::managers
