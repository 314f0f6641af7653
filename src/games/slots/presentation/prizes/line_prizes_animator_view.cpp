/*
 * Shows the won lines together for a moment, then blinks them one by one in a routine and reports
 * when all passes are done. LinePrizesAnimatorView keeps the timing and what has been shown or
 * heard since the last Reset, while LinePrizesView switches the line drawings and symbols. The
 * reels must be set before prizes are marked, since each winning symbol is looked up through them.
 */
#include "games/slots/presentation/prizes/line_prizes_animator_view.h"

namespace plexo::games::slots {
namespace {

constexpr double kAllLinesSeconds = 1;
constexpr double kSwapSeconds = 0.35;
// Even, so the last swap leaves the line hidden and the symbols shown. One blink lasts 12 * 0.35 =
// 4.2 seconds.
constexpr int kSwaps = 12;

}  // namespace

PLEXO_COMPONENT(LinePrizesView);
PLEXO_COMPONENT(LinePrizesAnimatorView);

void LinePrizesView::HideAllLinePrizes() const {
    for (const Handle<Node>& line : _lines) line->SetActive(false);
}

void LinePrizesView::ShowCurrentLinePrizes() const {
    for (Int prize = 0; prize < PrizeCount(); ++prize) ShowLine(prize);
}

void LinePrizesView::ShowLine(Int prize) const {
    // The server may know more lines than the room has drawings.
    const Int lineId = _prizes.obtainedLinePrizes.at(prize).lineId;
    if (lineId < std::ssize(_lines)) _lines.at(lineId)->SetActive(true);
}

void LinePrizesView::AnimateSymbols(Int prize, std::optional<GameModes> soundMode) const {
    for (const ReelPrizePoco& slot : _prizes.reelPrizes.at(prize)) {
        const ReelSymbolView& symbol = SymbolAt(slot);
        symbol.Animate();
        // The exchange empties the mode, so later symbols stay silent; a symbol that is not
        // animated leaves it for the next.
        if (soundMode && symbol.GetIsAnimatedSymbol()) symbol.PlaySymbolSound(*std::exchange(soundMode, std::nullopt));
    }
}

void LinePrizesView::SwapViewBetweenLineAndReelSymbol(Int prize, bool showsLine) const {
    HideAllLinePrizes();
    if (showsLine) ShowLine(prize);
    for (const ReelPrizePoco& slot : _prizes.reelPrizes.at(prize))
        showsLine ? SymbolAt(slot).HideIfNotAnimated() : SymbolAt(slot).Show();
}

// Goes through all prizes, not just the blinking one, so Stop can call it at any point of a run.
void LinePrizesView::RestoreSpritesSymbolsAfterAnimation() const {
    for (const std::vector<ReelPrizePoco>& slots : _prizes.reelPrizes) {
        for (const ReelPrizePoco& slot : slots) {
            SymbolAt(slot).SetDefaultAnimationToSymbol();
            SymbolAt(slot).Show();
        }
    }
}

void LinePrizesAnimatorView::Awake() {
    _modeChanged->Add(this, [this](GameModes mode) { _gameMode = mode; });
}

void LinePrizesAnimatorView::MarkLinesPrizes(const MarkLinePrizePoco& prizes) {
    // Must come before the new prizes are set: it restores the symbols of the old ones, which are
    // found through the view's current prizes.
    Stop();
    _view->SetMarkPrizePoco(prizes);
    _run = StartRoutine(AnimatePrizes());
}

void LinePrizesAnimatorView::Reset() {
    _hasShownAllLines = _hasPlayedSounds = false;
    Stop();
}

Routine LinePrizesAnimatorView::AnimatePrizes() {
    // Set before the wait, so a run stopped within that second does not show all lines again until
    // Reset.
    if (!std::exchange(_hasShownAllLines, true)) {
        _view->ShowCurrentLinePrizes();
        co_await Wait::Seconds(kAllLinesSeconds);
    }
    // The first pass is not a repetition: 2 repetitions make 3 passes, so 3 prizes blink for about
    // 3 * 3 * 4.2 = 37.8 seconds.
    for (Int pass = 0; pass <= _configuration->lineAnimationRepetitions; ++pass) {
        if (pass > 0) _hasPlayedSounds = true;
        for (Int prize = 0; prize < _view->PrizeCount(); ++prize) co_await Blink(prize);
    }
    // Stays the last step, because a listener may start the next run from inside the event, and
    // that stops this routine.
    SlotsMarkLinePrizeEventHandler.Fire();
}

Routine LinePrizesAnimatorView::Blink(Int prize) {
    _showText->Fire(prize);
    _view->AnimateSymbols(prize, _hasPlayedSounds ? std::nullopt : std::optional(_gameMode));
    for (int swap = 0; swap < kSwaps; ++swap) {
        _view->SwapViewBetweenLineAndReelSymbol(prize, swap % 2 == 0);
        co_await Wait::Seconds(kSwapSeconds);
    }
    _view->RestoreSpritesSymbolsAfterAnimation();
}

void LinePrizesAnimatorView::Stop() const {
    // A routine stopped in mid-blink can leave a line shown and symbols hidden; the next two calls
    // undo that.
    _run.Stop();
    _view->HideAllLinePrizes();
    _view->RestoreSpritesSymbolsAfterAnimation();
}

}  // namespace plexo::games::slots
