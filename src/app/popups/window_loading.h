// For a window that a sequence fills once it has opened and its packages are there.
//
// Its template carries `WindowTimeoutNotice: {module: X}` on the root, which shows the notice while those packages are
// overdue, and `ShowAnimationEndedBehaviour: {state: X}` beside the animator if the sequence waits for that.
#pragma once

#include "app/sequences/sequential_controller.h"

namespace plexo::app {

struct ShowAnimationEndedSignal : Signal<> {};

class WaitForAnimationEndedSequentialController final : public SequentialController<> {
public:
    void Execute() override;

private:
    Inject<ShowAnimationEndedSignal> _animationEnded;
};

}  // namespace plexo::app
