#pragma once

#include <deque>

#include "engine/animation/tweens.h"
#include "engine/audio/audio_source.h"
#include "managers/sound/sound.h"

namespace plexo::managers {

/// What the manager's sounds share. It stays while any of them does; by then its channels may be gone.
struct CanalGroup {
    Handle<Clock> clock;
    Handle<Tweens> tweens;
    std::deque<Handle<AudioSource>> freeCanals;
    float masterVolume = 1;
};

/// Borrows a channel while it plays. With none free it only waits out its length, so that flows go on.
class ManagedSound final : public ISound, public std::enable_shared_from_this<ManagedSound> {
public:
    ManagedSound(std::shared_ptr<CanalGroup> canals, Asset<Sound> clip, SoundType type, bool autoDispose,
                 int referenceId);

    void Play(bool isLoop) override;
    void Stop(bool callOnEnd) override;
    void FadeOut() override;
    void Pause() override;
    void Resume() override;
    void Dispose() override;

    bool IsPlaying() const override { return _canal && (_paused || _canal->IsPlaying()); }
    bool IsPaused() const override { return _paused; }
    bool IsMuted() const override { return _muted; }
    void SetMuted(bool muted) override;
    bool IsLoop() const override { return _loop; }
    void SetLoop(bool loop) override;
    float Volume() const override { return _muted ? 0 : _volume; }
    void SetVolume(float volume) override;
    SoundType Type() const override { return _type; }
    const Asset<Sound>& Clip() const override { return _clip; }

    int ReferenceId() const { return _referenceId; }
    bool IsDisposed() const { return _disposed; }
    void ApplyVolume();
    /// Its channel has fallen silent, or it has waited long enough.
    bool IsOver() const;
    void Finish();

private:
    void ReleaseCanal();
    void RaiseEnd();

    std::shared_ptr<CanalGroup> _canals;
    Asset<Sound> _clip;
    SoundType _type;
    bool _autoDispose;
    int _referenceId;

    Handle<AudioSource> _canal;
    Tween _fade;
    /// The game time at which it found no channel.
    std::optional<double> _waitingSince;
    float _volume = 1;
    bool _loop = false;
    bool _muted = false;
    bool _paused = false;
    bool _disposed = false;
    /// OnEnd has yet to be raised for the playing on its channel.
    bool _owesEnd = false;
};

}  // namespace plexo::managers
