/*
 * Tracks the free games of a bonus and lays out a respin column by column. Two counts are held,
 * the one shown and the one that a transition reveals. The first ShowTransition must precede
 * HideTransition, because it fills in the second count, which Begin leaves at 0.
 */
#include "games/slots/presentation/bonus_models.h"

namespace plexo::games::slots {

void SlotsBonusModel::Begin(std::string id, std::string expansion, Int freeGames) {
    bonusRoomId = std::move(id);
    expansionSymbol = std::move(expansion);
    hasBonus = true;
    isEndBonus = shouldShowTransition = hasMachine = waitsForMachine = false;
    _freeGamesNewValue = 0;
    answeredCredits.reset();
    answeredAt.reset();
    creditsAt = _user->CreditsOrder();
    SetFreeBonusGames(freeGames);
}

// With 5 shown and 14 left, games were added: 4 is shown, ShowTransition announces 14 - 4 = 10,
// and HideTransition then shows 14.
void SlotsBonusModel::CountFreeSpin(Int gamesLeft, bool endsBonus) {
    hasBonus = false;
    isEndBonus = endsBonus;
    shouldShowTransition = gamesLeft > _freeGames;
    SetFreeBonusGames(shouldShowTransition ? _freeGames - 1 : gamesLeft);
    _freeGamesNewValue = gamesLeft;
}

void SlotsBonusModel::ShowTransition() {
    // Still 0 only before the first transition, which announces the whole count instead of a
    // difference.
    const bool isFirst = _freeGamesNewValue == 0;
    if (isFirst) _freeGamesNewValue = _freeGames;
    _showTransition->Fire(isFirst ? _freeGames : _freeGamesNewValue - _freeGames);
}

void SlotsBonusModel::HideTransition() {
    _hideTransition->Fire();
    SetFreeBonusGames(_freeGamesNewValue);
}

void SlotsBonusModel::SetFreeGamesLook(bool enabled) {
    _enableElements->Fire(enabled);
    _playMusic->Fire(enabled);
}

void SlotsBonusModel::SetFreeBonusGames(Int games) {
    _freeGames = games;
    _freeGamesUpdated->Fire(games);
}

void SlotsRespinModel::SetRespinResultPositions(const SymbolWindowResponsePoco& window,
                                                const std::string& expansionSymbol) {
    const Int columns = _configuration->reelsWindowColumns;
    PlayRespinPoco respin{.randomSymbols =
                              ColumnSymbols(columns, Symbols(_configuration->reelRandomSymbolsCount, expansionSymbol))};
    respin.window.resize(columns);
    std::vector<Int>& turning = respin.respinColumnsIndexs;
    for (Int cell = 0; cell < std::ssize(window.symbols); ++cell) {
        const Int column = cell / _configuration->reelsWindowVisibleRows;
        // Cells beyond the configured columns are dropped, as they would index past the resized
        // window.
        if (column >= columns) break;
        respin.window[column].push_back(window.symbols[cell]);
        // A column's cells are adjacent, so checking the last entry is enough to list it once.
        const bool isListed = !turning.empty() && turning.back() == column;
        if (!isListed && window.symbols[cell] == expansionSymbol) turning.push_back(column);
    }
    _respin->Fire(respin);
}

}  // namespace plexo::games::slots
