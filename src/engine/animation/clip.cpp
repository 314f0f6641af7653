/*
 * Reads the written form of a clip into tracks of keys and lists of events. ReadClip first settles
 * length, looping and default ease, then reads the timeline, whose times depend on them. For a
 * track, WrittenKeys brings the accepted spellings into one list of timed JSON values, and KeyOf
 * turns each of these into a number or sprite. A property with several numbers, such as a
 * position, becomes one track per channel with the same key times.
 */
#include "engine/animation/clip.h"

#include <fmt/format.h>

#include "engine/animation/written_number.h"
#include "engine/graphics/sprite.h"
#include "platform/text/strings.h"

namespace plexo::engine {
namespace {

using Mode = Track::Mode;

enum class Kind {
    Number,
    /// Two numbers; a flat list of them is one value.
    Point,
    /// One number for both axes or a pair; a flat list is keys.
    Factor,
    Color,
    Flag,
    Picture,
};

/// What content can animate. One with several numbers takes the channels from `first` on.
struct Property {
    std::string_view name;
    Kind kind;
    Channel first;
    Mode mode = Mode::Replace;
};

// Several names may share a channel and differ in mode: `x` replaces the rest value, `dx` adds to
// it. Those with several numbers rely on the order of Channel, as `color` runs from Red on to
// Green, Blue and ColorAlpha.
constexpr Property kProperties[] = {
    {"position", Kind::Point, Channel::X},
    {"x", Kind::Number, Channel::X},
    {"y", Kind::Number, Channel::Y},
    {"offset", Kind::Point, Channel::X, Mode::Add},
    {"dx", Kind::Number, Channel::X, Mode::Add},
    {"dy", Kind::Number, Channel::Y, Mode::Add},
    {"scale", Kind::Factor, Channel::ScaleX},
    {"scaleX", Kind::Number, Channel::ScaleX},
    {"scaleY", Kind::Number, Channel::ScaleY},
    {"zoom", Kind::Factor, Channel::ScaleX, Mode::Multiply},
    {"rotation", Kind::Number, Channel::Rotation},
    {"turn", Kind::Number, Channel::Rotation, Mode::Add},
    {"size", Kind::Point, Channel::Width},
    {"width", Kind::Number, Channel::Width},
    {"height", Kind::Number, Channel::Height},
    {"color", Kind::Color, Channel::Red},
    {"alpha", Kind::Number, Channel::Alpha},
    {"fill", Kind::Number, Channel::Fill},
    {"sprite", Kind::Picture, Channel::Sprite},
    {"active", Kind::Flag, Channel::Active},
    {"enabled", Kind::Flag, Channel::Enabled},
};

// The value stays JSON until KeyOf, since a point or colour is read once for each of its channels.
struct WrittenKey {
    float time;
    Json value;
    Ease ease;
};

template <class T>
T Read(const Field& field) {
    T value{};
    ReadField(field, value);
    return value;
}

// Gives nothing for text that names no ease, which callers then keep as a value.
std::optional<Ease> EaseOf(const Json& value) {
    return value.IsString() ? ParseEnum<Ease>(value.AsString()) : std::nullopt;
}

// Accepts 0 up to and including the length; `end` stands for the length itself. In a clip of
// length 0 that leaves only 0 and `end`.
float TimeOf(const Field& field, std::string_view text, float length) {
    const std::optional<float> time = text == "end" ? length : ParseWritten<float>(text);
    if (!time || *time < 0) field.Fail(fmt::format("'{}' is not a time", text));
    if (*time > length) field.Fail(fmt::format("{} is past the end of the clip", text));
    return *time;
}

float LatestTime(const Field& clip, std::span<const std::string_view> otherFields) {
    float latest = 0;
    for (const auto& [name, value] : clip.Members()) {
        if (!value.IsObject() || std::ranges::count(otherFields, name)) continue;
        for (const auto& key : value.AsObject()) latest = std::max(latest, ParseWritten<float>(key.key).value_or(0));
    }
    return latest;
}

std::vector<WrittenKey> TimedKeys(const Field& field, float length, Ease ease) {
    // An ease written in the track replaces the clip's, wherever it stands among the keys.
    if (const Json* const own = field.Value().Find("ease")) ease = Read<Ease>(field.Inner(*own, "ease"));
    std::vector<WrittenKey> keys;
    for (const auto& [time, value] : field.Members()) {
        if (time == "ease") continue;
        WrittenKey& key = keys.emplace_back(WrittenKey{TimeOf(field, time, length), value, ease});
        if (!value.IsArray() || value.AsArray().empty()) continue;
        // An ease at the end of a list belongs to this key. It is taken off, and a single value
        // left over is unwrapped, so 5 with an ease becomes plain 5, while 10, 20 with an ease
        // stays a pair.
        if (const std::optional<Ease> own = EaseOf(value.AsArray().back())) {
            key.ease = *own;
            key.value.AsArray().pop_back();
            if (key.value.AsArray().size() == 1) key.value = value.At(0);
        }
    }
    // Keys may be written in any order, but a Track needs them by time.
    std::ranges::sort(keys, {}, &WrittenKey::time);
    return keys;
}

std::vector<WrittenKey> SpreadKeys(const Field& field, bool steps, float length, Ease ease) {
    std::vector<WrittenKey> keys;
    std::size_t firstWithoutEase = 0;
    for (const Json& item : field.Items()) {
        // A named ease applies to the values since the previous name: in 0, 10, A, 5, B the first
        // two keys get A and the third gets B. Values after the last name keep the default. In a
        // step track every item is a value, so a sprite may share its name with an ease.
        if (const std::optional<Ease> named = steps ? std::nullopt : EaseOf(item)) {
            for (; firstWithoutEase < keys.size(); ++firstWithoutEase) keys[firstWithoutEase].ease = *named;
        } else {
            keys.push_back({0, item, ease});
        }
    }
    // With no length to spread over, they would all fall on time 0.
    if (keys.size() > 1 && length == 0) field.Fail("several keys need a clip with 'seconds' or 'loop'");
    for (std::size_t i = 1; i < keys.size(); ++i) {
        // Over 2 seconds, three smooth keys fall on 0, 1 and 2, so the last is reached at the end.
        // Four steps fall on 0, 0.5, 1 and 1.5, so the last is shown as long as the others.
        // Dividing first makes the last smooth factor exactly 1.
        keys[i].time = length * (static_cast<float>(i) / static_cast<float>(steps ? keys.size() : keys.size() - 1));
    }
    return keys;
}

std::vector<WrittenKey> WrittenKeys(const Field& field, Kind kind, float length, Ease ease) {
    const Json& value = field.Value();
    const bool steps = kind == Kind::Flag || kind == Kind::Picture;
    // For a point, 3, 4 in one list is a single position, while a list of two pairs is two keys.
    // For a factor the same flat list is two keys.
    const bool isPoint =
        kind == Kind::Point && value.IsArray() && std::ranges::all_of(value.AsArray(), &Json::IsNumber);

    std::vector<WrittenKey> keys;
    if (value.IsObject()) {
        keys = TimedKeys(field, length, ease);
    } else if (value.IsArray() && !isPoint) {
        keys = SpreadKeys(field, steps, length, ease);
    } else {
        keys = {{0, value, ease}};
    }
    if (keys.empty()) field.Fail("a track needs a key");
    // Before its first key a step track keeps what was there when the run began.
    if (steps && keys.front().time > 0) keys.insert(keys.begin(), {0, "now", ease});
    return keys;
}

// A colour drives ColorAlpha only when at least one key is written with alpha. Otherwise that
// channel gets no track and stays as it is.
int ChannelCount(Kind kind, const std::vector<WrittenKey>& keys) {
    if (kind == Kind::Point || kind == Kind::Factor) return 2;
    if (kind != Kind::Color) return 1;
    const auto hasAlpha = [](const WrittenKey& key) {
        return key.value.IsString() && key.value.AsString().size() == std::string_view("#RRGGBBAA").size();
    };
    return std::ranges::any_of(keys, hasAlpha) ? 4 : 3;
}

Keyframe KeyOf(const Field& track, const WrittenKey& written, Kind kind, int component) {
    Keyframe key{.time = written.time, .ease = written.ease};
    // These two words carry no value of their own, so they work for every kind and are not read as
    // a sprite or colour name.
    if (written.value == "now" || written.value == "rest") {
        key.source = written.value == "now" ? Keyframe::Source::Now : Keyframe::Source::Rest;
        return key;
    }
    const std::string name = written.value.Dump();
    const Field field = track.Inner(written.value, name);
    switch (kind) {
        case Kind::Number: key.value = Read<float>(field); break;
        // Stored as 1 or 0, because a key holds a float.
        case Kind::Flag: key.value = Read<bool>(field); break;
        case Kind::Picture: key.sprite = Read<Asset<Sprite>>(field); break;
        case Kind::Point:
        case Kind::Factor: {
            const auto pair = Read<Vec2>(field);
            key.value = component == 0 ? pair.x : pair.y;
            break;
        }
        case Kind::Color: {
            const auto color = Read<Color>(field);
            // The order has to match the channels from Red on, since the component is the offset
            // from there.
            key.value = std::array{color.r, color.g, color.b, color.a}.at(component);
            break;
        }
    }
    return key;
}

void ReadTracks(const Field& field, std::string_view name, Ease ease, Clip& clip) {
    const std::vector<std::string> parts = Split(name, '.');
    const Property* const property = std::ranges::find(kProperties, parts.back(), &Property::name);
    if (property == std::end(kProperties)) field.Fail(fmt::format("unknown field or property '{}'", parts.back()));
    // The last part is the property, the first the path and a middle one the component, as in
    // `Panel/Icon.Button.enabled`. Only `enabled` can name a component, so other properties allow
    // two parts.
    if (parts.size() > (property->first == Channel::Enabled ? 3u : 2u)) field.Fail("nodes are joined by slashes");

    const std::vector<WrittenKey> keys = WrittenKeys(field, property->kind, clip.seconds, ease);
    for (int i = 0; i < ChannelCount(property->kind, keys); ++i) {
        Track& track = clip.tracks.emplace_back();
        if (parts.size() > 1) track.path = parts[0];
        if (parts.size() > 2) track.component = parts[1];
        // A position key of 3, 4 puts 3 in the X track and 4 in the Y track.
        track.channel = static_cast<Channel>(static_cast<int>(property->first) + i);
        track.mode = property->mode;
        for (const WrittenKey& key : keys) track.keys.push_back(KeyOf(field, key, property->kind, i));
    }
}

ClipEvent ReadCall(const Field& field, float time) {
    const auto text = Read<std::string>(field);
    std::string_view callee = text;
    ClipEvent event{.time = time};
    // The brackets go first, so that a dot in the argument, as in `Panel.Open(1.5)`, is not taken
    // for the end of the path. That example gives path Panel, method Open and the number 1.5.
    if (const std::size_t open = callee.find('('); open != callee.npos) {
        if (!callee.ends_with(')')) field.Fail("expected 'Method' or 'Method(argument)'");
        // Drops both brackets: in `Open(3)` the size is 7 and the bracket stands at 4, which
        // leaves 1 character.
        const std::string_view argument = Trim(callee.substr(open + 1, callee.size() - open - 2));
        if (const std::optional<float> number = ParseWritten<float>(argument)) {
            event.argument = *number;
        } else if (!argument.empty()) {
            // Quotes make a text of something that would otherwise be read as a number. Empty
            // brackets count as no argument.
            event.argument = std::string(Trim(argument, "'"));
        }
        callee = callee.substr(0, open);
    }
    if (const std::size_t dot = callee.rfind('.'); dot != callee.npos) {
        event.path = callee.substr(0, dot);
        callee.remove_prefix(dot + 1);
    }
    event.method = callee;
    return event;
}

void ReadEvents(const Field& field, Clip& clip) {
    for (const auto& [when, calls] : field.Members()) {
        const bool onExit = when == "exit";
        // Exit calls have no time of their own; all get 0.
        const float time = onExit ? 0 : TimeOf(field, when, clip.seconds);
        std::vector<ClipEvent>& events = onExit ? clip.exitEvents : clip.events;
        for (const Json& call : calls.IsArray() ? calls.AsArray() : Json::Array{calls}) {
            // Inserting behind the calls of the same time keeps those in the order written.
            events.insert(std::ranges::upper_bound(events, time, {}, &ClipEvent::time),
                          ReadCall(field.Inner(call, when), time));
        }
    }
}

}  // namespace

Clip ReadClip(const Field& field, std::span<const std::string_view> otherFields) {
    // Only a default: `seconds` or a number in `loop` replaces it below.
    Clip clip{.seconds = LatestTime(field, otherFields)};
    Ease ease = Ease::Linear;
    std::optional<bool> restores;
    // Held back until the settings are known, since `seconds` or `ease` may be written after the
    // tracks that need them.
    std::vector<const Json::Member*> timeline;
    for (const Json::Member& member : field.Members()) {
        const Field inner = field.Inner(member.value, member.key);
        if (member.key == "seconds") {
            ReadField(inner, clip.seconds);
        } else if (member.key == "loop") {
            // `loop: 2` both loops and sets the length to 2 seconds; `loop: true` leaves the
            // length alone.
            clip.loops = member.value.IsNumber() || Read<bool>(inner);
            if (member.value.IsNumber()) ReadField(inner, clip.seconds);
        } else if (member.key == "ease") {
            ReadField(inner, ease);
        } else if (member.key == "restore") {
            ReadField(inner, restores);
        } else if (!member.value.IsNull() && !std::ranges::count(otherFields, member.key)) {
            timeline.push_back(&member);
        }
    }
    // Length 0 is fine for a clip that does not loop: it simply sets values at once.
    if (clip.seconds < 0 || (clip.loops && clip.seconds == 0)) field.Fail("the clip needs a length above zero");
    // Unless `restore` is written, a looping clip gives back the rest values and any other does
    // not.
    clip.restores = restores.value_or(clip.loops);

    for (const Json::Member* member : timeline) {
        const Field inner = field.Inner(member->value, member->key);
        member->key == "events" ? ReadEvents(inner, clip) : ReadTracks(inner, member->key, ease, clip);
    }
    return clip;
}

void ReadField(const Field& field, Clip& clip) {
    clip = ReadClip(field);
}

}  // namespace plexo::engine
