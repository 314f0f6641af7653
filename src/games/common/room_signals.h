// What slot rooms and video bingo rooms say in the same words. docs/rooms.md tells which of them a room must handle.
#pragma once

#include "plexo.h"

namespace plexo::games {

// Each kind of room handles these in its own way.

/// With an index of the ladder.
struct SetBetAction : Signal<Int> {};
struct SetMaxBetAction : Signal<> {};
struct OpenBetAction : Signal<> {};
struct SetInteractablePlayButtonAction : Signal<Bool> {};
struct UpdateAutoPlayButtonStateAction : Signal<Bool> {};
struct StartFullScreenPrizeAnimationAction : Signal<> {};
struct FinishedFullScreenPrizeAnimationAction : Signal<> {};
/// The player is leaving the room.
struct StopGameAnimationsAction : Signal<> {};

// The shared installer handles these.

struct CloseBetAction : Signal<> {};
struct SetBetButtonStateAction : Signal<Bool> {};
struct LoadSavedBetAction : Signal<> {};
struct SaveCurrentBetAction : Signal<> {};
struct ShowHelpAction : Signal<> {};
struct HideHelpAction : Signal<> {};
struct SetHelpPageAction : Signal<Int> {};
struct EnableDirevaBigTicketsAction : Signal<> {};
struct DisableDirevaBigTicketsAction : Signal<> {};

struct ShowHelpNotification : Signal<> {};
struct HideHelpNotification : Signal<> {};
struct OnSetHelpPageNotification : Signal<Int> {};
/// With the player's tickets.
struct EnableDirevaBigTicketsNotification : Signal<Long> {};
struct DisableDirevaBigTicketsNotification : Signal<> {};
/// Whether the pot button is shown.
struct UpdatedTavrinButtonStateNotification : Signal<Bool> {};
/// Closes a full-screen prize that can be cancelled.
struct FullScreenPrizeAnimationClosedNotification : Signal<> {};

}  // namespace plexo::games
