#pragma once

#include "events/presentation/event_pocos.h"
#include "lobby/worlds/rooms.h"

namespace plexo::events {

/// The event that the info popup shows.
class IEventPopupInfoModel {
public:
    /// Also marks the popup as open.
    virtual void Initialize(const EventInfoResponseVo& info, const EventButtonPoco& button) = 0;
    virtual const std::string& Name() const = 0;
    /// Throws before the first Initialize.
    virtual EventInfoPoco GetEventInfoPoco() const = 0;

    virtual bool EventEndedWhilePopupOpened() const = 0;
    virtual void SetEventEndedWhilePopupOpened(bool ended) = 0;
    virtual bool EventsWindowVisible() const = 0;
    virtual void SetEventsWindowVisible(bool visible) = 0;
    virtual void SetEventInfoPopupOpened(bool opened) = 0;

    /// An empty list is ignored.
    virtual void RefreshPrizesValues(EventSizes sizes) = 0;
    virtual void SetPreviousSizeEventInfo() = 0;
    virtual void SetNextSizeEventInfo() = 0;
    virtual void CompareEventEndedWithEventPopupOpened(std::string_view eventName) = 0;
    virtual void RefreshPopup(const lobby::RoomsResponseVo& rooms) = 0;

protected:
    ~IEventPopupInfoModel() = default;
};

}  // namespace plexo::events
