/*
 * Keeps the handles of stoppable routines in a list for StopAllCoroutines, and starts the
 * unstoppable ones without listing them.
 */
#include "managers/routines/coroutine_manager.h"

namespace plexo::managers {
namespace {

Routine FromEndOfFrame(Routine routine) {
    co_await Wait::EndOfFrame();
    co_await routine;
}

}  // namespace

RoutineHandle CoroutineManager::StartCoroutine(const Object* owner, Routine routine) {
    // Handles of ended routines are dropped at each start, which keeps the list from growing
    // without end.
    std::erase_if(_coroutines, [](const RoutineHandle& coroutine) { return !coroutine; });
    return _coroutines.emplace_back(_routines->Start(owner, FromEndOfFrame(std::move(routine))));
}

RoutineHandle CoroutineManager::StartCoroutineUnstoppable(const Object* owner, Routine routine) {
    return _routines->Start(owner, std::move(routine));
}

void CoroutineManager::StopAllCoroutines() {
    // The list is emptied before the first Stop, so a routine started meanwhile is not lost from
    // it.
    for (const RoutineHandle& coroutine : std::exchange(_coroutines, {})) coroutine.Stop();
}

}  // namespace plexo::managers
