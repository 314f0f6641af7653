#pragma once

#include "engine/engine.h"
#include "engine/graphics/stage.h"
#include "engine/input/input.h"
#include "plexo.h"

namespace plexo::play {

/// What is on the screen in this frame. Something counts as visible even when it is behind something else.
///
/// A target is a node's name, several names on the way to it ("Popup/Close"), a visible text or part of one, or a point
/// of the picture ("@640,360", from the top left).
class ScreenReader {
public:
    explicit ScreenReader(Engine& engine);

    /// The visible nodes that answer to a target, the topmost first.
    std::vector<Node*> Find(std::string_view target) const;
    bool Sees(std::string_view target) const { return !Find(target).empty(); }
    std::string TextOf(const Node& node) const;
    std::string AllText() const;
    /// The visible nodes that show a text or take a press, under the nodes that hold them.
    std::string Outline() const;

    struct Reached {
        /// Where a press lands on the target; nothing when it cannot, for the reason given.
        std::optional<Vec2> point;
        std::string problem;
    };
    Reached Reach(std::string_view target, bool mustReact = true) const;

    struct Control {
        std::string path;
        /// A target that names a point on it.
        std::string point;
    };
    /// Everything that would react to a press now.
    std::vector<Control> Controls() const;

private:
    struct Shown {
        Node* node;
        Rect area;
        /// Empty for anything but a text.
        std::string text;
    };

    std::optional<Rect> AreaOf(const Node& node) const;
    Reached Reach(const Node& node, bool mustReact) const;
    std::string Outline(const Node& node, int depth) const;
    void CollectControls(const Node& node, std::vector<Control>& controls) const;

    Engine& _engine;
    /// The topmost first.
    std::vector<Shown> _shown;
};

}  // namespace plexo::play
