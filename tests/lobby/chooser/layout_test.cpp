/*
 * Lays out small lists of games with LayOutGameChooser and compares the cells, drawn as one short
 * string, with the expected drawing. Offer fills the view value and the server configuration with
 * matching names, a test then changes single fields, and Sketch runs the layout on both and draws
 * the result.
 */
#include <gtest/gtest.h>

#include "lobby/chooser/game_chooser_layout.h"

namespace plexo::lobby {
namespace {

class ChooserLayout : public testing::Test {
protected:
    /// Games named "0", "1" and so on.
    void Offer(int count) {
        // Starting afresh lets a test offer several counts in turn without keeping the games of
        // the last one.
        value = {};
        configuration = {};
        for (int i = 0; i < count; ++i) {
            const std::string name = std::to_string(i);
            configuration.gameServerData.push_back({.serverGameName = name});
            value.games.push_back(std::make_shared<RoomGamePresentationPoco>(
                RoomGamePresentationPoco{.roomName = name, .world = "slot", .gameState = GameState::ACTIVE}));
        }
    }

    /// A game by its name, a filler "_", a separator "|", the promotions "P", an event row's games in brackets; the
    /// list opens at ">".
    std::string Sketch() const {
        GameChooserLayout layout = LayOutGameChooser(value, GameTypeQueryString::slot, configuration);
        std::string sketch;
        for (int index = 0; CellInitializationData & cell : layout.cells) {
            if (index++ == layout.jumpIndex) sketch += '>';
            if (const auto* game = cell.GetPoco<GameChooserItemPoco>()) {
                sketch += game->gameState == GameState::DUMMY ? "_" : game->roomName;
            } else if (const auto* event = cell.GetPoco<GameChooserOutstandingEventsPoco>()) {
                sketch += '[';
                for (const auto& eventGame : event->games) sketch += eventGame.item.roomName;
                sketch += ']';
            } else {
                sketch += cell.prefabId == PrefabIdOf(GameChooserButtonType::Promo) ? 'P' : '|';
            }
        }
        return sketch;
    }

    GameChooserViewValue value;
    GameServerDataConfiguration configuration;
};

TEST_F(ChooserLayout, PagesOfSixReadAlongTheirRows) {
    // Cells run down columns of two while the games read along rows of three: six games give 0
    // over 3, 1 over 4 and 2 over 5, hence 031425. Counts stay at ten or below so that each name
    // is one character.
    const std::pair<int, const char*> cases[]{{0, ""},         {1, ">0_"},        {4, ">031_2_|"},
                                              {6, ">031425|"}, {7, ">031425|6_"}, {10, ">031425|697_8_|"}};
    for (const auto& [count, sketch] : cases) {
        Offer(count);
        EXPECT_EQ(Sketch(), sketch);
    }
}

TEST_F(ChooserLayout, EventsComeFirstAndTheListOpensPastThem) {
    Offer(3);
    value.promotionsActive = true;
    EXPECT_EQ(Sketch(), ">P|0_1_2_|");

    value.games[0]->hasEvent = value.games[2]->hasEvent = true;
    // An event keeps its own order of games but drops those unknown or without hasEvent, so A
    // gives 20. B and C are left with no game and get no row.
    value.outstandingEventsInfo = {{"A", {"unknown", "2", "1", "0"}}, {"B", {"1"}}, {"C", {}}, {"D", {"0"}}};
    EXPECT_EQ(Sketch(), "[20][0]|>P|0_1_2_|");

    value.promotionsActive = false;
    value.outstandingEventsInfo = {{"B", {"1"}}};
    EXPECT_EQ(Sketch(), ">0_1_2_|");
}

TEST_F(ChooserLayout, OnlyThisWorldsKnownAndActiveRoomsAreShown) {
    Offer(4);
    value.games[0]->world = "vb";
    value.games[1]->roomName = "unknown";
    value.games[2]->gameState = GameState::INACTIVE;
    // Rooms are dropped before the places are given out, so game 3 takes the first cell.
    EXPECT_EQ(Sketch(), ">3_");
}

}  // namespace
}  // namespace plexo::lobby
