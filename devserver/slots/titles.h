/*
 * Pairs a title's base machine with that of its free games, and derives the ids of its room and
 * its bonus from its name.
 */
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "devserver/slots/machine.h"

namespace plexo::devserver::slots {

struct Title {
    std::string name;
    Machine base;
    Machine freeGames;

    std::string RoomName() const { return name + "_Base"; }
    std::string BonusId() const { return name + "_FreeGames"; }
};

std::span<const Title> Titles();
/// Null when no title has that room.
const Title* FindTitle(std::string_view roomName);

}  // namespace plexo::devserver::slots
