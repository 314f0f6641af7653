// What the server says of a slot game. Symbols are its ids ("S01"); column 0 is the left reel and row 0 the top.
#pragma once

#include "server/rest/rest_request_vo.h"
#include "server/session/gamification.h"

namespace plexo::games::slots {

using Symbols = std::vector<std::string>;
/// For each pay line, the row that it crosses in each column.
using ReelWindowLines = std::vector<std::vector<Int>>;

/// The strip of one column.
struct ReelResponseDomainLayerPoco {
    Symbols symbols;
};
using ReelStrips = std::vector<ReelResponseDomainLayerPoco>;

struct ReelsWindowResponseDomainLayerPoco {
    ReelWindowLines reelWindowLines;
    Int rows = 0;
    Int columns = 0;
};

struct PrizeTableDomainPoco {
    std::string id;
    Long value = 0;
    /// The combination, from the left.
    Symbols symbols;
};
using LinePrizeTableDomainPoco = PrizeTableDomainPoco;
using LinePrizeTable = std::vector<LinePrizeTableDomainPoco>;

struct ScatterPrizeTableDomainPoco : PrizeTableDomainPoco {
    Long occurrences = 0;
};

struct PrizeTableResponsePoco {
    LinePrizeTable linePrizes;
    std::vector<ScatterPrizeTableDomainPoco> scatterPrizes;
};

/// The reels, the window and the prize table of the base game or of a bonus.
struct SlotMachinePoco {
    ReelStrips reels;
    ReelsWindowResponseDomainLayerPoco window;
    PrizeTableResponsePoco prizeTable;
};

struct SymbolWindowResponsePoco {
    Int columns = 0;
    Int rows = 0;
    /// Column after column.
    Symbols symbols;
};

struct ObtainedLinePrizeDomainLayerPoco {
    std::string prizeId;
    Int lineId = 0;
    Long value = 0;
};
using ObtainedLinePrizes = std::vector<ObtainedLinePrizeDomainLayerPoco>;

struct ScatterPrizePositionPoco {
    Int column = 0;
    Int row = 0;

    bool operator==(const ScatterPrizePositionPoco&) const = default;
};

struct ObtainedScatterPrizeDomainLayerPoco {
    std::string prizeId;
    /// Cells, counted column after column.
    std::vector<Int> occurrences;
    Long won = 0;
    /// One for each occurrence; empty for a cell outside the window.
    std::vector<std::optional<ScatterPrizePositionPoco>> positions;
};
using ObtainedScatterPrizes = std::vector<ObtainedScatterPrizeDomainLayerPoco>;

/// Where the reels stopped and what that paid.
struct SpinResultPoco {
    /// For each column, the index in its strip of the top visible symbol.
    std::vector<Int> resultPositions;
    SymbolWindowResponsePoco symbolWindow;
    ObtainedLinePrizes linePrizes;
    ObtainedScatterPrizes scatterPrizes;
    /// In a bonus, all that it has won so far, with the spin that started it. Where the answer leaves it out, what the
    /// prizes of this spin pay.
    Long won = 0;
    bool isWonTold = true;
};

struct InitializeSlotsBonusPoco {
    bool hasBonus = false;
    /// The next free spin is a respin.
    bool hasRespin = false;
    /// Those that the bonus grants or, within it, those left.
    Int freeBonusGames = 0;
};

struct SlotsSpinResponseVo : GameResponseVo, SpinResultPoco {
    /// With the win, unless the spin starts a bonus. None where the answer tells no credits.
    std::optional<Long> credits;
    std::string nextBonus;
    std::string expansionSymbol;
    Int freePowerupSpins = 0;
    InitializeSlotsBonusPoco bonus;
    /// What the answer tells of the level and the balance: nothing where it leaves them out.
    GamificationInfoDomainLayerPoco gamification;
};

struct SlotsBonusResponseVo : GameResponseVo {
    bool isEndBonus = false;
    SlotsSpinResponseVo spin;
    /// After this free spin, as the answer tells them, or else its spin. None where neither does.
    std::optional<Long> credits;
};

struct StartBonusResponseVo : GameResponseVo, SlotMachinePoco {};

struct SlotsRestoreBonusAdditionalInfoDomainLayerPoco {
    std::string bonusGameId;
    std::string expansionSymbol;
    /// Those left to play.
    Int freeGames = 0;
    /// Empty until a free spin has been played.
    std::optional<Long> won;
};

/// The last base spin of a player who comes back.
struct SlotsGameInfoDomainLayerPoco : SpinResultPoco {
    Long bet = 0;
    /// Granted by a power-up.
    Int freeGames = 0;
    /// The unfinished bonus that it started.
    std::optional<SlotsRestoreBonusAdditionalInfoDomainLayerPoco> bonus;
};

struct RoomLoginResponseVo : GameResponseVo, SlotMachinePoco {
    std::optional<SlotsGameInfoDomainLayerPoco> gameInfo;
    /// Never empty.
    std::vector<Long> bets;
    /// None where the answer leaves out the balance.
    std::optional<Long> credits;
};

}  // namespace plexo::games::slots
