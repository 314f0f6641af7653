#pragma once

#include <deque>

#include "app/popups/popup_models.h"
#include "app/popups/popup_signals.h"
#include "app/ui/ui_blocker.h"
#include "managers/components/occlusion_signals.h"
#include "managers/routines/coroutine_manager.h"

namespace plexo::app {

/// Views open and close things from inside the notifications, so the state is settled before each one is fired and
/// looked at afresh after it.
class ApplicationDynamicObjectModel final : public Object, public IApplicationDynamicObjectsModel {
public:
    void OpenDynamicObject(const ManagedDynamicObjectCreatorData& request) override;
    void Clean() override;
    void ClosePopup() override;
    void ClosePopupDelay() override;
    void WithdrawPopup(std::string_view popupName) override;
    void CHAPUClosePinoraPopup() override;
    void CloseWindow() override;
    void DispatchPopUpsIfNoOneIsActive() override;
    void ShowDelayedPriorizedPopUp() override;

    bool WindowIsActive() const override { return !_windows.empty(); }
    bool ArePriorizedPopUpsPending() const override { return !_priorized.empty(); }
    bool AreDispatchablePopUpsPending() const override { return !_dispatchable.empty(); }
    bool ArePriorizedDelayedPopupsPending() const override { return !_delayed.empty(); }
    bool IsSpecificPopupPending(std::string_view popupName) const override;
    bool IsAnyDynamicObjectShowed() const override { return _currentPopup || _currentWindow; }
    const ManagedDynamicObjectCreatorData* CurrentPopup() const override { return _currentPopup.get(); }
    bool CurrentPopupLocked() const override { return _currentPopup && _currentPopup->IsLocked(); }
    bool CurrentWindowLocked() const override { return _currentWindow && _currentWindow->IsLocked(); }

private:
    // Two requests may be alike in everything, so they are told apart by identity.
    using Request = std::shared_ptr<const ManagedDynamicObjectCreatorData>;
    // A request stays in its queue while it is shown, though not always at the head.
    using Queue = std::deque<Request>;

    static void InsertByPriority(Queue& queue, Request request);
    bool Displaces(const ManagedDynamicObjectCreatorData& request) const;
    /// Does nothing while a popup is shown, or for an empty queue.
    void ShowNextOf(const Queue& queue);
    void RemoveCurrentPopup();
    void ShowNextWindow();
    Routine CloseAfterDelay(Request popup);

    Inject<OpenApplicationPopupNotification> _openPopup;
    Inject<CloseApplicationPopupNotification> _closePopup;
    Inject<OpenWindowNotification> _openWindow;
    Inject<CloseWindowNotification> _closeWindow;
    Inject<OnPauseGameChooserTutorialNotification> _pauseTutorial;
    Inject<DeactivateOccludedObjectsNotification> _hideOccluded;
    Inject<ActivateOccludedGameObjectsNotification> _showOccluded;
    Inject<EnableUiBlockerNotification> _enableBlocker;
    Inject<DisableUiBlockerNotification> _disableBlocker;
    Inject<ICoroutineManager> _coroutines;

    Queue _dispatchable;
    Queue _priorized;
    Queue _delayed;
    Queue _windows;
    Request _currentPopup;
    Request _currentWindow;
    /// The dispatchable popups have been asked for, and go on when the delayed ones are over.
    bool _isDespatching = false;
};

}  // namespace plexo::app
