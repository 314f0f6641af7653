/*
 * Keeps two queues of signals and drains them from Tick: timed ones sorted by due time, and
 * deferred ones in order of arrival. The frame of the last immediate task decides whether a
 * deferred one may fire yet.
 */
#include "managers/scenes/task_manager.h"

namespace plexo::managers {

void TaskManager::ExecuteTaskInmediately(SignalContainer task, bool waitAFrameIfOtherTaskIsExecuted) {
    if (waitAFrameIfOtherTaskIsExecuted && _lastImmediateFrame == _clock->Frame()) {
        _deferred.push_back(std::move(task));
    } else {
        task.Fire();
    }
    _lastImmediateFrame = _clock->Frame();
}

ITaskManager::TaskId TaskManager::EnqueueTask(SignalContainer task, double timeToExecute) {
    // The upper bound puts a task behind those due at the same time, so equal times fire in the
    // order they were enqueued.
    const auto place = std::ranges::upper_bound(_timed, timeToExecute, {}, &TaskData::timeToExecute);
    _timed.insert(place, {_nextTaskId, std::move(task), timeToExecute});
    return _nextTaskId++;
}

bool TaskManager::CancelTask(TaskId taskId) {
    return std::erase_if(_timed, [taskId](const TaskData& timed) { return timed.id == taskId; }) > 0;
}

// Each task leaves its list before it fires: its handler may schedule, cancel or throw.
void TaskManager::Tick() {
    if (!_timed.empty() && _timed.front().timeToExecute < _clock->Time()) {
        const SignalContainer task = std::move(_timed.front().task);
        _timed.pop_front();
        task.Fire();
    }
    if (!_deferred.empty() && _lastImmediateFrame < _clock->Frame()) {
        SignalContainer task = std::move(_deferred.front());
        _deferred.pop_front();
        // This marks the current frame as used, so a further deferred task waits for a later one.
        ExecuteTaskInmediately(std::move(task));
    }
}

}  // namespace plexo::managers
