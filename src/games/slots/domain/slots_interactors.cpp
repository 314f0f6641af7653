/*
 * Sends the slot rooms' requests and turns the answers into the domain's records. Each interactor
 * gives its request to SendWithBody with one function that builds the body and one that maps the
 * answer, the latter wrapped by Configured where it needs the game's reel sizes. The mappers
 * refuse an answer that lacks a field the room needs and fill in what may be left out. Starting a
 * bonus takes three requests in a row, each of which continues the session of the answer before
 * it.
 */
#include "games/slots/domain/slots_interactors.h"

#include "foundation/error_codes.h"
#include "games/slots/data/slots_dtos.h"
#include "platform/base/numbers.h"

namespace plexo::games::slots {
namespace {

using Configuration = SlotsGeneralGameConfiguration;

/// The requests of the room's session after its login.
constexpr RestFlags kInSession{.alreadyDone = ErrorCodes::ServerError::kRepeatedSlotsOperation};
// Shares the code of kInSession, so that a repeated operation is recognised alike with and without
// the circle.
constexpr RestFlags kInSessionWithCircle{.showsLoadingCircle = true, .alreadyDone = kInSession.alreadyDone};

// Copies just the Record part of each DTO, dropping what the derived type adds.
template <class Record, class Dto>
std::vector<Record> Sliced(const std::vector<Dto>& dtos) {
    return {dtos.begin(), dtos.end()};
}

ReelStrips MapReels(const SlotMachineResponseDto& dto) {
    return MapEach(Required(dto.reels),
                   [](const ReelDataLayerPoco& reel) { return ReelResponseDomainLayerPoco{reel.symbols}; });
}

PrizeTableResponsePoco MapPrizeTable(const SlotMachineResponseDto& dto) {
    const PrizeTableDataLayerPoco& table = Required(dto.prizeTable);
    return {Sliced<LinePrizeTableDomainPoco>(Required(table.linePrizes)),
            Sliced<ScatterPrizeTableDomainPoco>(Required(table.scatterPrizes))};
}

ReelsWindowResponseDomainLayerPoco MapReelWindow(const SlotMachineResponseDto& dto, const Configuration& game) {
    const ReelWindowDataLayerPoco& window = Required(dto.reelWindow);
    // Only checked for being there; the result does not carry it.
    Required(window.linesGroup);
    const auto toRows = [&](const LineDataLayerPoco& line) {
        std::vector<Int> rows;
        // Turns cell numbers into rows, relying on a line naming one cell per column from the
        // left. The count of rows found so far is the column: with 3 visible rows, cells 0, 4, 8
        // become 0 - 0, 4 - 3, 8 - 6, which is rows 0, 1, 2.
        for (const Int cell : Required(line.positions))
            rows.push_back(CheckedCast<Int>(cell - std::ssize(rows) * game.reelsWindowVisibleRows));
        return rows;
    };
    return {MapEach(Required(window.lines), toRows), window.rows, window.columns};
}

ObtainedScatterPrizeDomainLayerPoco MapScatterPrize(const ScatterPrizeDto& dto, const Configuration& game) {
    const Int rows = game.reelsWindowVisibleRows;
    // Cells are counted down each column in turn: with 5 columns of 3 rows, cell 7 is column 2,
    // row 1. Cell 15 lies outside the window and gets no position, instead of failing the whole
    // answer; the raw cells are kept beside the positions.
    const auto toPosition = [&](Int cell) -> std::optional<ScatterPrizePositionPoco> {
        if (cell < 0 || cell >= game.reelsWindowColumns * rows) return std::nullopt;
        return ScatterPrizePositionPoco{cell / rows, cell % rows};
    };
    const std::vector<Int>& cells = Required(dto.occurrences);
    return {dto.prizeId, cells, dto.won, MapEach(cells, toPosition)};
}

Long PrizesWon(const SpinResultPoco& result) {
    Long won = 0;
    for (const ObtainedLinePrizeDomainLayerPoco& prize : result.linePrizes) won = CheckedAdd(won, prize.value);
    for (const ObtainedScatterPrizeDomainLayerPoco& prize : result.scatterPrizes) won = CheckedAdd(won, prize.won);
    return won;
}

/// A restored game may leave out its window and its prizes.
SpinResultPoco MapSpinResult(const SpinResultDto& dto, const Configuration& game) {
    SpinResultPoco result{.resultPositions = dto.resultPositions,
                          .symbolWindow = {game.reelsWindowColumns, game.reelsWindowVisibleRows}};
    if (dto.symbolWindow) result.symbolWindow = *dto.symbolWindow;
    if (dto.linePrizes) result.linePrizes = Sliced<ObtainedLinePrizeDomainLayerPoco>(*dto.linePrizes);
    if (dto.scatterPrizes) {
        result.scatterPrizes =
            MapEach(*dto.scatterPrizes, [&](const ScatterPrizeDto& prize) { return MapScatterPrize(prize, game); });
    }
    result.isWonTold = dto.won.has_value();
    // Follows the prizes, which the sum needs. With line prizes of 30 and 20, a scatter prize of
    // 50 and no `won`, the result is 100 and isWonTold is false; a `won` of 0 stays 0. The sum is
    // worked out in either case, as value_or evaluates its argument first.
    result.won = dto.won.value_or(PrizesWon(result));
    return result;
}

SlotsGameInfoDomainLayerPoco MapGameInfo(const SlotsGameInfoDataLayerPoco& dto, const Configuration& game) {
    SlotsGameInfoDomainLayerPoco info{MapSpinResult(dto, game), dto.bet, dto.freeSpins};
    // The details of a bonus are neither demanded nor read unless the server says that one is
    // running.
    if (!dto.hasBonus) return info;

    const SlotsRestoreBonusAdditionalInfoDataLayerPoco& bonus = Required(dto.restoreBonusAdditionalInfo);
    info.bonus = {bonus.bonusGameId, bonus.expansionSymbol, bonus.obtainedFreeSpins};
    if (bonus.response) {
        info.bonus->freeGames = bonus.response->freeSpins;
        info.bonus->won = MapSpinResult(*bonus.response, game).won;
    }
    return info;
}

RoomLoginResponseVo MapLogin(const SlotsLoginResponseDto& dto, const Configuration& game) {
    // The room cannot be entered without a bet to play, so an empty list is refused like a broken
    // answer.
    if (dto.bets.empty()) throw DtoToVoMapperException("The room offers no bets");
    return {dto.GameHeaders(),
            {MapReels(dto), MapReelWindow(dto, game), MapPrizeTable(dto)},
            dto.gameInfo ? std::optional(MapGameInfo(*dto.gameInfo, game)) : std::nullopt,
            dto.bets,
            dto.balance};
}

// Takes the session as an argument because a free spin's lies in the answer around it. The caller
// passes the headers of whichever answer was received.
SlotsSpinResponseVo MapSpin(const SlotsSpinResponseDto& dto, GameResponseVo session, const Configuration& game) {
    // A fresh spin must have all three, though MapSpinResult does without them for a restored
    // game. An empty list of prizes passes, an absent one does not.
    if (!dto.symbolWindow) throw NullFieldException("symbolWindowPoco is null");
    Required(dto.linePrizes);
    Required(dto.scatterPrizes);

    // Nothing reads a free spin's own.
    SlotsSpinResponseVo spin{std::move(session), MapSpinResult(dto, game), dto.balance, dto.nextBonus};
    spin.freePowerupSpins = dto.freeSpins;
    spin.bonus = {dto.hasBonus, dto.hasRespin, dto.freeSpins};
    // Comes after the bonus is assigned as a whole, which would otherwise wipe out this number of
    // free games.
    if (dto.additionalBonusInfo) {
        spin.expansionSymbol = dto.additionalBonusInfo->expansionSymbol;
        spin.bonus.freeBonusGames = dto.additionalBonusInfo->obtainedFreeSpins;
    }
    if (dto.gamificationData) {
        // A copy, because the credits may have to be filled in before it is mapped. If the spin
        // has no balance and the gamification data tells 500 credits, both end with 500; if both
        // tell one, each keeps its own.
        GamificationInfoDataLayerPoco gamification = *dto.gamificationData;
        // The spin's own balance is the same credits: either tells what the other leaves out.
        if (gamification.balance) {
            if (!gamification.balance->credits) gamification.balance->credits = dto.balance;
            if (!spin.credits) spin.credits = gamification.balance->credits;
        }
        spin.gamification = MapGamificationData(gamification);
    }
    return spin;
}

SlotsSpinResponseVo MapBaseSpin(const SlotsSpinResponseDto& dto, const Configuration& game) {
    return MapSpin(dto, dto.GameHeaders(), game);
}

SlotsBonusResponseVo MapFreeSpin(const SlotsBonusSpinResponseDto& dto, const Configuration& game) {
    if (!dto.response) throw DtoToVoMapperException("slotsBonusSpinResponseDto.response ERRORS");
    SlotsSpinResponseVo spin = MapSpin(*dto.response, dto.GameHeaders(), game);
    // The outer balance goes first. Where it is absent, the free spin's credits stand in, which
    // may themselves come from the gamification data.
    const std::optional<Long> credits = dto.balance ? dto.balance : spin.credits;
    return {dto.GameHeaders(), dto.isEndBonus, std::move(spin), credits};
}

SlotsRoomRequestDto ToLoginDto(const SlotsRoomRequestVo& request) {
    return {.token = request.token, .roomName = request.roomName};
}

SlotsSpinRequestDto ToSpinDto(const SlotsSpinRequestVo& request) {
    return {.bet = request.bet, .lineGroup = std::to_string(request.lineGroup)};
}

SlotsDemoSpinRequestDto ToDemoSpinDto(const SlotsDemoSpinRequestVo& request) {
    SlotsDemoSpinRequestDto dto{ToSpinDto(request)};
    // Further positions in the request are left out, and with fewer than five `at` throws instead
    // of sending a short list.
    for (std::size_t reel = 0; reel < dto.kPositions; ++reel)
        dto.resultPositions.push_back(request.resultPositions.at(reel));
    return dto;
}

}  // namespace

void DoSlotsRoomLoginInteractor::Interact(const SlotsRoomRequestVo& request) {
    // Sent without the in-session flags, as it is the request that opens the session.
    SendWithBody<SlotsLoginResponseDto>(request, ToLoginDto, Configured(MapLogin));
}

void DoSlotsSpinInteractor::Interact(const SlotsSpinRequestVo& request) {
    SendWithBody<SlotsSpinResponseDto>(request, ToSpinDto, Configured(MapBaseSpin), kInSessionWithCircle);
}

void SlotsDemoSpinInteractor::Interact(const SlotsDemoSpinRequestVo& request) {
    SendWithBody<SlotsSpinResponseDto>(request, ToDemoSpinDto, Configured(MapBaseSpin), kInSession);
}

void DoSlotsBonusRequestInteractor::Interact(const RestRequestVo& request) {
    SendWithBody<SlotsBonusSpinResponseDto>(
        request, [](const RestRequestVo&) { return RestRequestDto(); }, Configured(MapFreeSpin), kInSession);
}

void SlotsStartBonusInteractor::Interact(const StartBonusRequestVo& request) {
    // A start during a running one is dropped, so that _request does not change under the steps
    // still to come.
    if (IsBusy()) return;
    _request = request;
    Fetch(Piece::Reels, {request.session});
}

// Asks for one piece and, from its answer, for the next: reels, then prize table, then reel
// window. The steps cannot run side by side, since each request carries the session and operation
// of the answer before it. An error or an abort at any step ends the chain, and the pieces fetched
// until then are not handed out.
void SlotsStartBonusInteractor::Fetch(Piece piece, const StartBonusResponseVo& soFar) {
    const std::string& url = piece == Piece::Reels        ? _request.reelsUrl
                             : piece == Piece::PrizeTable ? _request.prizeTableUrl
                                                          : _request.reelsWindowUrl;
    const StepRequest step{
        {HttpRequestMethod::Post, url, soFar.gameSession, soFar.gameOperation}, piece, _request.bonusId, soFar};

    const auto onFetched = [this, piece](const StartBonusResponseVo& fetched) {
        if (piece == Piece::ReelsWindow) return EndedHandler(fetched);
        Fetch(piece == Piece::Reels ? Piece::PrizeTable : Piece::ReelsWindow, fetched);
    };
    _step.Call(
        this, step, onFetched, [this](const ResponseErrorVo& error) { RaiseError(error); },
        [this](AbortReason reason) { AbortedHandler(reason); });
}

void SlotsStartBonusInteractor::Step::Interact(const StepRequest& request) {
    // The request is captured by value because the mapping runs when the answer arrives.
    const auto add = Configured([request](const SlotMachineResponseDto& dto, const Configuration& game) {
        // Starts from the pieces gathered so far with the new answer's session, then adds the one
        // asked for. After the second step, for example, it holds the reels and the prize table,
        // and the window is still to come.
        StartBonusResponseVo result{dto.GameHeaders(), request.machine};
        if (request.piece == Piece::Reels) result.reels = MapReels(dto);
        if (request.piece == Piece::PrizeTable) result.prizeTable = MapPrizeTable(dto);
        if (request.piece == Piece::ReelsWindow) result.window = MapReelWindow(dto, game);
        return result;
    });
    const auto bare = [](const StepRequest& step) { return BonusIdDto{step.bonusId}; };
    const auto enveloped = [](const StepRequest& step) { return BonusIdRequestDto{{step.bonusId}}; };

    // The prize table's body is the bonus id alone; the other two pieces are asked for with the
    // RestRequestDto part as well.
    if (request.piece == Piece::PrizeTable) return SendWithBody<SlotMachineResponseDto>(request, bare, add, kInSession);
    SendWithBody<SlotMachineResponseDto>(request, enveloped, add, kInSession);
}

}  // namespace plexo::games::slots
