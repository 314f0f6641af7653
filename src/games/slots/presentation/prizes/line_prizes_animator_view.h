#pragma once

#include "games/slots/presentation/reels/reel_view.h"
#include "games/slots/presentation/slots_signals.h"

namespace plexo::games::slots {

/// The drawings of the pay lines, and the symbols that win on them.
class LinePrizesView final : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("lines", _lines); }

    void SetReelViews(ReelViews reels) { _reels = std::move(reels); }
    void SetMarkPrizePoco(MarkLinePrizePoco prizes) { _prizes = std::move(prizes); }
    Int PrizeCount() const { return static_cast<Int>(_prizes.reelPrizes.size()); }
    ReelSymbolView& SymbolAt(ReelPrizePoco slot) const {
        return _reels.at(slot.reelIndex)->GetReelSymbol(slot.symbolIndex);
    }

    void HideAllLinePrizes() const;
    void ShowCurrentLinePrizes() const;
    /// With a mode, the first animated symbol also plays its sound of that mode.
    void AnimateSymbols(Int prize, std::optional<GameModes> soundMode) const;
    /// Shows either the prize's line or its still symbols.
    void SwapViewBetweenLineAndReelSymbol(Int prize, bool showsLine) const;
    /// Every winning symbol stands still and is shown.
    void RestoreSpritesSymbolsAfterAnimation() const;

private:
    void Awake() override { HideAllLinePrizes(); }
    void ShowLine(Int prize) const;

    /// By line id.
    std::vector<Handle<Node>> _lines;
    ReelViews _reels;
    MarkLinePrizePoco _prizes;
};

/// Blinks each winning line in turn, with its text in the info bar.
class LinePrizesAnimatorView : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("lines", _view); }

    /// A run has ended by itself.
    Event<> SlotsMarkLinePrizeEventHandler;

    void SetReelViews(ReelViews reels) const { _view->SetReelViews(std::move(reels)); }
    virtual void MarkLinesPrizes(const MarkLinePrizePoco& prizes);
    void ResetLines() const { _view->HideAllLinePrizes(); }
    /// Stops, and makes the next run the first of a spin again.
    void Reset();

protected:
    void Awake() override;

    Handle<LinePrizesView> _view;
    GameModes _gameMode = GameModes::Idle;

private:
    Routine AnimatePrizes();
    Routine Blink(Int prize);
    void Stop() const;

    Inject<SlotsGeneralGameConfiguration> _configuration;
    Inject<SlotsChangeGameModeNotification> _modeChanged;
    Inject<SlotsUpdateLinePrizeTextInfoAction> _showText;

    RoutineHandle _run;
    bool _hasShownAllLines = false;
    bool _hasPlayedSounds = false;
};

}  // namespace plexo::games::slots
