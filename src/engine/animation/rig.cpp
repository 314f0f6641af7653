/*
 * Samples the tracks of clips and writes the values to nodes and their components, while keeping
 * what others last put there. Rig::Bind resolves each track to a Joint, and tracks that drive the
 * same channel of the same node share one, and with it one rest value. Joint::Show looks for
 * outside changes before it writes, and Restore writes the rest value back. A clip has to be bound
 * before JointsOf or ShowStart, whose lookup throws otherwise.
 */
#include "engine/animation/rig.h"

#include <fmt/format.h>

#include "engine/graphics/groups.h"
#include "engine/graphics/image.h"

namespace plexo::engine {
namespace {

// Checked once at binding, which is what lets Current and Write cast the component without asking
// again.
template <class T>
Handle<Component> Require(const Node& node) {
    const Handle<T> component = node.GetComponent<T>();
    if (!component) throw ContentError(fmt::format("'{}' has no {}", node.Name(), TypeName<T>()));
    return component;
}

Handle<Component> RequireNamed(const Node& node, std::string_view type) {
    for (const auto& component : node.Components()) {
        if (component->Type().Name() == type) return component.get();
    }
    throw ContentError(fmt::format("'{}' has no {}", node.Name(), type));
}

float& PartOf(Color& color, Channel channel) {
    return channel == Channel::Red     ? color.r
           : channel == Channel::Green ? color.g
           : channel == Channel::Blue  ? color.b
                                       : color.a;
}

}  // namespace

Joint::Joint(Node& node, const Track& track) : _node(node), _channel(track.channel) {
    // A childless graphic without a group fades through its own colour, so no CanvasGroup has to
    // be added. The choice is made once, here, and children added later do not change it.
    if (_channel == Channel::Alpha && node.ChildCount() == 0 && !node.GetComponent<CanvasGroup>() &&
        node.GetComponent<Graphic>()) {
        _channel = Channel::ColorAlpha;
    }
    // Compares by position in Channel, so Red to ColorAlpha must stay together there.
    if (_channel >= Channel::Red && _channel <= Channel::ColorAlpha) {
        _component = Require<Graphic>(node);
    } else if (_channel == Channel::Fill || _channel == Channel::Sprite) {
        _component = Require<Image>(node);
    } else if (_channel == Channel::Enabled) {
        _component = track.component.empty() ? Require<Graphic>(node) : RequireNamed(node, track.component);
    }
    // Lets IsUsable tell a channel that needs no component from one whose component has since
    // gone.
    _hasComponent = static_cast<bool>(_component);
}

// Compares what the constructor settled on, so an Alpha track that became ColorAlpha shares its
// joint with a plain ColorAlpha track.
bool Joint::SameAs(const Joint& other) const {
    return _channel == other._channel && _node == other._node && _component == other._component;
}

ChannelValue Joint::Current() const {
    if (!IsUsable()) return {};
    const Node& node = *_node;
    switch (_channel) {
        case Channel::X: return {node.Position().x};
        case Channel::Y: return {node.Position().y};
        case Channel::ScaleX: return {node.Scale().x};
        case Channel::ScaleY: return {node.Scale().y};
        case Channel::Rotation: return {node.Rotation()};
        case Channel::Width: return {node.SizeDelta().x};
        case Channel::Height: return {node.SizeDelta().y};
        case Channel::Red:
        case Channel::Green:
        case Channel::Blue:
        case Channel::ColorAlpha: {
            Color color = static_cast<Graphic&>(*_component).GetColor();
            return {PartOf(color, _channel)};
        }
        case Channel::Alpha: {
            // Reading adds no group; without one the node counts as fully opaque.
            const Handle<CanvasGroup> group = _group ? _group : node.GetComponent<CanvasGroup>();
            return {group ? group->Alpha() : 1};
        }
        case Channel::Fill: return {static_cast<Image&>(*_component).FillAmount()};
        case Channel::Sprite: return {0, static_cast<Image&>(*_component).GetSprite()};
        case Channel::Active: return {node.IsActiveSelf() ? 1.0f : 0.0f};
        case Channel::Enabled: return {_component->IsEnabled() ? 1.0f : 0.0f};
    }
    return {};
}

// Callers check IsUsable first, since the node and component are used here unchecked.
void Joint::Write(const ChannelValue& value) {
    // Noted first: switching something on or off runs game code, which may rebind the player.
    _written = value;
    Node& node = *_node;
    const float number = value.number;
    switch (_channel) {
        case Channel::X: return node.SetX(number);
        case Channel::Y: return node.SetY(number);
        // The other axis is read back at each write, so tracks for X and Y can run side by side.
        // Width and Height do the same.
        case Channel::ScaleX: return node.SetScale({number, node.Scale().y});
        case Channel::ScaleY: return node.SetScale({node.Scale().x, number});
        case Channel::Rotation: return node.SetRotation(number);
        case Channel::Width: return node.SetSizeDelta({number, node.SizeDelta().y});
        case Channel::Height: return node.SetSizeDelta({node.SizeDelta().x, number});
        case Channel::Red:
        case Channel::Green:
        case Channel::Blue:
        case Channel::ColorAlpha: {
            auto& graphic = static_cast<Graphic&>(*_component);
            // Only one part of the present colour is replaced, which leaves the others to their
            // own tracks or to game code.
            Color color = graphic.GetColor();
            PartOf(color, _channel) = number;
            return graphic.SetColor(color);
        }
        case Channel::Alpha:
            if (!_group) _group = node.GetComponent<CanvasGroup>();
            if (!_group) _group = node.AddComponent<CanvasGroup>();
            return _group->SetAlpha(number);
        case Channel::Fill: return static_cast<Image&>(*_component).SetFillAmount(number);
        case Channel::Sprite: return static_cast<Image&>(*_component).SetSprite(value.sprite);
        case Channel::Active: return node.SetActive(number != 0);
        case Channel::Enabled: return _component->SetEnabled(number != 0);
    }
}

// Has to run before Write, which overwrites the evidence. With 15 written and 40 found, someone
// else has set 40, which becomes the rest value; an Add key of 5 then gives 45. Before the first
// write `_written` is empty and differs from anything, so the first call always takes the present
// value.
void Joint::NoticeOutsideChange() {
    if (ChannelValue current = Current(); _written != current) _rest = std::move(current);
}

// The key's source goes before the track's mode: Now and Rest ignore both the mode and the key's
// own value. With a rest value of 200, a Multiply key of 0.5 gives 100.
ChannelValue Joint::ValueOf(const Keyframe& key, Track::Mode mode, const ChannelValue& start) const {
    if (key.source == Keyframe::Source::Now) return start;
    if (key.source == Keyframe::Source::Rest) return _rest;
    if (mode == Track::Mode::Add) return {_rest.number + key.value};
    if (mode == Track::Mode::Multiply) return {_rest.number * key.value};
    return {key.value, key.sprite};
}

void Joint::Show(const Track& track, float time, const ChannelValue& start) {
    if (!IsUsable()) return;
    NoticeOutsideChange();

    // Needs sorted keys and at least one of them. `next` is the first key later than `time`: with
    // keys at 0, 1 and 3, time 1 gives the key at 3 and `from` the one at 1. The two times
    // therefore differ, and the division below is never by zero. Before the first key the first is
    // shown, after the last the last is held.
    const auto next = std::ranges::upper_bound(track.keys, time, {}, &Keyframe::time);
    const Keyframe& from = next == track.keys.begin() ? *next : next[-1];
    ChannelValue value = ValueOf(from, track.mode, start);
    // Sprite and the channels after it in Channel cannot be blended and hold the earlier key until
    // the next one is reached.
    if (_channel < Channel::Sprite && next != track.keys.begin() && next != track.keys.end()) {
        // The ease belongs to the key being approached. Between keys at 1 and 3, time 1.5 is a
        // progress of 0.25 before easing.
        const float progress = Eased(next->ease, (time - from.time) / (next->time - from.time));
        value.number = Lerp(value.number, ValueOf(*next, track.mode, start).number, progress);
    }
    // Easing may overshoot and Add may pass the ends, so colours and fill are brought back into 0
    // to 1.
    if (_channel >= Channel::Red && _channel <= Channel::Fill) value.number = Clamp01(value.number);
    Write(value);
}

void Joint::Restore() {
    // A joint that has written nothing since the last Restore has nothing to give back.
    if (!_written || !IsUsable()) return;
    NoticeOutsideChange();
    // A copy, since Write takes a reference and may run game code that reaches this joint again.
    Write(ChannelValue(_rest));
    // From here the joint counts as untouched, and the next Show takes the rest value anew.
    _written.reset();
}

Node& Rig::NodeAt(std::string_view path) const {
    const Handle<Node> node = path.empty() ? _root : _root->Find(path);
    if (!node.Peek()) throw ContentError(fmt::format("there is no node '{}' below '{}'", path, _root->Name()));
    return *node;
}

void Rig::Bind(const Clip& clip) {
    Joints joints;
    for (const Track& track : clip.tracks) {
        const Joint joint(NodeAt(track.path), track);
        const auto known = std::ranges::find_if(_joints, [&](const auto& other) { return other->SameAs(joint); });
        // Kept in the order of the clip's tracks, because ShowStart pairs the two by index.
        joints.push_back(known != _joints.end() ? *known : _joints.emplace_back(std::make_shared<Joint>(joint)));
    }
    // Stored only once every track has resolved, so a ContentError leaves an earlier binding in
    // place. The key is the clip's address, so a bound clip must not move.
    _byClip[&clip] = std::move(joints);
}

void Rig::ShowStart(const Clip& clip) const {
    // A copy, as showing a joint may run game code that binds again.
    const Joints joints = JointsOf(clip);
    for (std::size_t i = 0; i < joints.size(); ++i) joints[i]->Show(clip.tracks[i], 0, joints[i]->Current());
}

void Rig::Restore() {
    // Held locally for the same reason as the joints below, and asked again before each one, so
    // that restoring stops once the root is gone.
    const Handle<Node> root = _root;
    // A copy, because the game code that this runs may replace the rig.
    for (const auto& joint : Joints(_joints)) {
        if (root && !joint->Switches(*root)) joint->Restore();
    }
}

}  // namespace plexo::engine
