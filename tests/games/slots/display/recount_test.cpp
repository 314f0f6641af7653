/*
 * Checks which counters a win starts, with which clip, and how wins are sorted into animation
 * tiers. The fixture binds small audio and interval configurations, and its listeners append each
 * notification to one string, so the tests compare both content and order. Wins are made at a bet
 * of 10, which makes the ratio of win to bet easy to read. Loading of the two configurations is
 * tested as well, with lists left empty on purpose.
 */
#include <gmock/gmock.h>

#include "games/slots/presentation/recount/recount_model.h"
#include "tests/support/engine_test.h"

namespace plexo::test {
namespace {

using namespace games::slots;
using enum WinAnimationType;

class SlotRecount : public EngineTest {
protected:
    SlotRecount() {
        // The normal game has two clips and the limits 5 and 8. The last interval list, {10, 20,
        // 30}, bounds the win tiers.
        Project().BindValue(SlotsAudioConfiguration{{Clip("short"), Clip("long")}, {Clip("free")}, {Clip("last")}});
        Project().BindValue(SlotsPrizeIntervalsConfiguration{{5, 8}, {5}, {5}, {10, 20, 30}});
        Project().Resolve<SlotsRecountCreditsAnimationNotification>().Add(
            this,
            [this](const SlotsWinAnimationPoco& win) { heard += "credits:" + win.credits.recountSound->Name() + " "; });
        Project().Resolve<SlotsRecountWonNotification>().Add(this, [this](const SlotsWonRecountPoco& won) {
            // The won counter may come without a clip, which is logged as "silent"; the credits
            // listener reads its clip without such a check.
            heard += "won:" + (won.recountSound ? won.recountSound->Name() : "silent") + (won.endsRecount ? "! " : " ");
        });
        Project().Resolve<lobby::ShowRateAppPopupNotification>().Add(this, [this] { heard += "rate "; });
        model = Project().Create<RecountModel>();
    }

    static Asset<Sound> Clip(std::string name) {
        return std::make_shared<Sound>(AssetEntry{.name = std::move(name), .data = Json::Object{{"seconds", 1}}});
    }

    /// At a bet of 10.
    static SlotsRecountPoco Win(Long won, GameModes mode, bool hasPrizes = true) {
        // The won counter runs from 0 to the win and the credits from 1000 to 1000 plus the win.
        // The third value of the won part is false for a win of zero.
        return {{0, won, won != 0, mode}, {1000, 1000 + won, hasPrizes, mode}, 10};
    }

    std::shared_ptr<RecountModel> model;
    std::string heard;
};

TEST_F(SlotRecount, EveryKindOfRecountHasAClipAndAnIntervalOrTheFileIsRefused) {
    assets->Add("sound", "Beep", "{seconds: 1}");
    // Returns the message of a refused file, or an empty string if it loads. The configuration
    // type cannot be deduced from the arguments, which is why the calls spell out operator().
    const auto error = [&]<class Configuration>(const std::string& name, const std::string& yaml) {
        assets->Add("configuration", name, yaml);
        try {
            assets->Load<Configuration>(name);
        } catch (const ContentError& failure) {
            return std::string(failure.what());
        }
        return std::string();
    };
    const std::string sounds =
        "rollerStart: Beep, normalRollerStop: Beep, bonusRollerStop: Beep, scatterRollerStop: [Beep], startBonusSound: "
        "Beep, freeGamesTitle: Beep, freeGamesLoop: Beep, freeGamesCollectSounds: [Beep], lastFreeGamesCollectSounds: "
        "[Beep], ";
    // The same fields with one clip load without error, so the refusal below comes from the empty
    // list alone.
    EXPECT_EQ(error.operator()<SlotsAudioConfiguration>("Audio", "{" + sounds + "normalCollectSounds: [Beep]}"), "");
    EXPECT_THAT(
        error.operator()<SlotsAudioConfiguration>("NoClip", "{" + sounds + "normalCollectSounds: []}"),
        testing::AllOf(testing::HasSubstr("NoClip"), testing::HasSubstr("'normalCollectSounds' holds no clip")));
    EXPECT_THAT(error.operator()<SlotsPrizeIntervalsConfiguration>(
                    "NoInterval",
                    "{normalGameAudioIntervalsMax: [5], freeGameAudioIntervalsMax: [], "
                    "lastFreeGameAudioIntervalsMax: [5], bigWinIntervalsMax: [1, 2, 3]}"),
                testing::AllOf(testing::HasSubstr("NoInterval"), testing::HasSubstr("'freeGameAudioIntervalsMax'")));
}

TEST_F(SlotRecount, ARatioOnABoundIsInTheLowerTier) {
    // The ratio is a whole number: 109 / 10 gives 10, which is not above the first bound, while
    // 110 gives 11 and is a small win. Likewise 300 gives 30 and stays medium, and 310 gives 31. A
    // loss has no tier.
    for (const auto& [won, tier] :
         {std::pair{-50, None}, {109, None}, {110, SmallWin}, {209, SmallWin}, {300, MediumWin}, {310, BigWin}})
        EXPECT_EQ(model->GetWinAnimationState(1000 + won, 1000, 10), tier) << won;
    // A bet of zero has no ratio and must yield None.
    EXPECT_EQ(model->GetWinAnimationState(5000, 0, 0), None);
}

// A "!" marks the won counter as the one that moves the game on.
TEST_F(SlotRecount, EachModeStartsItsCounters) {
    // In Idle, a win of 50 has ratio 5 and fits the first limit, so it plays "short"; 100 has
    // ratio 10, beyond both limits, and plays the last clip. From 150 on the win has a tier, and
    // the won counter is not started. The rating popup appears at 250 with prizes, not without
    // them. In Auto the won counter ends the recount when there is a win with prizes; in Bonus it
    // does so even for zero.
    const std::pair<SlotsRecountPoco, std::string> cases[] = {
        {Win(50, GameModes::Idle), "credits:short won:short "},
        {Win(100, GameModes::Idle), "credits:long won:long "},
        {Win(150, GameModes::Idle), "credits:long "},
        {Win(250, GameModes::Idle), "credits:long rate "},
        {Win(250, GameModes::Idle, false), "credits:long "},
        {Win(50, GameModes::Auto), "credits:short won:short! "},
        {Win(0, GameModes::Auto), "credits:short won:short "},
        {Win(50, GameModes::Auto, false), "credits:short won:short "},
        {Win(0, GameModes::Bonus), "won:free! "},
        {Win(900, GameModes::Bonus), "won:free! "},
        {Win(50, GameModes::Restoration), ""},
    };
    for (const auto& [recount, expected] : cases) {
        model->SetWinValues(recount);
        // Empties the log along with reading it, so each case starts from nothing.
        EXPECT_EQ(std::exchange(heard, {}), expected) << EnumName(recount.won.gameMode) << " " << recount.won.wonValue;
    }

    // The closing recount takes the clip from the third list, and its won counter is silent and
    // does not end the recount.
    model->DoFinalBonus(Win(50, GameModes::Bonus));
    EXPECT_EQ(heard, "credits:last won:silent ");
}

}  // namespace
}  // namespace plexo::test
