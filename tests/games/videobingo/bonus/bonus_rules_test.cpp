/*
 * Checks the rules of the video bingo bonuses on plain values, without an engine: how a pyramid's
 * cells are labelled and which input it refuses, how a selection bonus is restored and graded, and
 * how a roulette turns and its prizes are looked up and written out.
 */
#include <gmock/gmock.h>

#include "foundation/exceptions.h"
#include "games/videobingo/bonus/pyramid/pyramidal_bonus_area.h"
#include "games/videobingo/bonus/roulette/roulette_wheel.h"
#include "games/videobingo/bonus/selection/selection_bonus_model.h"
#include "games/videobingo/bonus/selection/zolvani_grades.h"

namespace plexo::games::videobingo {
namespace {

using pyramid::PyramidalBonusArea;
using Values = std::vector<Long>;

/// A letter for each cell's kind, small for a ghost.
std::string Row(const PyramidalBonusArea& area, int row) {
    // The letter is picked by the numeric value of stateType, so both strings follow the order of
    // that enum and must change with it.
    std::string letters;
    for (const auto& cell : area.RowStates().at(row).cellsStates) {
        letters += (cell.isGhost ? "?.epwj" : "?.EPWJ")[static_cast<int>(cell.stateType)];
    }
    return letters;
}

TEST(Pyramid, TheTopCellWinsItsRowAndAnExitGreysWhatIsLeft) {
    PyramidalBonusArea area({.rowNumber = 3});
    // The five values fill the cells around the picked one: cell 4 takes 1000 and the last value,
    // 200, lands in cell 5. The highest amount of the row becomes W, and the 0 becomes an exit.
    area.ShowPrizes(4, 1000, Values{0, 300, 500, 300, 200}, false);
    EXPECT_EQ(Row(area, 0), "ePPPWP");
    const auto& cells = area.RowStates()[0].cellsStates;
    // Equal amounts share a prizeId: cells 1 and 3 both hold 300, cell 2 holds 500.
    EXPECT_EQ(cells[1].prizeId, cells[3].prizeId);
    EXPECT_NE(cells[1].prizeId, cells[2].prizeId);

    area.ActiveNextRow();
    EXPECT_EQ(Row(area, 1) + Row(area, 2), "??????......");
    // Five values complete row 1 and six more fill row 2. Both 9s tie for the highest of their row
    // and get a w; in the last row the highest, 70, gets a j.
    area.ShowPrizes(0, 0, Values{3, 9, 3, 9, 2, 0, 0, 1, 2, 70, 0}, true);
    EXPECT_EQ(Row(area, 1) + Row(area, 2), "Epwpwpeeppje");
}

TEST(Pyramid, RefusesWhatDoesNotFit) {
    PyramidalBonusArea area({.rowNumber = 2});
    EXPECT_THROW(area.ShowPrizes(0, 1, Values(4), false), MapperException);
    // Ending on the first of two rows takes 5 + 6 = 11 values, so 10 are refused.
    EXPECT_THROW(area.ShowPrizes(0, 0, Values(10), true), MapperException);
    // A row has six cells, so 5 is the last position that fits.
    EXPECT_THROW(area.ShowPrizes(6, 1, Values(5), false), MapperException);
    EXPECT_THROW(PyramidalBonusArea({.rowNumber = 1}).ShowPrizes(0, 1, Values(5), false), MapperException);
    const GameInfoDomainLayerPoco saved{.bonusUncoveredItemsValues = {5},
                                        .bonusUncoveredItemsPositions = {0},
                                        .restoreBonusAdditionalInfo = Json::Parse(R"({"prizes": [5], "grays": [1]})")};
    EXPECT_THROW(PyramidalBonusArea::Restored({}, saved), MapperException);
}

TEST(Selection, RestoresCompletePairsOnly) {
    // 500 goes to cell 2 and 100 to cell 0. The 7 names cell 2 again, the 9 names a cell beyond
    // the four, and position 3 has no value, so none of these counts.
    const auto info = BaseBonusRestoreInfo::Parse(
        4, {.bonusUncoveredItemsValues = {500, 100, 7, 9}, .bonusUncoveredItemsPositions = {2, 0, 2, 8, 3}});
    EXPECT_EQ(info.bonusWon, 600);
    EXPECT_EQ(info.values.at(0).value, 100);
    EXPECT_EQ(info.values.at(3).itemState, ItemState::Idle);
}

TEST(Selection, ZolvaniGradesByWholeBets) {
    using enum WinAnimationType;
    const ZolvaniGrades grades{5, 20};
    // Only whole bets count: 499 is 4 bets, below the 5 for Medium, and 1999 is 19, below the 20
    // for Hot.
    for (const auto& [value, grade] : {std::pair(499, Mild), {500, Medium}, {1999, Medium}, {2000, Hot}}) {
        EXPECT_EQ(grades.Of(value, 100), grade) << value;
    }
    // A bet of 0 gives the lowest grade instead of a division by zero.
    EXPECT_EQ(grades.Of(2000, 0), Mild);
}

TEST(Roulette, AnglesPrizesAndDigits) {
    // Twelve sectors of 30 degrees put index 5 at 150. Counterclockwise that is 720 + 150;
    // clockwise it is -(720 + 210), which comes to rest at the same angle.
    EXPECT_FLOAT_EQ((RouletteWheel{RotationType::Clockwise, 2, 12}.GetSpinDegrees(5)), -930);
    EXPECT_FLOAT_EQ((RouletteWheel{RotationType::CounterClockwise, 2, 12}.GetSpinDegrees(5)), 870);
    // The order is that of the first list: 2 gives 100, 9 finds nothing, and 5 gives both of its
    // entries.
    EXPECT_EQ(GetPrizeValues({2, 9, 5}, {{"5", 250}, {"2", 100}, {"5", 1}, {"", 7}}), (Values{100, 250, 1}));
    EXPECT_EQ(BuildPrizeString(0), "");
    EXPECT_THAT(BuildPrizeString(12345), testing::EndsWith("<line-height=2><size=18>5</size></line-height>\n"));
}

}  // namespace
}  // namespace plexo::games::videobingo
