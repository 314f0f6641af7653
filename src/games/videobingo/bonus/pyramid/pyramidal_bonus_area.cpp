/*
 * Holds the state of the pyramid's board and works out what kind each revealed cell is. One row is
 * open at a time: ShowPrizes reveals it from the picked cell and the values of the others, then
 * ActiveNextRow puts it to rest and opens the next. Both act on `_activeRow`, so they have to
 * alternate. Restored replays the same two calls for each saved row, which leaves a restored board
 * in the same state as one that was played.
 */
#include "games/videobingo/bonus/pyramid/pyramidal_bonus_area.h"
#include <numeric>
#include "engine/core/random.h"
#include "foundation/exceptions.h"
#include "games/videobingo/bonus/bonus_additional_info.h"

namespace plexo::games::videobingo::pyramid {

RandomPrizeGetter::RandomPrizeGetter(Int numberOfPrizes, Int seed) : _prizesIds(numberOfPrizes) {
    std::iota(_prizesIds.begin(), _prizesIds.end(), 0);
    Random(seed).Shuffle(_prizesIds);
}

// Pictures are dealt in shuffled order, one to each new value: 10, 20, 10 take the first, the
// second and the first again. When they run out, each further value gets picture 0, which another
// value may have too.
Int RandomPrizeGetter::GetUnusedPrize(Long value) {
    if (const auto used = _usedPrizes.find(value); used != _usedPrizes.end()) return used->second;
    if (_usedPrizes.size() == _prizesIds.size()) return 0;
    const Int id = _prizesIds[_usedPrizes.size()];
    return _usedPrizes[value] = id;
}

PyramidalBonusArea::PyramidalBonusArea(PyramidShape shape)
    : _shape(shape), _rows(shape.rowNumber, {.cellsStates = std::vector<PyramidalBonusCell>(shape.cellNumber)}) {
    Open(0);
}

PyramidalBonusArea PyramidalBonusArea::Restored(PyramidShape shape, const GameInfoDomainLayerPoco& game) {
    const Json& saved = game.restoreBonusAdditionalInfo;
    const auto info = saved.IsNull() ? BonusAdditionalInfoPoco{} : FromJson<BonusAdditionalInfoPoco>(saved);
    const std::size_t played = info.prizes.size();
    const std::size_t graysPerRow = shape.cellNumber - 1;
    if (game.bonusUncoveredItemsPositions.size() < played || game.bonusUncoveredItemsValues.size() < played ||
        info.grays.size() < played * graysPerRow)
        throw DtoToVoMapperException("The saved pyramid lacks cells of the rows that were played");

    PyramidalBonusArea area(shape);
    for (std::size_t row = 0; row < played; ++row) {
        // The row is never passed as the one that ends the bonus, so a save that counts the last
        // row as played throws in ShowPrizes.
        area.ShowPrizes(game.bonusUncoveredItemsPositions[row], game.bonusUncoveredItemsValues[row],
                        std::span(info.grays).subspan(row * graysPerRow, graysPerRow), false);
        area.ActiveNextRow();
    }
    return area;
}

void PyramidalBonusArea::ShowPrizes(Int clickedPosition, Long value, std::span<const Long> others, bool endsBonus) {
    const Int width = _shape.cellNumber;
    const Int rowsAhead = _shape.rowNumber - _activeRow - 1;
    // On a board of 5 rows by 6 cells, a pick in the third row needs 5 values, or 5 + 2 * 6 = 17
    // when it ends the bonus.
    const Int expected = width - 1 + (endsBonus ? rowsAhead * width : 0);
    if (std::ssize(others) != expected)
        throw DtoToVoMapperException(fmt::format("The pyramid got {} cells for {}", others.size(), expected));
    if (clickedPosition < 0 || clickedPosition >= width) throw DtoToVoMapperException("The pyramid has no such cell");
    if (!endsBonus && rowsAhead == 0) throw DtoToVoMapperException("The pyramid goes on beyond its last row");

    std::vector<Long> values(others.begin(), others.end());
    // Puts the pick back in its place, so that the list splits into whole rows: 50 picked at
    // position 1 with 10 and 20 beside it gives 10, 50, 20.
    values.insert(values.begin() + clickedPosition, value);
    Fill(_activeRow, RowStateType::PrizesShowed, std::span(values).first(width), clickedPosition);
    for (Int ahead = 1; endsBonus && ahead <= rowsAhead; ++ahead) {
        Fill(_activeRow + ahead, RowStateType::GhostShowed, std::span(values).subspan(ahead * width, width), -1);
    }
}

void PyramidalBonusArea::ActiveNextRow() {
    PyramidalBonusRow& played = _rows[_activeRow];
    played.state = RowStateType::PrizesShowedNoAnimation;
    // Without this, the views would play the reveal again the next time they get the board.
    for (PyramidalBonusCell& cell : played.cellsStates) cell.isAnimated = false;
    if (_activeRow + 1 < _shape.rowNumber) Open(_activeRow + 1);
}

void PyramidalBonusArea::Open(Int row) {
    _activeRow = row;
    _rows.at(row).state = RowStateType::WaitingUser;
    std::ranges::fill(_rows[row].cellsStates, PyramidalBonusCell{CellStateType::WaitingClick});
}

void PyramidalBonusArea::Fill(Int row, RowStateType state, std::span<const Long> values, Int clickedPosition) {
    using enum CellStateType;
    const Long top = std::ranges::max(values);
    const CellStateType topKind = row + 1 == _shape.rowNumber ? Minijackpot : Wildcard;
    // The top cell wins the row's other prizes with it.
    const bool isTopPick = clickedPosition >= 0 && values[clickedPosition] == top;
    RandomPrizeGetter pictures(_shape.rowPrizeSprites, row);

    _rows[row].state = state;
    for (Int position = 0; position < _shape.cellNumber; ++position) {
        const Long value = values[position];
        // Zero is tested first, so a row of zeros holds exits and no top cell. Cells that tie for
        // the most all get the top kind.
        const CellStateType kind = value == 0 ? Exit : value == top ? topKind : BasePrize;
        const bool isPicked = position == clickedPosition;
        // For 10, 20, 50, 0 with the 50 picked, only the exit is a ghost; with the 20 picked, all
        // but the 20 are.
        _rows[row].cellsStates[position] = {.stateType = kind,
                                            .value = value,
                                            .prizeId = kind == BasePrize ? pictures.GetUnusedPrize(value) : -1,
                                            .isAnimated = isPicked,
                                            .isGhost = !isPicked && !(isTopPick && kind == BasePrize)};
    }
}

}  // namespace plexo::games::videobingo::pyramid
