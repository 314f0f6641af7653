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

// A pick run untold is settled by the room's login again, which restores the bonus where the server holds it and
// counts its win in at the summary: a balance asked meanwhile would count the bar up to what the restored bonus then
// shows again as still to come.
void BonusRequestInteractor::Interact(const BaseBonusRequestVo& request) {
    SendWithBody<BonusResponseDto>(
        request, ToDto, ToVo,
        {.alreadyDone = ErrorCodes::ServerError::kRepeatedVideobingoOperation, .settlesItsRun = true});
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
    // The server ran the pick and did not tell it, nor the session's next operation with it: the bonus's view closes,
    // and the room logs in again, which restores the bonus where the server holds it, as at the room's entry.
    const auto refused = [this](const ResponseErrorVo& error) {
        if (!error.ranUntold) return _errors.Fail(error);
        _manager->Abandon();
        _dispose->Fire();
        _rejoin->Fire();
    };
    _interactor.Call(this, {request, item}, onEnded, refused, failed);
}

// The model takes the balance as it is answered, as a spin's is, and the recount shows the win into it at the end.
void BonusSession::RecountTo(std::optional<Long> credits) {
    _manager->SetAnsweredCredits(credits);
    if (!credits) return;
    NoteTheBar();
    _user->UpdateRecountValues(_user->StartRecountCredits(), *credits);
    _user->SetBalance({*credits, _user->Tickets(), _user->Xps(), _user->Vips()});
    _manager->LeaveCreditsAt(_user->CreditsOrder());
}

void BonusSession::Settle(Long gameWon) {
    // The last answer's balance holds what the server granted while the game was played, such as a caught mascot's
    // prize, which the credits from before the game lack; and a balance that came after it, as an event's or a mascot's
    // during the summary, is newer still and holds the win, so the model keeps what it holds. An answer without one
    // would otherwise settle at nothing: where no answer told them, the game's win is added to the credits from before
    // it, but never below a balance shown since, and the server is asked for its balance.
    NoteTheBar();
    if (_manager->AnsweredCredits()) return CountTo(_user->Credits());
    Long credits = CheckedAdd(_manager->CreditsBeforeTheGame(), gameWon);
    if (const std::optional<Long> shown = _manager->CreditsOnTheBar()) credits = std::max(credits, *shown);
    _user->SetBalance({credits, _user->Tickets(), _user->Xps(), _user->Vips()});
    _manager->LeaveCreditsAt(_user->CreditsOrder());
    CountTo(credits);
    _askBalance->Fire();
}

void BonusSession::NoteTheBar() {
    if (_user->CreditsOrder() != _manager->CreditsLeftAt()) _manager->SetCreditsOnTheBar(_user->Credits());
    _manager->LeaveCreditsAt(_user->CreditsOrder());
}

// From what the bar holds: the credits from before the game, or a balance shown since, such as an event's prize
// collected meanwhile, which the count must not take back out, nor go under where the model has set it aside for an
// answer that may have been run after it, whose balance is being asked.
void BonusSession::CountTo(Long credits) {
    const std::optional<Long> onTheBar = _manager->CreditsOnTheBar();
    const Long end = std::max(credits, onTheBar.value_or(credits));
    _user->UpdateRecountValues(std::min(onTheBar.value_or(_manager->CreditsBeforeTheGame()), end), end);
}

}  // namespace plexo::games::videobingo
