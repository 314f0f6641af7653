// All that a feature needs to open and close popups and windows. See docs/popups.md.
#pragma once

#include "app/popups/dynamic_objects_configuration.h"

namespace plexo::app {

/// Takes an application popup of any of the three kinds.
struct InsertPopupAction : Signal<ManagedDynamicObjectCreatorData> {};
using OpenPriorizedPopupAction = InsertPopupAction;
/// Closes the application popup that is shown, whatever its kind.
struct ClosePopupAction : Signal<> {};
using ClosePriorizedPopupAction = ClosePopupAction;
using CloseApplicationPopupInQueueAction = ClosePopupAction;
/// The player is free to look at the dispatchable popups.
struct DequeueApplicationPopupAction : Signal<> {};
struct ShowDelayedPriorizedPopupAction : Signal<> {};
/// Drops every application popup and window, shown or waiting.
struct CleanAllPopupsAction : Signal<> {};

/// Also closes the settings menu and pauses a game room.
struct OpenWindowAction : Signal<ManagedDynamicObjectCreatorData> {};
struct CloseWindowAction : Signal<> {};

/// Replaces the system popup that is shown.
struct OpenSystemPopupAction : Signal<SystemPopupCreatorData> {};
struct CloseSystemPopupAction : Signal<> {};

/// A popup or a window is about to be built; one has been removed.
struct ADynamicObjectOpensAction : Signal<> {};
struct ADynamicObjectClosesAction : Signal<> {};
/// True as a priorized popup or a window is shown, false as it closes.
struct OnPauseGameChooserTutorialNotification : Signal<Bool> {};

// From the models to whoever builds and removes the views.
struct OpenApplicationPopupNotification : Signal<DynamicGameObjectCreatorData> {};
struct CloseApplicationPopupNotification : Signal<> {};
struct OpenWindowNotification : Signal<DynamicGameObjectCreatorData> {};
struct CloseWindowNotification : Signal<> {};
struct OpenSystemPopupNotification : Signal<DynamicGameObjectCreatorData> {};
struct CloseSystemPopupNotification : Signal<> {};
struct OpenGeneralErrorPopupNoAssetBundlesNotification : Signal<> {};
struct CreateEventShowNotification : Signal<DynamicGameObjectCreatorData> {};
struct RemoveEventShowNotification : Signal<> {};

}  // namespace plexo::app
