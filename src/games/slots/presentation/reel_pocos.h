// What the models tell the reels: how to spin, and which symbols have won.
#pragma once

#include "games/slots/domain/slots_records.h"
#include "games/slots/presentation/game_states.h"

namespace plexo::games::slots {

/// For each column, its symbols from the top.
using ColumnSymbols = std::vector<Symbols>;

/// The plan of a spin. The reels advance it as they move, so it is shared.
struct PlaySpinPoco;
using PlaySpinPtr = std::shared_ptr<PlaySpinPoco>;

struct PlaySpinAndBonusPoco {
    PlaySpinPtr plan;
    GameModes gameMode = GameModes::Idle;
};

struct PlayRespinPoco {
    /// Ascending. It may be empty.
    std::vector<Int> respinColumnsIndexs;
    /// For every column of the window: the expansion symbol, over and over.
    ColumnSymbols randomSymbols;
    /// What the other columns show meanwhile.
    ColumnSymbols window;
};

struct ReelPrizePoco {
    Int reelIndex = 0;
    /// The reel's slot.
    Int symbolIndex = 0;

    bool operator==(const ReelPrizePoco&) const = default;
};

struct MarkLinePrizePoco {
    ObtainedLinePrizes obtainedLinePrizes;
    /// For each of those prizes, the symbols that make it.
    std::vector<std::vector<ReelPrizePoco>> reelPrizes;
};

struct MarkPrizesPoco {
    std::vector<std::vector<ScatterPrizePositionPoco>> scatterPrizePositions;
    MarkLinePrizePoco markLinePrize;
};

}  // namespace plexo::games::slots
