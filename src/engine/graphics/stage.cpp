/*
 * Works out what each camera and the overlay canvases draw, and in which order. Passes walks the
 * tree once: Visit carries a state down from node to node and files each graphic, together with
 * that state, into nested groups, which are then sorted. Each camera's list is read out of those
 * same groups with its own world-to-screen transform, and the overlays come last. FrontToBack
 * reads the passes backwards to tell what is on top.
 */
#include "engine/graphics/stage.h"

#include "engine/core/container.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/graphic.h"
#include "engine/graphics/groups.h"
#include "engine/graphics/window.h"
#include "engine/scene/tree.h"

namespace plexo::engine {
namespace {

/// One walk of the tree, gathered into nested groups that are each sorted on their own.
class DrawOrder {
public:
    /// `expected` is how many graphics there are likely to be, as a rule those of the frame before.
    DrawOrder(const Node& root, const Screen& screen, std::size_t expected) : _screen(screen.Bounds()) {
        _found.reserve(expected);
        Visit(root, {});
        for (Group& group : _groups) {
            // The check spares a sort when the members arrived in order. The sort need not be
            // stable, because the turn settles ties.
            if (!std::ranges::is_sorted(group, IsBehind)) std::ranges::sort(group, IsBehind);
        }
    }

    /// What a camera shows; null when there is no camera at all.
    void List(Camera* camera, const Transform& worldToScreen, std::vector<StagedGraphic>& list) const {
        for (const Member& member : _groups[kWorld]) {
            // A camera canvas joins the world's group itself, not a group inside it, so this one
            // test covers all that it holds. A canvas whose camera is null is shown by every
            // camera.
            if (!member.onlyFor || member.onlyFor == camera) Append(member, camera, worldToScreen, list);
        }
    }

    void ListOverlays(const Transform& worldToScreen, std::vector<StagedGraphic>& list) const {
        for (const Member& member : _groups[kOverlay]) Append(member, nullptr, worldToScreen, list);
    }

    std::size_t GraphicCount() const { return _found.size(); }

private:
    static constexpr std::size_t kWorld = 0;
    static constexpr std::size_t kOverlay = 1;

    /// What a node inherits from those above it.
    struct State {
        std::size_t group = kWorld;
        Canvas* canvas = nullptr;
        /// Where the root canvas stands, for those inside it that override sorting.
        std::size_t topGroup = kWorld;
        const Camera* camera = nullptr;
        float canvasZ = 0;
        std::optional<Rect> worldClip;
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
        /// From the world to where the accents have it drawn.
        Transform accent;
        Color tint;
        bool grey = false;
    };

    struct Found {
        Graphic* graphic;
        State state;
    };

    struct Member {
        Sorting sorting;
        float z;
        const Camera* onlyFor;
        bool isGroup;
        /// Into the groups or the graphics.
        std::size_t index;
        /// Its turn in the tree, among the members of its group.
        std::size_t turn = 0;
    };
    using Group = std::vector<Member>;

    static bool IsBehind(const Member& a, const Member& b) {
        // The z values are swapped, so the larger z is further back: with z 5 for a and 2 for b, 2
        // < 5 puts a behind.
        return std::tie(a.sorting.layer, a.sorting.order, b.z, a.turn) <
               std::tie(b.sorting.layer, b.sorting.order, a.z, b.turn);
    }

    void Visit(const Node& node, State state) {
        // A node's canvas comes first and its graphics last, in whatever order they were written.
        const std::size_t first = _parts.size();
        for (const auto& component : node.Components()) {
            StageComponent* const part = component->AsStageComponent();
            if (!part || part->IsDestroyed()) continue;
            if (part->GetRole() == StageComponent::Role::Canvas && !Enter(static_cast<Canvas&>(*part), state)) {
                return _parts.resize(first);
            }
            if (part->IsActiveAndEnabled()) _parts.push_back(part);
        }
        const auto parts = std::span(_parts).subspan(first);
        // All parts add to the state before any graphic is filed, so a mask or canvas group also
        // applies to graphics written before it on the same node.
        for (StageComponent* part : parts) Inherit(*part, state);
        for (StageComponent* part : parts) {
            if (part->GetRole() == StageComponent::Role::Graphic) Add(static_cast<Graphic&>(*part), state);
        }
        // The list is a stack shared by the whole recursion, and must be back at its old length
        // before a child pushes its own parts.
        _parts.resize(first);

        // Children are filed after their parent's graphics, so within a group, at equal sorting
        // and depth, they draw in front.
        for (std::size_t i = 0; i < node.ChildCount(); ++i) {
            if (node.Child(i).IsActiveInHierarchy()) Visit(node.Child(i), state);
        }
    }

