/*
 * Takes a list of the graphics and colliders visible on the screen when the reader is built, then
 * answers questions from it: which nodes match a target, what text shows, and where a press would
 * land. Areas and texts stay as they were at construction, while press probes and walks of the
 * tree use the live engine, so a reader belongs to one frame. Positions are kept with y upwards
 * and flipped only where a target is read or printed.
 */
#include "tools/play/driver/screen_reader.h"

#include <cstdio>

#include "engine/input/box_collider.h"
#include "engine/input/pointer_system.h"
#include "engine/text/text.h"
#include "platform/text/strings.h"

namespace plexo::play {
namespace {

// Compared with the staged alpha times the graphic's own: 0.2 * 0.2 = 0.04 counts as faint.
constexpr float kFaintest = 0.05f;

/// Whether the node has the path's last name, and ancestors with the others in that order.
bool AnswersTo(const Node& node, std::span<const std::string> path) {
    // Levels between the names may be skipped: "Popup/Close" also answers for Popup/Panel/Close,
    // because an ancestor that doesn't match is passed over.
    if (node.Name() != path.back()) return false;
    path = path.first(path.size() - 1);
    for (const Node* above = node.Parent(); above && !path.empty(); above = above->Parent()) {
        if (above->Name() == path.back()) path = path.first(path.size() - 1);
    }
    return path.empty();
}

std::optional<Vec2> ParsePoint(std::string_view target) {
    Vec2 point;
    char rest = 0;
    // The trailing %c makes leftovers count: "@640,360" converts two fields and passes,
    // "@640,360px" converts three and "@640" one, so both are refused and treated as names or
    // texts.
    if (std::sscanf(std::string(target).c_str(), "@%f,%f%c", &point.x, &point.y, &rest) != 2) return std::nullopt;
    return point;
}

bool TakesPresses(const Node& node) {
    return node.GetComponent<IPressHandler>() || node.GetComponent<BoxCollider>();
}

}  // namespace

ScreenReader::ScreenReader(Engine& engine) : _engine(engine) {
    Stage& stage = engine.Get<Stage>();
    const Rect screen = engine.Get<Screen>().Bounds();
    for (const StagedGraphic& staged : stage.FrontToBack()) {
        const Rect area = staged.ScreenRect().Intersection(screen);
        const bool faint = staged.alpha * staged.graphic->Alpha() < kFaintest;
        // A transparent picture that takes presses is there for the finger, if not for the eye.
        const bool catchesPresses = staged.canvas && staged.graphic->IsRaycastTarget() && staged.alpha >= kFaintest;
        const auto* const text = dynamic_cast<const Text*>(staged.graphic);
        if (area.IsEmpty() || (faint && !catchesPresses) || (text && text->GetText().empty())) continue;
        // Line breaks become spaces so that a text can be matched by a one-line target and takes
        // one line in the outline.
        _shown.push_back({&staged.graphic->GetNode(), area, text ? ReplaceAll(text->PlainText(), "\n", " ") : ""});
    }
    // Colliders go in after every graphic, whatever their depth. A node with both has two entries,
    // the graphic's first, and that is the area AreaOf returns.
    for (const Handle<BoxCollider>& collider : engine.Get<Tree>().Root().GetComponentsInChildren<BoxCollider>()) {
        const Rect area = stage.WorldToScreen().Apply(collider->WorldBounds()).Intersection(screen);
        if (collider->IsActiveAndEnabled() && !area.IsEmpty()) _shown.push_back({&collider->GetNode(), area, ""});
    }
}

std::vector<Node*> ScreenReader::Find(std::string_view target) const {
    std::vector<Node*> found;
    const auto add = [&](Node* node) {
        if (std::ranges::count(found, node) == 0) found.push_back(node);
    };

    const std::vector<std::string> path = Split(target, '/');
    for (const Shown& shown : _shown) {
        // Climbing from each visible node finds containers that draw nothing themselves. One
        // container is reached from many descendants, hence the duplicate check in add.
        for (Node* node = shown.node; node; node = node->Parent()) {
            if (AnswersTo(*node, path)) add(node);
        }
    }
    const std::string wanted = ToLower(target);
    for (const Shown& shown : _shown) {
        if (ToLower(shown.text) == wanted) add(shown.node);
    }
    // Part of a text counts only when no name or whole text matched, so "Play" doesn't also bring
    // up "Play again" while something is called exactly that.
    if (!found.empty()) return found;
    for (const Shown& shown : _shown) {
        if (Contains(shown.text, target)) add(shown.node);
    }
    return found;
}

std::string ScreenReader::TextOf(const Node& node) const {
    std::vector<std::string> texts;
    for (const Handle<Text>& text : node.GetComponentsInChildren<Text>()) {
        // Going through the list leaves out texts that are faint, empty or off the screen, though
        // the tree still holds them.
        const auto shown = std::ranges::find_if(
            _shown, [&](const Shown& other) { return other.node == &text->GetNode() && !other.text.empty(); });
        if (shown != _shown.end()) texts.push_back(shown->text);
    }
    return Join(texts, " ");
}

std::string ScreenReader::AllText() const {
    std::vector<std::string> texts;
    for (const Shown& shown : _shown) {
        if (!shown.text.empty()) texts.push_back(shown.text);
    }
    return Join(texts, " | ");
}

std::optional<Rect> ScreenReader::AreaOf(const Node& node) const {
    std::optional<Rect> around;
    for (const Shown& shown : _shown) {
        // The node's own entry wins even after descendants have been merged. Without one, the
        // result is the box around all visible descendants: x ranges 0 to 10 and 20 to 30 give 0
        // to 30.
        if (shown.node == &node) return shown.area;
        if (!shown.node->IsInside(node)) continue;
        const Rect so = around.value_or(shown.area);
        around = {{std::min(so.min.x, shown.area.min.x), std::min(so.min.y, shown.area.min.y)},
                  {std::max(so.max.x, shown.area.max.x), std::max(so.max.y, shown.area.max.y)}};
    }
    return around;
}

ScreenReader::Reached ScreenReader::Reach(std::string_view target, bool mustReact) const {
    // Points count from the top, the engine from the bottom: on a screen 720 high, "@640,100"
    // becomes (640, 620). A point is returned without probing what lies there.
    if (const auto point = ParsePoint(target)) return {Vec2{point->x, _engine.Get<Screen>().Size().y - point->y}};

    std::optional<Reached> first;
    for (const Node* node : Find(target)) {
        Reached reached = Reach(*node, mustReact);
        if (reached.point) return reached;
        // When no candidate can be pressed, the reason given is that of the first one found.
        if (!first) first = std::move(reached);
    }
    return {std::nullopt, fmt::format("'{}' {}", target, first ? first->problem : "is not on the screen")};
}

ScreenReader::Reached ScreenReader::Reach(const Node& node, bool mustReact) const {
    // The centre is tried first, then points halfway to each edge, so a partly covered node can
    // still be pressed. An area from (100, 200) sized 80 by 40 gives (140, 220), then (120, 220).
    constexpr Vec2 kSpots[] = {{0.5f, 0.5f}, {0.25f, 0.5f}, {0.75f, 0.5f}, {0.5f, 0.25f}, {0.5f, 0.75f}};
    // A press on a button's label, or one that an ancestor receives, still counts as landing on
    // the node.
    const auto isKin = [&](const Handle<Node>& other) {
        return other && (other->IsInside(node) || node.IsInside(*other));
    };

    // Throws if neither the node nor a descendant is visible. Nodes from Find meet this, and the
    // other callers check AreaOf first.
    const Rect area = AreaOf(node).value();
    std::string problem;
    for (const Vec2 spot : kSpots) {
        const Vec2 point = area.min + area.Size() * spot;
        const PressTarget press = _engine.Get<PointerSystem>().Probe(point);
        const bool lands = isKin(press.hit) || isKin(press.receiver);
        if (lands && (press.canReact || !mustReact)) return {point};
        // Keeps the reason found at the centre; later spots can only succeed.
        if (!problem.empty()) continue;
        problem = lands ? "is disabled" : press.hit ? "is covered by " + press.hit->Path() : "takes no presses";
    }
    return {std::nullopt, problem};
}

std::vector<ScreenReader::Control> ScreenReader::Controls() const {
    std::vector<Control> controls;
    for (const Handle<Node>& root : _engine.Get<Tree>().Root().Children()) CollectControls(*root, controls);
    return controls;
}

void ScreenReader::CollectControls(const Node& node, std::vector<Control>& controls) const {
    // AreaOf covers descendants too, so having no area means nothing below is visible and the
    // whole branch can be skipped.
    if (!node.IsActiveInHierarchy() || !AreaOf(node)) return;
    if (TakesPresses(node)) {
        if (const std::optional<Vec2> point = Reach(node, true).point) {
            // Flipped back to count from the top, so the string can be passed to Reach as a
            // target.
            controls.push_back(
                {node.Path(), fmt::format("@{:.0f},{:.0f}", point->x, _engine.Get<Screen>().Size().y - point->y)});
        }
    }
    for (const Handle<Node>& child : node.Children()) CollectControls(*child, controls);
}

std::string ScreenReader::Outline() const {
    std::string outline;
    for (const Handle<Node>& root : _engine.Get<Tree>().Root().Children()) outline += Outline(*root, 0);
    return outline;
}

std::string ScreenReader::Outline(const Node& node, int depth) const {
    const std::optional<Rect> area = node.IsActiveInHierarchy() ? AreaOf(node) : std::nullopt;
    if (!area) return {};

    std::string remarks;
    for (const Shown& shown : _shown) {
        if (shown.node == &node && !shown.text.empty()) remarks += fmt::format(" \"{}\"", shown.text);
    }
    if (TakesPresses(node)) {
        const Reached reached = Reach(node, true);
        remarks += reached.point ? " [tap]" : fmt::format(" [{}]", reached.problem);
    }
    std::string below;
    for (const Handle<Node>& child : node.Children()) below += Outline(*child, depth + 1);
    // A node with nothing to say stays only as the holder of something below it; roots with an
    // area always stay.
    if (remarks.empty() && below.empty() && depth > 0) return {};

    if (!remarks.empty()) {
        // This is the centre of the area, which may differ from the spot where Reach found that a
        // press lands.
        remarks += fmt::format(" @{:.0f},{:.0f}", area->Centre().x, _engine.Get<Screen>().Size().y - area->Centre().y);
    }
    // The empty string padded to the depth indents by one space a level.
    return fmt::format("{:{}}{}{}\n{}", "", depth, node.Name(), remarks, below);
}

}  // namespace plexo::play
