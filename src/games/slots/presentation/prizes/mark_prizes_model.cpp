/*
 * Translates the server's prizes into reel slots and announces them. SetObtainedPrizes stores the
 * prizes, and MarkPrizes later matches them with the prize table and the lines of the window. A
 * line prize is marked whole or not at all, while a scatter prize keeps those of its symbols that
 * can be placed.
 */
#include "games/slots/presentation/prizes/mark_prizes_model.h"

namespace plexo::games::slots {

void MarkPrizesModel::SetObtainedPrizes(ObtainedScatterPrizes scatterPrizes, ObtainedLinePrizes linePrizes) {
    _scatterPrizes = std::move(scatterPrizes);
    _linePrizes = std::move(linePrizes);
}

void MarkPrizesModel::MarkPrizes(const LinePrizeTable& prizeTable, const ReelWindowLines& lines) {
    // Replaces the earlier marks altogether, so the scatter list starts empty. Each scatter prize
    // then adds one entry, even if none of its symbols could be placed.
    _marks = {.markLinePrize = FindLinePrizes(prizeTable, lines)};
    for (const auto& prize : _scatterPrizes) _marks.scatterPrizePositions.push_back(FindScatters(prize));
    _mark->Fire(_marks);
}

MarkLinePrizePoco MarkPrizesModel::FindLinePrizes(const LinePrizeTable& prizeTable,
                                                  const ReelWindowLines& lines) const {
    MarkLinePrizePoco marks;
    for (const ObtainedLinePrizeDomainLayerPoco& prize : _linePrizes) {
        const auto entry = std::ranges::find(prizeTable, prize.prizeId, &LinePrizeTableDomainPoco::id);
        // Guards both the entry and the index into lines, which are read only when this holds.
        const bool isKnown = entry != prizeTable.end() && prize.lineId >= 0 && prize.lineId < std::ssize(lines);
        auto slots = isKnown ? GetReelPrizePocos(entry->symbols, lines[prize.lineId]) : std::nullopt;
        if (!slots) {
            Log::Warning("The prize '{}' on line {} cannot be marked", prize.prizeId, prize.lineId);
            continue;
        }
        // Both lists grow together, since the line views use one index for the prize and its
        // slots.
        marks.obtainedLinePrizes.push_back(prize);
        marks.reelPrizes.push_back(std::move(*slots));
    }
    return marks;
}

std::optional<std::vector<ReelPrizePoco>> MarkPrizesModel::GetReelPrizePocos(const Symbols& combination,
                                                                             const std::vector<Int>& line) const {
    std::vector<ReelPrizePoco> slots;
    // Only the combination's length counts here. Three symbols on the line {1, 1, 0, 2, 2} give
    // the slots (0, 1), (1, 1) and (2, 0), or with a TopSlot of 1, (0, 2), (1, 2) and (2, 1).
    for (Int column = 0; column < std::ssize(combination); ++column) {
        if (column >= std::ssize(line) || !IsInWindow(column, line[column])) return std::nullopt;
        slots.push_back({column, line[column] + TopSlot()});
    }
    return slots;
}

std::vector<ScatterPrizePositionPoco> MarkPrizesModel::FindScatters(
    const ObtainedScatterPrizeDomainLayerPoco& prize) const {
    std::vector<ScatterPrizePositionPoco> slots;
    for (const std::optional<ScatterPrizePositionPoco>& position : prize.positions) {
        if (position && IsInWindow(position->column, position->row)) {
            slots.push_back({position->column, position->row + TopSlot()});
        } else {
            Log::Warning("A symbol of the scatter prize '{}' is outside the window", prize.prizeId);
        }
    }
    return slots;
}

// Takes a row of the window, before TopSlot is added: with 3 visible rows, row 2 passes and may
// become slot 3.
bool MarkPrizesModel::IsInWindow(Int column, Int row) const {
    return column >= 0 && column < _configuration->reelsWindowColumns && row >= 0 &&
           row < _configuration->reelsWindowVisibleRows;
}

}  // namespace plexo::games::slots
