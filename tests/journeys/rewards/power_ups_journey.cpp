#include <set>
#include "engine/graphics/canvas.h"

#include "app/popups/dynamic_game_object.h"
#include "app/popups/popup_models.h"
#include "devserver/rewards/power_ups.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/content/assets.h"
#include "engine/graphics/canvas.h"
#include "foundation/error_report.h"
#include "managers/sound/sound.h"
#include "rewards/powerups/domain/power_ups_model.h"
#include "rewards/powerups/power_up_signals.h"
#include "server/session/user_model.h"
#include "tests/journeys/journey.h"

namespace plexo::test {
namespace {

struct PowerUps : Journey {
    Long ServerCredits() { return Control("balance").At("credits").AsInteger(); }
    bool IsActive() { return Get<rewards::IPowerUpsModel>().ActivePowerUp().has_value(); }

    /// The disco ball dances and sings only while it can be touched.
    bool DiscoBallIsLive() {
        const bool dances = Find("FreeBonus").Find("DiscoBall")->GetComponent<Animator>()->IsEnabled();
        const bool sings = Get<ISoundManagerForViews>().GetReference(Get<AssetLibrary>().Find<Sound>("Bono4h/Ready"),
                                                                     SoundType::Fx, 0) != nullptr;
        EXPECT_EQ(dances, sings);
        return dances && sings;
    }

    void WinTheBonus() {
        Control(R"(next interval-bonus {"credits": 4000, "type": "xp", "rarity": 1})");
        TapWhenReady("Bono4hShaker/Collect");
        UntilReady("Prize/Save");
        Wait(1);
    }

    bool Plays(std::string_view clip) {
        return std::ranges::any_of(
            Get<engine::Tree>().Root().GetComponentsInChildren<AudioSource>(),
            [clip](const auto& source) { return source->IsPlaying() && source->GetClip()->Name() == clip; });
    }

    /// The messages of the error reports from now on.
    const std::vector<std::string>& Reports() {
        Get<DoAnErrorReportSignal>().Add(this,
                                         [this](const ReportErrorVO& report) { _reports.push_back(report.message); });
        return _reports;
    }

    void UseFromTheInventory(const char* title) {
        TapWhenReady("InventoryButton");
        TapWhenReady(title);
        TapWhenReady("USE NOW");
    }

