// The three models that decide what is on screen. A request whose view cannot be built is dropped, and the exception
// travels on.
#pragma once

#include "app/popups/dynamic_objects_configuration.h"

namespace plexo::app {

/// One application popup and, independently, one window are shown at a time; the others wait.
class IApplicationDynamicObjectsModel {
public:
    virtual void OpenDynamicObject(const ManagedDynamicObjectCreatorData& request) = 0;
    /// Drops everything. It lifts no pause and shows nothing that a full-screen window has hidden.
    virtual void Clean() = 0;
    virtual void ClosePopup() = 0;
    /// Blocks input for a moment, then closes the shown popup unless another has taken its place.
    virtual void ClosePopupDelay() = 0;
    /// Closes the popup of that template if it is shown, and forgets it if it still waits.
    virtual void WithdrawPopup(std::string_view popupName) = 0;
    /// Closes a priorized popup without showing the next.
    virtual void CHAPUClosePinoraPopup() = 0;
    virtual void CloseWindow() = 0;
    virtual void DispatchPopUpsIfNoOneIsActive() = 0;
    virtual void ShowDelayedPriorizedPopUp() = 0;

    // A request is pending until it is closed, so also while it is shown.
    virtual bool WindowIsActive() const = 0;
    virtual bool ArePriorizedPopUpsPending() const = 0;
    virtual bool AreDispatchablePopUpsPending() const = 0;
    virtual bool ArePriorizedDelayedPopupsPending() const = 0;
    /// Among the priorized and the dispatchable popups.
    virtual bool IsSpecificPopupPending(std::string_view popupName) const = 0;
    virtual bool IsAnyDynamicObjectShowed() const = 0;
    /// Null when none is shown.
    virtual const ManagedDynamicObjectCreatorData* CurrentPopup() const = 0;
    virtual bool CurrentPopupLocked() const = 0;
    virtual bool CurrentWindowLocked() const = 0;

    bool ExistsBlockingElement() const { return CurrentPopupLocked() || CurrentWindowLocked(); }
    /// The kind for a popup that is urgent but must not cover a locked one.
    DynamicObjectType PriorizedUnlessBlocked() const {
        return ExistsBlockingElement() ? DynamicObjectType::PriorizedDelayed : DynamicObjectType::Priorized;
    }

protected:
    ~IApplicationDynamicObjectsModel() = default;
};

/// One slot, outside every queue and above the UI blocker.
class ISystemPopupModel {
public:
    /// The general error popup has been opened through OpenSystemPopupAction.
    virtual bool RestartPopupOpen() const = 0;
    virtual void SetRestartPopupOpen(bool open) = 0;

    /// A popup that replaces another is built in a later frame. The general error popup leaves the restart popup of a
    /// time-out in its place.
    virtual void OpenPopup(const SystemPopupCreatorData& request) = 0;
    /// Needs no package and no translations. Its button restarts the application.
    virtual void OpenGeneralErrorNoAssetBundles() = 0;
    virtual void ClosePopup() = 0;
    /// Closes the popup, if there is one.
    virtual void Clean() = 0;

    virtual bool SystemPopupOpen() const = 0;
    /// The popup of that template is in the slot, built yet or not.
    virtual bool Holds(std::string_view popupName) const = 0;
    /// The game cannot go on behind the popup in the slot, so a passing notice must not replace it.
    virtual bool HoldsTheOnlyWayOn() const = 0;

protected:
    ~ISystemPopupModel() = default;
};

/// Full-screen shows over a room. They wait for one another and for nothing else.
class IEventShowManagerModel {
public:
    virtual void InsertShow(const ManagedDynamicObjectCreatorData& request) = 0;
    virtual void RemoveCurrentShow() = 0;

protected:
    ~IEventShowManagerModel() = default;
};

}  // namespace plexo::app
