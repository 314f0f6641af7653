#pragma once

#include "events/presentation/event_pocos.h"

namespace plexo::events {

/// The event of the room being played. Until it is initialised, nothing is said to the marker but that it ends.
class IEventInfoModel {
public:
    virtual void Initialize(const EventInfoResponseVo& info) = 0;
    /// At each room login. The initial bet, the bet's tier and the world stay.
    virtual void Reset() = 0;

    virtual const std::string& Name() const = 0;
    virtual const std::string& RoomName() const = 0;
    virtual const EventSizes& PrizesInfo() const = 0;
    /// Of the current size.
    virtual std::vector<EventPrizeInfoResponseVo> GetPrizes() const = 0;
    /// The current size's name, or "NoSize" when the bet reaches no tier.
    virtual std::string GetSkyluneSize() const = 0;
    virtual bool IsNewSizeUnlocked() const = 0;

    /// The bet that the room was launched with.
    virtual Long InitialBet() const = 0;
    virtual void SetInitialBet(Long bet) = 0;
    virtual SceneName EventWorld() const = 0;
    virtual void SetEventWorld(SceneName world) = 0;

    /// An empty list is ignored.
    virtual void RefreshPrizesValues(EventSizes sizes) = 0;
    /// Takes the whole stake. Does nothing unless the event is active.
    virtual void BetUpdated(Long currentBetValue, bool activeEvent) = 0;
    virtual void UpdateMaxBet(Long newMaxUserBet) = 0;

    virtual void InstantiateAndOpenEventMarker() = 0;
    virtual void OpenMarkerInfo() = 0;
    virtual void CloseMarkerInfo() = 0;
    virtual void EndEvent() = 0;

protected:
    ~IEventInfoModel() = default;
};

}  // namespace plexo::events
