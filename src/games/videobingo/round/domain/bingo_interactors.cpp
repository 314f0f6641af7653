/*
 * Sends a video bingo room's requests and turns each answer from its data record into the domain
 * record that the round works with. The mappers in the unnamed namespace hold answers to the
 * room's rules for cards, balls and prizes, and the interactors pair such a mapper with a request
 * body and flags. The initialization facade chains the login, a deal of cards when no game is
 * under way, the jackpot ids and then one value per id. It keeps its progress in members, so each
 * step builds on what the earlier ones stored.
 */
#include "games/videobingo/round/domain/bingo_interactors.h"

#include <numeric>

#include "foundation/error_codes.h"
#include "games/videobingo/round/data/bingo_dtos.h"

namespace plexo::games::videobingo {
namespace {

// In this state a login's list of cards may be short, and the facade goes on to have cards dealt.
constexpr char kNoGame[] = "NO_GAME";
constexpr char kInBonus[] = "BONUS";

/// The requests of the room's session after its login.
constexpr RestFlags kInSession{.alreadyDone = ErrorCodes::ServerError::kRepeatedVideobingoOperation};
// Repeats `alreadyDone` because a new RestFlags takes nothing over from kInSession by itself.
constexpr RestFlags kInSessionWithCircle{.showsLoadingCircle = true, .alreadyDone = kInSession.alreadyDone};

// Longer lists pass. With 3 cards and a `count` of 4 the message reads "The answer has 3 cards of
// 4".
template <class Item>
void RequireAtLeast(const std::vector<Item>& items, Int count, std::string_view what) {
    if (std::ssize(items) < count)
        throw DtoToVoMapperException(fmt::format("The answer has {} {} of {}", items.size(), what, count));
}

CardDomainLayerPoco ToCard(const CardDataLayerPoco& dto) {
    return {Required(dto.numbers), dto.id};
}

GamePrizesDomainLayerPoco ToPicture(const GamePrizesDataLayerPoco& dto) {
    return {MapEach(Required(dto.prizes), [](const PrizeDataLayerPoco& prize) {
        // Filled by position, so the values must follow the field order of PrizeDomainLayerPoco,
        // where the card index comes before the pattern index and both are Int.
        return PrizeDomainLayerPoco{prize.pp, prize.id, prize.win, prize.cId, prize.pIdx};
    })};
}

// Joins the rows into one list, so that a position in the result is a cell index. The rows "101"
// and "010" give 1, 0, 1, 0, 1, 0.
CellPattern ToPattern(const PrizePatternDataLayerPoco& dto) {
    CellPattern pattern;
    for (const std::string& row : Required(dto.patterns)) {
        // A character that is no digit becomes -1 rather than being skipped, since skipping it
        // would shift every later cell.
        for (const char cell : row) pattern.push_back(cell >= '0' && cell <= '9' ? cell - '0' : -1);
    }
    return pattern;
}

PrizeDefinitionDomainLayerPoco ToDefinition(const PrizeDefinitionDataLayerPoco& dto) {
    return {dto.prizeName, dto.prizeValue, dto.isJackpot, dto.isBonus, MapEach(Required(dto.prizePattern), ToPattern)};
}

ExtraBallOffer ToOffer(const FirstOfferDataLayerPoco& dto) {
    return {dto.extraBallPrice, dto.extraBallPriceDiscount, dto.extraBallPricePerCent};
}

std::optional<GamificationInfoDomainLayerPoco> ToGamification(const std::optional<GamificationInfoDataLayerPoco>& dto) {
    return dto ? std::optional(MapGamificationData(*dto)) : std::nullopt;
}

// Pairs each ball after the base ones with its position. With 30 base balls and 32 in the list,
// balls[30] and balls[31] become extras, at positions 0 and 1 if the answer gives no positions. A
// list no longer than `baseBalls` yields none.
std::vector<ExtraBallDomainLayerPoco> ToExtraBalls(const GameInfoDataLayerPoco& dto, Int baseBalls) {
    const std::vector<Int>& balls = Required(dto.balls);
    std::vector<ExtraBallDomainLayerPoco> extras;
    // Once any positions are given, there must be one for each extra ball: at() throws when they
    // run out.
    for (Int k = 0; baseBalls + k < std::ssize(balls); ++k)
        extras.push_back({dto.extraBallPositions.empty() ? k : dto.extraBallPositions.at(k), balls[baseBalls + k]});
    return extras;
}

GameInfoDomainLayerPoco ToGameInfo(const GameInfoDataLayerPoco& dto, const IRoomRules& rules) {
    // Without a game the list must still be present, but it may be short or empty, as OnLoggedIn
    // then has cards dealt to replace it.
    if (dto.state != kNoGame) RequireAtLeast(Required(dto.cards), rules.CardCount(), "cards");
    // No balls at all is accepted. A list that has some must hold all the base balls, because
    // ToExtraBalls tells the extra ones by their index alone.
    if (!Required(dto.balls).empty()) RequireAtLeast(*dto.balls, rules.BaseBalls(), "balls");
    // The balls can be dereferenced here because Required has already run on them. They stay whole
    // in `balls`, and `extraballs` repeats those past the base balls with their positions.
    return {.cards = MapEach(Required(dto.cards), ToCard),
            .balls = *dto.balls,
            // None to show where the answer leaves them out.
            .phantomBalls = dto.phantomBalls.value_or(std::vector<Int>()),
            .offer = ToOffer(dto),
            .isInExtraBall = dto.inExtraBall,
            .extraballs = ToExtraBalls(dto, rules.BaseBalls()),
            .prizes = {ToPicture(dto)},
            .isInKwikball = dto.kwikball,
            .gameState = dto.state,
            .currentBetValue = dto.bet,
            .winCredits = dto.winCredits,
            .bestBall = dto.bestBall,
            .isBonus = dto.state == kInBonus,
            .bonusUncoveredItemsValues = dto.bonusValues,
            .bonusUncoveredItemsPositions = dto.bonusPositions,
            .winCreditsBonus = dto.winCreditsBonus,
            .currentBonusType = dto.currentBonusType,
            .restoreBonusAdditionalInfo = dto.restoreBonusAdditionalInfo,
            .bonusSlotsLastKey = dto.bonusLastKey,
            .isEndBonus = dto.isEndBonus,
            .isLastBonus = dto.isLastBonus};
}

RoomLoginResponseVo ToLogin(const RoomLoginResponseDto& dto, const IRoomRules& rules) {
    RequireAtLeast(Required(dto.bets), 1, "bets");
    JackpotProportionals proportionals;
    // Assigning by name means that a name listed twice keeps its later entry.
    for (const JackpotProportionalDataLayerPoco& jackpot : Required(dto.jackpotsProportional))
        proportionals[jackpot.name] = {jackpot.maxBet, jackpot.maxDen, jackpot.proportionalActive};

    // The headers fill the GameResponseVo base and the rest follows in field order. `jackpotsData`
    // is left out and so starts empty, which FetchNextJackpot counts on.
    return {dto.GameHeaders(),
            dto.balance,
            *dto.bets,
            dto.defaultDen,
            MapEach(Required(dto.prizeDefinitions), ToDefinition),
            ToGameInfo(Required(dto.vbGameInfo), rules),
            std::move(proportionals),
            dto.additionalGameInfo};
}

CardResponseVo ToCards(const CardResponseDto& dto, const IRoomRules& rules) {
    RequireAtLeast(Required(dto.cards), rules.CardCount(), "cards");
    return {dto.GameHeaders(), MapEach(*dto.cards, ToCard)};
}

// The balls must cover the base draw, while the pictures need only be present: their number is not
// compared with that of the balls.
PlayResponseVo ToPlay(const PlayResponseDto& dto, const IRoomRules& rules) {
    RequireAtLeast(Required(dto.balls), rules.BaseBalls(), "balls");
    // Held in a local so that the rules can refuse them before they are moved into the answer.
    GamePrizes pictures = MapEach(Required(dto.gameStatus), ToPicture);
    rules.CheckPrizes(pictures);
    return {dto.GameHeaders(), dto.inExtraBall, dto.kwikball,        dto.balance,
            *dto.balls,        ToOffer(dto),    std::move(pictures), ToGamification(dto.gamificationData)};
}

// Leaves `prizesDueToExtraBall` empty; ToPlacedBall fills it in.
BoughtBallResponseVo ToBoughtBall(const WildBallResponseDto& dto) {
    return {dto.GameHeaders(), dto.inExtraBall, dto.kwikBall, dto.num, {dto.price, dto.priceDiscount, dto.pricePerCent},
            dto.winCredits};
}

BoughtBallResponseVo ToPlacedBall(const WildBallResponseDto& dto, const IRoomRules& rules) {
    BoughtBallResponseVo ball = ToBoughtBall(dto);
    ball.prizesDueToExtraBall = {ToPicture(Required(dto.prix))};
    rules.CheckPrizes(ball.prizesDueToExtraBall);
    return ball;
}

// When the ball turns out to be the wild ball, the player has yet to choose its number, so
// ToBoughtBall maps the answer without asking for a picture. Otherwise ToPlacedBall requires one
// and has it checked.
ExtraBallResponseVo ToExtraBall(const ExtraBallResponseDto& dto, const IRoomRules& rules) {
    return {dto.kwikBall ? ToBoughtBall(dto) : ToPlacedBall(dto, rules), dto.bestBall, dto.balance,
            ToGamification(dto.gamificationData)};
}

// Needs no rules, which is why DoEndOfBetInteractor passes it on without Checked.
EndOfBetResponseVo ToEndOfBet(const EndOfBetResponseDto& dto) {
    return {dto.GameHeaders(),      dto.isBonus, dto.balance, dto.pBalls.value_or(std::vector<Int>()), dto.nextBonus,
            dto.additionalBonusInfo};
}

PlayRequestDto ToPlayDto(const PlayRequestVo& request) {
    return {.den = request.currentDenomination, .bet = request.currentBet, .active = request.activeCards};
}

// The request is ignored and the size is fixed at 4 cards of 15 cells, whatever the room's
// CardCount. The answer is still measured against that count in ToCards.
ZividCardRequestDto ToDemoCardsDto(const RestRequestVo&) {
    constexpr Int kCards = 4;
    constexpr Int kCells = 15;
    ZividCardRequestDto dto;
    for (Int card = 0; card < kCards; ++card) {
        std::vector<Int>& numbers = dto.cards.emplace_back(kCells);
        // Card 0 gets 1 to 15, and card 3 starts at 3 * 15 + 1 = 46 and ends at 60.
        std::iota(numbers.begin(), numbers.end(), card * kCells + 1);
    }
    return dto;
}

}  // namespace

void DoRoomLoginInteractor::Interact(const RoomLoginRequestVo& request) {
    const auto toDto = [](const RoomLoginRequestVo& login) { return RoomLoginRequestDto{.roomName = login.roomName}; };
    SendWithBody<RoomLoginResponseDto>(request, toDto, Checked(ToLogin));
}

void DoChangeCardsInteractor::Interact(const RestRequestVo& request) {
    SendWithBody<CardResponseDto>(request, ToNothingDto, Checked(ToCards), kInSession);
}

void DoDemoModeCardsInteractor::Interact(const RestRequestVo& request) {
    SendWithBody<CardResponseDto>(request, ToDemoCardsDto, Checked(ToCards), kInSession);
}

void DoPlayInteractor::Interact(const PlayRequestVo& request) {
    SendWithBody<PlayResponseDto>(request, ToPlayDto, Checked(ToPlay), kInSessionWithCircle);
}

void DoDemoModePlayInteractor::Interact(const DemoModePlayRequestVo& request) {
    const auto toDto = [](const DemoModePlayRequestVo& demo) {
        // The demo request derives from PlayRequestVo, so ToPlayDto fills the shared part and only
        // the extraction is added.
        return DemoModePlayRequestDto{ToPlayDto(demo), demo.extraction};
    };
    SendWithBody<PlayResponseDto>(request, toDto, Checked(ToPlay), kInSession);
}

void GetExtraBallInteractor::Interact(const ExtraBallRequestVo& request) {
    const auto toDto = [](const ExtraBallRequestVo& ball) {
        return ExtraBallRequestDto{.extraBallPosition = ball.extraBallPosition};
    };
    SendWithBody<ExtraBallResponseDto>(request, toDto, Checked(ToExtraBall), kInSessionWithCircle);
}

// The number is already chosen here, so a prize picture is required whatever the answer's
// `kwikBall` says.
void DoWildBallInteractor::Interact(const KwikBallRequestVo& request) {
    const auto toDto = [](const KwikBallRequestVo& ball) { return WildBallRequestDto{.num = ball.wildBallNumber}; };
    SendWithBody<WildBallResponseDto>(request, toDto, Checked(ToPlacedBall), kInSession);
}

void DoEndOfBetInteractor::Interact(const RestRequestVo& request) {
    SendWithBody<EndOfBetResponseDto>(request, ToNothingDto, ToEndOfBet, kInSession);
}

// The facade passes the room's name to get the list of ids, and a jackpot's id to get its value.
RestRequestVo JackpotRequest(std::string url, std::string roomOrJackpot) {
    return {HttpRequestMethod::Get, std::move(url), {std::move(roomOrJackpot), ""}};
}

void GetJackpotsInRoomInteractor::Interact(const RestRequestVo& request) {
    Send<GetJackpotsInRoomResponseDto>(request, [](const GetJackpotsInRoomResponseDto& dto) {
        return JackpotsInRoomResponseVo{Required(dto.jackpots)};
    });
}

void GetJackpotValueInteractor::Interact(const RestRequestVo& request) {
    const auto toVo = [](const GetJackpotValueResponseDto& dto) {
        return JackpotValueResponseVo{dto.jackpotName, dto.value, dto.jackpotId};
    };
    Send<GetJackpotValueResponseDto>(request, toVo, {.showsDisconectionPopups = false});
}

void DoGameInitializationFacadeInteractor::Interact(const GameInitializationVo& request) {
    // Kept because the later steps receive only the previous answer, yet need the URLs and the
    // room name.
    _request = request;
    Run(_login, request.login, &Self::OnLoggedIn);
}

void DoGameInitializationFacadeInteractor::OnLoggedIn(const RoomLoginResponseVo& answer) {
    // Replaces the whole result, including `jackpotsData`, so a repeated initialization counts its
    // jackpots from zero again.
    _answer = answer;
    // A game under way keeps the cards it was found with.
    if (answer.gameInfo.gameState != kNoGame) return FetchJackpotIds();
    Run(_cards, GameRestRequestVo(HttpRequestMethod::Post, _request.cardUrl, answer.gameSession, answer.gameOperation),
        &Self::OnCards);
}

void DoGameInitializationFacadeInteractor::OnCards(const CardResponseVo& answer) {
    // The cast limits the assignment to the GameResponseVo part: the result takes the newer
    // answer's headers, while the credits, bets and game from the login stay.
    static_cast<GameResponseVo&>(_answer) = answer;
    _answer.gameInfo.cards = answer.cards;
    FetchJackpotIds();
}

void DoGameInitializationFacadeInteractor::FetchJackpotIds() {
    Run(_jackpotsInRoom, JackpotRequest(_request.jackpotsInRoomUrl, _request.login.roomName),
        [this](const JackpotsInRoomResponseVo& answer) {
            _jackpotIds = answer.jackpotsIds;
            FetchNextJackpot();
        });
}

// The number of values stored is also the index of the next id. With two ids, sizes 0 and 1 each
// fetch a value and size 2 ends the initialization; with no ids it ends at once.
void DoGameInitializationFacadeInteractor::FetchNextJackpot() {
    const std::size_t fetched = _answer.jackpotsData.size();
    if (fetched == _jackpotIds.size()) return EndedHandler(_answer);
    Run(_jackpotValue, JackpotRequest(_request.jackpotValueUrl, _jackpotIds[fetched]),
        [this](const JackpotValueResponseVo& value) {
            // Must come before the next call, which would otherwise ask for the same id again. It
            // also keeps the values in the order of the ids.
            _answer.jackpotsData.push_back(value);
            FetchNextJackpot();
        });
}

}  // namespace plexo::games::videobingo
