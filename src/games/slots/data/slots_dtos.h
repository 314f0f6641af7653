// The wire format of the slot rooms, as far as the game reads it.
#pragma once

#include "games/common/bonus_response.h"
#include "games/slots/domain/slots_records.h"

namespace plexo::games::slots {

// ToLoginDto fills in only the token and the room's name; the platform and the optional parameters
// go out with the defaults given here.
struct SlotsRoomRequestDto : RestRequestDto {
    std::string token;
    std::string roomName;
    Int platform = 1;
    Json optionalParameters;

    void Describe(JsonFields& fields) {
        fields("token", token);
        fields("roomName", roomName);
        fields("platform", platform);
        fields("optionalParameters", optionalParameters);
    }
};

struct SlotsSpinRequestDto : RestRequestDto {
    double den = 1.0;
    Long bet = 0;
    // Text on the wire, though the game counts in numbers: ToSpinDto turns line group 20 into
    // "20".
    std::string lineGroup;

    void Describe(JsonFields& fields) {
        fields("den", den);
        fields("bet", bet);
        fields("lineGroup", lineGroup);
    }
};

// A spin whose outcome is asked for: the keys of an ordinary spin, and one position for each of
// the kPositions reels. ToDemoSpinDto adds exactly that many.
struct SlotsDemoSpinRequestDto : SlotsSpinRequestDto {
    static constexpr std::size_t kPositions = 5;

    std::vector<Int> resultPositions;

    void Describe(JsonFields& fields) {
        SlotsSpinRequestDto::Describe(fields);
        fields("resultPositions", resultPositions);
    }
};

/// The prize table is asked for with this alone.
struct BonusIdDto {
    std::string bonusId;

    void Describe(JsonFields& fields) { fields("bonusId", bonusId); }
};

// BonusIdDto has to stay the first base, because the braces in SlotsStartBonusInteractor::Step
// fill the bases in order. The using-declaration settles which base's Describe is meant.
struct BonusIdRequestDto : BonusIdDto, RestRequestDto {
    using BonusIdDto::Describe;
};

// Keeps a list that is absent apart from one that is empty. The mappers refuse the first where
// they need the list, and accept the second as nothing to show.
template <class T>
using OptionalList = std::optional<std::vector<T>>;

struct ReelDataLayerPoco {
    Symbols symbols;

    void Describe(JsonFields& fields) { fields("symbols", symbols); }
};

struct LineDataLayerPoco {
    /// Cells, counted column after column.
    OptionalList<Int> positions;

    void Describe(JsonFields& fields) { fields("positions", positions); }
};

struct ReelWindowDataLayerPoco {
    Int columns = 0;
    Int rows = 0;
    OptionalList<LineDataLayerPoco> lines;
    // The groups stay raw JSON, since MapReelWindow only demands that they are there and does not
    // read them.
    OptionalList<Json> linesGroup;

    void Describe(JsonFields& fields) {
        fields("columns", columns);
        fields("rows", rows);
        // The capital belongs to the key, unlike in the keys around it.
        fields("Lines", lines);
        fields("linesGroup", linesGroup);
    }
};

/// A line prize has no occurrences.
struct PrizeDataLayerPoco : ScatterPrizeTableDomainPoco {
    void Describe(JsonFields& fields) {
        fields("id", id);
        fields("value", value);
        fields("symbols", symbols);
        fields("occurrences", occurrences);
    }
};

// Both kinds of prize are read into the same type. MapPrizeTable then copies out the part that
// each kind's domain record holds, which for line prizes leaves the occurrences behind.
struct PrizeTableDataLayerPoco {
    OptionalList<PrizeDataLayerPoco> linePrizes;
    OptionalList<PrizeDataLayerPoco> scatterPrizes;

    void Describe(JsonFields& fields) {
        fields("linePrizes", linePrizes);
        fields("scatterPrizes", scatterPrizes);
    }
};

/// A login answers with all three, and each request for a bonus's machine with one.
struct SlotMachineResponseDto : RestResponseDto {
    OptionalList<ReelDataLayerPoco> reels;
    std::optional<ReelWindowDataLayerPoco> reelWindow;
    std::optional<PrizeTableDataLayerPoco> prizeTable;

    void Describe(JsonFields& fields) {
        fields("reels", reels);
        fields("reelWindow", reelWindow);
        fields("prizeTable", prizeTable);
    }
};

// Adds only the wire's capitalised keys to the domain record, so MapSpinResult can assign it to
// the result as it is.
struct SymbolWindowPoco : SymbolWindowResponsePoco {
    void Describe(JsonFields& fields) {
        fields("Columns", columns);
        fields("Rows", rows);
        fields("Symbols", symbols);
    }
};

struct LinePrizeDto : ObtainedLinePrizeDomainLayerPoco {
    void Describe(JsonFields& fields) {
        fields("prizeId", prizeId);
        fields("lineId", lineId);
        // The wire's "won" is the record's `value`, which PrizesWon adds up.
        fields("won", value);
    }
};

// Does not derive from the domain record as LinePrizeDto does, because its cells must first be
// turned into columns and rows, which MapScatterPrize does.
struct ScatterPrizeDto {
    std::string prizeId;
    OptionalList<Int> occurrences;
    Long won = 0;

