/*
 * Cuts the visible window out of each strip at its stop position and wraps it in a plan with
 * shuffled filler, the symbols to start from and the scatter sounds. The strips have to be set
 * before any positions are turned into a window. First and restored windows are sent out at once,
 * while a spin's result is kept in _plan until DoSpin. Each plan also moves _targetSymbols on,
 * which chains one spin to the next.
 */
#include "games/slots/presentation/reels/reels_window_model.h"

#include "foundation/exceptions.h"
#include "foundation/lists.h"

namespace plexo::games::slots {

void ReelsWindowModel::InitFirstReels(const ReelStrips& reels) {
    std::vector<Int> positions;
    for (const auto& strip : reels)
        positions.push_back(
            _random->Range(0, static_cast<Int>(strip.symbols.size()) - _configuration->reelsWindowVisibleRows));
    // Must come before PlanStillWindow, which cuts from _strips. There is one position for each
    // strip, so WindowAt throws unless the number of strips equals the number of columns.
    _strips = reels;
    _initReels->Fire(PlanStillWindow(positions));
}

void ReelsWindowModel::RestoreSpinSymbols(const SpinResultPoco& spin) {
    // Leaves _plan alone: the restored window goes straight to the reels.
    _restore->Fire(PlanStillWindow(spin.resultPositions));
}

void ReelsWindowModel::SetResultPositions(const SlotsSpinResponseVo& spin, const std::string& scatterSymbol) {
    // WindowAt throws before anything is assigned, so bad positions leave the earlier plan and
    // window in place.
    _plan = GetPlaySpinPoco(WindowAt(spin.resultPositions), scatterSymbol);
}

ColumnSymbols ReelsWindowModel::WindowAt(const std::vector<Int>& positions) const {
    const Int columns = _configuration->reelsWindowColumns;
    const Int rows = _configuration->reelsWindowVisibleRows;
    if (std::ssize(positions) != columns) {
        throw SlotsException(
            fmt::format("The number of result positions({}) has to be equal to reelsResponse count({})",
                        positions.size(), columns));
    }
    // More strips than columns are accepted here, and the extra ones are ignored.
    if (std::ssize(_strips) < columns) throw SlotsException(fmt::format("There are only {} reels", _strips.size()));

    ColumnSymbols window;
    for (Int column = 0; column < columns; ++column) {
        const Symbols& strip = _strips[column].symbols;
        const Int top = positions[column];
        // A window does not wrap round the end of its strip. With 30 symbols and 3 rows the last
        // valid top is 27, which shows 27 to 29.
        if (top < 0 || top > std::ssize(strip) - rows)
            throw SlotsException(fmt::format("The window at position {} leaves reel {}", top, column));
        window.push_back(Slice(strip, top, top + rows));
    }
    return window;
}

PlaySpinPtr ReelsWindowModel::PlanStillWindow(const std::vector<Int>& positions) {
    // Set first, so that the plan starts from the very window it stops on and the reels show it
    // without a spin.
    _targetSymbols = WindowAt(positions);
    return GetPlaySpinPoco(_targetSymbols, _configuration->BaseGameScatterSymbolString());
}

PlaySpinPtr ReelsWindowModel::GetPlaySpinPoco(ColumnSymbols window, const std::string& scatterSymbol) {
    // The first plan has no window before it and starts from its own. This refers to
    // _targetSymbols, so that may be replaced only after the loop.
    const ColumnSymbols& previous = _targetSymbols.empty() ? window : _targetSymbols;
    const Int columns = static_cast<Int>(window.size());
    const auto plan = std::make_shared<PlaySpinPoco>();
    Int scatters = 0;
    for (Int column = 0; column < columns; ++column) {
        // A scatter is announced only while the reels still to stop can complete a bonus.
        const bool hasSound = scatters + columns - column >= _configuration->minimumScattersToStartBonus &&
                              std::ranges::count(window[column], scatterSymbol) > 0;
        // A column counts once however many scatters it holds. With 5 columns and a minimum of 3,
        // a first scatter in column 2 still sounds (0 + 5 - 2 = 3), but one in column 3 does not
        // (2). The first that sounds gets index 0.
        scatters += hasSound;
        plan->reels.push_back({.newTargetSymbols = window[column],
                               .randomSymbols = DrawFiller(_strips[column].symbols),
                               .currentSymbols = previous[column],
                               .scatterSound = {hasSound, scatters - 1}});
    }
    _targetSymbols = std::move(window);
    return plan;
}

Symbols ReelsWindowModel::DrawFiller(Symbols strip) {
    _random->Shuffle(strip);
    // At least one symbol stays, as the reels need filler, and at most the whole strip: a count of
    // 40 on a strip of 30 gives 30. The strip is a copy, so _strips keeps its order.
    strip.resize(std::clamp<std::size_t>(_configuration->reelRandomSymbolsCount, 1, strip.size()));
    return strip;
}

}  // namespace plexo::games::slots
