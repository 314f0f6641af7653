// The user id and the way of signing in, as the start-up step hands them to the analytics side.
#pragma once

#include "server/rest/interactor.h"
#include "server/rest/response_error.h"

namespace plexo::marketing {

struct SetAnalyticsUserPropertiesRequestVo {
    SetAnalyticsUserPropertiesRequestVo(std::string userId, bool facebookLogin);

    std::string userId;
    /// "Facebook" or "Anonymous".
    std::string loginMethod;
};

struct SetAnalyticsUserPropertiesRequestDto {
    std::string userId;
    std::string loginMethod;
};

/// Answers every request at once and sends nothing: the profile is filled by the profile use cases.
class SetAnalyticsUserPropertiesService final : public Object {
public:
    Event<NothingResponseVo> OnEnded;
    Event<NothingResponseVo> OnProgress;
    Event<ResponseErrorDto> OnError;
    Event<ResponseErrorDto> OnDisconnected;
    Event<> OnAborted;

    void Send(const SetAnalyticsUserPropertiesRequestDto& request);
    void Abort();
};

class SetAnalyticsUserPropertiesInteractor final
    : public Interactor<SetAnalyticsUserPropertiesRequestVo, NothingResponseVo> {
public:
    /// Ends before it returns.
    void Interact(const SetAnalyticsUserPropertiesRequestVo& request) override;

private:
    void SetAnalyticsUserPropertiesEnded(const NothingResponseVo&);
    void SetAnalyticsUserPropertiesError(const ResponseErrorDto& error);
    void RemoveHandlers();

    Inject<SetAnalyticsUserPropertiesService> _analyticsEventService;
};

}  // namespace plexo::marketing
