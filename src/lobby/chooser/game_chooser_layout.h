// The cells of the game chooser, and their order.
#pragma once

#include "events/presentation/event_pocos.h"
#include "lobby/chooser/game_chooser_model.h"
#include "lobby/worlds/world_configuration.h"
#include "managers/scroll/dynamic_scroll_cell.h"

namespace plexo::lobby {

/// The kinds of row. Content gives their sizes by these numbers.
enum class GameChooserButtonType { Game, Skylune, Promo, Separator };

constexpr int PrefabIdOf(GameChooserButtonType type) {
    return static_cast<int>(type);
}

/// The payload of a game cell: its own copy of the game.
using GameChooserItemPoco = RoomGamePresentationPoco;

/// The payload of an event row.
struct GameChooserOutstandingEventsPoco {
    struct Game {
        GameChooserItemPoco item;
        GameServerData serverData;
    };

    /// At least one.
    std::vector<Game> games;
};

struct GameChooserLayout {
    std::vector<CellInitializationData> cells;
    /// Where the list opens: just past the events.
    int jumpIndex = 0;
};

/// Event rows, the promotions, then pages of two rows by three columns, with a separator after each of these.
GameChooserLayout LayOutGameChooser(const GameChooserViewValue& value, GameTypeQueryString world,
                                    const GameServerDataConfiguration& configuration);

inline events::EventButtonPoco EventButtonOf(const GameChooserItemPoco& game) {
    return {game.eventName, game.world, game.gameScene, game.loaderScene, game.isLocked, game.price};
}

}  // namespace plexo::lobby
