#pragma once

#include "lobby/worlds/rooms.h"
#include "server/rest/rest_interactor.h"
#include "server/session/end_points.h"

namespace plexo::events {

/// Answers with rooms alone, as many as the server lists: none is an answer too. One whose state this build does not
/// know is left out.
class DoRoomInfoInteractor final : public RestInteractor<RestRequestVo, lobby::RoomsResponseVo> {
public:
    void Interact(const RestRequestVo& request) override;
};

/// "EventLobby" answers as "lobbyWorld" does.
using DoEventsWindowInfoInteractor = DoRoomInfoInteractor;

class WorldLobbyEventsDescriptionInteractor final
    : public RestInteractor<RestRequestVo, std::vector<EventsInfoDataLayerPoco>> {
public:
    void Interact(const RestRequestVo& request) override;
};

/// A world's rooms and then its outstanding events, as one answer.
class DoGameChooserInfoFacadeInteractor final : public Interactor<lobby::GameTypeQueryString, lobby::RoomsResponseVo> {
public:
    void Interact(const lobby::GameTypeQueryString& world) override;
    bool IsBusy() const override { return _rooms.IsBusy() || _events.IsBusy(); }

private:
    void AddEvents(lobby::GameTypeQueryString world, lobby::RoomsResponseVo rooms);

    Inject<IEndPointsModel> _endPoints;
    DoRoomInfoInteractor _rooms;
    WorldLobbyEventsDescriptionInteractor _events;
};

}  // namespace plexo::events
