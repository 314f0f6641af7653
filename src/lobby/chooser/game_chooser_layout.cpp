/*
 * Turns the games of one world into a flat list of cells. The games are filtered first, and the
 * same filtered list then feeds both the event rows and the pages, so a game with an event can
 * appear in both. Cells carry copies of their data and do not depend on the incoming value.
 */
#include "lobby/chooser/game_chooser_layout.h"

namespace plexo::lobby {
namespace {

using Game = GameChooserOutstandingEventsPoco::Game;
using Cells = std::vector<CellInitializationData>;

constexpr std::size_t kColumns = 3;
constexpr std::size_t kPageSize = 2 * kColumns;

CellInitializationData Cell(GameChooserButtonType type, std::string imageName = {}, std::any poco = {}) {
    return {std::move(imageName), PrefabIdOf(type), AssetBundleTypes::WithQuallityVariant,
            ModuleType::CommonApplication, std::move(poco)};
}

void AddEventRows(Cells& cells, const std::vector<events::EventsInfoDataLayerPoco>& events,
                  const std::vector<Game>& games) {
    for (const events::EventsInfoDataLayerPoco& event : events) {
        GameChooserOutstandingEventsPoco row;
        for (const std::string& name : event.gameNames) {
            // Games come out in the order of the event's names, which decides the one that gets
            // the big picture.
            for (const Game& game : games) {
                if (game.item.hasEvent && game.item.roomName == name) row.games.push_back(game);
            }
        }
        // An event with no game in this world gets no row, which also makes front() below valid.
        if (row.games.empty()) continue;
        cells.push_back(
            Cell(GameChooserButtonType::Skylune, row.games.front().serverData.gameChooserBigImageName, row));
    }
    // Works because the event rows come first: any cell here is one of them.
    if (!cells.empty()) cells.push_back(Cell(GameChooserButtonType::Separator));
}

/// A page reads along its rows, but the list takes a column at a time.
void AddPages(Cells& cells, const std::vector<Game>& games) {
    for (std::size_t column = 0;; ++column) {
        // Column 4 is the second of the second page: 6 * 1 + 1 = 7, so it takes games 7 and 10.
        const std::size_t top = kPageSize * (column / kColumns) + column % kColumns;
        if (top >= games.size()) return;
        for (const std::size_t index : {top, top + kColumns}) {
            // An empty game fills the lower place, so that each column stays two cells high.
            const Game game = index < games.size() ? games[index] : Game();
            cells.push_back(Cell(GameChooserButtonType::Game, game.serverData.gameChooserImageName, game.item));
        }
        if (column % kColumns == kColumns - 1) cells.push_back(Cell(GameChooserButtonType::Separator));
    }
}

}  // namespace

GameChooserLayout LayOutGameChooser(const GameChooserViewValue& value, GameTypeQueryString world,
                                    const GameServerDataConfiguration& configuration) {
    std::vector<Game> games;
    for (const RoomGame& game : value.games) {
        const GameServerData* const serverData = configuration.Find(game->roomName);
        if (serverData && game->world == EnumName(world) && game->gameState != GameState::INACTIVE) {
            games.push_back({*game, *serverData});
        }
    }

    GameChooserLayout layout;
    AddEventRows(layout.cells, value.outstandingEventsInfo, games);
    // Two event rows and their separator give 3; without events it is 0.
    layout.jumpIndex = static_cast<int>(layout.cells.size());
    if (value.promotionsActive) {
        layout.cells.push_back(Cell(GameChooserButtonType::Promo));
        layout.cells.push_back(Cell(GameChooserButtonType::Separator));
    }
    AddPages(layout.cells, games);
    return layout;
}

}  // namespace plexo::lobby
