/*
 * Plays a clip on a channel borrowed from a shared pool. Play takes the first free channel; with
 * none free it only notes the time, and IsOver later counts the sound as over once its duration
 * has passed, unless it loops. Stop and Finish both hand the channel back, but Stop raises the end
 * before that and Finish after it.
 */
#include "managers/sound/managed_sound.h"

namespace plexo::managers {

ManagedSound::ManagedSound(std::shared_ptr<CanalGroup> canals, Asset<Sound> clip, SoundType type, bool autoDispose,
                           int referenceId)
    : _canals(std::move(canals)),
      _clip(std::move(clip)),
      _type(type),
      _autoDispose(autoDispose),
      _referenceId(referenceId) {}

void ManagedSound::Play(bool isLoop) {
    if (_disposed) return Log::Info("Sound already disposed");
    // A sound that is already playing keeps its loop setting, and isLoop is ignored.
    if (IsPlaying()) return Resume();

    ReleaseCanal();
    _loop = isLoop;
    if (_canals->freeCanals.empty()) {
        Log::Info("All canals busy, skipping sound.");
        _waitingSince = _canals->clock->Time();
        return;
    }
    _canal = _canals->freeCanals.front();
    _canals->freeCanals.pop_front();
    if (!_canal) return;

    _waitingSince.reset();
    _paused = false;
    _owesEnd = true;
    _canal->SetClip(_clip);
    _canal->SetLooping(_loop);
    _canal->SetMuted(_muted);
    ApplyVolume();
    _canal->Play();
}

void ManagedSound::Stop(bool callOnEnd) {
    // Keeps the sound alive while listeners run, as one of them may drop the last other reference.
    const SoundPtr self = shared_from_this();
    _waitingSince.reset();
    if (!_canal) return;
    // Listeners hear the end while it still plays, so one that plays it again does not undo the stop.
    if (std::exchange(_owesEnd, false) && callOnEnd) {
        try {
            RaiseEnd();
        } catch (...) {
            ReleaseCanal();
            throw;
        }
    }
    // If the channel had already fallen silent, a listener's Play starts a new run and sets the
    // flag again, and that run keeps its channel.
    if (!_owesEnd) ReleaseCanal();
}

void ManagedSound::Dispose() {
    // Marked before the stop, so that an automatic disposal raised by the end does not start over.
    if (!std::exchange(_disposed, true)) Stop(true);
}

void ManagedSound::FadeOut() {
    if (!_canal) return;
    Log::Info("Full Time: {} Current time: {}", Duration(), _canal->Position());
    // The fade lasts for the rest of the clip: at 7 seconds of 10 it takes 3.
    _fade.Kill();
    // Releasing the channel kills the fade, so it never outlives this sound's hold on it.
    _fade = _canals->tweens->Volume(_canal.Get(), *_canal, 0, Duration() - _canal->Position())
                .OnComplete([canal = _canal, volume = _volume * _canals->masterVolume] { canal->SetVolume(volume); });
}

void ManagedSound::Pause() {
    _paused = true;
    if (_canal) _canal->Pause();
}

void ManagedSound::Resume() {
    _paused = false;
    if (_canal) _canal->UnPause();
}

void ManagedSound::SetMuted(bool muted) {
    _muted = muted;
    if (_canal) _canal->SetMuted(muted);
}

void ManagedSound::SetLoop(bool loop) {
    _loop = loop;
    if (_canal) _canal->SetLooping(loop);
}

void ManagedSound::SetVolume(float volume) {
    _volume = Clamp01(volume);
    ApplyVolume();
}

void ManagedSound::ApplyVolume() {
    if (_canal) _canal->SetVolume(_volume * _canals->masterVolume);
}

bool ManagedSound::IsOver() const {
    if (_canal) return !IsPlaying();
    return _waitingSince && !_loop && _canals->clock->Time() - *_waitingSince > Duration();
}

void ManagedSound::Finish() {
    _waitingSince.reset();
    // Released before listeners hear the end, so one of them can start the sound anew.
    ReleaseCanal();
    RaiseEnd();
}

void ManagedSound::RaiseEnd() {
    OnEnd.Fire(shared_from_this());
    if (_autoDispose) Dispose();
}

void ManagedSound::ReleaseCanal() {
    _owesEnd = false;
    _fade.Kill();
    if (!_canal) return;
    _canal->SetClip(nullptr);
    // Goes to the back while Play takes from the front, so the channel idle longest is used next.
    _canals->freeCanals.push_back(std::exchange(_canal, nullptr));
}

}  // namespace plexo::managers
