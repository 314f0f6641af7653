#pragma once

#include "engine/ui/control.h"

namespace plexo::engine {

class Button : public Control {
public:
    Button() : Control(0.94f) {}

    /// A press began and ended on the button.
    Event<> OnClick;

private:
    void OnClicked(const PointerEvent&) override { OnClick.Fire(); }
};

}  // namespace plexo::engine
