#pragma once

#include "managers/sound/sound.h"

namespace plexo::games::slots {

/// The sound that a counter runs to. It goes on while the game is paused.
class RecountSound final : public Object {
public:
    /// Played to its end, or stopped by somebody else.
    Event<> OnEnd;

    void Play(Asset<Sound> clip) {
        Stop();
        _sound = _sounds->PlayOnce(std::move(clip), SoundType::UnPausable);
        _sound->OnEnd.Add(this, [this] { OnEnd.Fire(); });
    }

    /// Raises nothing.
    void Stop() {
        if (!_sound) return;
        _sound->OnEnd.RemoveAll(this);
        std::exchange(_sound, nullptr)->Dispose();
    }

private:
    Inject<ISoundManagerForViews> _sounds;
    SoundPtr _sound;
};

}  // namespace plexo::games::slots
