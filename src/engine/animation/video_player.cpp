/*
 * Public calls mostly set flags, and the work happens in Advance: a pending prepare instantiates
 * the picture, binds the clip and begins a playback, then a playing one moves on and raises
 * OnEnded. A playback exists only while there is a video, because SetVideo stops the old one
 * before replacing it, so code that has seen _playback can read _video.
 */
#include "engine/animation/video_player.h"

#include "engine/animation/rig.h"

namespace plexo::engine {

void Video::Describe(Fields& fields) {
    fields.Required("picture", picture);
    fields.Required("clip", clip);
}

void VideoPlayer::Describe(Fields& fields) {
    ClipPlayer::Describe(fields);
    fields.Optional("video", _video);
    fields.Optional("loop", _loop);
    fields.Optional("playOnStart", _playsOnStart);
}

void VideoPlayer::OnLoaded() {
    if (!_video) return;
    CheckTemplate(GetNode().GetTree(), *_video->picture, [this](Node& picture) { Rig(picture).Bind(_video->clip); });
}

void VideoPlayer::Start() {
    if (_playsOnStart) Play();
}

void VideoPlayer::SetVideo(Asset<Video> video) {
    Stop();
    _video = std::move(video);
}

void VideoPlayer::SetSurface(Node& surface) {
    _surface = surface;
    if (_picture) _picture->SetParent(surface, Keep::Local);
}

void VideoPlayer::SetLooping(bool loop) {
    _loop = loop;
    // A clip with no length is not looped, as it has no lap to repeat.
    if (_playback) _playback->loops = loop && _video->clip.seconds > 0;
}

void VideoPlayer::Prepare() {
    _preparing = _video != nullptr;
}

void VideoPlayer::Play() {
    if (!_playback) {
        Prepare();
    } else if (_playback->finished) {
        Rewind();
    }
    _playing = _video != nullptr;
}

void VideoPlayer::Stop() {
    _preparing = _playing = false;
    // Advance may be in the middle of OnEnded with its own reference to this playback; the flag
    // makes its loop break off.
    if (_playback) std::exchange(_playback, nullptr)->abandoned = true;
    if (_picture) _picture->Destroy();
}

void VideoPlayer::Rewind() {
    GetRig().Restore();
    _playback = Begin({_video, &_video->clip}, _loop);
    GetRig().ShowStart(_video->clip);
}

void VideoPlayer::Advance(float seconds) {
    // Cleared before the event, so a Prepare made by a handler counts for the next Advance. If a
    // playback is already there, only OnPrepared fires.
    if (std::exchange(_preparing, false)) {
        if (!_playback) {
            _picture = Instantiate(GetContainer(), *_video->picture, _surface ? &*_surface : &GetNode());
            ResetRig(*_picture);
            Bind(_video->clip, _video->picture->Name());
            Rewind();
        }
        OnPrepared.Fire();
    }
    // The copy keeps the playback alive when a handler of OnEnded calls Stop, which drops the
    // member.
    const std::shared_ptr<Playback> playback = _playback;
    if (!_playing || !playback) return;
    for (int ends = ClipPlayer::Play(*playback, seconds); ends > 0 && !playback->abandoned; --ends) {
        _playing = !playback->finished;
        OnEnded.Fire();
    }
}

PLEXO_COMPONENT(VideoPlayer);

}  // namespace plexo::engine
