#pragma once

#include <memory>

#include "engine/audio/sound.h"

namespace plexo::engine {

/// A sound being heard. It falls silent when freed.
class IVoice {
public:
    virtual ~IVoice() = default;

    virtual void SetVolume(float volume) = 0;
    virtual void SetPaused(bool paused) = 0;
};

/// Where audio sources are heard. The host may bind one; nothing is timed by it.
class IAudioOutput {
public:
    virtual ~IAudioOutput() = default;

    /// Null when the sound cannot be played.
    virtual std::unique_ptr<IVoice> Play(const Asset<Sound>& sound, bool loop, float volume) = 0;
};

/// The system's sound device; null, with a line in the log, when there is none.
std::shared_ptr<IAudioOutput> OpenAudioDevice();

}  // namespace plexo::engine
