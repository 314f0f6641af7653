#pragma once

#include <deque>
#include <mutex>

#include "plexo.h"

namespace plexo::foundation {

/// The end of the dispatcher that other threads hold. It may outlive the dispatcher; work given to it then is dropped.
class MainThreadQueue {
public:
    void Enqueue(std::function<void()> action);

private:
    friend class MainThreadDispatcher;

    /// Empty when nothing waits.
    std::function<void()> Take();
    void Close();

    std::mutex _mutex;
    std::deque<std::function<void()>> _actions;
    bool _closed = false;
};

/// Runs what ad and store threads hand over, in order, once a frame. Unlike the loop's inbox it belongs to the project,
/// so nothing queued before a restart runs after it.
class MainThreadDispatcher final : public Object, public ITickable, public IDisposable {
public:
    /// Take it on the game's thread and capture it in the callback.
    const std::shared_ptr<MainThreadQueue>& Instance() const { return _queue; }

    /// An action that throws leaves those behind it for the next frame.
    void Tick() override;
    void Dispose() override { _queue->Close(); }

private:
    Inject<Container> _container;
    const std::shared_ptr<MainThreadQueue> _queue = std::make_shared<MainThreadQueue>();
};

}  // namespace plexo::foundation
