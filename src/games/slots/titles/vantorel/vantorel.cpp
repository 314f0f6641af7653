/*
 * Plans a spin twice over: what the reels stop on, with the special symbols hidden, and the final
 * window that they take after the show. SetResultPositions decides whether a show is due,
 * disguises the cells and records where something falls. DoVantorelShow later starts the show,
 * which reads those recorded cells and then the final window. The restoration model separately
 * answers with the window saved for a scene.
 */
#include "games/slots/titles/vantorel/vantorel.h"

namespace plexo::games::slots {

void QuelmoraShowInfo::Describe(Fields& fields) {
    AssetBundleSceneInfo::Describe(fields);
    fields.Required("sound", sound);
}

void VantorelConfiguration::Describe(Fields& fields) {
    fields.Required("numberOfWildsToStartVantorel", numberOfWildsToStartVantorel);
    fields.Required("lowSymbolToSubstituteWild", lowSymbolToSubstituteWild);
    fields.Required("wildSymbol", wildSymbol);
    fields.Required("scatterWildSymbol", scatterWildSymbol);
    fields.Required("scatterSymbol", scatterSymbol);
    fields.Required("delayTimeToShowWildSymbols", delayTimeToShowWildSymbols);
    fields.Required("numberOfRowsInGame", numberOfRowsInGame);
    fields.Required("baseGameShow", baseGameShow);
    fields.Required("bonusGameShow", bonusGameShow);
}

// The base class runs first, because the code below edits the plan and target symbols of this
// spin. Wilds are counted in the server's window, before any is hidden: two wilds and one
// scatter-wild make 3, enough for the default threshold. A bonus brings the show whatever the
// count.
void VantorelReelsWindowModel::SetResultPositions(const SlotsSpinResponseVo& spin, const std::string& scatterSymbol) {
    ReelsWindowModel::SetResultPositions(spin, scatterSymbol);
    const Symbols& window = spin.symbolWindow.symbols;
    const auto wilds =
        std::ranges::count(window, _vantorel->wildSymbol) + std::ranges::count(window, _vantorel->scatterWildSymbol);
    _isVantorel = spin.bonus.hasBonus || wilds >= _vantorel->numberOfWildsToStartVantorel;

    _fallingCells.clear();
    for (Int column = 0; column < std::ssize(_plan->reels); ++column) {
        Symbols& stopsOn = _plan->reels[column].newTargetSymbols;
        for (Int row = 0; _isVantorel && row < std::ssize(stopsOn); ++row) {
            // Cells are collected column by column, from row 0 down, which is also the order they
            // fall in. With 3 rows, column 2 and row 1 give cell 7.
            if (spin.bonus.hasBonus ? HideScatter(column, row) : HideWild(column, row))
                _fallingCells.push_back(column * _vantorel->numberOfRowsInGame + row);
        }
        // Until it has fallen, it is only a scatter.
        std::ranges::replace(stopsOn, _vantorel->scatterWildSymbol, _vantorel->scatterSymbol);
    }
}

// For a bonus. A scatter becomes a low symbol, and its reel loses the scatter sound since that
// scatter is not seen landing. A scatter-wild is left for the caller to turn into a scatter, but
// still gets a falling cell. Plain wilds stay visible.
bool VantorelReelsWindowModel::HideScatter(Int column, Int row) {
    ReelPlan& reel = _plan->reels[column];
    std::string& symbol = reel.newTargetSymbols[row];
    if (symbol != _vantorel->scatterSymbol) return symbol == _vantorel->scatterWildSymbol;
    symbol = GetRandomLowSymbol();
    reel.scatterSound.hasSound = false;
    return true;
}

bool VantorelReelsWindowModel::HideWild(Int column, Int row) {
    std::string& symbol = _plan->reels[column].newTargetSymbols[row];
    const bool isScatterWild = symbol == _vantorel->scatterWildSymbol;
    if (!isScatterWild && symbol != _vantorel->wildSymbol) return false;
    // Half the scatter-wilds land as scatters; the others pass for plain wilds, also in the final window.
    if (isScatterWild && _random->Range(0, 2) == 0) return true;
    symbol = GetRandomLowSymbol();
    _targetSymbols[column][row] = _vantorel->wildSymbol;
    return true;
}

std::string VantorelReelsWindowModel::GetRandomLowSymbol() {
    const Symbols& lows = _vantorel->lowSymbolToSubstituteWild;
    if (!lows.empty()) return lows[_random->Range(0, static_cast<Int>(lows.size()))];
    Log::Error(
        "LowSymbolToSubstituteWild in vantorelConfiguration doesn't have any symbol, We will use S09 until you fix it");
    return "S09";
}

void VantorelReelsWindowModel::DoVantorelShow(GameModes gameMode) {
    // Cleared before firing, so the flag is already down if the show ends during the call.
    _isVantorel = false;
    gameMode == GameModes::Bonus ? _createBonusShow->Fire() : _createBaseGameShow->Fire();
}

void VantorelRestorationModel::SetRestorationReels(SceneName scene) const {
    const auto found = _windows.find(scene);
    _restore->Fire(found != _windows.end() ? std::optional(found->second) : std::nullopt);
}

}  // namespace plexo::games::slots
