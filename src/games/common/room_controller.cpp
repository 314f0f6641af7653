/*
 * Builds a room's POST requests from the session and operation held in the user model, and stores
 * there those of an answer for the next request; failures are fired to the central handling, after
 * a report where one is wanted.
 */
#include "games/common/room_controller.h"

namespace plexo::games {

GameRestRequestVo RoomController::GameRequest(std::string url) const {
    return {HttpRequestMethod::Post, std::move(url), _user->GameSession(), _user->GameOperation()};
}

void RoomController::KeepSession(const GameResponseVo& answer) {
    _user->SetGameOperation(answer.gameOperation);
    _user->SetGameSession(answer.gameSession);
}

void RoomController::HandleError(const ResponseErrorVo& error) {
    _handleError->Fire({error, ErrorOrigin::General});
}

void RoomController::ReportErrorAs(std::string message, const ResponseErrorVo& error) {
    _report->Fire({_errorType, std::move(message)});
    HandleError(error);
}

}  // namespace plexo::games
