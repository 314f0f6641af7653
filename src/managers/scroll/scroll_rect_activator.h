#pragma once

#include "engine/ui/scroll_view.h"
#include "managers/routines/coroutine_manager.h"

namespace plexo::managers {

/// Lets a scroll view scroll only when it holds enough items. It is a plain member of the view that needs it.
class ScrollRectActivator final : public Object {
public:
    /// Disabling waits a frame, so that the view first comes to rest on its new content.
    void SetScrollRectActive(ScrollView& scrollView, int itemsNumber, int minItemsToCompare);

private:
    Inject<ICoroutineManager> _coroutineManager;
    /// A later request for the same view overrules one that still waits.
    std::map<const ScrollView*, RoutineHandle> _pending;
};

}  // namespace plexo::managers
