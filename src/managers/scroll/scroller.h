#pragma once

#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "managers/routines/coroutine_manager.h"
#include "managers/scroll/scroller_cell_view.h"
#include "managers/scroll/tween_type.h"

namespace plexo::managers {

class Scroller;

class IScrollerDelegate {
public:
    virtual int GetNumberOfCells() const = 0;
    /// Along the scroll axis.
    virtual float GetCellViewSize(int dataIndex) const = 0;
    /// Takes a view from Scroller::GetCellView and fills it.
    virtual Handle<ScrollerCellView> GetCellView(Scroller& scroller, int dataIndex) = 0;

protected:
    ~IScrollerDelegate() = default;
};

enum class CellViewPosition { Before, After };
enum class ScrollbarVisibility { OnlyIfNeeded, Always, Never };
/// Which of a looping list's three copies a jump aims at.
enum class LoopJumpDirection { Closest, Up, Down };

struct ScrollJump {
    /// The place in the viewport to jump to, as a fraction of its length.
    float scrollerOffset = 0;
    /// The place in the cell to bring there, as a fraction of its length.
    float cellOffset = 0;
    bool useSpacing = true;
    TweenType tweenType = TweenType::Immediate;
    float tweenTime = 0;
    /// After a tween it is called for as long as the scroller lives.
    std::function<void()> jumpComplete;
    LoopJumpDirection loopJumpDirection = LoopJumpDirection::Closest;
};

struct ScrollerSnap {
    int cellIndex = 0;
    int dataIndex = 0;
    Handle<ScrollerCellView> view;
};

/// Drives the ScrollView on its node as a long list that keeps views only for the cells in sight, and reuses them.
///
/// A looping list lays its cells out three times and leaps a copy back or on when it nears an end. A cell index counts
/// those copies and a data index does not. Positions are distances from the start of the content.
class Scroller : public Component {
public:
    using CellViews = std::vector<Handle<ScrollerCellView>>;

    void Describe(Fields& fields) override;

    /// Builds its nodes, once. It happens by itself when it wakes.
    void Initialize();
    /// The cells are reloaded in the next frame.
    void SetDelegate(Handle<IScrollerDelegate> delegate);
    /// Lays the cells out anew, and goes to that fraction of the scrollable length.
    void ReloadData(float scrollPositionFactor = 0);
    /// For the delegate: a recycled view of that template, else a new one.
    Handle<ScrollerCellView> GetCellView(const ConfigDynamicAB& config);
    /// In the order they are shown.
    const CellViews& ActiveCellViews() const { return _activeCellViews; }
    void RefreshActiveCellViews();
    void ClearActive();
    void ClearRecycled();
    void ClearAll();

    int NumberOfCells() const { return _delegate ? _delegate->GetNumberOfCells() : 0; }
    int StartCellViewIndex() const { return _activeRange.first; }
    int EndCellViewIndex() const { return _activeRange.last; }
    int StartDataIndex() const { return DataIndexOf(_activeRange.first); }
    int EndDataIndex() const { return DataIndexOf(_activeRange.last); }

    ScrollView& GetScrollView() const { return *_scrollView; }
    float ScrollRectSize() const { return _scrollView->ViewportLength(); }
    float ScrollSize() const { return _scrollView->ScrollLength(); }
    /// The room before the first cell.
    float LeadingPadding() const { return _padding.Leading(_direction); }
    /// The gap between two cells.
    float Spacing() const { return _spacing; }
    float ScrollPosition() const { return _scrollPosition; }
    void SetScrollPosition(float position);
    float NormalizedScrollPosition() const { return ScrollSize() > 0 ? _scrollPosition / ScrollSize() : 0; }
    float LinearVelocity() const { return _scrollView->Velocity(); }
    void SetLinearVelocity(float velocity) { _scrollView->SetVelocity(velocity); }
    bool IsScrolling() const { return _isScrolling; }
    bool IsTweening() const { return _isTweening; }