    /// False when the canvas hides what is below it.
    bool Enter(Canvas& canvas, State& state) {
        if (!canvas.IsActiveAndEnabled()) return false;
        const bool nested = std::exchange(state.canvas, &canvas) != nullptr;
        if (nested && !canvas.OverridesSorting()) return true;

        if (!nested && canvas.Mode() == RenderMode::Camera) {
            state.camera = canvas.GetCamera().Get();
            state.canvasZ = canvas.PlaneDistance() + (state.camera ? state.camera->GetNode().WorldZ() : 0);
        } else if (!nested && canvas.Mode() == RenderMode::Overlay) {
            state.topGroup = kOverlay;
        } else if (!nested) {
            state.canvasZ = canvas.GetNode().WorldZ();
        }
        if (nested || canvas.Mode() != RenderMode::World) {
            // Leaves the sorting groups and masks above it behind. A nested canvas that overrides
            // sorting thus stands beside its root canvas at the same depth, and in the same layer
            // with order 1 against 0 it draws over all that the root's group holds.
            state.group = state.topGroup;
            state.worldClip.reset();
        }
        Open(canvas.GetSorting(), state.canvasZ, state);
        return true;
    }

    void Inherit(const StageComponent& part, State& state) {
        const Node& node = part.GetNode();
        if (part.GetRole() == StageComponent::Role::SortingGroup) {
            Open(static_cast<const SortingGroup&>(part).GetSorting(), DepthOf(node, state), state);
        } else if (part.GetRole() == StageComponent::Role::CanvasGroup) {
            const auto& group = static_cast<const CanvasGroup&>(part);
            // Alphas multiply down the tree, so 0.5 inside 0.5 gives 0.25, and a flag once false
            // cannot be turned on again further down.
            state.alpha *= group.Alpha();
            state.interactable &= group.IsInteractable();
            state.blocksRaycasts &= group.BlocksRaycasts();
        } else if (part.GetRole() == StageComponent::Role::RectMask) {
            state.worldClip = state.worldClip ? state.worldClip->Intersection(node.WorldRect()) : node.WorldRect();
        } else if (part.GetRole() == StageComponent::Role::Accent) {
            const Look& look = static_cast<const Accent&>(part).GetLook();
            state.tint = state.tint * look.tint;
            state.grey |= look.grey;
            if (look.scale == 1) return;
            const Vec2 fixedPoint = node.WorldRect().Centre();
            // Scales about the node's centre: for a centre at 200 and a scale of 1.5 the offset is
            // -100, so 200 stays 200 and 210 goes to 215. The new accent stands on the right, so
            // it applies before those above it.
            state.accent = state.accent * Transform::From(fixedPoint * (1 - look.scale), 0, {look.scale, look.scale});
        }
    }

    // Inside a canvas depth plays no part, which leaves layer, order and turn to decide.
    static float DepthOf(const Node& node, const State& state) { return state.canvas ? 0 : node.WorldZ(); }

    void Join(const State& state, Member member) {
        member.turn = _groups[state.group].size();
        _groups[state.group].push_back(member);
    }

    void Open(Sorting sorting, float z, State& state) {
        // Joined before the state changes, so that the new group becomes a member of the one
        // around it. The index is the place that emplace_back fills below.
        Join(state, {sorting, z, state.camera, true, _groups.size()});
        state.group = _groups.size();
        _groups.emplace_back();
    }

    void Add(Graphic& graphic, const State& state) {
        Join(state, {graphic.GetSorting(), DepthOf(graphic.GetNode(), state), state.camera, false, _found.size()});
        _found.push_back({&graphic, state});
    }

    void Append(const Member& member, Camera* camera, const Transform& worldToScreen,
                std::vector<StagedGraphic>& list) const {
        if (member.isGroup) {
            // A group is written out whole, so nothing from outside comes between its members.
            for (const Member& inner : _groups[member.index]) Append(inner, camera, worldToScreen, list);
            return;
        }
        const auto& [graphic, state] = _found[member.index];
        const Node& node = graphic->GetNode();
        // One bit per layer: layer 3 shows when the mask has the bit of value 8. Overlays pass no
        // camera and are not culled.
        if (camera && !(camera->CullingMask() >> node.Layer() & 1)) return;

        Rect clip = _screen;
        // Corner by corner, which leaves an empty rectangle empty.
        if (const auto& mask = state.worldClip) {
            clip = clip.Intersection({worldToScreen.Apply(mask->min), worldToScreen.Apply(mask->max)});
        }
        // The transforms apply from right to left: the node's space to the world, then the
        // accents, then the screen.
        list.push_back({graphic, state.canvas, camera, worldToScreen * state.accent * node.ToWorld(), clip, state.alpha,
                        state.interactable, state.blocksRaycasts, state.tint, state.grey});
    }

