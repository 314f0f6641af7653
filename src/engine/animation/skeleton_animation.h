#pragma once

#include "engine/animation/clip.h"
#include "engine/animation/clip_player.h"
#include "engine/core/event.h"

namespace plexo::engine {

/// Named clips for a figure whose bones are nodes, and skins: poses that dress it.
struct Skeleton {
    static constexpr std::string_view kKind = "skeleton";

    Skeleton() = default;
    explicit Skeleton(const AssetEntry& entry) { ReadEntry(entry, *this); }

    void Describe(Fields& fields);

    std::map<std::string, Clip, std::less<>> animations;
    std::map<std::string, Clip, std::less<>> skins;
};

/// Plays a skeleton's animations on numbered tracks, the higher over the lower. An unknown name throws ContentError.
class SkeletonAnimation final : public ClipPlayer {
public:
    void Describe(Fields& fields) override;

    void SetAnimation(int track, std::string_view name, bool loop);
    /// Empty when the track has none.
    std::string CurrentAnimation(int track = 0) const;
    float Duration(std::string_view name) const;
    /// Leaves the figure as it stands.
    void ClearTracks();
    void SetToSetupPose();
    /// An animation has reached its end; a looping one does so at every lap.
    Event<std::string> OnComplete;

    /// What Initialize plays on track 0, with the `loop` that content gave.
    void SetInitialAnimation(std::string name);
    /// Worn from now on.
    void SetInitialSkin(std::string name);
    /// Starts afresh with the initial skin and animation. Without `overwrite`, only if it never has.
    void Initialize(bool overwrite);

    void Advance(float seconds) override;

private:
    struct Playing {
        std::string name;
        std::shared_ptr<Playback> playback;
    };

    void OnLoaded() override;
    void Awake() override { Initialize(false); }

    Asset<Skeleton> _skeleton;
    std::string _initialAnimation;
    std::string _skin;
    bool _loop = false;
    bool _initialized = false;
    std::map<int, Playing> _tracks;
};

}  // namespace plexo::engine
