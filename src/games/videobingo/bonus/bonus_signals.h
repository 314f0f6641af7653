#pragma once

#include "plexo.h"

namespace plexo::games::videobingo {

struct SummaryViewValue {
    Long gameWon = 0;
    /// Before the multiplicator.
    Long bonusWon = 0;
    Long totalWon = 0;
    Int multiplicator = 1;

    bool HasGameWin() const { return gameWon != 0; }
    bool HasMultiplicator() const { return multiplicator != 1; }
};

// The room's.

/// The server's id of the bonus to start.
struct EnabledBonusNotification : Signal<std::string> {};
struct UpdatedBalanceNotification : Signal<Long> {};
struct UpdatedGameTotalWonNotification : Signal<Long> {};
/// A bonus has ended and is gone.
struct NextBonusAction : Signal<> {};

// Each bonus declares these for itself, because the next one starts while it is still being freed.

/// The pick of a player who has let the countdown run out.
inline constexpr Int kTimeoutItem = -1;

struct BonusLoadedAction : Signal<> {};
struct BonusIntroEndedAction : Signal<> {};
struct BonusSelectedItemAction : Signal<Int> {};
struct BonusItemAnimationEndedAction : Signal<> {};
struct BonusSummaryEndedAction : Signal<> {};

/// The card that has won the bonus.
struct StartBonusIntroNotification : Signal<Int> {};
/// Whether the countdown runs, and whether none has run out yet.
struct SetTimeoutStateNotification : Signal<Bool, Bool> {};
struct InputSetActiveBonusNotification : Signal<Bool> {};
struct CancelBonusAnimationsNotification : Signal<> {};
struct StopIdleBonusAnimationNotification : Signal<> {};
struct UpdatedBonusWonNotification : Signal<Long> {};
struct StartBonusSummaryNotification : Signal<SummaryViewValue> {};
struct DisposeBonusNotification : Signal<> {};
template <class Item>
struct UpdateBonusItemNotification : Signal<Item> {};

}  // namespace plexo::games::videobingo
