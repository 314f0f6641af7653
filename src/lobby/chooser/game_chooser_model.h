#pragma once

#include "lobby/worlds/rooms.h"
#include "plexo.h"

namespace plexo::lobby {

struct GameChooserViewValue {
    std::vector<RoomGame> games;
    std::vector<events::EventsInfoDataLayerPoco> outstandingEventsInfo;
    bool promotionsActive = false;
};

struct ListOfGamesReceivedNotification : Signal<GameChooserViewValue> {};
/// With the room's name.
struct UnLockGameNotification : Signal<std::string> {};

/// The games of the world last entered.
class IGameChooserModel {
public:
    /// An answer without rooms changes nothing.
    virtual void SetRoomListItems(const RoomsResponseVo& rooms) = 0;
    /// Counts from the next room list.
    virtual void SetPromotionsCarruselActive(bool active) = 0;
    virtual bool PromotionsCarruselActive() const = 0;
    /// Whether the last room list went out with the carousel; nothing before the first.
    virtual std::optional<bool> AnnouncedPromotionsCarrusel() const = 0;
    /// A room list is on its way from the server until its request has ended, however it ended, and what it brought
    /// has been stored. It goes out with the carousel state of its arrival.
    virtual void RoomListAskedFor() = 0;
    virtual void RoomListRequestEnded() = 0;
    virtual bool IsRoomListUnderWay() const = 0;
    /// When the last list on its way has ended: one that failed has left the chooser as it was.
    Event<> OnNoRoomListUnderWay;
    /// Null for an unknown name.
    virtual RoomGame GetRoomGame(std::string_view gameName) const = 0;

    /// The game whose unlock popup was opened last.
    virtual const RoomGame& LastClickedGamePresentationPoco() const = 0;
    virtual void SetLastClickedGamePresentationPoco(RoomGame game) = 0;
    /// That game has been bought.
    virtual void UnlockGame() = 0;

protected:
    ~IGameChooserModel() = default;
};

}  // namespace plexo::lobby
