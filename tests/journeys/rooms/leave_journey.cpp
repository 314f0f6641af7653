// A slot room that the player leaves while its requests are on their way.
#include "tests/journeys/journey.h"

namespace plexo::test {
namespace {

struct LeaveCase {
    const char* name;
    /// Set on the server once the room is bought, before the player enters.
    const char* fault;
    /// Game time from the moment Back can be pressed until it is.
    double backAfter;
    /// A spin goes first.
    bool spins = false;
    /// Told by the server just after Back.
    const char* news = "";
};

class LeftRoom : public Journey, public testing::WithParamInterface<LeaveCase> {};

TEST_P(LeftRoom, LeadsQuietlyBackToItsWorld) {
    ReachLobby();
    TapWhenReady("Brastelle");
    TapWhenReady("Unlock");
    UntilReady("Brastelle");
    const auto& reports = RecordReports();
    Control(GetParam().fault);
    Tap("Brastelle");
    Until([&] { return Get<IScenesManager>().GetCurrentScene() == SceneName::Brastelle; }, "the room");
    if (GetParam().spins) TapWhenReady("PlayButton");
    UntilReady("GamificationBar/Back");
    if (GetParam().backAfter > 0) Wait(GetParam().backAfter);
    Tap("GamificationBar/Back");
    if (*GetParam().news) Control(GetParam().news);
    ExpectAQuietArrival(SceneName::SlotsWorld, reports);
    EXPECT_FALSE(Sees("PopUpGeneralError"));
    ASSERT_THAT(TakeFaults(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Orders, LeftRoom,
    testing::Values(
        LeaveCase{"Plain", "heal", 0}, LeaveCase{"SlowLogin", "fail SlotLoginRequest delay 3", 0},
        LeaveCase{"SlowLoginLater", "fail SlotLoginRequest delay 3", 2.9},
        LeaveCase{"SlowLoginAfter", "fail SlotLoginRequest delay 3", 3.1},
        LeaveCase{"SlowSpin", "fail SpinRequest delay 3", 0.5, true},
        LeaveCase{"SlowSpinLate", "fail SpinRequest delay 1", 1, true},
        LeaveCase{"SlowWorld", "fail lobbyWorld delay 3", 0}, LeaveCase{"SlowLobby", "fail lobby delay 3", 0},
        LeaveCase{"SlowReels", "fail BonusReels delay 3", 0},
        LeaveCase{"SlowPrizeTable", "fail BonusPrizeTable delay 3", 0},
        LeaveCase{"SlowWindow", "fail BonusReelsWindow delay 3", 0}, LeaveCase{"Moffi", "heal", 0, false, "moffi 500"},
        LeaveCase{"FreePlays", "heal", 0, false, "power-up free-plays 1"},
        LeaveCase{"LevelUp", "heal", 0, false, "level up"}, LeaveCase{"Notice", "heal", 0, false, "push notice-qim"},
        LeaveCase{"Megapacks", "heal", 0, false, "push refresh-megapacks"},
        LeaveCase{"Promos", "heal", 0, false, "push refresh-informative-promos"},
        LeaveCase{"PromosSlowWorld", "fail lobbyWorld delay 2", 0, false, "push refresh-informative-promos"},
        LeaveCase{"MegapacksSlowWorld", "fail lobbyWorld delay 2", 0, false, "push refresh-megapacks"},
        LeaveCase{"LevelUpSlowWorld", "fail lobbyWorld delay 2", 0, false, "level up"}),
    [](const auto& info) { return std::string(info.param.name); });

// Back, which a spin holds, is pressed in the frame in which the spin's late answer gives it back and in each of those
// after, in a room that is part of an event.
TEST_F(Journey, ARoomLeftAsASpinsAnswerComesLeadsQuietlyBackToItsWorld) {
    ReachLobby();
    TapWhenReady("Brastelle");
    TapWhenReady("Unlock");
    UntilReady("Brastelle");
    Control("event start Drift Brastelle_Base");
    const auto& reports = RecordReports();
    Control("fail SpinRequest delay 0.5");
    for (int frame = 20; frame <= 40; frame += 2) {
        SCOPED_TRACE(frame);
        TapWhenReady("Brastelle");
        TapWhenReady("LowBet");
        UntilIn(SceneName::Brastelle);
        TapWhenReady("PlayButton");
        Step(frame);
        TapWhenReady("GamificationBar/Back");
        ExpectAQuietArrival(SceneName::SlotsWorld, reports);
        ASSERT_FALSE(Sees("PopUpGeneralError"));
        ASSERT_THAT(TakeFaults(), testing::IsEmpty());
    }
}

}  // namespace
}  // namespace plexo::test
