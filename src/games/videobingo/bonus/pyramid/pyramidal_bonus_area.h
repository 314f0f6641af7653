// The pyramid's rows and cells. The player picks one cell of each row, from the first up, until an exit comes.
#pragma once

#include <map>
#include <span>
#include "games/videobingo/round/domain/bingo_records.h"

namespace plexo::games::videobingo::pyramid {

enum class CellStateType {
    /// Closed, in the open row.
    WaitingClick,
    Disabled,
    /// Holds 0.
    Exit,
    BasePrize,
    /// Holds the most of its row.
    Wildcard,
    /// The same in the last row.
    Minijackpot,
};

enum class RowStateType { WaitingUser, Disabled, PrizesShowed, GhostShowed, PrizesShowedNoAnimation };

struct PyramidalBonusCell {
    CellStateType stateType = CellStateType::Disabled;
    Long value = -1;
    /// The picture of a BasePrize.
    Int prizeId = -1;
    /// It has just been picked: it is marked, and plays its reveal.
    bool isAnimated = false;
    /// The player has not won it.
    bool isGhost = false;

    bool CanBeClicked() const { return stateType == CellStateType::WaitingClick; }
};

struct PyramidShape {
    Int rowNumber = 5;
    Int cellNumber = 6;
    Int rowPrizeSprites = 5;
};

/// Gives each value of a row a picture of its own while they last, and always the same for one seed.
class RandomPrizeGetter {
public:
    RandomPrizeGetter(Int numberOfPrizes, Int seed);
    Int GetUnusedPrize(Long value);

private:
    std::vector<Int> _prizesIds;
    std::map<Long, Int> _usedPrizes;
};

struct PyramidalBonusRow {
    RowStateType state = RowStateType::Disabled;
    std::vector<PyramidalBonusCell> cellsStates;
};

/// Its operations throw for lists of the wrong size, and then change nothing.
class PyramidalBonusArea {
public:
    explicit PyramidalBonusArea(PyramidShape shape = {});
    /// With the rows that were played before a login.
    static PyramidalBonusArea Restored(PyramidShape shape, const GameInfoDomainLayerPoco& game);

    const std::vector<PyramidalBonusRow>& RowStates() const { return _rows; }

    /// Reveals the open row. `others` are its other cells and, when the pick ends the bonus, all those of the rows
    /// ahead.
    void ShowPrizes(Int clickedPosition, Long value, std::span<const Long> others, bool endsBonus);
    /// The revealed row comes to rest and the next opens.
    void ActiveNextRow();

private:
    void Open(Int row);
    void Fill(Int row, RowStateType state, std::span<const Long> values, Int clickedPosition);

    PyramidShape _shape;
    std::vector<PyramidalBonusRow> _rows;
    Int _activeRow = 0;
};

/// Without a value when the server has named none.
struct UpdateMinijackpotNotification : Signal<std::optional<Long>> {};

}  // namespace plexo::games::videobingo::pyramid