    void Activate(const char* powerUp, const char* title) {
        Control(std::string("power-up ") + powerUp);
        UseFromTheInventory(title);
        Until("ACTIVATED!");
        UntilGone("ACTIVATED!");
    }

private:
    std::vector<std::string> _reports;
};

TEST_F(PowerUps, TheBonusIsCollectedWhenItsCountdownEndsAndSavedOnce) {
    ReachLobby();
    Get<IPreferences>().SetInt("hasSeenBono4hTutorial", 0);
    EXPECT_TRUE(DiscoBallIsLive());
    Tap("DiscoBall");
    TapWhenReady("PopUpIntroBono4h/Ok");
    WinTheBonus();
    EXPECT_EQ(Get<IUserModel>().Credits(), 100'000) << "not before the prize has been seen";
    Tap("Prize/Save");
    EXPECT_FALSE(CanTap("Prize/Save") || CanTap("Prize/Use"));
    Wait(3);
    EXPECT_EQ(Requests("SavePowerUp").size(), 1);
    EXPECT_EQ(TextOf("Credits"), "104,000");
    EXPECT_THAT(TextOf("BonusTime"), testing::StartsWith("03:59:"));
    EXPECT_FALSE(DiscoBallIsLive());

    Control("clock advance 14380");
    SendToBackground(1);
    Wait(1);
    EXPECT_FALSE(Sees("DiscoBall"));
    TapWhenReady("DiscoBall");
    UntilReady("Bono4hShaker/Collect");
    EXPECT_FALSE(Sees("PopUpIntroBono4h"));
    // The invitation beckons with the animation that the bonus's own package holds.
    EXPECT_TRUE(Find("Bono4hShaker/Invitation").GetComponent<Animator>()->Graph());
    // Bubbles rise from a drink on the bar, a film from the same package.
    Until("Bono4hShaker/Fizz/Film/Surface/Bubble0");
    std::set<float> heights;
    for (int frame = 0; frame < 10; ++frame, Wait(0.1))
        heights.insert(Find("Bono4hShaker/Fizz/Film/Surface/Bubble0").WorldPosition().y);
    EXPECT_GT(heights.size(), 3u) << "the bubbles rise";
}

// The player saves the prize and leaves the world before the server has answered: the save is not given up with the
// world, and is sent again until the server has it.
TEST_F(PowerUps, ASaveOutlastsAChangeOfWorld) {
    ReachLobby();
    Get<IPreferences>().SetInt("hasSeenBono4hTutorial", 1);
    TapWhenReady("DiscoBall");
    WinTheBonus();
    Control("fail SavePowerUp times 1 silence");
    Tap("Prize/Save");
    Until([&] { return !Requests("SavePowerUp").empty(); }, "the save");
    TapWhenReady("GoToVideoBingoWorld");
    UntilIn(SceneName::VideoBingoWorld);
    Wait(10);
    const auto saves = Requests("SavePowerUp");
    EXPECT_TRUE(std::ranges::any_of(saves, [](const auto& save) { return save.status == 200 && save.ran; }))
        << saves.size() << " sent, none answered";
}

// The prize flies in over the shaker, and its buttons, which look as they will, take no tap until it is in place: the
// first tap that either takes does what it says, as a finger would, pressed and let go a moment later on that spot.
TEST_F(PowerUps, ThePrizeIsSavedOrUsedByTheFirstTapThatItsButtonsTake) {
    ReachLobby();
    for (const char* button : {"Prize/Save", "Prize/Use"}) {
        SCOPED_TRACE(button);
        TapWhenReady("DiscoBall");
        Control(R"(next interval-bonus {"credits": 4000, "type": "xp", "rarity": 1})");
        TapWhenReady("Bono4hShaker/Collect");
        Until(button);
        EXPECT_FALSE(CanTap(button)) << "as it flies in";
        UntilReady(button);
        Tap(button);
        UntilGone("Bono4h");
        EXPECT_EQ(Get<IUserModel>().Credits(), ServerCredits());
        Control("clock advance 14400");
        SendToBackground(1);
    }
    EXPECT_EQ(Requests("SavePowerUp").size(), 1);
    EXPECT_EQ(Requests("ActivatePowerUp").size(), 1);
    EXPECT_TRUE(IsActive());
}

TEST_F(PowerUps, TheCollectorsPopupsAndSoundsAreThoseOfTheConfiguration) {
    Options().configurations["PowerUpsConfiguration"] =
        Json::Parse(R"({"introWindowPrefabUrl": "Help4h", "velmaroAudio": "Ads/Prize"})");
    ReachLobby();
    Get<IPreferences>().SetInt("hasSeenBono4hTutorial", 0);
    Tap("DiscoBall");
    TapWhenReady("Help4h/Close");
    EXPECT_FALSE(Sees("PopUpIntroBono4h"));
    Control(R"(next interval-bonus {"credits": 4000, "type": "xp", "rarity": 1})");
    TapWhenReady("Bono4hShaker/Collect");
    Until([this] { return Plays("Ads/Prize"); }, "the configured sound of the shaker");
}

// The prize's head says what the record of its scope says, and an activation plays the clip that the record of its
// type names for its rarity.
TEST_F(PowerUps, ThePrizesHeadAndTheActivationsSoundFollowTheirConfiguration) {
    Options().configurations["PowerUpsConfiguration"] = Json::Parse(R"({"popups": {"0": {
        "powerUpPopupHeaderTextConfiguration": {"titleMultilanguageTag": "BONO4H_READY"},
        "powerUpPopupAudioConfiguration": {"audioName": {"0": "Ads/Prize"}}}}})");
    ReachLobby();
    Tap("DiscoBall");
    WinTheBonus();
    EXPECT_EQ(TextOf("Prize/Header/HeaderTitle"), "FREE BONUS!");
    EXPECT_EQ(TextOf("Prize/Header/HeaderAbout"), "Works in every game");
    EXPECT_TRUE(Sees("Prize/Header/Header0"));
    EXPECT_FALSE(Sees("Prize/Header/Alert")) << "every game is no scope to warn of";
    Tap("Prize/Use");
    Until([this] { return Plays("Ads/Prize"); }, "the configured sound of the first level");
    EXPECT_FALSE(Plays("PowerUps/Activated1"));
}

