#pragma once

#include "events/domain/event_records.h"
#include "foundation/signal_container.h"
#include "lobby/worlds/rooms.h"

namespace plexo::events {

/// What is known of all events.
class IEventsModel {
public:
    /// The room is being played as part of its event.
    virtual bool ActiveEvent() const = 0;
    virtual void SetActiveEvent(bool active) = 0;

    /// The tier of the last launch, and of the one before it.
    virtual BetSizeType CurrentBetSizeType() const = 0;
    virtual void SetCurrentBetSizeType(BetSizeType tier) = 0;
    virtual BetSizeType PreviousBetSizeType() const = 0;
    virtual void SetPreviousBetSizeType(BetSizeType tier) = 0;

    /// The rooms that carry an event.
    virtual const lobby::RoomsResponseVo& EventGames() const = 0;
    virtual void SetEventGames(lobby::RoomsResponseVo games) = 0;
    /// The same without the inactive rooms.
    virtual lobby::RoomsResponseVo GetActiveEvents() const = 0;

    virtual bool PreventBet() const = 0;
    virtual void SetPreventBet(bool prevent) = 0;

    virtual bool IsNewEventNotSeen() const = 0;
    virtual void SetNewEventNotSeen(bool notSeen) = 0;

    /// A draw's result is being shown in the room, or waits to be. Each Begin is matched by an End.
    virtual bool IsSkyluneShow() const = 0;
    virtual void BeginSkyluneShow() = 0;
    /// The last to end fires what was held back, in order.
    virtual void EndSkyluneShow() = 0;
    /// For the end of an event that is announced during a show.
    virtual void DelayEventEnd(SignalContainer end) = 0;

protected:
    ~IEventsModel() = default;
};

}  // namespace plexo::events
