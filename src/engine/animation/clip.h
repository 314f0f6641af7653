#pragma once

#include <span>

#include "engine/animation/easing.h"
#include "engine/content/fields.h"
#include "engine/scene/methods.h"

namespace plexo::engine {

class Sprite;

/// One number of a node or its components. Those from Sprite on change in steps.
enum class Channel {
    X,
    Y,
    ScaleX,
    ScaleY,
    Rotation,
    Width,
    Height,
    Red,
    Green,
    Blue,
    ColorAlpha,
    Alpha,
    Fill,
    Sprite,
    Active,
    Enabled
};

struct Keyframe {
    enum class Source { Value, Now, Rest };

    float time = 0;
    float value = 0;
    Source source = Source::Value;
    /// Of the way that leads to this key.
    Ease ease = Ease::Linear;
    Asset<Sprite> sprite;
};

struct Track {
    /// What the keys do to the channel's rest value.
    enum class Mode { Replace, Add, Multiply };

    /// Empty for the player's own node.
    std::string path;
    /// The class that an Enabled track switches; empty for the node's graphic.
    std::string component;
    Channel channel = Channel::X;
    Mode mode = Mode::Replace;
    /// In order of time, never empty.
    std::vector<Keyframe> keys;
};

/// A call of a method that a component exposes.
struct ClipEvent {
    float time = 0;
    std::string path;
    std::string method;
    Methods::Argument argument;
};

/// Values over time and the calls to make on the way. docs/animation.md has the written form.
struct Clip {
    float seconds = 0;
    bool loops = false;
    /// Leaving the clip gives back the rest values instead of jumping to its last keys.
    bool restores = false;
    std::vector<Track> tracks;
    /// In order of time.
    std::vector<ClipEvent> events;
    std::vector<ClipEvent> exitEvents;
};

/// Reads a clip from a map that may also hold `otherFields`, which are the caller's to read.
Clip ReadClip(const Field& field, std::span<const std::string_view> otherFields = {});
void ReadField(const Field& field, Clip& clip);

}  // namespace plexo::engine
