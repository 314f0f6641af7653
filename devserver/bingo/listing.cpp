/*
 * Puts the six video bingo rooms in the lobby by constructing a ListedRoom for each. The names
 * match those in the bonus titles, where TitleOf throws for a room it does not know.
 */
#include "devserver/lobby/rooms.h"

namespace plexo::devserver::bingo {
namespace {

const ListedRoom kZolvani({.name = "zolvani", .world = World::VideoBingo, .place = 1});
const ListedRoom kQuorrin({.name = "quorrin", .world = World::VideoBingo, .place = 2});
const ListedRoom kZendara({.name = "zendara", .world = World::VideoBingo, .place = 3, .price = 40});
const ListedRoom kCorvatto({.name = "corvatto", .world = World::VideoBingo, .place = 4, .price = 80});
const ListedRoom kMarisola({.name = "marisola", .world = World::VideoBingo, .place = 5, .price = 120});
const ListedRoom kTivolina({.name = "tivolina", .world = World::VideoBingo, .place = 6, .price = 200, .isNew = true});

}  // namespace
}  // namespace plexo::devserver::bingo
