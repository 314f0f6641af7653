#pragma once

#include "plexo.h"

namespace plexo::managers {

/// Runs the routines of controllers, models and services, so that a restart or maintenance can stop them all.
/// A routine also ends with its owner, and is stopped alone through its handle.
class ICoroutineManager {
public:
    /// The first step runs at the end of this frame, not inside the call.
    virtual RoutineHandle StartCoroutine(const Object* owner, Routine routine) = 0;
    /// The first step runs inside the call, and StopAllCoroutines leaves it alone.
    virtual RoutineHandle StartCoroutineUnstoppable(const Object* owner, Routine routine) = 0;
    virtual void StopAllCoroutines() = 0;

protected:
    ~ICoroutineManager() = default;
};

class CoroutineManager final : public Object, public ICoroutineManager {
public:
    RoutineHandle StartCoroutine(const Object* owner, Routine routine) override;
    RoutineHandle StartCoroutineUnstoppable(const Object* owner, Routine routine) override;
    void StopAllCoroutines() override;

private:
    Inject<Routines> _routines;
    std::vector<RoutineHandle> _coroutines;
};

}  // namespace plexo::managers
