#pragma once

#include "games/slots/presentation/reel_pocos.h"

namespace plexo::games::slots {

struct ReelSymbolWithScatterSoundPoco {
    bool hasSound = false;
    /// How many scatter sounds came before this one.
    Int soundIndex = -1;

    bool operator==(const ReelSymbolWithScatterSoundPoco&) const = default;
};

/// One column's part of a spin.
struct ReelPlan {
    /// The window to stop on.
    Symbols newTargetSymbols;
    /// The filler that scrolls past until then. Never empty.
    Symbols randomSymbols;
    /// What the reel's slots hold; at first the window of the spin before.
    Symbols currentSymbols;
    ReelSymbolWithScatterSoundPoco scatterSound;

    Int randomIndex = 0;
    /// The next row of the window to bring in. It counts down, since the bottom row enters first.
    Int newTargetSymbolsIndex = 0;
    /// How often the filler has run out.
    Int laps = 0;

    /// Moves every symbol one slot down, and brings in the next of the window or of the filler.
    void SwitchSymbols(bool lastLap, Int slots) {
        currentSymbols.insert(currentSymbols.begin(),
                              lastLap ? newTargetSymbols.at(newTargetSymbolsIndex--) : TakeRandomSymbol());
        if (std::ssize(currentSymbols) > slots) currentSymbols.resize(slots);
    }

    /// Only the first lap begins with the first symbol.
    std::string TakeRandomSymbol() {
        const Int last = static_cast<Int>(randomSymbols.size()) - 1;
        std::string symbol = randomSymbols.at(std::min(randomIndex, last));
        if (randomIndex >= last) {
            randomIndex = 0;
            ++laps;
        }
        ++randomIndex;
        return symbol;
    }
};

struct PlaySpinPoco {
    /// From the left.
    std::vector<ReelPlan> reels;

    ColumnSymbols NewTargetSymbols() const {
        ColumnSymbols window;
        for (const ReelPlan& reel : reels) window.push_back(reel.newTargetSymbols);
        return window;
    }
};

}  // namespace plexo::games::slots
