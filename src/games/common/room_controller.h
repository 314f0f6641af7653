#pragma once

#include "foundation/error_report.h"
#include "foundation/errors/server_errors.h"
#include "server/rest/rest_request_vo.h"
#include "server/session/user_model.h"

namespace plexo::games {

/// What the controllers of every kind of room share: the game session that each answer hands on to the next
/// request, and the way a refused request is told.
class RoomController : public Object {
protected:
    /// `errorType` is one of ReportErrorExceptionTypes, and names the kind of room in the records.
    explicit RoomController(const char* errorType) : _errorType(errorType) {}

    GameRestRequestVo GameRequest(std::string url) const;
    void KeepSession(const GameResponseVo& answer);
    /// Lets the central handling decide what the player sees.
    void HandleError(const ResponseErrorVo& error);
    /// The same for a failure that the room cannot go on from, which is recorded too.
    void ReportErrorAs(std::string message, const ResponseErrorVo& error);
    /// Records the failure in the words of its error.
    void ReportError(const ResponseErrorVo& error) { ReportErrorAs(error.message, error); }

    Inject<IUserModel> _user;

private:
    const char* _errorType;
    Inject<DoAnErrorReportSignal> _report;
    Inject<HandleServerErrorAction> _handleError;
};

}  // namespace plexo::games
