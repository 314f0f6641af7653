/*
 * Gives a scroll view content as long as the full list, with views only for the cells in sight.
 * Resize turns the delegate's sizes into running cell ends, from which positions, visible ranges
 * and loop bounds are worked out. When scrolling changes the visible range, ResetVisibleCellViews
 * recycles the cells that left it, adds those that entered and lets two padders fill the rest.
 * After a change of sizes or looping the order is Resize, MoveTo, ResetVisibleCellViews, since
 * each builds on what the one before it set. Jumps and snaps move through SetScrollPosition, at
 * once or frame by frame.
 */
#include "managers/scroll/scroller.h"

namespace plexo::managers {
namespace {

void DestroyAll(Scroller::CellViews& views) {
    // The list is emptied before the first node goes, so nothing that runs during the destruction
    // finds a half-cleared list.
    for (const Handle<ScrollerCellView>& view : std::exchange(views, {})) {
        if (view) view->GetNode().Destroy();
    }
}

}  // namespace

void Scroller::Describe(Fields& fields) {
    fields.Optional("spacing", _spacing);
    fields.Optional("padding", _padding);
    fields.Optional("loop", _loop);
    fields.Optional("scrollbarVisibility", _scrollbarVisibility);
    fields.Optional("snap", _snap);
}

void Scroller::SnapSettings::Describe(Fields& fields) {
    fields.Optional("velocityThreshold", velocityThreshold);
    fields.Optional("watchOffset", watchOffset);
    fields.Optional("jumpToOffset", jump.scrollerOffset);
    fields.Optional("cellCenterOffset", jump.cellOffset);
    fields.Optional("useCellSpacing", jump.useSpacing);
    fields.Optional("tweenType", jump.tweenType);
    fields.Optional("tweenTime", jump.tweenTime);
}

void Scroller::OnLoaded() {
    _scrollView = GetNode().GetComponent<ScrollView>();
    if (!_scrollView) throw ContentError("a scroller needs a ScrollView on its node");
    _direction = _scrollView->Direction();
}

// Needs the scroll view that OnLoaded finds. ReloadData, SetLoop and SetScrollPosition call it
// too, so they may come before the scroller wakes.
void Scroller::Initialize() {
    if (_container) return;
    Node& viewport = _scrollView->Viewport();
    if (const Handle<Node> content = _scrollView->Content()) content->Destroy();

    const bool vertical = _direction == Axis::Vertical;
    _container = viewport.CreateChild("Container");
    // Pinned to the top edge, or to the left edge of a horizontal list, so that the content grows
    // away from its start.
    _container->SetAnchors(vertical ? Rect{{0, 1}, {1, 1}} : Rect{{0, 0}, {0, 1}});
    _container->SetPivot(_container->Anchors().Centre());
    LinearLayout& layout = vertical ? static_cast<LinearLayout&>(_container->AddComponent<VerticalLayout>())
                                    : _container->AddComponent<HorizontalLayout>();
    layout.SetSpacing(_spacing);
    layout.SetPadding(_padding);
    layout.SetAlignment(ChildAlignment::TopLeft);
    layout.SetExpands(vertical ? Axis::Horizontal : Axis::Vertical, true);

    // The padders stand in for the cells out of sight. They stay the first and last children, and
    // AddCellView counts on that.
    _firstPadder = _container->CreateChild("First Padder");
    _lastPadder = _container->CreateChild("Last Padder");
    _recycledContainer = GetNode().CreateChild("Recycled Cells");
    _recycledContainer->SetActive(false);

    _scrollView->SetContent(*_container);
    // SetScrollbarVisibility decides when the bar shows, so the scroll view must not hide it by
    // itself.
    _scrollView->SetAutoHideScrollbar(false);
    _scrollView->OnValueChanged.Add(this, &Scroller::OnScrolled);
    _measuredScrollRectSize = ScrollRectSize();
}

void Scroller::SetDelegate(Handle<IScrollerDelegate> delegate) {
    _delegate = std::move(delegate);
    _reloadData = true;
}

void Scroller::ReloadData(float scrollPositionFactor) {
    Initialize();
    // An explicit call also settles a reload that SetDelegate left pending. Every view is then
    // recycled, because ResetVisibleCellViews would keep those still in range with their old data.
    _reloadData = false;
    while (!_activeCellViews.empty()) Recycle(_activeCellViews.front());
    Resize();
    // Comes after Resize, as the scroll length follows from the new content. A factor of 0.5 and a
    // scroll length of 800 ask for position 400.
    MoveTo(scrollPositionFactor * ScrollSize());
    ResetVisibleCellViews();
}

void Scroller::Update() {
    if (_reloadData) ReloadData();
    // The number of copies and the triggers of a loop depend on the viewport's length, so a change
    // of 1 or more lays it out anew.
    if (_loop && std::abs(ScrollRectSize() - _measuredScrollRectSize) >= 1) {
        Resize();
        MoveTo(_scrollPosition);
        ResetVisibleCellViews();
    }
    const bool moving = _scrollView->IsMoving();
    if (std::exchange(_isScrolling, moving) != moving) ScrollerScrollingChanged.Fire(moving);
}

void Scroller::SetLoop(bool loop) {
    if (std::exchange(_loop, loop) == loop) return;
    Initialize();
    // The position within one copy, taken with the old bounds when looping ends. When looping
    // starts, the bounds that Resize has just set are added instead: with a first position of
    // 1000, 250 becomes 1250, and 1250 turns back into 250.
    const float inFirstCopy = loop ? _scrollPosition : _scrollPosition - _loopBounds.firstPosition;
    Resize();
    MoveTo(loop ? inFirstCopy + _loopBounds.firstPosition : inFirstCopy);
    ResetVisibleCellViews();
}

void Scroller::SetScrollbarVisibility(ScrollbarVisibility visibility) {
    _scrollbarVisibility = visibility;
    const Handle<Scrollbar> scrollbar = _scrollView->GetScrollbar();
    if (!scrollbar) return;
    const bool needed = !_loop && !_cellEnds.empty() && _cellEnds.back() >= ScrollRectSize();
    // A bar that is needed is hidden only by Never, and one that is not needed is shown only by
    // Always.
    scrollbar->GetNode().SetActive(needed ? visibility != ScrollbarVisibility::Never
                                          : visibility == ScrollbarVisibility::Always);
}

// Lengths and positions.

void Scroller::Resize() {
    _measuredScrollRectSize = ScrollRectSize();
    MeasureCells();
    const float length = (_cellEnds.empty() ? 0 : _cellEnds.back()) + _padding.Total(_direction);
    _container->SetSizeDelta(WithAlong(_direction, {}, length));
    if (_loop) {
        const int copy = CellCount() / 3;
        // Six cells of 100 with a spacing of 10, no padding and a viewport of 300 give a first
        // position of 665 and an end of 1315. The list then leaps when it is below 365 or above
        // 1315.
        const float first = GetScrollPositionForCellViewIndex(copy, CellViewPosition::Before) + _spacing / 2;
        const float end = GetScrollPositionForCellViewIndex(2 * copy - 1, CellViewPosition::After) + _spacing / 2;
        _loopBounds = {first, end - ScrollRectSize(), first - ScrollRectSize(), end};
    }
    SetScrollbarVisibility(_scrollbarVisibility);
}

void Scroller::MeasureCells() {
    std::vector<float> sizes(NumberOfCells());
    for (int i = 0; i < std::ssize(sizes); ++i) sizes[i] = _delegate->GetCellViewSize(i);

    int copies = 1;
    if (_loop) {
        const float sum =
            std::reduce(sizes.begin(), sizes.end()) + _spacing * static_cast<float>(std::ssize(sizes) - 1);
        // Short content is repeated until one third of the loop fills the viewport. A sum of 170
        // in a viewport of 400 gives 1 + 3 = 4 copies, and 12 after the tripling. The test for a
        // positive sum also guards the division.
        if (sum > 0 && sum < ScrollRectSize()) copies += static_cast<int>(std::ceil(ScrollRectSize() / sum));
        copies *= 3;
    }
    // Sizes of 100 and 50 with a spacing of 10 give the ends 100 and 160. The binary search in
    // GetCellViewIndexAtPosition needs them in rising order.
    _cellEnds.clear();
    for (int copy = 0; copy < copies; ++copy) {
        for (const float size : sizes)
            _cellEnds.push_back(_cellEnds.empty() ? size : _cellEnds.back() + _spacing + size);
    }
}

float Scroller::GetScrollPositionForCellViewIndex(int cellViewIndex, CellViewPosition where) const {
    // The place before the first cell is 0 and not the leading padding, so that going there shows
    // the padding as well.
    if (_cellEnds.empty() || (cellViewIndex < 1 && where == CellViewPosition::Before)) return 0;
    if (cellViewIndex >= CellCount()) return CellCount() > 1 ? _cellEnds[CellCount() - 2] : 0;
    // With cells of 100, a spacing of 10 and a leading padding of 20, cell 2 begins at 210 + 10 +
    // 20 = 240 and ends at 320 + 20 = 340.
    const float place = where == CellViewPosition::Before ? _cellEnds[cellViewIndex - 1] + _spacing
                                                          : _cellEnds[std::max(cellViewIndex, 0)];
    return place + _padding.Leading(_direction);
}

float Scroller::GetScrollPositionForDataIndex(int dataIndex, CellViewPosition where) const {
    return GetScrollPositionForCellViewIndex(_loop ? dataIndex + NumberOfCells() : dataIndex, where);
}

int Scroller::GetCellViewIndexAtPosition(float position) const {
    // Finds the first cell that ends at or after the position, so a gap belongs to the cell behind
    // it: with ends of 100 and 210, 105 gives cell 1. Past the last end it gives the last cell,
    // and for an empty list 0.
    const auto cell = std::ranges::lower_bound(_cellEnds, position - _padding.Leading(_direction));
    return std::min(static_cast<int>(cell - _cellEnds.begin()), std::max(CellCount() - 1, 0));
}

float Scroller::LastCellPosition() const {
    return GetScrollPositionForCellViewIndex(CellCount() - 1, CellViewPosition::Before);
}

float Scroller::Clamped(float position) const {
    // The upper limit is the last cell's start or the scroll length, whichever is less. The 0 is
    // applied last and wins over both.
    return std::max(0.0f, std::min({position, LastCellPosition(), ScrollSize()}));
}

float Scroller::Wrapped(float position) const {
    if (!_loop || _cellEnds.empty()) return position;
    // The first position lies half a spacing inside its cell and the last trigger half a spacing
    // past the copy's end, so one spacing is added back: 1315 - 665 + 10 = 660, which is six cells
    // of 110. Position 300 thus becomes 960, and both show data index 2.
    const float copy = _loopBounds.lastTrigger - _loopBounds.firstPosition + _spacing;
    if (position < _loopBounds.firstTrigger) return position + copy;
    return position > _loopBounds.lastTrigger ? position - copy : position;
}

// Leaves it to the callers to refresh the views afterwards.
void Scroller::MoveTo(float position) {
    _scrollPosition = Wrapped(Clamped(position));
    _scrollView->SetOffset(_scrollPosition);
}

void Scroller::SetScrollPosition(float position) {
    Initialize();
    MoveTo(position);
    if (VisibleRange() != _activeRange) ResetVisibleCellViews();
}

void Scroller::OnScrolled() {
    if (!IsActiveAndEnabled()) return;
    // Not written back, so that the view can still be pulled past its ends.
    _scrollPosition = Clamped(_scrollView->Offset());
    ScrollerScrolled.Fire(_scrollPosition);

    const float speed = std::abs(LinearVelocity());
    // The snap's own movement must not start another one, and a drag is never interrupted. As the
    // speed must be above 0, a threshold of 0 turns this off.
    if (!_isSnapping && !_scrollView->IsDragging() && speed > 0 && speed <= _snap.velocityThreshold) Snap();

    // The two differ only when a loop has passed a trigger, so the offset of a plain list is not
    // written here.
    if (Wrapped(_scrollPosition) != _scrollPosition) MoveTo(_scrollPosition);
    if (VisibleRange() != _activeRange) ResetVisibleCellViews();
}

// Views.

Scroller::CellRange Scroller::VisibleRange() const {
    return {GetCellViewIndexAtPosition(_scrollPosition),
            GetCellViewIndexAtPosition(_scrollPosition + ScrollRectSize())};
}

void Scroller::ResetVisibleCellViews() {
    const auto [first, last] = _activeRange = VisibleRange();
    // Walks a copy, because Recycle erases from the active list.
    for (const Handle<ScrollerCellView>& view : CellViews(_activeCellViews)) {
        if (view->_cellIndex < first || view->_cellIndex > last) Recycle(view);
    }
    if (_cellEnds.empty() || !_delegate) return;

    // The kept views are taken to be one unbroken run. Going from cells 2 to 5 to cells 4 to 7
    // keeps 4 and 5 and adds 6 and 7. With none kept, the first loop does nothing and the second
    // adds the whole range.
    const int keptFirst = _activeCellViews.empty() ? first : _activeCellViews.front()->_cellIndex;
    const int keptLast = _activeCellViews.empty() ? first - 1 : _activeCellViews.back()->_cellIndex;
    // Runs downwards, since each view goes in ahead of those already there.
    for (int i = keptFirst - 1; i >= first; --i) AddCellView(i, true);
    for (int i = keptLast + 1; i <= last; ++i) AddCellView(i, false);

    // The layout adds the spacing after the padder itself. With cells of 100 and a spacing of 10,
    // a range from cell 3 needs a padder of 320, and the cell starts at 330.
    SetPadder(*_firstPadder, first > 0 ? _cellEnds[first - 1] : 0);
    SetPadder(*_lastPadder, _cellEnds.back() - _cellEnds[last]);
    RebuildLayout(*_container);
}

void Scroller::AddCellView(int cellIndex, bool atFront) {
    const int dataIndex = DataIndexOf(cellIndex);
    const Handle<ScrollerCellView> view = _delegate->GetCellView(*this, dataIndex);
    // Set only after the delegate has filled the view, so in its GetCellView the delegate must use
    // the data index it is passed and not the view's own.
    view->_cellIndex = cellIndex;
    view->_dataIndex = dataIndex;
    view->_shown = true;

    Node& node = view->GetNode();
    node.SetParent(*_container, Keep::Local);
    node.SetScale(1);
    // The child count already includes this node, so ChildCount - 2 is the place just before the
    // last padder, and 1 the place just after the first.
    node.SetSiblingIndex(atFront ? 1 : _container->ChildCount() - 2);
    // Wins the cell's own size back from the ends: 210 - (100 + 10) = 100.
    SetLength(node, _cellEnds[cellIndex] - (cellIndex > 0 ? _cellEnds[cellIndex - 1] + _spacing : 0));
    _activeCellViews.insert(atFront ? _activeCellViews.begin() : _activeCellViews.end(), view);
    CellViewVisibilityChanged.Fire(view);
}

// Takes the handle by value, because ReloadData passes an element of the list that it is erased
// from. CellViewWillRecycle fires while the view still has its indices, and
// CellViewVisibilityChanged after they are reset.
void Scroller::Recycle(Handle<ScrollerCellView> view) {
    CellViewWillRecycle.Fire(view);
    std::erase(_activeCellViews, view);
    _recycledCellViews.push_back(view);
    view->GetNode().SetParent(*_recycledContainer, Keep::Local);
    view->_cellIndex = view->_dataIndex = 0;
    view->_shown = false;
    CellViewVisibilityChanged.Fire(view);
}

Handle<ScrollerCellView> Scroller::GetCellView(const ConfigDynamicAB& config) {
    const auto recycled = std::ranges::find_if(_recycledCellViews, [&](const Handle<ScrollerCellView>& view) {
        return view->_cellIdentifier == config.prefabId;
    });
    if (recycled != _recycledCellViews.end()) {
        Handle<ScrollerCellView> view = *recycled;
        // From here the view is in neither list until AddCellView adds it, so the delegate has to
        // return the view it took.
        _recycledCellViews.erase(recycled);
        return view;
    }
    Handle<ScrollerCellView> view = InstantiateCell(config, *_container);
    view->_cellIdentifier = config.prefabId;
    return view;
}

void Scroller::SetLength(Node& node, float length) const {
    const Handle<LayoutElement> element = node.GetComponent<LayoutElement>();
    (element ? *element : node.AddComponent<LayoutElement>()).SetMin(_direction, length);
}

void Scroller::SetPadder(Node& padder, float length) const {
    SetLength(padder, length);
    // An active padder of length 0 would still take up a spacing in the layout.
    padder.SetActive(length > 0);
}

void Scroller::RefreshActiveCellViews() {
    for (const Handle<ScrollerCellView>& view : CellViews(_activeCellViews)) view->RefreshCellView();
}

// Destroys the views without the recycling events. The active range stays as it was, so new views
// appear only when it changes or the list is laid out anew.
void Scroller::ClearActive() {
    DestroyAll(_activeCellViews);
}

void Scroller::ClearRecycled() {
    DestroyAll(_recycledCellViews);
}

void Scroller::ClearAll() {
    ClearActive();
    ClearRecycled();
}

// Jumps.

float Scroller::JumpTarget(int dataIndex, const ScrollJump& jump) const {
    const int count = NumberOfCells();
    // With both offsets at 0.5, no spacing, a viewport of 300 and a cell of 100 that starts at
    // 550, the target is 550 - 150 + 50 = 450, which centres the cell.
    float offset = -ScrollRectSize() * jump.scrollerOffset;
    if (jump.cellOffset != 0 && dataIndex >= 0 && dataIndex < count) {
        // An inner cell counts the gaps on both of its sides, the first and the last cell only
        // one.
        const float gaps = !jump.useSpacing ? 0 : dataIndex > 0 && dataIndex < count - 1 ? 2 : 1;
        offset += (_delegate->GetCellViewSize(dataIndex) + gaps * _spacing) * jump.cellOffset;
    }
    if (jump.scrollerOffset == 1) offset += _padding.bottom;

    const auto inCopy = [&](int copy) {
        return GetScrollPositionForCellViewIndex(dataIndex + copy * count, CellViewPosition::Before) + offset;
    };
    float target = inCopy(_loop && jump.loopJumpDirection == LoopJumpDirection::Down ? 2 : 0);
    if (_loop && jump.loopJumpDirection == LoopJumpDirection::Closest) {
        target = std::ranges::min({inCopy(2), inCopy(1), inCopy(0)}, {},
                                  [&](float position) { return std::abs(position - _scrollPosition); });
    }
    return Clamped(std::min(target, LastCellPosition()) - (jump.useSpacing ? _spacing : 0));
}

void Scroller::JumpToDataIndex(int dataIndex, ScrollJump jump) {
    const float target = JumpTarget(dataIndex, jump);
    // A list already at its target starts no tween, and jumpComplete runs before the call returns.
    // Snap relies on that callback to end its snapping state.
    if (target != _scrollPosition && jump.tweenType != TweenType::Immediate) {
        _coroutineManager->StartCoroutine(this, TweenPosition(std::move(jump), _scrollPosition, target));
        return;
    }
    if (target != _scrollPosition) SetScrollPosition(target);
    if (jump.jumpComplete) jump.jumpComplete();
}

Routine Scroller::TweenPosition(ScrollJump jump, float start, float end) {
    if (IsDestroyed()) co_return;
    if (jump.tweenTime > 0) {
        _scrollView->StopMovement();
        SetTweening(true);
        for (_tweenElapsed = 0; _tweenElapsed < jump.tweenTime;) {
            SetScrollPosition(TweenValue(jump.tweenType, start, end, _tweenElapsed / jump.tweenTime));
            _tweenElapsed += _clock->UnscaledDeltaTime();
            co_await Wait::NextFrame();
            // The scroller may go during the wait, and then none of its members may be touched and
            // jumpComplete is not called.
            if (IsDestroyed()) co_return;
        }
    }
    // The loop stops before it applies the full time, so the exact end is set here.
    SetScrollPosition(end);
    // After a timed tween the callback still finds IsTweening true.
    if (jump.jumpComplete) jump.jumpComplete();
    SetTweening(false);
}

void Scroller::SetTweening(bool tweening) {
    _isTweening = tweening;
    ScrollerTweeningChanged.Fire(tweening);
}

void Scroller::Snap() {
    // The count is tested first, so an empty list does not leave the flag set.
    if (NumberOfCells() == 0 || std::exchange(_isSnapping, true)) return;
    _scrollView->StopMovement();
    const bool hadInertia = _scrollView->HasInertia();
    // Kept off until the jump completes, so that leftover speed does not pull against it.
    _scrollView->SetInertia(false);

    // At position 400 with a viewport of 300, a watch offset of 0.5 picks the cell at 550.
    const int cellIndex = GetCellViewIndexAtPosition(_scrollPosition + ScrollRectSize() * Clamp01(_snap.watchOffset));
    const int dataIndex = DataIndexOf(cellIndex);
    ScrollJump jump = _snap.jump;
    jump.jumpComplete = [this, hadInertia, cellIndex, dataIndex] {
        _isSnapping = false;
        _scrollView->SetInertia(hadInertia);
        const auto view = std::ranges::find(_activeCellViews, dataIndex, &ScrollerCellView::DataIndex);
        ScrollerSnapped.Fire({cellIndex, dataIndex, view == _activeCellViews.end() ? nullptr : *view});
    };
    JumpToDataIndex(dataIndex, std::move(jump));
}

}  // namespace plexo::managers
