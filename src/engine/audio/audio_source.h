#pragma once

#include "engine/audio/audio_output.h"
#include "engine/core/clock.h"
#include "engine/scene/component.h"

namespace plexo::engine {

/// Plays one sound at a time. It is timed by the unscaled clock, so it ends on time muted or with no device.
class AudioSource final : public Component {
public:
    const Asset<Sound>& GetClip() const { return _clip; }
    /// Stops what was playing.
    void SetClip(Asset<Sound> clip);

    /// From the beginning. Does nothing without a clip or while the source is disabled.
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    /// False while paused.
    bool IsPlaying() const;
    /// Seconds into the clip.
    float Position() const;

    bool IsLooping() const { return _loop; }
    void SetLooping(bool loop);
    float Volume() const { return _volume; }
    /// Clamped to 0..1.
    void SetVolume(float volume);
    bool IsMuted() const { return _muted; }
    void SetMuted(bool muted);

private:
    enum class State { Stopped, Playing, Paused };

    void Update() override;
    void OnDisable() override { Stop(); }

    double Elapsed() const;
    bool HasRunOut() const;
    void StartVoice();
    float AudibleVolume() const { return _muted ? 0 : _volume; }

    Inject<Clock> _clock;
    InjectOptional<IAudioOutput> _output;
    Asset<Sound> _clip;
    std::unique_ptr<IVoice> _voice;
    State _state = State::Stopped;
    double _lapStart = 0;
    double _pausedAt = 0;
    float _volume = 1;
    bool _loop = false;
    bool _voiceLoops = false;
    bool _muted = false;
};

}  // namespace plexo::engine
