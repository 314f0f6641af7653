#include "foundation/main_thread_dispatcher.h"

namespace plexo::foundation {

void MainThreadQueue::Enqueue(std::function<void()> action) {
    const std::lock_guard lock(_mutex);
    if (action && !_closed) _actions.push_back(std::move(action));
}

std::function<void()> MainThreadQueue::Take() {
    const std::lock_guard lock(_mutex);
    if (_actions.empty()) return {};
    std::function<void()> action = std::move(_actions.front());
    _actions.pop_front();
    return action;
}

void MainThreadQueue::Close() {
    const std::lock_guard lock(_mutex);
    _closed = true;
    _actions.clear();
}

// The lock is not held while an action runs, so it may enqueue more; that runs in the same frame.
void MainThreadDispatcher::Tick() {
    while (!_container->IsDestroyed()) {
        const std::function<void()> action = _queue->Take();
        if (!action) return;
        action();
    }
}

}  // namespace plexo::foundation
