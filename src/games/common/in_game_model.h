#pragma once

#include <functional>

#include "plexo.h"

namespace plexo::games {

class IInGameModel {
public:
    /// "slot" or "vb", as the room list is asked for.
    virtual std::string GetRoomInfoGameType() const = 0;

    /// For tickets that are about to be added: fetches this world's rooms, and queues the new-game popup if the new
    /// amount reaches the price of one that the player's tickets do not. Then, even if the rooms could not be had,
    /// calls `then`, unless `owner` has gone.
    virtual void AnnounceNewGames(Long newTickets, const Object* owner, std::function<void()> then) = 0;

protected:
    ~IInGameModel() = default;
};

}  // namespace plexo::games
