/*
 * Plays a button's press sound without letting it overlap itself.
 */
#include "managers/sound/button_sound.h"

namespace plexo::managers {

void ButtonSound::Play() {
    if (!_sound) _sound = _sounds->Create(_configuration->buttonPressed, SoundType::Fx, false);
    if (!_sound->IsPlaying()) _sound->Play();
}

void ButtonSound::Dispose() {
    // Emptied first, so a second call does nothing.
    if (const SoundPtr sound = std::exchange(_sound, nullptr)) sound->Dispose();
}

}  // namespace plexo::managers
