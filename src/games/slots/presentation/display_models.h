// The models through which the flow of a slot room drives what is on screen.
#pragma once

#include "games/slots/presentation/recount_pocos.h"
#include "games/slots/presentation/reel_pocos.h"

namespace plexo::games::slots {

class IReelsWindowModel {
public:
    /// Takes the strips and shows a random window of them.
    virtual void InitFirstReels(const ReelStrips& reels) = 0;
    virtual void SetReels(const ReelStrips& reels) = 0;
    /// Shows a base spin's window without spinning. Throws SlotsException for positions that do not fit the strips.
    virtual void RestoreSpinSymbols(const SpinResultPoco& spin) = 0;
    /// Plans the next spin and fires nothing. Throws likewise, and then has changed nothing.
    virtual void SetResultPositions(const SlotsSpinResponseVo& spin, const std::string& scatterSymbol) = 0;
    virtual void DoSpin(GameModes gameMode) = 0;
    virtual void DoFastSpin() = 0;
    virtual void StopAnimations() = 0;

    virtual void SetReelWindowLinesPositions(ReelWindowLines lines) = 0;
    virtual const ReelWindowLines& GetReelWindowLinesPositions() const = 0;

protected:
    ~IReelsWindowModel() = default;
};

/// The two bindings of IMarkPrizesModel: for reels that have just stopped, and for reels that show a restored window.
inline constexpr char kMarkPrizesModel[] = "MarkPrizesModel";
inline constexpr char kRestoreMarkPrizesModel[] = "RestoreMarkPrizesModel";

class IMarkPrizesModel {
public:
    virtual void SetObtainedPrizes(ObtainedScatterPrizes scatterPrizes, ObtainedLinePrizes linePrizes) = 0;
    /// Finds those prizes on the reels and starts their animations.
    virtual void MarkPrizes(const LinePrizeTable& prizeTable, const ReelWindowLines& lines) = 0;
    virtual void StopPrizeAnimation() = 0;

    virtual bool ExistingPrizes() const = 0;
    virtual const ObtainedScatterPrizes& GetObtainedScatterPrizes() const = 0;
    virtual const MarkPrizesPoco& GetMarkPrizesPoco() const = 0;

protected:
    ~IMarkPrizesModel() = default;
};

class IRecountModel {
public:
    /// The won counter runs from CurrentWonValue to WonValue.
    virtual Long CurrentWonValue() const = 0;
    virtual Long WonValue() const = 0;
    /// Only stores.
    virtual void SetWonValues(Long currentWon, Long newWon) = 0;
    /// Stores, and shows the first at once.
    virtual void UpdateWonValues(Long resetWonValue, Long currentResetWonValue) = 0;
    /// Only blanks the counter.
    virtual void ForceWonValueToZero() = 0;

    /// Starts the recount of a spin; the last one of a bonus.
    virtual void SetWinValues(SlotsRecountPoco recount) = 0;
    virtual void DoFinalBonus(SlotsRecountPoco recount) = 0;

    /// The player has skipped the count.
    virtual bool IsFastRecount() const = 0;
    virtual void SetIsFastRecount(bool fast) = 0;
    /// Going from true to false fires FullScreenPrizeAnimationClosedNotification.
    virtual bool EnabledFullScreenPrizeAnimation() const = 0;
    virtual void SetEnabledFullScreenPrizeAnimation(bool enabled) = 0;

protected:
    ~IRecountModel() = default;
};

class ISlotsTextInfoModel {
public:
    /// Shows the bet in place of a prize's text.
    virtual void SetCreditsTextInfoVisible(Long bet) = 0;
    /// False hides that text.
    virtual void SetGamePaysActive(bool active) = 0;
    virtual Long GamePays() const = 0;
    virtual void SetAllFreeGamesPay(Long amount) = 0;

protected:
    ~ISlotsTextInfoModel() = default;
};

}  // namespace plexo::games::slots
