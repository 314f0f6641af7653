#pragma once

#include "plexo.h"

namespace plexo::lobby {

enum class TutorialNames { LobbyTutorial, SlotsTutorial, VideoBingoTutorial };

struct ActivateTutorialIfNotSeenAction : Signal<TutorialNames> {};

// These do nothing unless a tutorial is running.

/// Resumes a paused tutorial on its next page; otherwise does what the page's own button does.
struct TutorialGoToNextStepAction : Signal<> {};
struct TutorialGoToNextStepAndCloseCurrentAction : Signal<> {};
/// Heeded only for the page that comes next.
struct TutorialGoToPageAction : Signal<Int> {};
struct PauseTutorialAction : Signal<> {};
struct PauseAndGoToPreviousTutorialPageAction : Signal<> {};
struct SkipTutorialAction : Signal<> {};
struct EndTutorialAction : Signal<> {};

// From the model to the window.

struct TutorialMoveToNextStepNotification : Signal<Int> {};
struct TutorialMoveToNextStepAndCloseCurrentNotification : Signal<Int> {};
struct OnPauseTutorialNotification : Signal<> {};
struct OnSkipTutorialNotification : Signal<> {};
struct OnEndTutorialNotification : Signal<> {};

// The hints.

struct GetGameChooserTutorialDisplayedAction : Signal<> {};
struct UpdateGameChooserTutorialVisibility : Signal<Bool> {};
struct UpdatedPaytableTutoriaVisibilityNotification : Signal<Bool> {};

}  // namespace plexo::lobby