    bool IsLooping() const { return _loop; }
    void SetLoop(bool loop);
    void SetScrollbarVisibility(ScrollbarVisibility visibility);

    float GetScrollPositionForCellViewIndex(int cellViewIndex, CellViewPosition where) const;
    /// In a looping list, that of the middle copy.
    float GetScrollPositionForDataIndex(int dataIndex, CellViewPosition where) const;
    int GetCellViewIndexAtPosition(float position) const;

    /// Tweens run on unscaled time.
    void JumpToDataIndex(int dataIndex, ScrollJump jump = {});
    /// Jumps to the cell under the watch point, as the snap settings say.
    void Snap();

    /// A view began to show a cell, or was recycled.
    Event<Handle<ScrollerCellView>> CellViewVisibilityChanged;
    Event<Handle<ScrollerCellView>> CellViewWillRecycle;
    /// With the position.
    Event<float> ScrollerScrolled;
    Event<ScrollerSnap> ScrollerSnapped;
    Event<bool> ScrollerScrollingChanged;
    Event<bool> ScrollerTweeningChanged;

protected:
    virtual Handle<ScrollerCellView> InstantiateCell(const ConfigDynamicAB& config, Node& parent) = 0;

private:
    struct CellRange {
        int first = 0;
        int last = 0;

        bool operator==(const CellRange&) const = default;
    };

    struct SnapSettings {
        /// The speed at or below which a moving list snaps; 0 for never.
        float velocityThreshold = 0;
        float watchOffset = 0;
        ScrollJump jump{.useSpacing = false};

        void Describe(Fields& fields);
    };

    /// The middle copy of a looping list, and the positions beyond which the list leaps back into it.
    struct LoopBounds {
        float firstPosition = 0;
        float lastPosition = 0;
        float firstTrigger = 0;
        float lastTrigger = 0;
    };

    void OnLoaded() override;
    void Awake() override { Initialize(); }
    void Update() override;
    void OnScrolled();

    void Resize();
    void MeasureCells();
    int CellCount() const { return static_cast<int>(_cellEnds.size()); }
    int DataIndexOf(int cellIndex) const { return NumberOfCells() > 0 ? cellIndex % NumberOfCells() : 0; }
    float LastCellPosition() const;
    float Clamped(float position) const;
    /// Brings a position that has passed a trigger of a looping list back by whole copies.
    float Wrapped(float position) const;
    void MoveTo(float position);

    CellRange VisibleRange() const;
    void ResetVisibleCellViews();
    void AddCellView(int cellIndex, bool atFront);
    void Recycle(Handle<ScrollerCellView> view);
    void SetLength(Node& node, float length) const;
    void SetPadder(Node& padder, float length) const;

    float JumpTarget(int dataIndex, const ScrollJump& jump) const;
    Routine TweenPosition(ScrollJump jump, float start, float end);
    void SetTweening(bool tweening);

    Inject<Clock> _clock;
    Inject<ICoroutineManager> _coroutineManager;

    Axis _direction = Axis::Vertical;
    float _spacing = 0;
    Padding _padding;
    bool _loop = false;
    ScrollbarVisibility _scrollbarVisibility = ScrollbarVisibility::OnlyIfNeeded;
    SnapSettings _snap;

    Handle<ScrollView> _scrollView;
    Handle<Node> _container;
    Handle<Node> _firstPadder;
    Handle<Node> _lastPadder;
    Handle<Node> _recycledContainer;

    Handle<IScrollerDelegate> _delegate;
    bool _reloadData = false;
    /// Where each laid-out cell ends, without the padding. The spacing lies at the start of all but the first.
    std::vector<float> _cellEnds;
    LoopBounds _loopBounds;
    float _measuredScrollRectSize = 0;
    float _scrollPosition = 0;

    CellViews _activeCellViews;
    CellViews _recycledCellViews;
    CellRange _activeRange;

    bool _isScrolling = false;
    bool _isTweening = false;
    bool _isSnapping = false;
    float _tweenElapsed = 0;
};

}  // namespace plexo::managers
