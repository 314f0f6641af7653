/*
 * Plays a skeleton's named clips on numbered tracks and dresses the figure with a skin, which is
 * itself a clip shown at its end. OnLoaded binds all the clips, and Initialize then sets the pose
 * and starts the initial animation. Advance steps the tracks in rising order, so where two drive
 * the same channel the higher number writes last.
 */
#include "engine/animation/skeleton_animation.h"

#include <fmt/format.h>

#include "engine/animation/rig.h"

namespace plexo::engine {
namespace {

const Clip& Named(const std::map<std::string, Clip, std::less<>>& clips, std::string_view what, std::string_view name) {
    const auto found = clips.find(name);
    if (found == clips.end()) throw ContentError(fmt::format("the skeleton has no {} '{}'", what, name));
    return found->second;
}

}  // namespace

void Skeleton::Describe(Fields& fields) {
    fields.Required("animations", animations);
    fields.Optional("skins", skins);
}

void SkeletonAnimation::Describe(Fields& fields) {
    ClipPlayer::Describe(fields);
    if (!fields.Optional("skeleton", _skeleton)) {
        // Without a `skeleton` field the component's own fields describe one, and `animations` is
        // then required here.
        const auto written = std::make_shared<Skeleton>();
        written->Describe(fields);
        _skeleton = written;
    }
    fields.Optional("animation", _initialAnimation);
    fields.Optional("loop", _loop);
    fields.Optional("skin", _skin);
}

void SkeletonAnimation::OnLoaded() {
    ResetRig(GetNode());
    for (const auto& [name, clip] : _skeleton->animations) Bind(clip, name);
    for (const auto& [name, clip] : _skeleton->skins) Bind(clip, name);
    // Called only for the exception, so that a wrong name fails on loading and not when the figure
    // first plays.
    if (!_initialAnimation.empty()) Named(_skeleton->animations, "animation", _initialAnimation);
    if (!_skin.empty()) Named(_skeleton->skins, "skin", _skin);
}

void SkeletonAnimation::SetAnimation(int track, std::string_view name, bool loop) {
    // Initializing first keeps a choice made before Awake: Awake then finds the work done and does
    // not clear this track.
    Initialize(false);
    const Clip& clip = Named(_skeleton->animations, "animation", name);
    // Shares ownership of the skeleton while pointing at the clip, so the clip outlives its
    // playback.
    const std::shared_ptr<Playback> next = Begin({_skeleton, &clip}, loop);
    // A track used for the first time yields an empty Playing, hence the check for a playback
    // below.
    const Playing previous = std::exchange(_tracks[track], {std::string(name), next});
    if (previous.playback) Leave(*previous.playback, *next);
}

std::string SkeletonAnimation::CurrentAnimation(int track) const {
    const auto found = _tracks.find(track);
    return found == _tracks.end() ? "" : found->second.name;
}

float SkeletonAnimation::Duration(std::string_view name) const {
    return Named(_skeleton->animations, "animation", name).seconds;
}

void SkeletonAnimation::ClearTracks() {
    // Marking them matters because Advance walks a copy of the tracks and would go on reporting
    // ends.
    for (const auto& [track, playing] : std::exchange(_tracks, {})) playing.playback->abandoned = true;
}

void SkeletonAnimation::SetToSetupPose() {
    GetRig().Restore();
    if (_skin.empty()) return;
    const Clip& skin = Named(_skeleton->skins, "skin", _skin);
    // One step of the skin's whole length brings it to its final pose; the playback is not kept.
    Play(*Begin({_skeleton, &skin}, false), skin.seconds);
}

void SkeletonAnimation::SetInitialAnimation(std::string name) {
    Named(_skeleton->animations, "animation", name);
    _initialAnimation = std::move(name);
}

void SkeletonAnimation::SetInitialSkin(std::string name) {
    Named(_skeleton->skins, "skin", name);
    _skin = std::move(name);
    // Before the first Initialize the name is only stored, and Initialize puts the skin on.
    if (_initialized) SetToSetupPose();
}

void SkeletonAnimation::Initialize(bool overwrite) {
    // The flag is set before anything else, so the SetAnimation below, which calls Initialize
    // again, returns from it at once.
    if (std::exchange(_initialized, true) && !overwrite) return;
    ClearTracks();
    SetToSetupPose();
    if (!_initialAnimation.empty()) SetAnimation(0, _initialAnimation, _loop);
}

void SkeletonAnimation::Advance(float seconds) {
    // A copy, because handlers of OnComplete may change the tracks; it also keeps each playback
    // alive meanwhile.
    for (const auto& [track, playing] : std::map(_tracks)) {
        // One long step can pass several laps, and each is reported unless a handler drops the
        // playback.
        for (int ends = Play(*playing.playback, seconds); ends > 0 && !playing.playback->abandoned; --ends) {
            OnComplete.Fire(playing.name);
        }
    }
}

PLEXO_COMPONENT(SkeletonAnimation);

}  // namespace plexo::engine
