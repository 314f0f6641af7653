#pragma once

#include <unordered_map>

#include "engine/animation/clip.h"
#include "engine/animation/clip_player.h"

namespace plexo::engine {

class CanvasGroup;

struct ChannelValue {
    float number = 0;
    Asset<Sprite> sprite;

    bool operator==(const ChannelValue&) const = default;
};

/// One channel of one node. It tells its own writes from everyone else's, and keeps the last of theirs as the rest
/// value, so code can move or dress a node at any time and relative tracks follow.
class Joint {
public:
    /// Throws ContentError when the node lacks what the track changes.
    Joint(Node& node, const Track& track);

    bool SameAs(const Joint& other) const;
    bool Switches(const Node& node) const { return _channel == Channel::Active && _node.Peek() == &node; }

    ChannelValue Current() const;
    /// Shows the track at a time; `start` is what its clip found here.
    void Show(const Track& track, float time, const ChannelValue& start);
    void Restore();

private:
    bool IsUsable() const { return _node && (_component || !_hasComponent); }
    void NoticeOutsideChange();
    void Write(const ChannelValue& value);
    ChannelValue ValueOf(const Keyframe& key, Track::Mode mode, const ChannelValue& start) const;

    Handle<Node> _node;
    Handle<Component> _component;
    bool _hasComponent = false;
    /// For Alpha; found or added at the first write, since nothing can be added while a template loads.
    Handle<CanvasGroup> _group;
    Channel _channel;
    ChannelValue _rest;
    std::optional<ChannelValue> _written;
};

/// The joints that a player's clips drive, shared between the clips.
class Rig {
public:
    using Joints = std::vector<std::shared_ptr<Joint>>;

    explicit Rig(Node& root) : _root(root) {}

    /// The node at a track's or event's path. Throws ContentError when there is none.
    Node& NodeAt(std::string_view path) const;
    void Bind(const Clip& clip);
    /// One for each track of a bound clip.
    const Joints& JointsOf(const Clip& clip) const { return _byClip.at(&clip); }
    /// Shows a bound clip's first frame without making its calls.
    void ShowStart(const Clip& clip) const;
    /// Gives back every rest value, but never switches the root on or off.
    void Restore();

private:
    Handle<Node> _root;
    Joints _joints;
    std::unordered_map<const Clip*, Joints> _byClip;
};

struct ClipPlayer::Playback {
    /// Frame times add up to a hair less than the length they were meant to fill.
    static constexpr double kTolerance = 1e-4;

    float NormalizedTime() const {
        return clip->seconds > 0 ? static_cast<float>((time + kTolerance) / clip->seconds) : 1;
    }

    std::shared_ptr<const Clip> clip;
    Rig::Joints joints;
    std::vector<ChannelValue> starts;
    bool loops = false;
    double time = 0;
    std::int64_t lap = 0;
    std::size_t nextEvent = 0;
    bool finished = false;
    /// Replaced or dropped: a step in progress does no more with it.
    bool abandoned = false;
};

}  // namespace plexo::engine
