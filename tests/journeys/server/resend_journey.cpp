#include "server/session/user_model.h"
#include "tests/journeys/journey.h"

namespace plexo::test {
namespace {

constexpr Long kStartCredits = 100'000;
constexpr Long kStartTickets = 100;

/// A request that the server must not run twice, from the tap that sends it to the tap that takes what it gave.
struct Road {
    const char* name;
    const char* target;
    /// From the lobby up to the tap that sends it.
    void (*open)(Journey&);
    void (*send)(Journey&);
    void (*take)(Journey&);
    Long credits;
    Long tickets;
    /// What the player can tap next.
    const char* usable;
};

void PrintTo(const Road& road, std::ostream* out) {
    *out << road.name;
}

void OpenShop(Journey& player) {
    player.TapWhenReady("GamificationBar/Credits");
    player.UntilReady("Offer1/Buy");
    player.UntilGone("ShopWindow/Spinner");
    player.Wait(0.7);
    player.Tap("Offer1/Buy");
    player.UntilReady("Pay");
}

void Pay(Journey& player) {
    player.Tap("Pay");
}

// Rising star: its four gifts one by one, then the summary.
void CollectTheMegapack(Journey& player) {
    for (int gift = 0; gift < 4; ++gift) player.TapWhenReady("Next", 40);
    player.TapWhenReady("Collect");
    player.UntilGone("ShopMegaPackPopUp", 5);
}

void OpenTheShaker(Journey& player) {
    player.Server().Control(R"(next interval-bonus {"credits": 4000, "type": "xp", "rarity": 1})");
    player.TapWhenReady("DiscoBall");
    player.UntilReady("Bono4hShaker/Collect");
}

void Shake(Journey& player) {
    player.Tap("Bono4hShaker/Collect");
}

/// Once it has grown into place, which may be after the time-out.
void TapWhenSettled(Journey& player, std::string_view button, double growing, std::string_view closing) {
    player.UntilReady(button, 40);
    player.Wait(growing);
    player.Tap(button);
    player.UntilGone(closing, 5);
}

void SaveThePrize(Journey& player) {
    TapWhenSettled(player, "Prize/Save", 1, "Bono4h");
}

void OpenTheGifts(Journey& player) {
    player.Server().Control(R"(next gift {"credits": 2000})");
    player.TapWhenReady("GiftsButton");
    player.UntilReady("GiftsHelp");
    player.Wait(0.5);
}

void OpenTheFirstGift(Journey& player) {
    player.Tap("Slot1");
}

void AcceptTheGift(Journey& player) {
    TapWhenSettled(player, "Accept", 0.7, "GiftContentPopup");
}

void OpenTheDailyBonus(Journey& player) {
    player.Server().Control(R"(state dailyBonus {"nextPlayAt": 0, "accumulatedPlays": 2})");
    player.Server().Control("next pinora P");
    player.Tap("SettingsButton");
    player.TapWhenReady("DailyBonus");
    player.UntilReady("StockShot");
}

void ShootAStockedShot(Journey& player) {
    player.Tap("StockShot");
    player.TapWhenReady("Shooter");
}

void PlayOn(Journey& player) {
    player.TapWhenReady("PlayAgain", 40);
    player.UntilReady("DailyBonus/Close", 5);
}

void ShowTheFreeTickets(Journey& player) {
    player.TapWhenReady("GamificationBar/Credits");
    player.UntilReady("CreditsTab");
    player.UntilGone("ShopWindow/Spinner");
    player.Wait(0.7);
    player.Drag("Offer2/Picture", {0, -250}, 1);
    player.UntilReady("Bonus");
}

void TakeTheFreeTickets(Journey& player) {
    player.Tap("Bonus");
}

void WatchThemLand(Journey& player) {
    player.Until("TicketsCollect", 40);
    player.UntilGone("TicketsCollect", 5);
}

// A player of the level that ads need, with the four-hour bonus an hour away, which would take the ad's place.
void OfferAnAd(Journey& player) {
    player.Server().Control("level 2");
    player.Server().Control(fmt::format(R"(state intervalBonus {{"readyAt": {}}})",
                                        platform::ToUnixMilliseconds(player.Server().Now() + std::chrono::hours(1))));
    player.Quit();
    player.UntilReady("WatchAd");
}

void WatchTheAd(Journey& player) {
    player.Tap("WatchAd");
    player.TapWhenReady("FinishVideo");
}

void CollectTheAdsPrize(Journey& player) {
    TapWhenSettled(player, "AdMobPrizePopup/Collect", 0.5, "AdMobPrizePopup");
}

void ChooseAPowerUp(Journey& player) {
    player.Server().Control("power-up xp 1");
    player.TapWhenReady("InventoryButton");
    player.TapWhenReady("Double XP");
    player.UntilReady("USE NOW");
}

void UseIt(Journey& player) {
    player.Tap("USE NOW");
}

void SeeItActivated(Journey& player) {
    player.Until("ACTIVATED!", 40);
    player.UntilGone("ACTIVATED!", 10);
}

const Road kRoads[] = {
    {"a purchase", "AndroidPurchaseRequest", OpenShop, Pay, CollectTheMegapack, 900'000, 40, "GamificationBar/Credits"},
    {"the four-hour bonus", "Bono4HObtain", OpenTheShaker, Shake, SaveThePrize, 4000, 0, "GamificationBar/Credits"},
    {"a gift", "RedeemGift", OpenTheGifts, OpenTheFirstGift, AcceptTheGift, 2000, 0, "Slot2"},
    {"a daily bonus shot", "DailyBonusAccumPlay", OpenTheDailyBonus, ShootAStockedShot, PlayOn, 1000, 0, "StockShot"},
    {"an ad's prize", "RedeemAd", OfferAnAd, WatchTheAd, CollectTheAdsPrize, 2500, 0, "GamificationBar/Credits"},
    {"a power-up's activation", "ActivatePowerUp", ChooseAPowerUp, UseIt, SeeItActivated, 0, 0,
     "GamificationBar/Credits"},
    {"the shop's free tickets", "ShopBonusRedeem", ShowTheFreeTickets, TakeTheFreeTickets, WatchThemLand, 0, 20,
     "MegapackBar/Close"},
};

/// What happens to the first copy of the request.
const struct {
    const char* name;
    const char* fault;
} kFaults[] = {
    {"answered after its resend", "delay 8"},
    {"lost before the server ran it", "drop"},
    {"whose answer is lost after the server ran it", "drop handled"},
    {"answered after the time-out", "delay 25"},
};

class ResendJourney : public Journey, public testing::WithParamInterface<std::tuple<Road, int>> {
protected:
    IUserModel& User() { return Get<IUserModel>(); }
    Long ServerCredits() { return Server().CurrentPlayer()->Wallet().credits; }
    /// The most credits that the bar has been told of.
    Long most = 0;

    int Told(std::string_view event) {
        return static_cast<int>(std::ranges::count_if(
            Analytics().Calls(), [&](const Json& call) { return call.Dump().find(event) != std::string::npos; }));
    }
};

// The server runs the request once, whichever copy it ran and whichever answer is heard, and the game shows what it
// granted: the bar never shows more credits than the server holds and ends at its balance, with the screen free.
TEST_P(ResendJourney, EndsAtTheServersBalanceWithWhatItGrantedShown) {
    const auto& [road, fault] = GetParam();
    ReachLobby();
    road.open(*this);
    Server().ClearRequests();
    AfterEachFrame([this] { most = std::max(most, User().Credits()); });

    Control(fmt::format("fail {} times 1 {}", road.target, kFaults[fault].fault));
    road.send(*this);
    road.take(*this);
    Wait(2);

    EXPECT_EQ(ServerCredits(), kStartCredits + road.credits) << "run once";
    EXPECT_EQ(User().Credits(), ServerCredits());
    EXPECT_EQ(User().Tickets(), kStartTickets + road.tickets);
    EXPECT_EQ(Server().CurrentPlayer()->Wallet().tickets, kStartTickets + road.tickets);
    EXPECT_LE(most, ServerCredits());
    EXPECT_FALSE(Get<app::ISystemPopupModel>().SystemPopupOpen()) << Tree();
    EXPECT_FALSE(Get<IUiBlockerModel>().IsEnabled());
    EXPECT_TRUE(CanTap(road.usable)) << Tree();
    if (std::string_view(road.target) == kRoads[0].target) {
        EXPECT_TRUE(Store().Unconfirmed().empty());
        EXPECT_EQ(Told("PurchaseConfirmed"), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(, ResendJourney, testing::Combine(testing::ValuesIn(kRoads), testing::Range(0, 4)),
                         [](const testing::TestParamInfo<std::tuple<Road, int>>& info) {
                             std::string name = fmt::format("{} {}", std::get<0>(info.param).name,
                                                            kFaults[std::get<1>(info.param)].name);
                             std::ranges::replace_if(name, [](char c) { return !std::isalnum(c); }, '_');
                             return name;
                         });

}  // namespace
}  // namespace plexo::test
