/*
 * Switches a scroll view on at once or off a frame later, by comparing its item count with a
 * minimum.
 */
#include "managers/scroll/scroll_rect_activator.h"

namespace plexo::managers {
namespace {

Routine DisableNextFrame(Handle<ScrollView> scrollView) {
    co_await Wait::NextFrame();
    if (scrollView) scrollView->SetEnabled(false);
}

}  // namespace

void ScrollRectActivator::SetScrollRectActive(ScrollView& scrollView, int itemsNumber, int minItemsToCompare) {
    RoutineHandle& pending = _pending[&scrollView];
    // Stopped before the branch, so a disable that still waits cannot undo an enable requested
    // after it.
    pending.Stop();
    if (itemsNumber >= minItemsToCompare) return scrollView.SetEnabled(true);
    pending = _coroutineManager->StartCoroutine(this, DisableNextFrame(scrollView));
}

}  // namespace plexo::managers
