/*
 * Checks what a stop of the reels pays, first on windows written out by hand and then over many
 * random spins. The hand-made windows become the strips of a machine that stops at their first
 * symbol, so a test states exactly what is seen. The last test plays each title with a fixed seed,
 * free games and respins included, and compares its return with the stake.
 */
#include <gmock/gmock.h>

#include <set>

#include "devserver/slots/bonus.h"
#include "devserver/slots/titles.h"

namespace plexo::devserver::slots {
namespace {

using enum Symbol;

/// A machine whose strips are just this window.
Stop Show(const Window& window, Rule rule = Rule::Plain) {
    // A window is written column by column, each from top to bottom, so a row is read across the
    // inner braces.
    Machine machine{.rule = rule};
    for (int column = 0; column < kColumns; ++column)
        machine.strips[column] = {{window[column].begin(), window[column].end()}, 1};
    return machine.StopAt({});
}

/// How long the win on a line is; 0 for none.
int WinOn(const Stop& stop, int line) {
    const auto win = std::ranges::find(stop.lineWins, line, &LineWin::line);
    return win == stop.lineWins.end() ? 0 : win->count;
}

constexpr int kMiddleLine = 0;
constexpr int kTopLine = 1;

TEST(SlotMachine, HasFiftyDifferentLines) {
    // A line that repeats another would make the set smaller.
    EXPECT_EQ(std::set(Lines().begin(), Lines().end()).size(), 50);
}

TEST(SlotMachine, PaysRunsFromTheLeftAndScattersAnywhere) {
    const Stop run = Show({{{S02, S01, S03}, {S04, SW1, S05}, {S06, S01, S07}, {S08, S01, S09}, {S08, SS1, S09}}});
    EXPECT_EQ(WinOn(run, kMiddleLine), 4) << "a wild stands in, and a scatter ends the run";
    EXPECT_EQ(WinOn(run, kTopLine), 0);

    // The first column has no S01, so the four columns full of it pay nothing: a run must start at
    // the left.
    const Stop late = Show({{{S02, S03, S04}, {S01, S01, S01}, {S01, S01, S01}, {S01, S01, S01}, {S01, S01, S01}}});
    EXPECT_EQ(late.won, 0);

    const Stop full = Show({{{S09, S09, S09}, {S09, S09, S09}, {S09, S09, S09}, {S09, S09, S09}, {S09, S09, S09}}});
    // All 50 lines run over five S09, at 75 each.
    EXPECT_EQ(full.won, 50 * 75);

    const Stop scatters = Show({{{S02, SS1, S03}, {S04, SS1, S05}, {S06, SS1, S07}, {S08, S08, S09}, {S08, S08, SS1}}});
    // Cells are numbered down each column, column * 3 + row: the last scatter, in column 4 and row
    // 2, is 14. Column 3 has none, so scatters need not be neighbours.
    EXPECT_THAT(scatters.scatters, testing::ElementsAre(1, 4, 7, 14));
    EXPECT_EQ(scatters.won, 500);
    EXPECT_EQ(Bonus::WonBy(scatters).gamesLeft, 12);
}

TEST(SlotMachine, AppliesEachTitlesRule) {
    const Window pair{{{S02, S01, S03}, {S04, S01, S05}, {S06, S06, S07}, {S08, S08, S09}, {S08, S08, S09}}};
    EXPECT_EQ(WinOn(Show(pair), kMiddleLine), 0);
    EXPECT_EQ(WinOn(Show(pair, Rule::AnyTail), kMiddleLine), 2);

    Window falling{{{S02, S01, S03}, {S04, SWS, S05}, {S06, S01, S07}, {S08, S08, S09}, {SW1, S08, S09}}};
    EXPECT_EQ(WinOn(Show(falling, Rule::FallingWilds), kMiddleLine), 0) << "two wilds do not fall";
    // The third wild on the reels, counting SWS, lets the middle line win.
    falling[4][2] = SW1;
    EXPECT_EQ(WinOn(Show(falling, Rule::FallingWilds), kMiddleLine), 3);

    Window expanding{{{S02, S01, S03}, {S04, SW2, S05}, {S02, S06, S07}, {S08, S08, S09}, {S08, S08, S09}}};
    const Stop expanded = Show(expanding, Rule::ExpandingWilds);
    // SW2 stands in the middle row, so the top row S02, S04, S02 wins only if the wild has covered
    // its whole column.
    EXPECT_EQ(WinOn(expanded, kTopLine), 3);
    EXPECT_EQ(expanded.window, expanding) << "the answer shows the reels as they stopped";
    expanding[2][0] = S09;
    EXPECT_FALSE(Show(expanding, Rule::ExpandingWilds).hasFeature) << "it is part of no win";
}

TEST(SlotMachine, EveryTitleReturnsAboutAllAndWinsOftenEnough) {
    constexpr int kSpins = 60'000;
    for (const Title& title : Titles()) {
        SCOPED_TRACE(title.name);
        Dice dice(1);
        double won = 0, wins = 0, bonuses = 0;
        for (int spin = 0; spin < kSpins; ++spin) {
            const Stop stop = title.base.Draw(dice);
            wins += stop.won > 0;
            // The win of a spin that grants free games is not added here, because the bonus starts
            // from it and adds it at its end.
            if (!stop.GrantsFreeGames()) {
                won += stop.won;
                continue;
            }
            Bonus bonus = Bonus::WonBy(stop);
            while (!bonus.IsOver()) {
                bonus.PlayFreeGame(title.freeGames, title.freeGames.Draw(dice));
                // A respin belongs to the game just played, so it comes before the next free game.
                if (bonus.respinFrom) bonus.PlayRespin(title.freeGames);
            }
            ++bonuses;
            won += bonus.won;
        }
        // Wins are counted in bets per line, so dividing by the lines gives the return on a stake:
        // 0.95 to 1.05.
        EXPECT_NEAR(won / kLineCount / kSpins, 1, 0.05);
        // A bonus comes once in 35 to 45 spins.
        EXPECT_NEAR(kSpins / bonuses, 40, 5);
        EXPECT_GT(wins / kSpins, 1 / 3.0);
    }
}

}  // namespace
}  // namespace plexo::devserver::slots