TEST_F(PowerUps, AFailedPlayLeavesTheCollectorUsableAndAFailedActivationTheBalanceRight) {
    ReachLobby();
    Tap("DiscoBall");
    for (const char* fault : {"code ERR-0003", R"(body {"balance": {}})"}) {
        Control(std::string("fail Bono4HObtain times 1 ") + fault);
        TapWhenReady("Bono4hShaker/Collect");
        Wait(1);
        EXPECT_TRUE(CanTap("Bono4h/Close") && CanTap("Bono4h/Help")) << fault;
    }

    WinTheBonus();
    Control("fail ActivatePowerUp body {}");
    Tap("Prize/Use");
    Wait(3);
    EXPECT_EQ(Get<IUserModel>().Credits(), ServerCredits());
    EXPECT_FALSE(IsActive() || Get<IUiBlockerModel>().IsEnabled());
}

TEST_F(PowerUps, OneThatIsUnknownHidesNeitherThePrizesCreditsNorTheRestOfTheInventory) {
    ReachLobby();
    const auto& reports = Reports();
    Control(R"(fail Bono4HObtain body {"balance": {"credits": 100900, "tickets": 100, "xps": 0, "vips": 0},)"
            R"( "prize": {"credits": 900, "powerUp": {"scope": "common", "type": "xp", "rarity": "9"}}})");
    Control("fail SavePowerUp body {}");
    Tap("DiscoBall");
    TapWhenReady("Bono4hShaker/Collect");
    UntilReady("Prize/Save");
    Wait(1);
    Tap("Prize/Save");
    UntilGone("Bono4h");
    EXPECT_EQ(Get<IUserModel>().Credits(), 100'900);

    Control(R"(fail PowerUpInventory body {"powerUps": [{"scope": "common", "type": "xp", "rarity": "9", "amount": 1},)"
            R"( {"scope": "videobingo", "type": "sales", "rarity": "1", "amount": 1}]})");
    TapWhenReady("InventoryButton");
    UntilReady("Ball sale");
    EXPECT_FALSE(Sees("Double XP"));
    const std::string unknown = "The key serverRarity: 9 isn't in Dictionary _powerUpRarityConfigurationsMap";
    EXPECT_THAT(reports, testing::ElementsAre(unknown, "Error in OpenInventory Sequence " + unknown));
}

// A scope that the record lacks leaves the prize without its head and texts, and the rest is shown and paid.
TEST_F(PowerUps, AScopeThatTheConfigurationLacksIsReportedAndThePrizeStillPays) {
    Options().configurations["PowerUpsConfiguration"] = Json::Parse(R"({"popups": {"2": {"serverScope": "bingo"}}})");
    ReachLobby();
    const auto& reports = Reports();
    Control(R"(next interval-bonus {"credits": 4000, "type": "sales", "rarity": 2})");
    Tap("DiscoBall");
    TapWhenReady("Bono4hShaker/Collect");
    UntilReady("Prize/Save");
    EXPECT_THAT(reports, testing::ElementsAre(
                             "The key serverScope: videobingo isn't in Dictionary _powerUpPopupConfigurationMap"));
    EXPECT_FALSE(Sees("Prize/Header/HeaderTitle") || Sees("Prize/Header/Header2") || Sees("Prize/Name"));
    EXPECT_TRUE(Sees("Prize/PowerUpItem/Type1/Rarity1")) << "its picture is known";
    Wait(1);
    Tap("Prize/Save");
    UntilGone("Bono4h");
    EXPECT_EQ(Get<IUserModel>().Credits(), ServerCredits());
}

TEST_F(PowerUps, ASaveIsNotLostBehindASlowOneNorUnseenWhenRefused) {
    ReachLobby();
    Control("power-up xp 1");
    Control("power-up sales 2");
    Control("fail SavePowerUp times 1 delay 2");
    Get<rewards::SavePowerUpAction>().Fire({"common", "xp", "1"});
    Get<rewards::SavePowerUpAction>().Fire({"videobingo", "sales", "2"});
    Wait(4);
    ASSERT_EQ(Requests("SavePowerUp").size(), 2);
    EXPECT_EQ(Json::Parse(Requests("SavePowerUp").back().request.body).At("powerUp").At("type"), "sales");

    Control("fail SavePowerUp times 1 code ERR-0003");
    Get<rewards::SavePowerUpAction>().Fire({"common", "xp", "1"});
    Until([this] { return Get<ISystemPopupModel>().SystemPopupOpen(); }, "the refusal shown", 5);
}

TEST_F(PowerUps, ASecondOneReplacesTheFirstOnlyIfThePlayerInsistsAndEndsByItself) {
    ReachLobby();
    Control("power-up sales 1");
    Until("InventoryBadge");
    Activate("xp 2", "Double XP");
    EXPECT_TRUE(Sees("DoubleXp") && Sees("PowerUpIcon"));
    EXPECT_FALSE(Sees("InventoryBadge"));

    // One of the same kind, a moment after the first, is another activation and not the first one's repeat.
    Control("power-up xp 2");
    UseFromTheInventory("Double XP");
    TapWhenReady("Yes");
    Until("ACTIVATED!");
    UntilGone("ACTIVATED!");
    EXPECT_TRUE(Sees("DoubleXp"));
    UseFromTheInventory("Ball sale");
    TapWhenReady("No");
    EXPECT_TRUE(Sees("DoubleXp"));
    UseFromTheInventory("Ball sale");
    TapWhenReady("Yes");
    Until("NotAllowed");
    EXPECT_EQ(Json::Parse(Requests("ActivatePowerUp").back().request.body).At("force"), true);
    EXPECT_FALSE(Sees("DoubleXp"));
    TapWhenReady("PowerUpButton");
    Until("Works in bingo only");

    Control("clock advance 280");
    Quit();
    ReachLobby(SceneName::VideoBingoWorld);
    EXPECT_TRUE(Sees("PowerUpIcon"));
    Until("NoPowerUp");
    EXPECT_FALSE(IsActive());
}

/// One activation of a Double XP, its copies answered late, lost or refused.
struct ActivationRoad {
    const char* name;
    /// What runs before: nothing, one that the player activated, or one that the game has not been told of.
    enum { Nothing, Known, Untold } before;
    /// For the activation's copies, in turn.
    std::vector<const char*> faults;
    /// The player is asked whether to replace what runs, and says no.
    bool asks;
};

void PrintTo(const ActivationRoad& road, std::ostream* out) {
    *out << road.name;
}

const ActivationRoad kActivationRoads[] = {
    {"the only one, as it comes", ActivationRoad::Nothing, {}, false},
    {"the only one, answered after its resend", ActivationRoad::Nothing, {"times 1 delay 8"}, false},
    {"the only one, its answer lost and its repeat told", ActivationRoad::Nothing, {"times 1 drop handled"}, false},
    {"the only one, its answer lost and its repeat untold",
     ActivationRoad::Nothing,
     {"times 1 drop handled", "omit answer"},
     false},
    {"a second one", ActivationRoad::Known, {}, true},
    {"a second one, refused after its resend", ActivationRoad::Known, {"times 1 delay 8"}, true},
    {"a second one, its refusal lost", ActivationRoad::Known, {"times 1 drop handled", "omit answer"}, true},
    {"a second one, refused with its code padded",
     ActivationRoad::Known,
     {R"(times 1 status 400 body {"errorCode": " USR-0013\n"})"},
     true},
    {"one over another that the game was not told of, lost and refused untold",
     ActivationRoad::Untold,
     {"times 1 drop"},
     true},
};

struct ActivationRoads : PowerUps, testing::WithParamInterface<ActivationRoad> {
    /// The power-up that runs on the server, in its words, or null.
    Json ServersOwn() {
        const Json running = devserver::ActivePowerUp(Server(), *Server().CurrentPlayer());
        return running.IsNull() ? running
                                : Json::Object{{"type", running.At("type")}, {"rarity", running.At("rarity")}};
    }

    /// The one that the game shows running, in the same words.
    Json GamesOwn() {
        const auto& active = Get<rewards::IPowerUpsModel>().ActivePowerUp();
        if (!active) return nullptr;
        constexpr const char* kTypes[] = {"xp", "sales", "free-plays"};
        return Json::Object{{"type", kTypes[static_cast<int>(active->type)]}, {"rarity", active->rarity}};
    }

    int Started() {
        return static_cast<int>(std::ranges::count_if(Analytics().Calls(), [](const Json& call) {
            return call.Dump().find("PowerUpStart") != std::string::npos;
        }));
    }
};

// Whichever copy the server ran and whichever answer is heard, the game shows what runs on the server, asks whether to
// replace a power-up only when one ran before, and counts a start only for one that started.
TEST_P(ActivationRoads, EndAtWhatRunsOnTheServer) {
    const ActivationRoad& road = GetParam();
    ReachLobby();
    if (road.before == ActivationRoad::Known) Activate("xp 1", "Double XP");
    if (road.before == ActivationRoad::Untold) {
        Control(R"(state activePowerUp {"type": "sales", "rarity": 1, "endsAt": 4102444800000})");
    }
    const Json before = ServersOwn();
    const int started = Started();
    bool asked = false;
    AfterEachFrame([&] { asked = asked || Sees("Heads up!"); });

    Control("power-up xp 1");
    TapWhenReady("InventoryButton");
    TapWhenReady("Double XP");
    UntilReady("USE NOW");
    for (const char* fault : road.faults) Control(std::string("fail ActivatePowerUp ") + fault);
    Tap("USE NOW");
    if (road.asks) {
        TapWhenReady("No", 40);
        UntilGone("Heads up!");
    } else {
        Until("ACTIVATED!", 40);
        UntilGone("ACTIVATED!", 10);
    }
    Wait(2);

    EXPECT_EQ(asked, road.asks);
    const Json activated = Json::Object{{"type", "xp"}, {"rarity", 1}};
    EXPECT_EQ(ServersOwn(), road.asks ? before : activated);
    EXPECT_EQ(GamesOwn(), ServersOwn());
    EXPECT_EQ(Started() - started, road.asks ? 0 : 1);
    EXPECT_EQ(devserver::CountPowerUps(*Server().CurrentPlayer()), road.asks ? 1 : 0);
    EXPECT_FALSE(Get<ISystemPopupModel>().SystemPopupOpen()) << Tree();
    EXPECT_FALSE(Get<IUiBlockerModel>().IsEnabled());
    EXPECT_TRUE(CanTap("InventoryButton")) << Tree();
}

INSTANTIATE_TEST_SUITE_P(, ActivationRoads, testing::ValuesIn(kActivationRoads),
                         [](const testing::TestParamInfo<ActivationRoad>& info) {
                             std::string name = info.param.name;
                             std::ranges::replace_if(name, [](char c) { return !std::isalnum(c); }, '_');
                             return name;
                         });

// The inventory shows the medal that the level table gives a rarity, and the question before a use that of the rarity.
TEST_F(PowerUps, TheInventoryShowsTheLevelTablesMedalAndTheQuestionTheRaritysOwn) {
    Options().configurations["PowerUpsConfiguration"] = Json::Parse(R"({"levels": {"0": {"gameObjectIndex": 2}}})");
    ReachLobby();
    Control("power-up xp 1");
    TapWhenReady("InventoryButton");
    UntilReady("Double XP");
    const auto medal = [this](const char* view) {
        std::string shown;
        for (const char* level : {"Level0", "Level1", "Level2"}) {
            if (Find(view).Find(level)->IsActiveInHierarchy()) shown += level;
        }
        return shown;
    };
    EXPECT_EQ(medal("InventoryPowerUpItem"), "Level2");
    Tap("Double XP");
    UntilReady("USE NOW");
    EXPECT_EQ(medal("ActivatePowerUpPopup"), "Level0");
}

// The windows' notice of a package that does not come stands on the popup configuration's layer of error popups.
TEST_F(PowerUps, TheInventorysNoticeOfASlowPackageStandsOnTheErrorLayer) {
    Options().configurations["PopUpConfiguration"] = Json::Parse(R"({"popupErrorSortingLayer": "Loading"})");
    Control("fail /resources/OnDemand/Bonus4h silence");
    ReachLobby();
    Tap("InventoryButton");
    Until("CustomTimeoutErrorPopup/Ok");
    EXPECT_EQ(Find("CustomTimeoutErrorPopup").GetComponent<Canvas>()->GetSortingLayer(), SortingLayer::Loading);
}

// The record's one window layer holds both its windows, the inventory and the four-hour bonus's collector, and the
// shaker that the collector makes.
TEST_F(PowerUps, TheInventoryAndTheCollectorStandOnTheWindowLayerOfTheirRecord) {
    Options().configurations["PowerUpsConfiguration"] =
        Json::Parse(fmt::format(R"({{"sortingLayer": {}}})", static_cast<int>(SortingLayer::Tutorial)));
    ReachLobby();
    TapWhenReady("InventoryButton");
    Until("Inventory/Empty");
    EXPECT_EQ(Find("Inventory").GetComponent<Canvas>()->GetSortingLayer(), SortingLayer::Tutorial);
    Tap("Inventory/Close");
    UntilGone("Inventory");

    TapWhenReady("DiscoBall");
    UntilReady("Bono4hShaker/Collect");
    EXPECT_EQ(Find("Bono4h").GetComponent<Canvas>()->GetSortingLayer(), SortingLayer::Tutorial);
    EXPECT_EQ(Find("Bono4hShaker").GetComponent<app::DynamicGameObject>()->Request().sortingLayer,
              SortingLayer::Tutorial);
}

// The help of the bar's power-up is asked for on the layer that the indicator names, the bar's own.
TEST_F(PowerUps, TheBarsHelpOfAPowerUpIsAskedForOnTheIndicatorsLayer) {
    ReachLobby();
    Activate("xp 1", "Double XP");
    TapWhenReady("PowerUpButton");
    Until("PowerUpHelpBubble");
    EXPECT_EQ(Find("PowerUpHelpBubble").GetComponent<app::DynamicGameObject>()->Request().sortingLayer,
              SortingLayer::Hud);
}

TEST_F(PowerUps, TheActivationShowsItsLevelOnceItsPackageHasCome) {
    Control("fail /resources/OnDemand/PowerUps delay 30");
    ReachLobby();
    Control("power-up xp 3");
    UseFromTheInventory("Double XP");
    Wait(1);
    EXPECT_FALSE(Sees("ACTIVATED!"));
    EXPECT_TRUE(Get<IUiBlockerModel>().IsEnabled());
    Until("ACTIVATED!", 40);
    const auto level = [this] { return Find("PowerUpActivation").GetComponent<Animator>()->CurrentState().name; };
    Until([&] { return level() != "Waiting"; }, "the level's look", 0.5);
    EXPECT_EQ(level(), "Level3");
    Wait(0.7);
    EXPECT_TRUE(Find("PowerUpActivation").Find("Show/Burst")->IsActiveInHierarchy()) << "gold bursts";
    UntilGone("ACTIVATED!");
    EXPECT_FALSE(Get<IUiBlockerModel>().IsEnabled());
}

TEST_F(PowerUps, AFreePlayPopupWhosePackageIsLateComesWhenItDoesAndTheInputIsFreedAtTheDownloadsTimeOut) {
    // The package's first request of each start is answered after its time-out; the request made again is not.
    Control("fail /resources/OnDemand/PowerUps delay 60 times 2");
    ReachLobby();
    // Bought on another device: this one has not fetched the power-ups' package.
    Control(R"(state activePowerUp {"type": "free-plays", "rarity": 1, "endsAt": 4102444800000})");
    Quit();
    EnterTitle(SceneName::Quelmora);
    Control("next free-plays 2");
    TapWhenReady("SPIN");
    Wait(5);
    EXPECT_FALSE(Sees("FreePlayPopUp"));
    EXPECT_TRUE(Get<IUiBlockerModel>().IsEnabled());
    Until([&] { return !Get<IUiBlockerModel>().IsEnabled(); }, "the input after the download's time-out", 20);
    EXPECT_FALSE(Sees("FreePlayPopUp"));
    Until("FreePlayPopUp", 40);
    EXPECT_EQ(TextOf("FreePlayPopUp/Number"), "2");
    EXPECT_EQ(Find("FreePlayPopUp/Level").GetComponent<Animator>()->CurrentState().name, "Level1");
    TapWhenReady("FreePlayPopUp/Spin");
    UntilGone("FreePlayPopUp");
}

TEST_F(PowerUps, FreePlaysAreSpunByTheirPopupAndNeverCharged) {
    EnterTitle(SceneName::Quelmora);
    Activate("free-plays 1", "Free spins");
    for (int spin = 0; spin < 3; ++spin) Control("next slots lose");
    Control("next free-plays 2");
    TapWhenReady("SPIN");
    Until("FreePlayPopUp");
    const Long paid = ServerCredits();
    EXPECT_EQ(TextOf("FreePlayPopUp/Number"), "2");
    EXPECT_EQ(Find("FreePlayPopUp/Level").GetComponent<Animator>()->CurrentState().name, "Level1");
    TapWhenReady("FreePlayPopUp/Spin");
    UntilGone("FreePlayPopUp");
    Until("FreePlayPopUp");

    Quit();
    EnterTitle(SceneName::Quelmora);
    TapWhenReady("FreePlayPopUp/Spin");
    Wait(8);
    EXPECT_EQ(Requests("SpinRequest").size(), 3);
    EXPECT_FALSE(Sees("FreePlayPopUp"));
    EXPECT_EQ(ServerCredits(), paid);
    EXPECT_EQ(Get<IUserModel>().Credits(), paid);
}

// The free plays' popup is drawn on its record's layer; without it, the plays are the player's all the same.
// A sound of another room's package, which this room has not opened, is left out, and the popup still leads on.
TEST_F(PowerUps, AFreePlaysSoundWhosePackageIsNotOpenIsLeftOut) {
    Options().configurations["PowerUpFreePlaysPopUp"] = Json::Parse(R"({"sounds": {"0": "Solmarra/Music"}})");
    EnterTitle(SceneName::Quelmora);
    Activate("free-plays 1", "Free spins");
    Control("next slots lose");
    Control("next free-plays 1");
    TapWhenReady("SPIN");
    TapWhenReady("FreePlayPopUp/Spin");
    UntilGone("FreePlayPopUp");
    Wait(8);
    EXPECT_EQ(Requests("SpinRequest").size(), 2);
}

TEST_F(PowerUps, TheFreePlaysPopupFollowsItsRecord) {
    Options().configurations["PowerUpFreePlaysPopUp"] = Json::Parse(R"({"sortingLayer": "Tutorial"})");
    EnterTitle(SceneName::Quelmora);
    Activate("free-plays 1", "Free spins");
    Control("next free-plays 2");
    TapWhenReady("SPIN");
    UntilReady("FreePlayPopUp/Spin");
    EXPECT_EQ(Find("FreePlayPopUp").GetComponent<Canvas>()->GetSortingLayer(), SortingLayer::Tutorial);
}

// Its spin button sounds as the settings menu's buttons do.
TEST_F(PowerUps, TheFreePlaysPopupClosesWithTheSettingsButtonsSound) {
    Options().configurations["SettingsMenuConfiguration"] = Json::Parse(R"({"settingsButtonsPressFx": "Kit/Fanfare"})");
    EnterTitle(SceneName::Quelmora);
    Activate("free-plays 1", "Free spins");
    Control("next free-plays 2");
    TapWhenReady("SPIN");
    UntilReady("FreePlayPopUp/Spin");
    EXPECT_FALSE(Plays("Kit/Fanfare"));
    Tap("FreePlayPopUp/Spin");
    EXPECT_TRUE(Plays("Kit/Fanfare"));
    UntilGone("FreePlayPopUp");
}

TEST_F(PowerUps, FreePlaysWithoutTheirPopupAreStillNeverCharged) {
    Options().configurations["PowerUpFreePlaysPopUp"] = Json::Parse(R"({"popups": []})");
    EnterTitle(SceneName::Quelmora);
    Activate("free-plays 1", "Free spins");
    Control("next free-plays 2");
    TapWhenReady("SPIN");
    Wait(4);
    EXPECT_FALSE(Sees("FreePlayPopUp"));
    const Long paid = ServerCredits();
    Control("next slots lose");
    TapWhenReady("SPIN");
    Wait(4);
    EXPECT_EQ(Requests("SpinRequest").size(), 2);
    EXPECT_EQ(ServerCredits(), paid);
}

}  // namespace
}  // namespace plexo::test
