/*
 * Declares the requests that fetch an event's description, enter an event with a bet and leave it,
 * each tying a request type to its response type through RestInteractor.
 */
#pragma once

#include "engine/core/clock.h"
#include "events/domain/event_records.h"
#include "server/rest/rest_interactor.h"

namespace plexo::events {

/// GET "EventsInfo", with the event's name.
class DoEventInfoInteractor final : public RestInteractor<RestRequestVo, EventInfoResponseVo> {
public:
    void Interact(const RestRequestVo& request) override;

private:
    // Supplies the game time to which the answer's draw delays are added.
    Inject<Clock> _clock;
};

// Both fields added here are copied into the request's body.
struct EventLoginRestRequestVo : RestRequestVo {
    std::string name;
    Long bet = 0;
};

/// POST "EventsLogin".
class EventLoginInteractor final : public RestInteractor<EventLoginRestRequestVo, NothingResponseVo> {
public:
    void Interact(const EventLoginRestRequestVo& request) override;
};

/// GET "EventsLogout".
class DoEventLogoutInteractor final : public RestInteractor<RestRequestVo, NothingResponseVo> {
public:
    void Interact(const RestRequestVo& request) override;
};

}  // namespace plexo::events
