/*
 * Works out in the input phase what lies under each touch and under the unpressed mouse, and calls
 * the handlers on those nodes. A touch passes through Hover, Begin, Move and End in that order,
 * and its Press in _presses remembers the chosen targets until it is over. Hover state is kept
 * apart in _hovered, since the mouse hovers without a press. Handlers may change the tree as they
 * run, so targets are held as handles.
 */
#include "engine/input/pointer_system.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/graphic.h"

namespace plexo::engine {
namespace {

/// As a fraction of the screen's height, so that it feels the same at any size.
constexpr float kDragThreshold = 0.014f;
/// Things move under a resting mouse too, but a hit test walks the whole tree.
constexpr int kFramesBetweenIdleHitTests = 12;

// Gathers the handlers before any is called, so that one which adds or removes components cannot
// disturb the walk over them. An interface has no life of its own, so its handle takes the
// component's.
template <class Handler>
std::vector<Handle<Handler>> HandlersOn(const Handle<Node>& node) {
    std::vector<Handle<Handler>> handlers;
    if (!node) return handlers;
    for (const auto& component : node->Components()) {
        if (!component->IsActiveAndEnabled()) continue;
        if (auto* const handler = dynamic_cast<Handler*>(component.get())) {
            handlers.emplace_back(handler, component->GetLife());
        }
    }
    return handlers;
}

template <class Handler, class Test>
bool AnyHandlerOn(const Handle<Node>& node, Test test) {
    return std::ranges::any_of(HandlersOn<Handler>(node), [&](const Handle<Handler>& each) { return test(*each); });
}

/// The node and all above it, nearest first.
std::vector<Handle<Node>> Lineage(const Handle<Node>& from) {
    std::vector<Handle<Node>> nodes;
    for (Node* node = from.Get(); node; node = node->Parent()) nodes.emplace_back(node);
    return nodes;
}

template <class Handler, class Test>
Handle<Node> NearestWith(const Handle<Node>& from, Test test) {
    for (const Handle<Node>& node : Lineage(from)) {
        if (AnyHandlerOn<Handler>(node, test)) return node;
    }
    return {};
}

template <class Handler>
Handle<Node> NearestWith(const Handle<Node>& from) {
    return NearestWith<Handler>(from, [](const Handler&) { return true; });
}

bool Has(const std::vector<Handle<Node>>& nodes, const Handle<Node>& node) {
    return std::ranges::find(nodes, node) != nodes.end();
}

}  // namespace

// A node whose transform has no inverse, such as one scaled to zero, gets the point through a
// default Transform instead.
Vec2 PointerEvent::PositionIn(const Node& node) const {
    return node.ToWorld().Inverse().value_or(Transform()).Apply(worldPosition);
}

Handle<Node> PointerSystem::HitUi(Vec2 screenPoint) const {
    return FindUi(screenPoint).node;
}

// UI that reacts wins, then a collider that reacts. Failing both, UI still hides the collider: a
// plain panel over a collider that refuses gives the panel as hit, its nearest press node, if any,
// as receiver, and canReact false.
PressTarget PointerSystem::Probe(Vec2 screenPoint) const {
    const Handle<Node> ui = HitUi(screenPoint);
    const Handle<Node> pressed = NearestWith<IPressHandler>(ui);
    if (AnyHandlerOn<IPressHandler>(pressed, std::mem_fn(&IPressHandler::CanReact))) return {ui, pressed, true};

    const Handle<Node> collider = FindCollider(screenPoint);
    const auto reacts = [&](const IColliderHandler& handler) { return handler.CanReact(ui); };
    if (AnyHandlerOn<IColliderHandler>(collider, reacts)) return {collider, collider, true};
    if (ui) return {ui, pressed, false};
    return {collider, HandlersOn<IColliderHandler>(collider).empty() ? Handle<Node>() : collider, false};
}

// Tested against the node's own place, not where it is drawn: a button that sinks must not slip from under the finger.
PointerSystem::UiHit PointerSystem::FindUi(Vec2 screenPoint) const {
    for (StagedGraphic& staged : _stage->FrontToBack()) {
        if (!staged.canvas || !staged.blocksRaycasts || !staged.graphic->IsRaycastTarget()) continue;
        Node& node = staged.graphic->GetNode();
        staged.toScreen = _stage->WorldToScreen(staged.camera) * node.ToWorld();
        if (staged.Contains(screenPoint)) return {node, staged.camera};
    }
    return {};
}

Handle<Node> PointerSystem::FindCollider(Vec2 screenPoint) const {
    for (const Camera* camera : _stage->CamerasByDepth() | std::views::reverse) {
        if (const auto hit = _colliders->Raycast(*camera, screenPoint)) return hit->collider->GetNode();
    }
    return {};
}

template <class Handler>
void PointerSystem::Tell(const Handle<Node>& node, void (Handler::*hook)(const PointerEvent&),
                         const PointerEvent& event) {
    for (const Handle<Handler>& handler : HandlersOn<Handler>(node)) {
        // The handle is tested again because an earlier handler may have destroyed this component.
        // The guard is around each call, not the loop, so one exception does not silence the rest.
        if (handler) _loop->Guard([&] { (*handler.*hook)(event); });
    }
}

void PointerSystem::OnInjected() {
    _loop->On(Phase::Input).Add(this, &PointerSystem::Dispatch);
}

void PointerSystem::Dispatch() {
    _overUi.clear();
    if (!_input->Touches().empty()) _loop->FireGuarded(OnTouches);
    for (const Touch& touch : _input->Touches()) Follow(touch);
    if (!_presses.contains(Input::kMouse)) FollowMouse();
}

void PointerSystem::Follow(const Touch& touch) {
    const UiHit hit = FindUi(touch.position);
    if (hit.node) _overUi.insert(touch.pointer);
    Press& press = _presses[touch.pointer];
    // The first hit stays with the press, so that later world positions use the camera it began
    // under, wherever the pointer has gone since.
    if (touch.phase == TouchPhase::Began) press = {.position = touch.position, .hit = hit};
    PointerEvent event{.pointer = touch.pointer,
                       .position = touch.position,
                       .pressPosition = press.position,
                       .over = hit.node,
                       .worldPosition = _stage->ScreenToWorld(touch.position, press.hit.camera.Get()),
                       .worldPressPosition = _stage->ScreenToWorld(press.position, press.hit.camera.Get()),
                       .canceled = touch.phase == TouchPhase::Canceled};
    Hover(event);

    if (touch.phase == TouchPhase::Began) Begin(press, event);
    // An ending touch moves first, so that a flick which crosses the threshold only in its last
    // frame still begins a drag, and is not taken for a click.
    if (touch.phase == TouchPhase::Moved || touch.phase == TouchPhase::Ended) Move(press, event);
    if (!touch.IsOver()) return;

    End(_presses.extract(touch.pointer).mapped(), event);
    // A lifted finger is nowhere, so it leaves all it hovered over. The mouse is still there, and
    // FollowMouse goes on with it.
    if (touch.pointer == Input::kMouse) return;
    event.over = {};
    Hover(event);
}

void PointerSystem::FollowMouse() {
    PointerEvent event{.pointer = Input::kMouse, .position = _input->PointerPosition()};
    if (_input->IsHovering()) {
        const bool moved = std::exchange(_mousePosition, event.position) != event.position;
        // At rest, eleven frames are skipped and the twelfth tests again. A turn of the wheel
        // always tests, since it needs the node that is under the mouse now.
        if (!moved && _input->Wheel() == 0 && ++_framesAtRest < kFramesBetweenIdleHitTests) return;
        _framesAtRest = 0;
        const UiHit hit = FindUi(event.position);
        event.over = hit.node;
        event.worldPosition = _stage->ScreenToWorld(event.position, hit.camera.Get());
    }
    Hover(event);

    if (_input->Wheel() == 0) return;
    for (const Handle<IWheelHandler>& handler : HandlersOn<IWheelHandler>(NearestWith<IWheelHandler>(event.over))) {
        _loop->Guard([&] { handler->OnWheel(_input->Wheel()); });
    }
}

void PointerSystem::Begin(Press& press, const PointerEvent& event) {
    // Both are chosen before anyone is told, so that a press never reaches what it has itself uncovered.
    press.pressed = NearestWith<IPressHandler>(event.over);
    press.collider = FindCollider(event.position);
    _loop->FireGuarded(OnPress, event);
    Tell(press.collider, &IColliderHandler::OnColliderDown, event);
    Tell(press.pressed, &IPressHandler::OnPointerDown, event);
    for (const Handle<Node>& node : Lineage(event.over)) Tell(node, &IDragHandler::OnMayDrag, event);
}

void PointerSystem::Move(Press& press, const PointerEvent& event) {
    if (!press.dragged) {
        // Measured from where the press began, not from the last frame, so slow movement adds up.
        // On a screen 1000 pixels high the drag begins at 14 pixels.
        const Vec2 travel = event.position - press.position;
        if (travel.Length() < kDragThreshold * _screen->Size().y) return;
        // The search starts at the node first hit, not the one now under the pointer. When none
        // wants the drag, the next move asks again with the new travel, so a change of direction
        // can still find a taker.
        press.dragged = NearestWith<IDragHandler>(
            press.hit.node, [travel](const IDragHandler& handler) { return handler.WantsDrag(travel); });
        if (!press.dragged) return;
        // Another node's drag takes the press away: pressed is emptied as its canceled OnPointerUp
        // goes out, so End cannot send a second one. When a node drags itself, it stays pressed
        // and hears the ordinary OnPointerUp at the end.
        if (press.pressed != press.dragged) {
            PointerEvent canceled = event;
            canceled.canceled = true;
            Tell(std::exchange(press.pressed, {}), &IPressHandler::OnPointerUp, canceled);
        }
        Tell(press.dragged, &IDragHandler::OnBeginDrag, event);
    }
    Tell(press.dragged, &IDragHandler::OnDrag, event);
}

void PointerSystem::End(const Press& press, const PointerEvent& event) {
    // Decided before OnPointerUp is told, since that handler may move or close what lies under the
    // pointer. A drag rules out a click even on the same node. With nothing pressed this can be
    // true, but Tell does nothing for an empty node.
    const bool clicked = !event.canceled && !press.dragged && NearestWith<IPressHandler>(event.over) == press.pressed;
    Tell(press.collider, &IColliderHandler::OnColliderUp, event);
    Tell(press.pressed, &IPressHandler::OnPointerUp, event);
    if (clicked) Tell(press.pressed, &IPressHandler::OnPointerClick, event);
    Tell(press.dragged, &IDragHandler::OnEndDrag, event);
}

void PointerSystem::Hover(const PointerEvent& event) {
    // Whole lineages are compared, so going from one child to its sibling exits the first and
    // enters the second, while their parent hears nothing. The new state is stored before any
    // handler is told.
    const std::vector<Handle<Node>> now = Lineage(event.over);
    const std::vector<Handle<Node>> before = std::exchange(_hovered[event.pointer], now);
    if (now.empty()) _hovered.erase(event.pointer);
    for (const Handle<Node>& node : before) {
        if (!Has(now, node)) Tell(node, &IHoverHandler::OnPointerExit, event);
    }
    for (const Handle<Node>& node : now) {
        if (!Has(before, node)) Tell(node, &IHoverHandler::OnPointerEnter, event);
    }
}

}  // namespace plexo::engine
