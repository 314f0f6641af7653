/*
 * Decides which popup and which window are current, and fires the notifications that make views
 * appear and go. Requests enter through OpenDynamicObject into one of four queues; ShowNextOf and
 * ShowNextWindow make the head of a queue current, one popup and one window at a time. Closing
 * takes the current request out of its queue and then looks for the next. Listeners may call back
 * in during a notification, so the current request is set before an open is fired and cleared
 * before a close is.
 */
#include "app/popups/application_dynamic_object_model.h"

namespace plexo::app {
namespace {

using enum DynamicObjectType;

constexpr double kCloseDelay = 0.25;

auto Named(std::string_view name) {
    return [name](const auto& request) { return request->prefabUrl == name; };
}

}  // namespace

void ApplicationDynamicObjectModel::OpenDynamicObject(const ManagedDynamicObjectCreatorData& request) {
    const Request queued = std::make_shared<const ManagedDynamicObjectCreatorData>(request);
    switch (request.dynamicType) {
        case Dispatchable: return InsertByPriority(_dispatchable, queued);
        case Priorized:
            InsertByPriority(_priorized, queued);
            // The new request is already queued, so ClosePopup can fill the freed place from that
            // queue. The displaced popup is dropped, not queued again.
            return Displaces(request) ? ClosePopup() : ShowNextOf(_priorized);
        case PriorizedDelayed: return _delayed.push_back(queued);
        case Window: _windows.push_back(queued); return ShowNextWindow();
        case System: return;
    }
}

void ApplicationDynamicObjectModel::Clean() {
    for (Queue* queue : {&_dispatchable, &_priorized, &_delayed, &_windows}) queue->clear();
    _isDespatching = false;
    // Both are taken out before either signal, so whatever a listener opens here is not cleared
    // with the rest.
    const Request popup = std::exchange(_currentPopup, nullptr);
    const Request window = std::exchange(_currentWindow, nullptr);
    if (popup) _closePopup->Fire();
    if (window) _closeWindow->Fire();
}

void ApplicationDynamicObjectModel::ClosePopup() {
    if (!_currentPopup) return;
    const DynamicObjectType type = _currentPopup->dynamicType;
    RemoveCurrentPopup();

    if (type == Dispatchable) {
        DispatchPopUpsIfNoOneIsActive();
        ShowNextOf(_priorized);
        if (_dispatchable.empty()) _isDespatching = false;
    } else if (type == Priorized) {
        // The dispatchable popups are not resumed here: they wait for the next dispatch.
        _priorized.empty() ? ShowDelayedPriorizedPopUp() : ShowNextOf(_priorized);
    } else {
        // ShowNextOf does nothing once a popup is current, so these lines are an order of
        // preference: delayed, then priorized, then dispatchable if a dispatch is under way.
        ShowNextOf(_delayed);
        ShowNextOf(_priorized);
        if (_isDespatching) ShowNextOf(_dispatchable);
    }
}

void ApplicationDynamicObjectModel::ClosePopupDelay() {
    _coroutines->StartCoroutine(this, CloseAfterDelay(_currentPopup));
}

// The request is held by value across the wait, so a popup that replaced it in the meantime is
// recognised and left open.
Routine ApplicationDynamicObjectModel::CloseAfterDelay(Request popup) {
    _enableBlocker->Fire();
    co_await Wait::RealSeconds(kCloseDelay);
    _disableBlocker->Fire();
    if (_currentPopup == popup) ClosePopup();
}

void ApplicationDynamicObjectModel::WithdrawPopup(std::string_view popupName) {
    const auto named = Named(popupName);
    // The queues are purged first, or ClosePopup could bring up another popup of the same name.
    for (Queue* queue : {&_dispatchable, &_priorized, &_delayed}) std::erase_if(*queue, named);
    if (_currentPopup && named(_currentPopup)) ClosePopup();
}

void ApplicationDynamicObjectModel::CHAPUClosePinoraPopup() {
    // Unlike ClosePopup, this shows no successor; the queued popups wait for a later call.
    if (_currentPopup && _currentPopup->dynamicType == Priorized) RemoveCurrentPopup();
}

void ApplicationDynamicObjectModel::CloseWindow() {
    if (!_currentWindow) return;
    const Request closed = std::exchange(_currentWindow, nullptr);
    std::erase(_windows, closed);
    _pauseTutorial->Fire(false);
    _closeWindow->Fire();
    // A listener may have opened another full-screen window during the close, and its hiding must
    // not be undone.
    const bool coveredAgain = _currentWindow && _currentWindow->options.fullScreen;
    if (closed->options.fullScreen && !coveredAgain) _showOccluded->Fire();
    ShowNextWindow();
}

void ApplicationDynamicObjectModel::DispatchPopUpsIfNoOneIsActive() {
    if (_dispatchable.empty()) return;
    // Set even when nothing can be shown yet, so that ClosePopup resumes the dispatch after a
    // delayed popup.
    _isDespatching = true;
    if (_windows.empty() && _priorized.empty() && _delayed.empty()) ShowNextOf(_dispatchable);
}

void ApplicationDynamicObjectModel::ShowDelayedPriorizedPopUp() {
    if (_delayed.empty()) {
        if (_dispatchable.empty()) _isDespatching = false;
    } else if (_currentPopup) {
        _isDespatching = true;
    } else {
        ShowNextOf(_delayed);
    }
}

bool ApplicationDynamicObjectModel::IsSpecificPopupPending(std::string_view popupName) const {
    // The delayed queue is not searched. A popup on screen still counts, since its request stays
    // queued until it closes.
    return std::ranges::any_of(_priorized, Named(popupName)) || std::ranges::any_of(_dispatchable, Named(popupName));
}

void ApplicationDynamicObjectModel::InsertByPriority(Queue& queue, Request request) {
    // After those that are as urgent, so that they keep their order of arrival.
    const auto moreUrgent = [](const Request& one, const Request& other) { return one->HasHigherPriorityThan(*other); };
    // With A and B equally urgent and C less so, a request as urgent as A lands between B and C.
    const auto place = std::ranges::upper_bound(queue, request, moreUrgent);
    queue.insert(place, std::move(request));
}

bool ApplicationDynamicObjectModel::Displaces(const ManagedDynamicObjectCreatorData& request) const {
    return _currentPopup && !_currentPopup->IsLocked() && _currentPopup->dynamicType != PriorizedDelayed &&
           request.HasHigherPriorityThan(*_currentPopup);
}

void ApplicationDynamicObjectModel::ShowNextOf(const Queue& queue) {
    if (_currentPopup || queue.empty()) return;
    // The local copy keeps the request alive while listeners run, even if one of them closes the
    // popup.
    const Request popup = _currentPopup = queue.front();
    try {
        if (popup->dynamicType == Priorized) _pauseTutorial->Fire(true);
        _openPopup->Fire(*popup);
    } catch (...) {
        // A popup that failed to open must not stay current, or it would block those behind it.
        if (_currentPopup == popup) ClosePopup();
        throw;
    }
}

void ApplicationDynamicObjectModel::RemoveCurrentPopup() {
    // Needs a current popup; the callers check. It is erased by identity because a more urgent
    // request may have been inserted ahead of it.
    const Request closed = std::exchange(_currentPopup, nullptr);
    for (Queue* queue : {&_dispatchable, &_priorized, &_delayed}) std::erase(*queue, closed);
    if (closed->dynamicType == Priorized) _pauseTutorial->Fire(false);
    _closePopup->Fire();
}

void ApplicationDynamicObjectModel::ShowNextWindow() {
    if (_currentWindow || _windows.empty()) return;
    const Request window = _currentWindow = _windows.front();
    try {
        _pauseTutorial->Fire(true);
        _openWindow->Fire(*window);
    } catch (...) {
        if (_currentWindow == window) CloseWindow();
        throw;
    }
    // If a listener has already closed the window, hiding now would come after the signal that
    // shows the objects again.
    if (_currentWindow == window && window->options.fullScreen) _hideOccluded->Fire();
}

}  // namespace plexo::app
