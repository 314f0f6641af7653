#pragma once

#include "engine/animation/clip.h"
#include "engine/animation/clip_player.h"
#include "engine/core/event.h"
#include "engine/scene/template.h"

namespace plexo::engine {

/// A short film: a template to show, and the clip that moves it.
struct Video {
    static constexpr std::string_view kKind = "video";

    explicit Video(const AssetEntry& entry) { ReadEntry(entry, *this); }

    void Describe(Fields& fields);

    Asset<Template> picture;
    Clip clip;
};

class VideoPlayer final : public ClipPlayer {
public:
    void Describe(Fields& fields) override;

    const Asset<Video>& GetVideo() const { return _video; }
    /// Stops what was playing.
    void SetVideo(Asset<Video> video);
    /// The node under which the picture appears; by default the player's own.
    void SetSurface(Node& surface);
    bool IsLooping() const { return _loop; }
    void SetLooping(bool loop);
    void SetPlaysOnStart(bool plays) { _playsOnStart = plays; }

    /// Makes the first frame ready; OnPrepared follows in the next Animate phase. Does nothing without a video.
    void Prepare();
    /// Prepares first if need be. A video that has ended starts again.
    void Play();
    void Stop();
    bool IsPrepared() const { return _playback != nullptr; }
    bool IsPlaying() const { return _playing; }

    Event<> OnPrepared;
    /// A looping video raises it at every lap.
    Event<> OnEnded;

    void Advance(float seconds) override;

private:
    void OnLoaded() override;
    void Start() override;
    void Rewind();

    Asset<Video> _video;
    Handle<Node> _surface;
    Handle<Node> _picture;
    std::shared_ptr<Playback> _playback;
    bool _loop = false;
    bool _playsOnStart = false;
    bool _preparing = false;
    bool _playing = false;
};

}  // namespace plexo::engine