    void Describe(JsonFields& fields) {
        fields("prizeId", prizeId);
        fields("occurrences", occurrences);
        fields("won", won);
    }
};

/// What a spin's answer and a restored game share. They differ only in the case of these keys.
struct SpinResultDto {
    std::vector<Int> resultPositions;
    std::optional<SymbolWindowPoco> symbolWindow;
    OptionalList<LinePrizeDto> linePrizes;
    OptionalList<ScatterPrizeDto> scatterPrizes;
    /// Absent is no win of 0.
    std::optional<Long> won;
    bool hasBonus = false;
    // Its meaning depends on the holder: MapGameInfo passes it on for a restored game, and takes
    // it from the last free spin as the bonus's free games, while MapSpin uses it both for the
    // power-up spins and for the bonus.
    Int freeSpins = 0;

    void Describe(JsonFields& fields) {
        fields("resultPositions", resultPositions);
        fields("symbolWindow", symbolWindow);
        fields("linePrizes", linePrizes);
        fields("scatterPrizes", scatterPrizes);
        fields("won", won);
        fields("hasBonus", hasBonus);
        fields("freeSpins", freeSpins);
    }
};

struct AdditionalBonusInfoPoco {
    Int obtainedFreeSpins = 0;
    std::string expansionSymbol;

    void Describe(JsonFields& fields) {
        fields("obtainedFreeSpins", obtainedFreeSpins);
        fields("expansionSymbol", expansionSymbol);
    }
};

// Tells a restored game which bonus it was in. Without a `response` the bonus is restored with
// neither free games nor winnings taken from a spin.
struct SlotsRestoreBonusAdditionalInfoDataLayerPoco : AdditionalBonusInfoPoco {
    std::string bonusGameId;
    /// The last free spin played.
    std::optional<SpinResultDto> response;

    void Describe(JsonFields& fields) {
        AdditionalBonusInfoPoco::Describe(fields);
        fields("bonusGameId", bonusGameId);
        fields("response", response);
    }
};

struct SlotsGameInfoDataLayerPoco : SpinResultDto {
    Long bet = 0;
    // Demanded only when hasBonus is true; otherwise MapGameInfo returns before looking at it.
    std::optional<SlotsRestoreBonusAdditionalInfoDataLayerPoco> restoreBonusAdditionalInfo;

    void Describe(JsonFields& fields) {
        SpinResultDto::Describe(fields);
        fields("bet", bet);
        fields("restoreBonusAdditionalInfo", restoreBonusAdditionalInfo);
    }
};

struct SlotsLoginResponseDto : SlotMachineResponseDto {
    std::vector<Long> bets;
    /// Absent is no balance of 0.
    std::optional<Long> balance;
    // Absent when there is no game to restore, and the login then maps to none.
    std::optional<SlotsGameInfoDataLayerPoco> gameInfo;

    void Describe(JsonFields& fields) {
        SlotMachineResponseDto::Describe(fields);
        fields("bets", bets);
        fields("balance", balance);
        fields("gameInfo", gameInfo);
    }
};

// Reads its own capitalised keys besides those of SpinResultDto. It is used for a base spin's
// whole answer and, inside SlotsBonusSpinResponseDto, for a free spin's result.
struct SlotsSpinResponseDto : RestResponseDto, SpinResultDto {
    /// Absent is no balance of 0.
    std::optional<Long> balance;
    bool hasRespin = false;
    std::string nextBonus;
    std::optional<AdditionalBonusInfoPoco> additionalBonusInfo;
    std::optional<GamificationInfoDataLayerPoco> gamificationData;

    void Describe(JsonFields& fields) {
        SpinResultDto::Describe(fields);
        fields("Balance", balance);
        fields("HasRespin", hasRespin);
        fields("NextBonus", nextBonus);
        fields("AdditionalBonusInfo", additionalBonusInfo);
        fields("gamificationData", gamificationData);
    }
};

// The session of a free spin is taken from this outer answer, not from the nested `response`;
// MapFreeSpin hands it over.
struct SlotsBonusSpinResponseDto : BonusResponseDto {
    std::optional<SlotsSpinResponseDto> response;

    void Describe(JsonFields& fields) {
        BonusResponseDto::Describe(fields);
        fields("response", response);
    }
};

}  // namespace plexo::games::slots
