// The signals of a video bingo room. Those that it shares with slots are in games/common.
#pragma once

#include "foundation/scene_name.h"
#include "games/videobingo/round/presentation/view_values.h"
#include "games/videobingo/table/paytable_signals.h"

namespace plexo::games::videobingo {

/// In place of a position in the extra-ball row.
inline constexpr Int kNextFreeSlot = -1;

// What the table asks of the round. Each does nothing in a state where it has no meaning.

struct RoomLoginAction : Signal<SceneName> {};
/// Logs into the room again, once the server has run an operation without telling what it answered: the room takes up
/// the session where the server holds it, and restores what it keeps of that game.
struct VideoBingoRejoinAction : Signal<> {};
/// Plays, or skips what is being shown.
struct PlayButtonClickedAction : Signal<> {};
/// The same as a play press. Nothing on the table fires it.
struct CancelAnimationAction : Signal<> {};
/// The same as the bet bar's maximum. Nothing on the table fires it.
struct VideoBingoSetMaxBetAction : Signal<> {};
struct ChangeCardsAction : Signal<> {};
struct BuyExtraButtonClickedAction : Signal<Int> {};
struct EndExtraGameAction : Signal<> {};
/// Leaves a restored game at its own bet, though the room's event asks for another.
struct RestoreGameWithPreviousBetAction : Signal<> {};
struct GetJackpotValueAction : Signal<std::string> {};
struct VideoBingoPaytableHasBeenShowAction : Signal<> {};
/// A game that wins the prize of this id.
struct DemoModePrizeButtonTappedAction : Signal<std::string> {};
/// A game on the demonstration cards that draws these balls, written as a JSON array.
struct CustomZividRequestButtonAction : Signal<std::string> {};

// The table has shown something to its end. The round waits for these.

struct ExtractNextBallAction : Signal<> {};
struct PrizeAnimationEndedAction : Signal<> {};
struct GoToNextVideoBingoStateAction : Signal<> {};
struct KwikBallFullScreenAnimationEndedAction : Signal<> {};
struct WonRecountAnimationEndedAction : Signal<> {};

// Choosing the wild ball's number.

/// With a cell's number.
struct ShowMagnifierAction : Signal<Int> {};
struct StartMagnifierAutoTapCountDownAction : Signal<> {};
struct RestartMagnifierAutoTapCountDownAction : Signal<> {};
/// Answered by ForceBuyKwikBallNotification, to which the magnifier answers MagnifierButtonTappedAction.
struct ForceBuyKwikBallAction : Signal<> {};
struct MagnifierButtonTappedAction : Signal<> {};

// The ball chute, the big ball and the drum.

/// With the ball and its place in the draw.
struct UpdatedBallsExtractionNotification : Signal<Int, Int> {};
/// A ball, or -1, for each place.
struct RestoredBaseBallsExtractionNotification : Signal<std::vector<Int>> {};
struct ResetBallsForNextExtractionNotification : Signal<> {};
/// With the number of near cells whenever it grows, and with 0 between games.
struct UpdatedBallExtractionIntervalNotification : Signal<Int> {};
struct UpdatedBigBallNumberNotification : Signal<Int> {};
struct UpdatedBigBallStateNotification : Signal<BigBallViewValue> {};
struct ShowDrumNotification : Signal<DrumViewValue> {};
struct UpdatedClampVisibilityNotification : Signal<Bool> {};

// The cards and their prizes.

struct UpdatedCardsNotification : Signal<std::vector<CardViewValue>> {};
/// With the bet's index.
struct UpdatedCardsColorNotification : Signal<Int> {};
struct UpdatedCardsTappingStateNotification : Signal<Bool> {};
struct UpdatedMagnifierNotification : Signal<MagnifierViewValue> {};
struct PlayPrizesAnimationNotification : Signal<std::vector<PrizeAnimationViewValue>> {};
struct CancelPrizesAnimationsNotification : Signal<> {};

// The extra-ball row and the offer.

struct BoughtExtraBallNotification : Signal<ExtraBallViewValue> {};
struct UpdatedExtraBallsNotification : Signal<std::vector<ExtraBallViewValue>> {};
struct UpdatedExtraBallsCanalVisibilityNotification : Signal<CanalExtraViewValue> {};
struct UpdatedExtraBallPrizeNotification : Signal<BuyExtraBallViewValue> {};
struct ResetCanalExtraNotification : Signal<> {};
/// Both take the offer away.
struct DestroyExtraBallNotification : Signal<> {};
struct DestroyExtraBigBallNotification : Signal<> {};
struct StopExtraBallAudioClipLoopNotification : Signal<> {};
struct UpdateCanalExtraColliderStateNotification : Signal<Bool> {};

// The wild ball.

struct ShowKwikBallFullScreenNotification : Signal<> {};
/// With its slot.
struct ShowKwikBallCanalExtraNotification : Signal<Int> {};
struct StartKwikBallInteractionNotification : Signal<> {};
struct StopKwikBallInteractionNotification : Signal<> {};
struct ForceBuyKwikBallNotification : Signal<> {};

// The counters and the main button.

struct AnimateWonValueNotification : Signal<WonViewValue> {};
struct StartRecountAnimationNotification : Signal<RecountAnimationStepViewValue> {};
struct StopRecountAnimationNotification : Signal<> {};
struct UpdateCreditsVideoBingoNotification : Signal<Long> {};
struct UpdatedPlayButtonStateNotification : Signal<MainButtonState> {};
struct AreVbPlayButtonsInteractableNotification : Signal<Bool> {};

// The paytable.

struct UpdatePaytableClickableNotification : Signal<Bool> {};
struct UpdatedPaytableVisibilityNotification : Signal<Bool> {};
struct PaytableVisibleNotification : Signal<> {};
struct PaytableHiddenNotification : Signal<> {};
/// For the current bet, in the order of the configured prizes that are no jackpots.
struct UpdatedPaytableAmountsNotification : Signal<std::vector<Long>> {};
struct UpdatedPaytableDemoModeStateNotification : Signal<Bool> {};
struct UpdatedJackpotPaytableVisibilityNotification : Signal<Bool> {};

// The jackpots.

struct UpdatedJackpotMarkVisibilityNotification : Signal<Bool> {};
struct InitializeJackpotsNotification : Signal<std::vector<JackpotViewValue>> {};
/// The server has sent a fresh value.
struct UpdatedJackpotValueNotification : Signal<JackpotViewValue> {};
/// The stake has changed.
struct ForceUpdateJackpotValueNotification : Signal<JackpotViewValue> {};

}  // namespace plexo::games::videobingo
