#pragma once

#include "plexo.h"

namespace plexo::app {

/// Blocks all input; true also shows the loading animation.
struct DisableUiAction : Signal<Bool> {};
struct EnableUiAction : Signal<> {};

class IUiBlockerModel {
public:
    /// While it is, no touch reaches the game.
    virtual bool IsEnabled() const = 0;
    virtual void SetEnabled(bool enabled) = 0;
    virtual bool ChargingAnimationEnabled() const = 0;
    virtual void SetChargingAnimationEnabled(bool enabled) = 0;

protected:
    ~IUiBlockerModel() = default;
};

}  // namespace plexo::app
