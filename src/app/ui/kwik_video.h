#pragma once

#include "engine/animation/video_player.h"
#include "plexo.h"

namespace plexo::app {

/// Plays a video on a surface that is shown only while the video is meant to be seen.
class KwikVideo final : public Component {
public:
    void Describe(Fields& fields) override;
    void Expose(Methods& methods) override;

    /// Both throw PresentationLayerException when the player has no video.
    void Prepare();
    void Play();
    /// Hides the surface; the player goes on.
    void Stop() { _surface->SetActive(false); }

    bool IsPrepared() const { return _prepared; }
    bool IsLoop() const { return _player->IsLooping(); }
    void SetLoop(bool loop) { _player->SetLooping(loop); }

    static bool AreVideosPrepared(const std::vector<Handle<KwikVideo>>& videos);
    static Routine WaitVideosToBePrepared(std::vector<Handle<KwikVideo>> videos);

    Event<> OnPrepared;
    /// A looping video raises it at every lap.
    Event<> OnEnded;

private:
    void OnLoaded() override;
    void HandlePrepared();
    void HandleEnded();

    Handle<VideoPlayer> _player;
    Handle<Node> _surface;
    bool _prepared = false;
};

}  // namespace plexo::app