    Rect _screen;
    std::vector<Group> _groups{2};
    std::vector<Found> _found;
    std::vector<StageComponent*> _parts;
};

}  // namespace

Stage::Stage(Tree& tree, Screen& screen) : _tree(tree), _screen(screen) {}

Stage::~Stage() = default;

void Sortable::DescribeSorting(Fields& fields) {
    fields.Optional("sortingLayer", _sorting.layer);
    fields.Optional("sortingOrder", _sorting.order);
}

Rect StagedGraphic::ScreenRect() const {
    return toScreen.Apply(graphic->LocalBounds()).Intersection(clip);
}

bool StagedGraphic::Contains(Vec2 screenPoint) const {
    if (clip.IsEmpty() || !clip.Contains(screenPoint)) return false;
    // Tested in the node's own space, so a rotated graphic is hit on its turned bounds and not on
    // the upright rectangle around them. Without an inverse, as at a scale of 0, nothing is hit.
    const std::optional<Transform> toLocal = toScreen.Inverse();
    const Rect bounds = graphic->LocalBounds();
    return toLocal && !bounds.IsEmpty() && bounds.Contains(toLocal->Apply(screenPoint));
}

Handle<Camera> Stage::MainCamera() const {
    for (Camera* camera : _cameras) {
        if (camera->GetNode().Tag() == "MainCamera") return camera;
    }
    return _cameras.empty() ? nullptr : _cameras.front();
}

Rect Stage::View(const Camera* camera) const {
    if (!camera) camera = MainCamera().Get();
    return camera ? camera->View() : Rect::Around({}, Framing().SizeAt(_screen.Aspect()));
}

Transform Stage::WorldToScreen(const Camera* camera) const {
    const Rect view = View(camera);
    // The height alone sets the scale for both axes: 10 units on 720 pixels make 72 pixels a unit.
    // With a view from y = -5 the offset is 360, so the world's 0 lands halfway up.
    const float scale = _screen.Size().y / view.Size().y;
    return {{scale, 0}, {0, scale}, -view.min * scale};
}

Vec2 Stage::ScreenToWorld(Vec2 point, const Camera* camera) const {
    const Rect view = View(camera);
    // Undoes WorldToScreen: with the same numbers, pixel 360 is -5 + 360 * (10 / 720) = 0.
    return view.min + point * (view.Size().y / _screen.Size().y);
}

std::vector<Camera*> Stage::CamerasByDepth() const {
    std::vector<Camera*> cameras;
    for (Camera* camera : _cameras) {
        // Goes in after those of equal depth, so that they keep their order in _cameras.
        cameras.insert(std::ranges::upper_bound(cameras, camera->Depth(), {}, &Camera::Depth), camera);
    }
    return cameras;
}

const std::vector<StagePass>& Stage::Passes() {
    std::vector<Camera*> cameras = CamerasByDepth();
    if (cameras.empty()) cameras.push_back(nullptr);

    // The passes are reused, so that a frame does not allocate their lists anew.
    _passes.resize(cameras.size() + 1);
    for (StagePass& pass : _passes) {
        pass.clearColor.reset();
        pass.graphics.clear();
    }
    const DrawOrder order(_tree.Root(), _screen, _graphicCount);
    _graphicCount = order.GraphicCount();
    for (std::size_t i = 0; i < cameras.size(); ++i) {
        if (cameras[i]) _passes[i].clearColor = cameras[i]->ClearColor();
        order.List(cameras[i], WorldToScreen(cameras[i]), _passes[i].graphics);
    }
    order.ListOverlays(WorldToScreen(), _passes.back().graphics);
    return _passes;
}

std::vector<StagedGraphic> Stage::FrontToBack() {
    std::vector<StagedGraphic> graphics;
    for (const StagePass& pass : Passes() | std::views::reverse) {
        graphics.insert(graphics.end(), pass.graphics.rbegin(), pass.graphics.rend());
        // A pass that clears paints over the passes behind it, so their graphics are left out.
        if (pass.clearColor) break;
    }
    return graphics;
}

void InstallGraphics(Container& container) {
    const auto screen = std::make_shared<Screen>();
    container.BindInstance(screen);
    // The stage keeps plain references, so the tree and the screen must outlive it. It measures
    // the same screen that is bound above.
    container.BindInstance(std::make_shared<Stage>(container.Resolve<Tree>(), *screen));
    container.Bind<Window>();
}

}  // namespace plexo::engine
