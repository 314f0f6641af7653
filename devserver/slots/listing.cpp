/*
 * Defines four rooms of the slots world as objects at namespace scope, in places 1 to 4; the last
 * two name a price, and the fourth is marked as new.
 */
#include "devserver/lobby/rooms.h"

namespace plexo::devserver::slots {
namespace {

const ListedRoom kQuelmora({.name = "Quelmora_Base", .world = World::Slots, .place = 1});
const ListedRoom kVantorel({.name = "Vantorel_Base", .world = World::Slots, .place = 2});
const ListedRoom kBrastelle({.name = "Brastelle_Base", .world = World::Slots, .place = 3, .price = 60});
const ListedRoom kSolmarra({.name = "Solmarra_Base", .world = World::Slots, .place = 4, .price = 150, .isNew = true});

}  // namespace
}  // namespace plexo::devserver::slots
