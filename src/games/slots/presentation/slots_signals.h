// The signals of a slot room. Those that it shares with video bingo are in games/common.
#pragma once

#include "games/slots/presentation/recount_pocos.h"
#include "games/slots/presentation/reel_pocos.h"

namespace plexo::games::slots {

// The course of a spin, in order.

struct SlotsLoginAction : Signal<> {};
/// Logs into the room again, once the server has run an operation without telling what it answered: the room takes up
/// the session where the server holds it, and shows what it keeps of that game.
struct SlotsRejoinAction : Signal<> {};
struct SlotsSpinAction : Signal<> {};
/// A spin that stops each reel at the given position of its strip.
struct SlotsDemoSpinAction : Signal<std::vector<Int>> {};
struct SlotsFastSpinAction : Signal<> {};
struct SlotsEndReelsSpinAction : Signal<> {};
struct SlotsSelectStartBonusOrSetAsIdleStateAction : Signal<> {};
struct PlayEnterBonusSoundAction : Signal<> {};
struct SlotsMarkPrizesAction : Signal<> {};
struct SlotsFastRecountAction : Signal<> {};
/// The won counter has ended, in autoplay or in a bonus.
struct SlotsEndBonusAction : Signal<> {};
/// Once for each spin.
struct SlotsEndGameAction : Signal<> {};
/// Applies the stake of the live event through which the room was entered, if that is still to do.
struct SlotsSetEventsBetAction : Signal<> {};

// The course of a bonus.

struct SlotsStartBonusAction : Signal<> {};
struct SlotEndTransitionBonusAction : Signal<> {};
struct SlotsSpinBonusAction : Signal<> {};
/// True starts it; false says that it has ended.
struct SlotsRespinTransitionAction : Signal<Bool> {};

struct ShowSlotsTransitionBonusNotification : Signal<Int> {};
struct HideSlotsTransitionBonusNotification : Signal<> {};
struct SlotsEnableBonusElementsNotification : Signal<Bool> {};
struct PlayBonusBackgroundMusicNotification : Signal<Bool> {};
struct PlayEnterBonusSoundNotification : Signal<> {};
struct SlotsEnableRespinTransitionNotification : Signal<Bool> {};
struct UpdatedFreeGamesNotification : Signal<Long> {};

// The buttons.

struct FrameSpinButtonPoco {
    bool isEnabled = false;
    GameModes currentGameMode = GameModes::Idle;
};

struct SlotsChangeButtonStateNotification : Signal<GameStates> {};
struct SlotsChangeGameModeNotification : Signal<GameModes> {};
struct SlotsChangeSpinButtonEnabledStateNotification : Signal<Bool> {};
struct SlotsChangeBonusFreeGamesButtonEnabledStateNotification : Signal<Bool> {};
struct SlotsSpinButtonInteractableStateNotification : Signal<Bool> {};
struct SlotsFrameSpinButtonEnabledStateNotification : Signal<FrameSpinButtonPoco> {};
struct AreSlotsPlayButtonsInteractableNotification : Signal<Bool> {};
struct UpdatedSlotsPlayButtonVisibilityNotification : Signal<Bool> {};
struct UpdatedSlotsAutoButtonVisibilityNotification : Signal<Bool> {};
struct UpdatedSlotsFreeGamesPlayButtonVisibilityNotification : Signal<Bool> {};

// The reels.

struct InitReelsNotification : Signal<PlaySpinPtr> {};
struct SlotsSpinNotification : Signal<PlaySpinAndBonusPoco> {};
struct SlotsRespinNotification : Signal<PlayRespinPoco> {};
struct SlotsSpinRestoreSymbolsNotification : Signal<PlaySpinPtr> {};
struct SlotsFastSpinNotification : Signal<> {};
struct StopReelsAnimationsNotification : Signal<> {};
struct SlotsMarkPrizesNotification : Signal<MarkPrizesPoco> {};
struct SlotsStopPrizeAnimationNotification : Signal<> {};

// The counters.

struct SlotsRecountCreditsAnimationNotification : Signal<SlotsWinAnimationPoco> {};
struct SlotsRecountWonNotification : Signal<SlotsWonRecountPoco> {};
struct ForceWonValueToZeroNotification : Signal<> {};

// The info bar.

/// These two take the index of the prize that is being shown.
struct SlotsUpdateLinePrizeTextInfoAction : Signal<Int> {};
struct SlotsUpdateScatterPrizeTextInfoAction : Signal<Int> {};
struct SlotsSetGamePaysTextInfoAction : Signal<> {};
struct SlotsSetFreeGamePaysTextInfoAction : Signal<> {};
struct DisableAllGamePaysLineTextAction : Signal<> {};

struct SlotsUpdateTextInfoNotification : Signal<std::string> {};
/// With the bet.
struct SlotsUpdateDefaultTextInfoNotification : Signal<Long> {};
struct SlotsRecountGamePaysNotification : Signal<Long> {};
struct SlotsRecountOneFreeGamesNotification : Signal<Long> {};
struct SlotsRecountAllFreeGamesNotification : Signal<Long> {};
struct DisableGamePaysTextNotification : Signal<> {};
struct DisableFreeGamePaysTextNotification : Signal<> {};
struct DisableAllFreeGamesPayTextNotification : Signal<> {};

// The paytable window.

struct SlotsPaytableButtonPressedAction : Signal<> {};
struct SlotsPaytableCloseButtonPressedAction : Signal<> {};
struct SlotsPaytableHelpLeftButtonPressedAction : Signal<> {};
struct SlotsPaytableHelpRightButtonPressedAction : Signal<> {};
struct ShowSlotsPaytableNotification : Signal<> {};
struct HideSlotsPaytableNotification : Signal<> {};
struct PaytableHelpChangePageNotification : Signal<Int> {};

// The panel that forces a result.

struct ShowForcePrizesCanvasAction : Signal<> {};
struct TogglePrizeForcerAction : Signal<> {};
struct ToggleForcePrizesCanvasNotification : Signal<Bool> {};

}  // namespace plexo::games::slots
