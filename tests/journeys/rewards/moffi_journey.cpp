#include "engine/graphics/canvas.h"
#include "engine/graphics/image.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "rewards/moffi/presentation/moffi_bonus.h"
#include "server/session/user_model.h"
#include "tests/journeys/journey.h"

namespace plexo::test {
namespace {

struct CatchBonus : Journey {
    static constexpr char kMascot[] = "Moffi/Catcher";

    std::size_t Acknowledged() { return Requests("/api/MessageBrokerAck/moffi").size(); }
    Long Credits() { return Get<IUserModel>().Credits(); }

    void Catch(const char* prize) {
        Control(std::string("moffi ") + prize);
        Until(kMascot);
        Wait(1.5);
        TapWhenReady(kMascot);
        Until("You caught Moffi!");
        UntilGone("MoffiPrize");
    }
};

TEST_F(CatchBonus, TheAdvertIsDrawnOnTheLayerOfItsRecord) {
    Options().configurations["MoffiAddConfiguration"] = Json::Parse(R"({"sortingLayer": "Tutorial"})");
    ReachLobby();
    Get<IPreferences>().SetInt("MoffiAddSeen", 0);
    Quit();
    UntilReady("MoffiAddPopup/Ok");
    EXPECT_EQ(Find("MoffiAddPopup").GetComponent<Canvas>()->GetSortingLayer(), SortingLayer::Tutorial);
}

TEST_F(CatchBonus, TheAdvertShowsOnce) {
    ReachLobby();
    Get<IPreferences>().SetInt("MoffiAddSeen", 0);
    Quit();
    UntilReady("MoffiAddPopup/Ok");
    const TextLayout& words = Find("MoffiAddPopup/Message").GetComponent<Text>()->Layout();
    EXPECT_EQ(words.lines, 3) << "no word alone on a fourth line";
    EXPECT_EQ(words.fontSize, 42) << "at its own size";
    TapWhenReady("MoffiAddPopup/Ok");
    Quit();
    ReachLobby();
    EXPECT_FALSE(Sees("MoffiAddPopup"));
}

TEST_F(CatchBonus, ACatchPaysInEveryKindOfSceneButNotWhenTheServerRefuses) {
    ReachLobby();
    Catch("700");
    EXPECT_EQ(Credits(), 100'700);
    EXPECT_EQ(Acknowledged(), 1);

    Control("fail MoffiBonusRedeem times 1 code ERR-0003");
    Catch("50");
    EXPECT_EQ(Credits(), 100'700);

    EnterTitle(SceneName::Quelmora);
    Catch("20");
    Tap("GamificationBar/Back");
    EnterTitle(SceneName::Zolvani);
    Catch("3");
    EXPECT_EQ(Credits(), 100'723);
    EXPECT_EQ(Control("balance").At("credits"), 100'723);
}

// The server has granted the prize when it answers the spin that the player makes while the prize flies to the bar:
// that spin's balance holds the prize already, and it is not added again when the prize is counted in.
TEST_F(CatchBonus, ASpinAnsweredWhileThePrizeFliesHoldsItAndItIsNotCountedTwice) {
    EnterTitle(SceneName::Quelmora);
    Control("moffi 500");
    Until(kMascot);
    Wait(1.5);
    TapWhenReady(kMascot);
    Until("You caught Moffi!");
    Until([&] { return !Requests("MoffiBonusRedeem").empty(); }, "the redeem");
    TapWhenReady("PlayButton");
    Until([&] { return !Requests("SpinRequest").empty(); }, "the spin");
    ASSERT_TRUE(Sees("MoffiPrize")) << "The spin was answered after the prize had been counted in";
    UntilGone("MoffiPrize");
    UntilReady("PlayButton");
    Wait(3);
    const Long server = Control("balance").At("credits").AsInteger();
    EXPECT_EQ(Credits(), server);
    std::string shown = TextOf("GamificationBar/Credits");
    std::erase(shown, ',');
    EXPECT_EQ(shown, std::to_string(server));
}

TEST_F(CatchBonus, ATapBlocksInputUntilThePrizeShowsAndCatchesOnce) {
    ReachLobby();
    const Object listener;
    std::vector<std::string> road;
    Get<DisableUiAction>().Add(&listener, [&](bool) { road.emplace_back("block"); });
    Get<EnableUiAction>().Add(&listener, [&] { road.emplace_back("unblock"); });
    Get<rewards::ShowMoffiPrizeNotification>().Add(&listener, [&] { road.emplace_back("prize"); });

    Control("moffi 700");
    Until(kMascot);
    Wait(1.5);
    const Handle<Button> catcher = Find(kMascot).GetComponent<Button>();
    catcher->OnClick.Fire();
    catcher->OnClick.Fire();
    ASSERT_THAT(road, testing::UnorderedElementsAre("block", "prize", "unblock"));
    EXPECT_EQ(road.front(), "block");
    Until("You caught Moffi!");
    UntilGone("MoffiPrize");
    EXPECT_EQ(Requests("MoffiBonusRedeem").size(), 1);
    EXPECT_EQ(Acknowledged(), 1);
    EXPECT_EQ(Credits(), 100'700);
    EXPECT_FALSE(Get<IUiBlockerModel>().IsEnabled());
}

TEST_F(CatchBonus, AWindowSendsTheMascotAwayUntilItClosesAndAnEscapeIsOnlyAcknowledged) {
    ReachLobby();
    Control("moffi 700");
    Wait(3);
    Tap("InventoryButton");
    Wait(12);
    EXPECT_EQ(Acknowledged(), 0);

    Tap("Inventory/Close");
    Until(kMascot);
    Wait(10);
    EXPECT_FALSE(Sees(kMascot));
    EXPECT_EQ(Acknowledged(), 1);
    EXPECT_TRUE(Requests("MoffiBonusRedeem").empty());
}

TEST_F(CatchBonus, TheMascotKeepsTheConfiguredDelayAndComesFromTheConfiguredTemplate) {
    // The lobby's places.
    Options().configurations["MoffiBonusConfiguration"] = Json::Parse(R"({"timeBetweenWarningAndSowMoffi": 6,
        "assetBundleInfos": {"RunWorld": {"prefabId": "Moffi/Bone"}, "AppearGameChooser": {"prefabId": "Moffi/Bone"},
                             "AppearOutsideMask": {"prefabId": "Moffi/Bone"}, "Medal": {"prefabId": "Moffi/Bone"}}})");
    ReachLobby();
    Control("moffi 700");
    Wait(4);
    EXPECT_FALSE(Sees(kMascot)) << "it waits the configured seconds after the warning";
    Until(kMascot);
    const auto pictures = Find("Moffi").GetComponentsInChildren<Image>();
    EXPECT_TRUE(std::ranges::any_of(pictures, [](const Handle<Image>& picture) {
        return picture->GetSprite() && picture->GetSprite()->Name() == "Moffi/Bone";
    }));
}

}  // namespace
}  // namespace plexo::test
