/*
 * Tracks playback by arithmetic on the clock: the time elapsed is now minus _lapStart, and the
 * voice merely follows, so everything here works with _voice null. Update stops a sound that has
 * run out or, when looping, moves _lapStart on to the current lap.
 */
#include "engine/audio/audio_source.h"

namespace plexo::engine {

void AudioSource::SetClip(Asset<Sound> clip) {
    Stop();
    _clip = std::move(clip);
}

void AudioSource::Play() {
    if (!_clip || !IsActiveAndEnabled()) return;
    _state = State::Playing;
    _lapStart = _clock->UnscaledTime();
    StartVoice();
}

void AudioSource::StartVoice() {
    _voice.reset();
    _voiceLoops = _loop;
    if (_output) _voice = _output->Play(_clip, _loop, AudibleVolume());
}

void AudioSource::Stop() {
    _state = State::Stopped;
    _voice.reset();
}

void AudioSource::Pause() {
    if (!IsPlaying()) return;
    _state = State::Paused;
    _pausedAt = _clock->UnscaledTime();
    if (_voice) _voice->SetPaused(true);
}

void AudioSource::UnPause() {
    if (_state != State::Paused) return;
    _state = State::Playing;
    // Shifts the start by the length of the pause: begun at 10, paused at 12 and resumed at 15, it
    // becomes 13, so 2 seconds have elapsed, as before.
    _lapStart += _clock->UnscaledTime() - _pausedAt;
    if (_voice) _voice->SetPaused(false);
}

double AudioSource::Elapsed() const {
    return (_state == State::Paused ? _pausedAt : _clock->UnscaledTime()) - _lapStart;
}

bool AudioSource::HasRunOut() const {
    return _state == State::Playing && Elapsed() >= _clip->Length();
}

bool AudioSource::IsPlaying() const {
    return _state == State::Playing && (_loop || !HasRunOut());
}

float AudioSource::Position() const {
    return IsPlaying() || _state == State::Paused ? static_cast<float>(std::fmod(Elapsed(), _clip->Length())) : 0;
}

void AudioSource::SetLooping(bool loop) {
    // Settles a lap that has already run out under the old setting before the new one applies.
    Update();
    _loop = loop;
}

void AudioSource::SetVolume(float volume) {
    _volume = volume > 0 ? std::min(volume, 1.0f) : 0;
    if (_voice) _voice->SetVolume(AudibleVolume());
}

void AudioSource::SetMuted(bool muted) {
    _muted = muted;
    if (_voice) _voice->SetVolume(AudibleVolume());
}

void AudioSource::Update() {
    if (!HasRunOut()) return;
    if (!_loop) return Stop();
    // Adds the whole laps gone by: a 2-second clip with 5 seconds elapsed has Position 1, so the
    // start moves on by 4.
    _lapStart += Elapsed() - Position();
    // A voice loops without a gap by itself, unless looping was asked for after it began.
    if (!_voiceLoops) StartVoice();
}

}  // namespace plexo::engine
