#pragma once

#include <deque>

#include "engine/core/clock.h"
#include "foundation/signal_container.h"

namespace plexo::managers {

/// Fires packed signals at once, in a frame of their own, or at a game time.
class ITaskManager {
public:
    using TaskId = std::uint64_t;

    virtual void ExecuteTaskInmediately(SignalContainer task, bool waitAFrameIfOtherTaskIsExecuted = false) = 0;
    /// Fires once Clock::Time has passed `timeToExecute`, so never while the game is paused.
    virtual TaskId EnqueueTask(SignalContainer task, double timeToExecute) = 0;
    /// False when the task has fired or is unknown.
    virtual bool CancelTask(TaskId taskId) = 0;

protected:
    ~ITaskManager() = default;
};

class TaskManager final : public Object, public ITaskManager, public ITickable {
public:
    void ExecuteTaskInmediately(SignalContainer task, bool waitAFrameIfOtherTaskIsExecuted = false) override;
    TaskId EnqueueTask(SignalContainer task, double timeToExecute) override;
    bool CancelTask(TaskId taskId) override;

    /// Fires at most one timed and one deferred task.
    void Tick() override;

private:
    struct TaskData {
        TaskId id;
        SignalContainer task;
        double timeToExecute;
    };

    Inject<Clock> _clock;
    std::deque<TaskData> _timed;
    std::deque<SignalContainer> _deferred;
    TaskId _nextTaskId = 0;
    std::int64_t _lastImmediateFrame = 0;
};

}  // namespace plexo::managers
