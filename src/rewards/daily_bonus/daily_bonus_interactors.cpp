/*
 * Sends the daily bonus's requests and turns the server's answers into the records that the game
 * works with. The login brings the whole board, and may carry an earlier play that was not
 * redeemed; that play goes through the same ToPlay as a fresh one, so both look alike to the game.
 * Names of ball states become enumerators in GetPinoraState, and the redeem yields only a balance.
 */
#include "rewards/daily_bonus/daily_bonus_interactors.h"

#include "platform/base/numbers.h"

namespace plexo::rewards {
namespace {

struct DailyBonusPaytableDataLayerPoco {
    std::vector<Long> holePrizes;
    std::string type;

    void Describe(JsonFields& fields) {
        fields("holePrizes", holePrizes);
        fields("type", type);
    }
};

struct DailyBonusStateDataLayerPoco {
    std::string type;
    std::vector<bool> openHoles;

    void Describe(JsonFields& fields) {
        fields("type", type);
        fields("openHoles", openHoles);
    }
};

// Used for the answer to a shot and for the play nested in the login's answer. The optional fields
// may be absent, and ToPlay gives each of them a plain value.
struct DailyBonusPlayResponseDTO {
    std::string type;
    Long wonCredits = 0;
    std::optional<Int> multiplier;
    std::optional<Int> numFriends;
    std::optional<Int> percentageFriends;
    Long totalWonCredits = 0;
    std::string letter;
    std::optional<Long> millisecondsToNextPlay;

    void Describe(JsonFields& fields) {
        fields("type", type);
        fields("wonCredits", wonCredits);
        fields("multiplier", multiplier);
        fields("numFriends", numFriends);
        fields("percentageFriends", percentageFriends);
        fields("totalWonCredits", totalWonCredits);
        fields("letter", letter);
        fields("millisecondsToNextPlay", millisecondsToNextPlay);
    }
};

struct DailyBonusLoginResponseDTO {
    std::vector<DailyBonusPaytableDataLayerPoco> payTable;
    std::optional<DailyBonusStateDataLayerPoco> state;
    Int accumulatedPlays = 0;
    Long pinoraFirePrice = 0;
    std::string pinoraFireProductId;
    Long millisecondsToReset = 0;
    Long millisecondsToNextPlay = 0;
    std::optional<DailyBonusPlayResponseDTO> unreedemedPlay;

    void Describe(JsonFields& fields) {
        fields("payTable", payTable);
        fields("state", state);
        fields("accumulatedPlays", accumulatedPlays);
        fields("pinoraFirePrice", pinoraFirePrice);
        fields("pinoraFireProductId", pinoraFireProductId);
        fields("millisecondsToReset", millisecondsToReset);
        fields("millisecondsToNextPlay", millisecondsToNextPlay);
        fields("unreedemedPlay", unreedemedPlay);
    }
};

struct DailyBonusRedeemResponseDto {
    std::optional<BalanceResponseDto> balance;

    void Describe(JsonFields& fields) { fields("balance", balance); }
};

// The match is exact, including case. An empty or unfamiliar name gives None and raises no error,
// so callers must be ready for that state.
PinoraState GetPinoraState(std::string_view type) {
    if (type == "PINORA") return PinoraState::Pinora;
    if (type == "PINORA_STAR") return PinoraState::PinoraStar;
    return type == "PINORA_FIRE" ? PinoraState::PinoraFire : PinoraState::None;
}

// A multiplier that is absent or 0 becomes 1, which leaves a product unchanged; 3 stays 3. A
// letter that does not parse becomes None, and the friends' numbers fall back to 0. The time to
// the next play is passed on as it was sent, without the clock reading that the login adds to its
// own.
DailyBonusPlayPoco ToPlay(const DailyBonusPlayResponseDTO& dto) {
    return {.state = GetPinoraState(dto.type),
            .wonCredits = dto.wonCredits,
            .multiplier = dto.multiplier.value_or(0) == 0 ? 1 : *dto.multiplier,
            .numFriends = dto.numFriends.value_or(0),
            .percentageFriends = dto.percentageFriends.value_or(0),
            .totalWonCredits = dto.totalWonCredits,
            .letter = ParseEnum<PlexoLetter>(dto.letter).value_or(PlexoLetter::None),
            .millisecondsToNextPlay = dto.millisecondsToNextPlay.value_or(0)};
}

// A row of unfamiliar type keeps its prizes and is filed under None.
DailyBonusPaytablePoco ToRow(const DailyBonusPaytableDataLayerPoco& row) {
    return {row.holePrizes, GetPinoraState(row.type)};
}

/// No shot is left to play: an earlier copy of the play may have taken it.
constexpr std::string_view kNoShotLeft[] = {"ERR-0003"};

}  // namespace

void DailyBonusLoginInteractor::Interact(const RestRequestVo& request) {
    Send<DailyBonusLoginResponseDTO>(request, [this](const DailyBonusLoginResponseDTO& dto) {
        // Braced initializers are evaluated in order, so Required has checked the state before
        // openHoles is read through it; keep that order. The price comes in hundredths: 499 gives
        // 4.99. The wait for the next play becomes a moment on the real-time clock: 5000 at a
        // reading of 1000000 gives 1005000, and CheckedAdd guards the sum. The time to the reset
        // stays as it was sent.
        return DailyBonusLoginPoco{
            .paytable = MapEach(dto.payTable, ToRow),
            .state = GetPinoraState(Required(dto.state).type),
            .openHoles = dto.state->openHoles,
            .accumulatedPlays = dto.accumulatedPlays,
            .pinoraFirePrice = static_cast<Float>(dto.pinoraFirePrice) / 100,
            .pinoraFireProductId = dto.pinoraFireProductId,
            .millisecondsToReset = dto.millisecondsToReset,
            .millisecondsToNextPlay = CheckedAdd(dto.millisecondsToNextPlay, RealMilliseconds(*_clock)),
            .unreedemedPlay = dto.unreedemedPlay ? std::optional(ToPlay(*dto.unreedemedPlay)) : std::nullopt};
    });
}

void DailyBonusPlayInteractor::Interact(const RestRequestVo& request) {
    // The mapping is the one used for an unredeemed play at login. The error code for no shot left
    // is passed as already done, so that a repeated request is told apart from other failures.
    Send<DailyBonusPlayResponseDTO>(request, ToPlay, {.alreadyDone = kNoShotLeft});
}

// The answer's balance may be absent, and it goes to MapBalance still optional, as the four-hour
// bonus's does.
void DailyBonusRedeemInteractor::Interact(const RestRequestVo& request) {
    Send<DailyBonusRedeemResponseDto>(request,
                                      [](const DailyBonusRedeemResponseDto& dto) { return MapBalance(dto.balance); });
}

}  // namespace plexo::rewards
