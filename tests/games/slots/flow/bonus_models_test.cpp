/*
 * Drives the slots' bonus and respin models through the engine fixture's project and listens to
 * the notifications they send, so the checks cover what a view would be told as well as the counts
 * the bonus model keeps.
 */
#include "games/slots/presentation/bonus_models.h"

#include <gmock/gmock.h>

#include "server/rest/headers_info.h"
#include "server/session/session_bindings.h"
#include "tests/support/engine_test.h"

namespace plexo::test {
namespace {

using namespace games::slots;
using testing::ElementsAre;

using SlotsBonusModels = EngineTest;

TEST_F(SlotsBonusModels, EachTransitionAnnouncesTheGamesJustWon) {
    // It notes where the credits stand as a bonus begins.
    Project().Bind<LastTouchClock>();
    Project().Bind<server::HeadersInfo>();
    server::BindUserModel(Project());
    const auto bonus = Project().Create<SlotsBonusModel>();
    std::vector<Int> announced;
    Project().Resolve<ShowSlotsTransitionBonusNotification>().Add(this, [&](Int games) { announced.push_back(games); });

    bonus->Begin("B", "SW2", 8);
    bonus->ShowTransition();
    bonus->HideTransition();
    // Begun with 8, one spin leaves 7, so the server's 12 means that 5 were just won. The count
    // stays at 7 until the transition has run, then becomes 12.
    bonus->CountFreeSpin(12, false);
    EXPECT_TRUE(bonus->shouldShowTransition);
    EXPECT_EQ(bonus->FreeBonusGames(), 7) << "the retrigger is not given away";
    bonus->ShowTransition();
    bonus->HideTransition();
    EXPECT_EQ(bonus->FreeBonusGames(), 12);

    // The server may end a bonus with games left.
    bonus->CountFreeSpin(11, true);
    // The 11 left over are not carried on: the new bonus announces its full 15, not the difference
    // of 4.
    bonus->Begin("B", "SW2", 15);
    bonus->ShowTransition();
    EXPECT_THAT(announced, ElementsAre(8, 5, 15));
}

TEST_F(SlotsBonusModels, ARespinTurnsEachColumnThatShowsTheSymbolOnce) {
    Project().BindValue(SlotsGeneralGameConfiguration());
    PlayRespinPoco plan;
    Project().Resolve<SlotsRespinNotification>().Add(this, [&](const PlayRespinPoco& respin) { plan = respin; });

    // Cells run down the columns, three to each: 1 and 2 both fall in column 0, 13 in column 4.
    // Cell 16 lies past the 15 cells of the window and turns nothing.
    SymbolWindowResponsePoco window{5, 3, Symbols(18, "S01")};
    for (const int cell : {1, 2, 13, 16}) window.symbols[cell] = "SW2";
    Project().Create<SlotsRespinModel>()->SetRespinResultPositions(window, "SW2");
    EXPECT_THAT(plan.respinColumnsIndexs, ElementsAre(0, 4));
    EXPECT_EQ(plan.randomSymbols, ColumnSymbols(5, Symbols(5, "SW2")));
}

}  // namespace
}  // namespace plexo::test
