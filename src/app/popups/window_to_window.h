// The way from the user zone to the shop and back, behind a transition screen.
#pragma once

#include "shop/shop_signals.h"

namespace plexo::app {

enum class PlexoWindow { UserZone, Shop };

struct ReturnConditions {
    PlexoWindow origin = PlexoWindow::UserZone;
    PlexoWindow destination = PlexoWindow::UserZone;
    /// Leaving the destination leads back to the origin.
    bool hasToReturn = false;
    /// Where the shop opens, when it is the destination.
    shop::ShopPositionPresetPoco additionalInfo;
};

struct OpenWindowFromWindowAction : Signal<ReturnConditions> {};
/// Closes the shown window, and goes back to the one that it was opened from, if any.
struct ReturnToOriginAction : Signal<> {};
/// For a window whose opening animation has ended. It does nothing unless a switch opened the window.
struct CloseTransitionScreenBetweenWindowsAction : Signal<> {};

class IWindowToWindowModel {
public:
    /// The transition screen of a switch has not been closed yet.
    virtual bool IsDirty() const = 0;
    /// A switch is under way, or the way back is still to come.
    virtual bool IsTransitioning() const = 0;
    virtual bool HasToReturnToOrigin() const = 0;
    virtual PlexoWindow Origin() const = 0;
    virtual PlexoWindow Destination() const = 0;
    /// For a window that closes without going back.
    virtual void ResetReturnConditions() = 0;

protected:
    ~IWindowToWindowModel() = default;
};

}  // namespace plexo::app
