#include "games/videobingo/bonus/bonus_request.h"

#include "foundation/error_codes.h"
#include "platform/base/numbers.h"

namespace plexo::games::videobingo {
namespace {

struct BaseBonusRequestDto {
    Int bonusPosition = 0;

    void Describe(JsonFields& fields) { fields("bonusPosition", bonusPosition); }
};

BaseBonusRequestDto ToDto(const BaseBonusRequestVo& request) {
    return {request.selectedItem};
}

BaseBonusResponseVo ToVo(const BonusResponseDto& dto) {
    return {MapBonusResponse(dto), dto.nextBonus, dto.additionalInfo};
}

}  // namespace

void BonusRequestInteractor::Interact(const BaseBonusRequestVo& request) {
    SendWithBody<BonusResponseDto>(request, ToDto, ToVo,
                                   {.alreadyDone = ErrorCodes::ServerError::kRepeatedVideobingoOperation});
}

void BonusErrors::Report(std::string message) const {
    _report->Fire({ReportErrorExceptionTypes::kVBGameError, std::move(message)});
}

void BonusErrors::Fail(const ResponseErrorVo& error) const {
    Report(error.message);
    _handleError->Fire({error, ErrorOrigin::General});
}

bool BonusErrors::Attempt(const std::function<void()>& step) const {
    try {
        step();
        return true;
    } catch (const std::exception& error) {
        Fail({.message = error.what()});
        return false;
    }
}

void BonusSession::Send(Int item, Apply apply, std::function<void()> then) {
    const GameRestRequestVo request(HttpRequestMethod::Post, _endPoints->VideoBingo().bonus, _user->GameSession(),
                                    _user->GameOperation());
    const auto onEnded = [this, apply, then](const BaseBonusResponseVo& answer) {
        _user->SetGameSession(answer.gameSession);
        _user->SetGameOperation(answer.gameOperation);
        if (_errors.Attempt([&] { apply(answer); })) then();
    };
    const auto failed = [this](const ResponseErrorVo& error) { _errors.Fail(error); };
    _interactor.Call(this, {request, item}, onEnded, failed, failed);
}

// The model takes the balance as it is answered, as a spin's is, and the recount shows the win into it at the end.
void BonusSession::RecountTo(std::optional<Long> credits) {
    _manager->SetAnsweredCredits(credits);
    if (!credits) return;
    _user->UpdateRecountValues(_user->StartRecountCredits(), *credits);
    _user->SetBalance({*credits, _user->Tickets(), _user->Xps(), _user->Vips()});
}

void BonusSession::Settle(Long gameWon) {
    // The last answer's balance holds what the server granted while the game was played, such as a caught mascot's
    // prize, which the credits from before the game lack; and a balance that came after it, as an event's or a mascot's
    // during the summary, is newer still, so the model keeps what it holds. An answer without one would otherwise
    // settle at nothing, and where no answer told them, the server is asked for its balance.
    const std::optional<Long> answered = _manager->AnsweredCredits();
    const Long credits = answered.value_or(CheckedAdd(_user->StartRecountCredits(), gameWon));
    _user->UpdateRecountValues(_user->StartRecountCredits(), credits);
    if (answered) return;
    _user->SetBalance({credits, _user->Tickets(), _user->Xps(), _user->Vips()});
    _askBalance->Fire();
}

}  // namespace plexo::games::videobingo
