// What the round tells the table to show.
#pragma once

#include "plexo.h"

namespace plexo::games::videobingo {

enum class MainButtonState {
    SkipDisabled,
    SkipEnabled,
    PlayDisabled,
    PlayEnabled,
    StopAutoDisabled,
    StopAutoEnabled,
    ExtraDisabled,
    ExtraEnabled,
    KwikBallEnabled,
};

enum class CellStateType { Idle, Marked, Prize, PrizeFlickeringOne, PrizeFlickeringTwo, NearHigh, NearMedium, NearLow };

struct CellViewValue {
    Int id = 0;
    /// What a near cell would win.
    Long nearAmount = 0;
    Int number = 0;
    /// The magnifier may be moved here.
    bool isTappable = false;
    /// A near cell would start a bonus game.
    bool isBonus = false;
    CellStateType state = CellStateType::Idle;

    bool IsNear() const { return state >= CellStateType::NearHigh; }
    /// A ball can still mark it.
    bool IsFree() const { return state == CellStateType::Idle || IsNear(); }
};

struct CardViewValue {
    Int id = 0;
    /// A touch asks for new cards.
    bool enabledTapping = true;
    Long win = 0;
    bool visibleWin = false;
    bool isBonusRewarded = false;
    bool hasMistery = false;
    bool visibleOneToBingo = false;
    std::vector<CellViewValue> cells;
};

/// A prize of this play or, by the ids of VideoBingoPrizesConfiguration, one of the two hints that a ball is missing.
struct PrizeAnimationViewValue {
    std::string prizeId;
    Int cardIndex = 0;
    Long startingPrize = 0;
    Long endingPrize = 0;
    Int patternIndex = 0;
    /// Only those that have not are to be shown.
    bool hasBeenPlayed = false;
};

struct MagnifierViewValue {
    Int cardId = 0;
    Int cellId = 0;
    Int number = 0;
};

struct WonViewValue {
    Long to = 0;
    bool hasLerp = false;
    bool isVisible = false;
    /// The prize whose sound times the count.
    std::string prizeId;
};

struct DrumViewValue {
    bool hasDelay = false;
    bool isVisible = false;
};

enum class BigBallDelayType { None, WaitDrum, ExtraBall };

struct BigBallViewValue {
    bool itStartsVisible = false;
    bool itEndsVisible = false;
    /// The view then fires GoToNextVideoBingoStateAction.
    bool hasToPerformNextState = false;
    BigBallDelayType bigBallDelay = BigBallDelayType::None;

    static constexpr BigBallViewValue Shown() { return {true, true}; }
    static constexpr BigBallViewValue Hidden() { return {}; }
};

struct CanalExtraViewValue {
    bool visible = false;
    bool timeout = false;
    bool playSound = false;
};

struct BuyExtraBallViewValue {
    bool isFreeExtraBall = false;
    /// The ball could complete one of the highest prizes.
    bool isUncover = false;
    /// The price.
    Long extraBallPrize = 0;
    /// The sale price, when it is above zero.
    Long extraBallDiscount = 0;
    Int extraBallPrizePerCent = 0;
};

/// One slot of the extra-ball row.
struct ExtraBallViewValue {
    static constexpr Int kEmpty = -1;

    Int position = 0;
    Int number = kEmpty;
    /// Revealed at the end of the bet, never bought.
    bool isPhantom = false;
};

struct RecountAnimationStepViewValue {
    Long creditsBeforeAnimation = 0;
    Long creditsAfterAnimation = 0;
    /// The win divided by the bet per card.
    Long normalizedWin = 0;
    bool hasAnimation = false;
    /// The game's whole win, of which a balance shown during a bonus may hold some or all: the bar then counts less.
    Long won = 0;
};

struct JackpotViewValue {
    std::string jackpotId;
    Long maxValue = 0;
    /// The share that the current stake would win.
    Long valueToShow = 0;
    bool hasAnimation = false;
};

}  // namespace plexo::games::videobingo
