#include "app/popups/popup_configuration.h"
#include "games/slots/presentation/bonus_models.h"
#include "games/slots/presentation/slots_models.h"
#include "games/videobingo/round/presentation/round_models.h"
#include "rewards/levelup/level_up_model.h"
#include "server/rest/rest_service_manager.h"
#include "server/session/user_model.h"
#include "server/session/user_signals.h"
#include "tests/journeys/journey.h"

namespace plexo::test {
namespace {

using games::slots::GameStates;
using games::slots::ISlotsGameStateModel;
using games::videobingo::IVideoBingoGameModel;
using games::videobingo::RoundState;

struct CreditsJourney;

/// A request whose answers set the credits, and the player's way through it.
struct Road {
    const char* name;
    /// The endpoint of the request.
    const char* target;
    /// The member of its answer that gives the credits.
    const char* balance;
    /// From the start up to the moment of the request, which `Troubled` sends, and on until its answers have been
    /// shown.
    void (CreditsJourney::*play)();
    /// Back at rest: the game and its windows wait for the player.
    bool (CreditsJourney::*rests)();
    /// What the request grants besides the balance, once shown, against the server's.
    void (CreditsJourney::*granted)() = nullptr;
    /// The code with which the server refuses a copy because it ran an earlier one.
    const char* repeat = nullptr;
    /// A node that shows only once the game takes the request as paid.
    const char* paid = nullptr;
    /// What shows that the server refused the request; null where a refusal leaves the screen as it was.
    bool (CreditsJourney::*refused)() = nullptr;
};

/// The troubles that the development server makes for a request.
struct Trouble {
    const char* name;
    /// What follows the endpoint after "fail"; a blank stands for the member that gives the credits.
    const char* fault;
    /// A fault for the next request, if any.
    const char* then = nullptr;
    /// The server runs the request, so that no failure may be shown for it.
    bool runs = false;
    /// The user detail, which the game asks for the balance, leaves out the tickets: nothing tells them, and the bar
    /// keeps those it showed.
    bool detailLacksTickets = false;
    /// The server refuses every copy, so that nothing paid may be shown for it, and its refusal must be.
    bool refused = false;
    /// The server runs the request and its answer tells what it paid, which must be shown, with no error; the game may
    /// show that it is trying again meanwhile.
    bool told = false;
    /// The server runs the request, and what it paid must be shown as the balance that the game asks tells it.
    bool shownByTheBalance = false;
    /// How many copies of the request reach the server, where the trouble decides it.
    std::size_t copies = 0;
};

/// `trouble` under another name, where another count of copies reaches the server (none: the count is not checked).
constexpr Trouble WithCopies(Trouble trouble, const char* name, std::size_t copies) {
    trouble.name = name;
    trouble.copies = copies;
    return trouble;
}

constexpr Trouble kHeldPastTheResend{"HeldPastTheResend", "times 1 delay 8"};
constexpr Trouble kFirstCopyLost{"FirstCopyLost", "times 1 silence"};
constexpr Trouble kLostAfterItRan{"LostAfterItRan", "times 1 drop handled"};
constexpr Trouble kWithoutBalance{"WithoutBalance", "omit ", nullptr, true};
/// A balance without one of its counters, at any depth of the answer.
constexpr Trouble kWithoutCredits{"WithoutCredits", "omit credits", nullptr, true};
constexpr Trouble kWithoutTickets{"WithoutTickets", "omit tickets", nullptr, true};
/// The slot spin's own balance and the one that its gamification gives, which tell each other.
constexpr Trouble kWithoutEitherBalance{"WithoutEitherBalance", "omit balance omit Balance", nullptr, true};
/// A room's answer without the level and the balance that it reached.
constexpr Trouble kWithoutGamification{"WithoutGamification", "omit gamificationData", nullptr, true};
constexpr Trouble kWithoutLevel{"WithoutLevel", "omit level", nullptr, true};
/// A room's answer without the game's win: a spin's or the bonus's so far, the bingo's with the ball.
constexpr Trouble kWithoutWon{"WithoutWon", "omit Won", nullptr, true};
constexpr Trouble kWithoutWinCredits{"WithoutWinCredits", "omit winCredits", nullptr, true};
/// The bingo's end of bet without the balls that the slots not bought would have held.
constexpr Trouble kWithoutPhantomBalls{"WithoutPhantomBalls", "omit pBalls", nullptr, true};
/// A redeem paid without a word of what it gave.
constexpr Trouble kWithoutPrize{"WithoutPrize", "omit prize", nullptr, true};
/// A redeem paid, whose answer tells nothing of it.
constexpr Trouble kAnswerTellsNothing{"AnswerTellsNothing", "times 1 handled body {}", nullptr, true};
/// The first copy is lost before the server sees it.
constexpr Trouble kFirstCopyDropped{"FirstCopyDropped", "times 1 drop"};
/// As kHeldPastTheResend, on a server that tells no refusal what it answered before.
constexpr Trouble kHeldPastTheResendToldNothing{"HeldPastTheResendToldNothing", "times 1 delay 8", "omit answer"};
/// The same, where the server's word that it ran the first copy is all that the game hears of it: the redeem cut off
/// as the lobby is left, and asked about again, is refused as that run's repeat with the code alone.
constexpr Trouble kRanHeldPastTheResendToldNothing{.name = "RanHeldPastTheResendToldNothing",
                                                   .fault = "times 1 delay 8",
                                                   .then = "omit answer",
                                                   .runs = true,
                                                   .shownByTheBalance = true};
/// A server that never answers, so that the request gives up.
constexpr Trouble kSilent{"Silent", "silence"};
/// A refusal that stands, every time the request is sent.
constexpr Trouble kRefusedEveryTime{"RefusedEveryTime", "code GAM-0099"};
/// As a server does that keeps only whether it ran a request: the copy sent again is refused with the code alone.
constexpr Trouble kRefusedWithItsCodeAlone{"RefusedWithItsCodeAlone", "times 1 drop handled", "times 1 omit answer",
                                           true};
/// As kRefusedWithItsCodeAlone, where the balance that the game asks settles the run: it shows what was paid.
constexpr Trouble kRanUntold{.name = "RanUntold",
                             .fault = "times 1 drop handled",
                             .then = "times 1 omit answer",
                             .runs = true,
                             .shownByTheBalance = true};
/// The first copy is lost before the server sees it, and the copy sent again is refused as a repeat with the code
/// alone: the game cannot tell it from kRanUntold but by the balance, which does not hold what was asked.
constexpr Trouble kRefusedUntold{
    .name = "RefusedUntold", .fault = "times 1 drop", .then = "times 1 code {repeat}", .refused = true};
/// As kRanUntold and kRefusedUntold, the copy sent again answered 3 s late, while the game shows that it is trying
/// again: what the server grants meanwhile is in the balance that the game then asks, and where it was told with its
/// amount, as an event's draw is, the request's grant is told apart from it.
constexpr Trouble kRanUntoldLate{.name = "RanUntoldLate",
                                 .fault = "times 1 drop handled",
                                 .then = "times 1 omit answer delay 3",
                                 .shownByTheBalance = true};
/// As kRanUntoldLate, where the balance asked meanwhile holds what the request granted, or what was granted untold
/// that made the game ask it: the balance that the game then asks cannot tell the request's grant from that, and the
/// bar comes to the server's.
constexpr Trouble kRanUntoldLateBesideABalanceAsked{"RanUntoldLateBesideABalanceAsked", "times 1 drop handled",
                                                    "times 1 omit answer delay 3"};
constexpr Trouble kRefusedUntoldLate{
    .name = "RefusedUntoldLate", .fault = "times 1 drop", .then = "times 1 code {repeat} delay 3", .refused = true};
/// The copy sent again is refused for a reason of its own, after the server ran the first and lost its answer.
constexpr Trouble kRefusedAfterItRan{"RefusedAfterItRan", "times 1 drop handled", "times 1 code GAM-0099", true};
/// The same, and the user detail that the game then asks for leaves out the tickets.
constexpr Trouble kRefusedAndAskedWithoutTickets{"RefusedAndAskedWithoutTickets", "times 1 drop handled",
                                                 "times 1 omit answer", true, true};
/// The refusal of a repeat, heard on every copy: the first answered after the copy sent again, which the server refuses
/// alike. No copy ran, and the refusal is real. `{repeat}` stands for the road's code.
constexpr Trouble kRefusedAsARepeatOnEveryCopy{.name = "RefusedAsARepeatOnEveryCopy",
                                               .fault = "times 1 code {repeat} delay 8",
                                               .then = "times 1 code {repeat}",
                                               .refused = true};
/// A refusal for a reason of its own, heard on every copy: the first answered after the copy sent again. No copy ran.
constexpr Trouble kRefusedOnEveryCopy{.name = "RefusedOnEveryCopy",
                                      .fault = "times 1 code GAM-0099 delay 8",
                                      .then = "times 1 code GAM-0099",
                                      .refused = true};
/// The copy sent again is refused while the first, which the server ran, is still to be answered.
constexpr Trouble kAnsweredAfterARefusedResend{
    .name = "AnsweredAfterARefusedResend", .fault = "times 1 delay 8", .then = "times 1 code ERR-0001", .told = true};
// Once a copy's refusal is heard, no copy more is sent: those out decide.
/// Refused on every copy, each answer 8 s late: the copy sent again at 5 s is out as the first's refusal comes.
constexpr Trouble kRefusedLateOnEveryCopy{
    .name = "RefusedLateOnEveryCopy", .fault = "code GAM-0099 delay 8", .refused = true, .copies = 2};
/// The same with the code of a repeat: no copy ran, and every copy was heard.
constexpr Trouble kRefusedAsARepeatLateOnEveryCopy{
    .name = "RefusedAsARepeatLateOnEveryCopy", .fault = "code {repeat} delay 8", .refused = true, .copies = 2};
/// The first copy, never answered, is waited for until the time-out after the second's refusal.
constexpr Trouble kRefusedWhileTheFirstIsSilent{.name = "RefusedWhileTheFirstIsSilent",
                                                .fault = "times 1 silence",
                                                .then = "code GAM-0099",
                                                .refused = true,
                                                .copies = 2};
/// The same for a request that names its run: a copy unheard, it asks about it once more, and is refused again.
constexpr Trouble kRefusedWhileTheFirstIsSilentAskedAgain =
    WithCopies(kRefusedWhileTheFirstIsSilent, "RefusedWhileTheFirstIsSilentAskedAgain", 3);
/// The first copy, which the server ran, is answered 7 s after the second's refusal.
constexpr Trouble kAnsweredLateAfterARefusedResend{.name = "AnsweredLateAfterARefusedResend",
                                                   .fault = "times 1 delay 12",
                                                   .then = "times 1 code ERR-0001",
                                                   .told = true,
                                                   .copies = 2};
/// The first copy, which the server ran, is answered 8 s late, and the copy sent again never: where a push's balance
/// was set meanwhile, the answer that comes after it may be the older of the two.
constexpr Trouble kHeldWhileTheCopySentAgainIsLost{
    .name = "HeldWhileTheCopySentAgainIsLost", .fault = "times 1 delay 8", .then = "times 1 silence", .told = true};
/// The server runs the first copy and never answers it; the copy sent again is refused as its repeat, with what the
/// run answered, which decides at the time-out.
constexpr Trouble kRanSilentToldByTheRepeat{
    .name = "RanSilentToldByTheRepeat", .fault = "times 1 handled silence", .told = true, .copies = 2};
/// The same, the repeat refused with the code alone: the run is untold until the time-out, and then settled as one.
constexpr Trouble kRanSilentUntold{.name = "RanSilentUntold",
                                   .fault = "times 1 handled silence",
                                   .then = "times 1 omit answer",
                                   .runs = true,
                                   .copies = 2};

/// The same for a request whose game goes on after it, with more of its kind.
constexpr Trouble kRanSilentUntoldAndPlayedOn = WithCopies(kRanSilentUntold, "RanSilentUntoldAndPlayedOn", 0);

struct Row {
    const Road* road;
    const Trouble* trouble;
};

void PrintTo(const Row& row, std::ostream* out) {
    *out << row.road->name << " " << row.trouble->name;
}

/// The credits on the bar against the server's, whatever befalls a request that sets them.
struct CreditsJourney : Journey, testing::WithParamInterface<Row> {
    static constexpr char kBar[] = "GamificationBar/Credits";
    static constexpr char kTicketsBar[] = "GamificationBar/Tickets";

    // The frames that quitting plays must not read a fixture that has gone.
    ~CreditsJourney() override { AfterEachFrame({}); }

    /// The trouble is set on the request, and `send` makes it.
    void Troubled(const std::function<void()>& send) {
        const Row& row = GetParam();
        const auto fail = [&](std::string fault) {
            if (fault.ends_with(' ')) fault += row.road->balance;
            if (row.road->repeat) fault = fmt::format(fmt::runtime(fault), fmt::arg("repeat", row.road->repeat));
            Control(fmt::format("fail {} {}", row.road->target, fault));
        };
        fail(row.trouble->fault);
        if (row.trouble->then) fail(row.trouble->then);
        if (row.trouble->detailLacksTickets) Control("fail UserDetail omit tickets");
        ticketsBefore = Shown(kTicketsBar);
        send();
        sent = true;
        Until([&] { return !Requests(row.road->target).empty(); }, "the request");
    }

    /// The request has been made.
    bool sent = false;

    bool PopupOpen() { return Get<app::ISystemPopupModel>().SystemPopupOpen(); }
    /// A popup over the game other than the notice that a request is being sent again.
    bool ErrorShown() {
        return PopupOpen() &&
               !Get<app::ISystemPopupModel>().Holds(Get<app::PopUpConfiguration>().disconnectionIconPrefabName);
    }
    /// Only then may a road end without what it paid.
    bool RefusedRow() { return GetParam().trouble->refused; }
    /// A redeem that fails ends without its popup: refused, or refused where the server may have run it all the same.
    bool EndsWithoutItsPopup() { return RefusedRow() || GetParam().trouble == &kRefusedAfterItRan; }
    /// The request has ended, and the screen takes input.
    bool Settled() { return !Get<IRestServiceManager>().IsSomethingRetrying() && !Get<IUiBlockerModel>().IsEnabled(); }

    /// Plays on while the game does, and stops at a popup over it.
    void UntilEither(const std::function<bool()>& condition, std::string_view what) {
        Until([&] { return PopupOpen() || condition(); }, what, kPatience);
    }

    std::optional<Long> Shown(const char* counter = kBar) {
        if (!Sees(counter)) return std::nullopt;
        std::string shown = TextOf(counter);
        std::erase(shown, ',');
        if (shown.empty()) return std::nullopt;
        return std::stoll(shown);
    }
    std::optional<Long> ticketsBefore;
    Long ServerCredits() { return Server().CurrentPlayer()->Wallet().credits; }
    Long ServerTickets() { return Server().CurrentPlayer()->Wallet().tickets; }

    // A slot room.
    GameStates SlotState() { return Get<ISlotsGameStateModel>().State(); }
    bool SlotRests() { return SlotState() == GameStates::Idle && CanTap("PlayButton"); }

    void EnterASlotRoom() {
        Troubled([&] { EnterTitle(SceneName::Quelmora); });
    }

    void Spin() {
        EnterTitle(SceneName::Quelmora);
        Control("next slots win");
        Troubled([&] { TapWhenReady("PlayButton"); });
    }

    /// The popup of the level that a spin reached, collected.
    void RedeemALevelUp() {
        EnterTitle(SceneName::Quelmora);
        Control("level almost");
        Control("next slots lose");
        TapWhenReady("PlayButton");
        UntilReady("LevelUpPopup/Collect", kPatience);
        Wait(1.5);
        Troubled([&] { Tap("LevelUpPopup/Collect"); });
        UntilEither([&] { return !Sees("LevelUpPopup"); }, "the level-up popup to close");
    }
    bool SlotRestsWithoutALevelUp() { return SlotRests() && !Sees("LevelUpPopup"); }
    /// The bar shows the server's level, and the level-up is held while the server has it pending.
    void ExpectTheServersLevel() {
        const Json level = Control("level");
        EXPECT_EQ(TextOf("GamificationBar/Medal"), std::to_string(level.At("currentLevel").AsInteger()));
        EXPECT_EQ(Get<rewards::ILevelUpModel>().HasLevelUpData(), !level.At("levelUp").IsNull());
    }

    void PlayFreeGames() {
        EnterTitle(SceneName::Quelmora);
        Control("next slots bonus");
        TapWhenReady("PlayButton");
        Until([&] { return SlotState() == GameStates::Spinning; }, "the spin");
        Troubled([] {});
    }

    // A bingo room.
    RoundState Round() { return Get<IVideoBingoGameModel>().State(); }
    bool BingoRests() { return Round() == RoundState::Idle && CanTap("MainButton"); }

    /// And a game played at once.
    void EnterABingoRoom() {
        Control("next offer none");
        Control("next bingo lose");
        Troubled([&] { EnterTitle(SceneName::Quorrin); });
        TapWhenReady("MainButton");
    }

    /// Up to the first offer, which is declined.
    void PlayIntoTheOffer() {
        EnterTitle(SceneName::Quorrin);
        Control("next offer priced");
        Control("next bingo near");
        Troubled([&] { TapWhenReady("MainButton"); });
        UntilEither([&] { return CanTap("END"); }, "the offer");
        if (!PopupOpen()) Tap("END");
    }

    void PlayBingo() {
        EnterTitle(SceneName::Quorrin);
        Control("next offer none");
        Control("next bingo Line");
        Troubled([&] { TapWhenReady("MainButton"); });
    }

    /// One ball bought, and the round ended.
    void BuyABall() {
        EnterTitle(SceneName::Quorrin);
        Control("next offer priced");
        Control("next bingo near");
        TapWhenReady("MainButton");
        Until([&] { return Round() == RoundState::ExtraBallIdle; }, "the offer");
        Wait(0.6);
        Control("next ball miss");
        Troubled([&] { Tap("MainButton"); });
        UntilEither([&] { return Round() != RoundState::ExtraBallIdle; }, "the purchase");
        UntilEither([&] { return Round() == RoundState::ExtraBallIdle || Round() == RoundState::Idle; }, "an offer");
        if (!PopupOpen() && Round() == RoundState::ExtraBallIdle) TapWhenReady("END");
    }

    /// Picks until the bonus ends, or a popup comes over it.
    void PickToTheEnd() {
        const auto pickable = [&]() -> std::optional<std::string> {
            for (int item = 0; item < 12; ++item) {
                std::string touch = fmt::format("Item{}/Touch", item);
                if (CanTap(touch)) return touch;
            }
            return std::nullopt;
        };
        for (;;) {
            UntilEither([&] { return pickable() || Round() == RoundState::Recount || BingoRests(); }, "a pick");
            const std::optional<std::string> touch = pickable();
            if (PopupOpen() || !touch) return;
            Tap(*touch);
            Wait(1);
        }
    }

    /// A bonus won by the play, whose end of bet the trouble is for.
    void PlayIntoABonus() {
        EnterTitle(SceneName::Quorrin);
        Control("next offer none");
        Control("next bonus [25, 0]");
        Control("next bingo Bonus");
        Troubled([&] { TapWhenReady("MainButton"); });
        PickToTheEnd();
    }

    void PlayAJackpot() {
        EnterTitle(SceneName::Quorrin);
        Control("next offer none");
        Control("next bonus [5, 0]");
        Control("next bingo BASE30");
        Troubled([&] { TapWhenReady("MainButton"); });
        PickToTheEnd();
    }

    /// The last ball bought completes a bingo.
    void BuyAWinningBall() {
        EnterTitle(SceneName::Quorrin);
        Control("next offer priced");
        Control(R"(next bingo {"near": "Bingo"})");
        TapWhenReady("MainButton");
        Until([&] { return Round() == RoundState::ExtraBallIdle; }, "the offer");
        Wait(0.6);
        Control("next ball hit");
        Control("next offer none");
        Control("next bonus [5, 0]");
        Troubled([&] { Tap("MainButton"); });
        PickToTheEnd();
    }

    /// A bonus left as the player quits, and the room entered again.
    void RestoreABonus() {
        EnterTitle(SceneName::Quorrin);
        Control("next offer none");
        Control("next bonus [25, 10, 0]");
        Control("next bingo Bonus");
        TapWhenReady("MainButton");
        UntilReady("Item0/Touch", kPatience);
        Tap("Item0/Touch");
        Wait(2);
        Quit();
        Troubled([&] { EnterTitle(SceneName::Quorrin); });
        PickToTheEnd();
    }

    /// As a server does that leaves the balance out of every answer of a room.
    void PlayIntoABonusToldNothing() {
        Control("fail vb/game/BonusRequest omit balance");
        PlayIntoABonus();
    }
    void RestoreABonusToldNothing() {
        Control("fail vb/game/BonusRequest omit balance");
        RestoreABonus();
    }
    void BuyAWinningBallToldNothing() {
        Control("fail vb/game/BonusRequest omit balance");
        Control("fail vb/game/EndOfBetMessage omit balance");
        Control("fail vb/game/PlayRequest omit balance");
        BuyAWinningBall();
    }

    void SpinABigWin() {
        EnterTitle(SceneName::Quelmora);
        Control("next slots bigwin");
        Troubled([&] { TapWhenReady("PlayButton"); });
    }

    /// The spin that starts the free games, which are played to their end.
    void SpinIntoTheFreeGames() {
        EnterTitle(SceneName::Quelmora);
        Control("next slots bonus");
        Troubled([&] { TapWhenReady("PlayButton"); });
    }

    void PickInTheBonus() {
        EnterTitle(SceneName::Quorrin);
        Control("next bonus [5, 0]");
        Control("next bingo Bonus");
        TapWhenReady("MainButton");
        UntilReady("Item0/Touch", kPatience);
        Troubled([&] { Tap("Item0/Touch"); });
        UntilEither([&] { return CanTap("Item1/Touch"); }, "the next pick");
        if (!PopupOpen()) Tap("Item1/Touch");
    }

    /// The room's event draws while a pick is out, and its prize is collected before the bonus's summary counts.
    void PickAsTheEventDraws() {
        PlayIntoABingoBonus("[5, 10, 0]");
        UntilReady("Item0/Touch", kPatience);
        Troubled([&] { Tap("Item0/Touch"); });
        CollectTheDraw("Tide green");
        // The notice that the pick is sent again would end the picks.
        Until([&] { return !Get<IRestServiceManager>().IsSomethingRetrying(); }, "the pick", kPatience);
        PickToTheEnd();
    }

    /// The event of a slot room draws while a free spin is out, and its prize is collected during the free games.
    void PlayFreeGamesAsTheEventDraws() {
        PlayFreeGamesUntil([&] { return Requests(GetParam().road->target).size() >= 3; }, "the third free game");
        CollectTheDraw("Comet blue");
    }
    /// The event draws after the last free game's answer, and its prize is collected before the free games end: the
    /// draw's balance holds their win.
    void EndFreeGamesAsTheEventDraws() {
        PlayFreeGamesUntil([&] { return Get<games::slots::SlotsBonusModel>().isEndBonus; }, "the last free game");
        CollectTheDraw("Comet blue");
    }
    void PlayFreeGamesUntil(const std::function<bool()>& condition, std::string_view what) {
        Control("event start Comet Quelmora_Base");
        ReachLobby();
        TapWhenReady("Quelmora");
        TapWhenReady("LowBet");
        UntilIn(SceneName::Quelmora);
        Control("next slots bonus");
        TapWhenReady("PlayButton");
        Until([&] { return SlotState() == GameStates::Spinning; }, "the spin");
        Troubled([] {});
        Until(condition, what, kPatience);
    }

    /// The reveal shows over the notice that a request is being sent again. Once its balance is on the bar, the bar
    /// never goes under it.
    void CollectTheDraw(std::string_view draw) {
        Control(fmt::format("event draw {}", draw));
        const Long drawn = ServerCredits();
        Until([&] { return CanTap("CollectPrize") || ErrorShown(); }, "the draw", kPatience);
        if (!CanTap("CollectPrize")) return;
        Tap("CollectPrize");
        Until([&] { return Shown() >= drawn || ErrorShown(); }, "the draw's balance on the bar", kPatience);
        if (Shown() >= drawn) held = drawn;
    }
    /// A balance that the bar has shown, which it must not go under.
    std::optional<Long> held;

    // The lobby.
    bool LobbyRests() {
        return Get<IScenesManager>().GetCurrentScene() == SceneName::SlotsWorld && CanTap(kBar) &&
               !Get<IUiBlockerModel>().IsEnabled();
    }

    void CatchTheMascot() {
        ReachLobby();
        Control("moffi 500");
        Until("Moffi/Catcher");
        Wait(1.5);
        Troubled([&] { TapWhenReady("Moffi/Catcher"); });
        Until("You caught Moffi!");
        UntilGone("MoffiPrize");
    }

    /// The spin goes out before the redeem is sent again, and the server runs it after granting the prize.
    void CatchTheMascotAndSpin() {
        EnterTitle(SceneName::Quelmora);
        Control("next slots lose");
        Control("moffi 500");
        Until("Moffi/Catcher");
        Wait(1.5);
        Troubled([&] { TapWhenReady("Moffi/Catcher"); });
        Wait(0.3);
        Tap("PlayButton");
    }
    /// The room of an event, Vantorel's or Quorrin's, entered with the event's bet, where a game makes the player one
    /// of the event's own.
    void JoinTheEventOf(SceneName room) {
        const bool isSlot = room == SceneName::Vantorel;
        Control(isSlot ? "event start SkyluneSlots1 Vantorel_Base" : "event start SkyluneVideoBingo1 quorrin");
        ReachLobby(isSlot ? SceneName::SlotsWorld : SceneName::VideoBingoWorld);
        TapWhenReady(EnumName(room));
        TapWhenReady("LowBet");
        UntilIn(room);
        Control(isSlot ? "next slots lose" : "next bingo lose");
        if (!isSlot) Control("next offer none");
        TapWhenReady(isSlot ? "PlayButton" : "MainButton");
        Wait(2);
        UntilReady(isSlot ? "PlayButton" : "MainButton", kPatience);
    }
    /// An event's draw comes while the redeem is out, and its prize is collected in the lobby: the push's balance may
    /// hold the mascot's prize or not.
    void CatchTheMascotAsADrawComes() {
        JoinTheEventOf(SceneName::Vantorel);
        TapWhenReady("Back");
        ReachLobby();
        Control("moffi 500");
        Until("Moffi/Catcher");
        Wait(1.5);
        Troubled([&] { TapWhenReady("Moffi/Catcher"); });
        Wait(2);
        Control("event draw SkyluneSlots1 green");
        TapWhenReady("CollectPrize");
        UntilGone("CollectPrize");
    }

    /// The mascot caught in the room of an event, which draws while the redeem is out; its show is collected before
    /// the redeem's answer comes.
    void CatchTheMascotInARoomAsADrawComes(SceneName room) {
        JoinTheEventOf(room);
        Control("moffi 500");
        Until("Moffi/Catcher");
        Wait(1.5);
        Troubled([&] { TapWhenReady("Moffi/Catcher"); });
        Wait(0.5);
        CollectTheDraw(room == SceneName::Vantorel ? "SkyluneSlots1 green" : "SkyluneVideoBingo1 green");
        UntilGone("CollectPrize");
    }
    void CatchTheMascotInASlotRoomAsADrawComes() { CatchTheMascotInARoomAsADrawComes(SceneName::Vantorel); }
    void CatchTheMascotInABingoRoomAsADrawComes() { CatchTheMascotInARoomAsADrawComes(SceneName::Quorrin); }
    /// The mascot caught as the draw's push is on its way: the server runs the redeem after the draw, and the push is
    /// heard after the redeem went out.
    void CatchTheMascotBeforeADrawIsHeard() {
        JoinTheEventOf(SceneName::Vantorel);
        TapWhenReady("Back");
        ReachLobby();
        Control("moffi 500");
        Until("Moffi/Catcher");
        Wait(1.5);
        // The push waits while the link is cut, and the server runs the redeem after the draw: the push's balance does
        // not hold the prize.
        Long drawn = 0;
        Troubled([&] {
            Control("drop-link");
            Control("event draw SkyluneSlots1 green");
            drawn = ServerCredits();
            Tap("Moffi/Catcher");
        });
        TapWhenReady("CollectPrize");
        UntilGone("CollectPrize");
        EXPECT_EQ(ServerCredits(), drawn + 500) << "the redeem ran before the draw";
    }

    void BuyAPack() {
        PayForAPack();
        // A refused purchase leaves the shop open.
        UntilEither([&] { return CanTap("ShopCreditPopUp/Collect") || (RefusedRow() && Settled()); }, "the collect");
        Wait(1);
        if (PopupOpen()) return;
        if (!Sees("ShopCreditPopUp")) {
            TapWhenReady("ShopWindow/Close");
            return UntilGone("ShopWindow");
        }
        TapWhenReady("ShopCreditPopUp/Collect");
        UntilGone("ShopCreditPopUp");
    }

    void PayForAPack() {
        ReachLobby();
        TapWhenReady(kBar);
        UntilReady("CreditsTab");
        UntilGone("ShopWindow/Spinner");
        Wait(0.7);
        Tap("CreditsTab");
        Wait(0.7);
        Tap("Pack2/Buy");
        UntilReady("Pay");
        Troubled([&] { Tap("Pay"); });
    }

    void ShootTheDailyBonus() {
        ReachLobby();
        Control(R"(state dailyBonus {"nextPlayAt": 0})");
        Tap("SettingsButton");
        TapWhenReady("DailyBonus");
        Control("next pinora E");
        TapWhenReady("FreeShot");
        TapWhenReady("Shooter");
        UntilReady("DailyBonusResult/Collect", kPatience);
        Wait(1.5);
        Troubled([&] { Tap("DailyBonusResult/Collect"); });
        UntilGone("DailyBonus", 30);
    }

    /// The shot goes by itself, and its prize is collected.
    void ShootFromTheStock() {
        ReachLobby();
        Control(R"(state dailyBonus {"nextPlayAt": 4102444800000, "accumulatedPlays": 2})");
        Tap("SettingsButton");
        TapWhenReady("DailyBonus");
        Control("next pinora E");
        Troubled([&] { TapWhenReady("StockShot"); });
        UntilEither([&] { return CanTap("DailyBonusResult/Collect"); }, "the prize");
        if (PopupOpen()) return;
        Wait(1.5);
        Tap("DailyBonusResult/Collect");
        UntilGone("DailyBonus", 30);
    }

    /// At the level of the ads, with the four-hour bonus to wait for, so that the lobby offers one.
    void ReachTheLobbyWithAnAdOffered() {
        ReachLobby();
        Control("level 2");
        Control(fmt::format(R"(state intervalBonus {{"readyAt": {}}})",
                            ToUnixMilliseconds(Server().Now() + std::chrono::hours(1))));
        Quit();
        ReachLobby();
    }

    /// The video watched to its end, and its prize collected.
    void WatchAnAd() {
        ReachTheLobbyWithAnAdOffered();
        TapWhenReady("WatchAd");
        Troubled([&] { TapWhenReady("FinishVideo"); });
        // A refused ad closes its offer.
        UntilEither([&] { return CanTap("AdMobPrizePopup/Collect") || (EndsWithoutItsPopup() && LobbyRests()); },
                    "the prize");
        Wait(0.7);
        if (PopupOpen() || !Sees("AdMobPrizePopup")) return;
        TapWhenReady("AdMobPrizePopup/Collect");
        UntilGone("AdMobPrizePopup");
    }

    /// The balance is asked, and told, while the redeem is out.
    void WatchAnAdAsTheBalanceIsAsked() {
        ReachTheLobbyWithAnAdOffered();
        TapWhenReady("WatchAd");
        Troubled([&] { TapWhenReady("FinishVideo"); });
        Wait(1.5);
        Get<AskUserBalanceAction>().Fire();
        CollectTheAdIfShown();
    }

    /// A player of the event's room, in the lobby with its video ad playing.
    void PlayTheEventAndWatchAnAd() {
        PlayTheEventUntilAnAdIsOffered();
        TapWhenReady("WatchAd");
    }
    void PlayTheEventUntilAnAdIsOffered() {
        Control("event start SkyluneSlots1 Vantorel_Base");
        // A game in the event's room makes the player one of its own. Its room is entered with the event's bet.
        ReachLobby();
        TapWhenReady("Vantorel");
        TapWhenReady("LowBet");
        UntilIn(SceneName::Vantorel);
        Control("next slots lose");
        TapWhenReady("PlayButton");
        Wait(4);
        TapWhenReady("Back");
        ReachTheLobbyWithAnAdOffered();
    }
    void CollectTheAdIfShown() {
        UntilEither([&] { return CanTap("AdMobPrizePopup/Collect") || LobbyRests(); }, "the ad's end");
        Wait(0.7);
        if (PopupOpen() || !Sees("AdMobPrizePopup")) return;
        TapWhenReady("AdMobPrizePopup/Collect");
        UntilGone("AdMobPrizePopup");
    }

    /// An event's draw comes while the redeem is out, and its prize is collected: the credits that the game asks then
    /// hold it, as much as the ad's.
    void WatchAnAdAsADrawComes() {
        PlayTheEventAndWatchAnAd();
        Troubled([&] { TapWhenReady("FinishVideo"); });
        Wait(1.5);
        Control("event draw SkyluneSlots1 green");
        TapWhenReady("CollectPrize");
        UntilGone("CollectPrize");
        CollectTheAdIfShown();
    }

    /// An event's draw comes, and its prize is collected, before the video: the credits shown hold it.
    void WatchAnAdAfterACollectedDraw() {
        PlayTheEventUntilAnAdIsOffered();
        Control("event draw SkyluneSlots1 green");
        TapWhenReady("CollectPrize");
        UntilGone("CollectPrize");
        TapWhenReady("WatchAd");
        Troubled([&] { TapWhenReady("FinishVideo"); });
        CollectTheAdIfShown();
    }

    /// An event's draw comes as the video plays, and its prize is collected once the redeem has ended: the credits that
    /// the game asks hold it, and those shown do not.
    void WatchAnAdAfterADraw() {
        PlayTheEventAndWatchAnAd();
        UntilReady("FinishVideo");
        Control("event draw SkyluneSlots1 green");
        Wait(1.5);
        Troubled([&] { Tap("FinishVideo"); });
        Until([&] { return !Get<IRestServiceManager>().IsSomethingRetrying(); }, "the redeem", kPatience);
        Wait(1);
        TapWhenReady("CollectPrize");
        UntilGone("CollectPrize");
        CollectTheAdIfShown();
    }

    void CollectTheFourHourBonus() {
        ShakeTheFourHourBonus();
        // A prize that the server did not tell closes the window, and a refusal offers the bonus again.
        UntilEither([&] { return CanTap("Prize/Save") || !Sees("Bono4h") || (RefusedRow() && ShakerOfferedAgain()); },
                    "the prize");
        if (PopupOpen() || !Sees("Bono4h")) return;
        if (ShakerOfferedAgain()) {
            Tap("Bono4h/Close");
            return UntilGone("Bono4h");
        }
        Wait(1);
        Tap("Prize/Save");
        UntilGone("Bono4h");
    }

    bool ShakerOfferedAgain() { return CanTap("Bono4hShaker/Collect"); }

    void ShakeTheFourHourBonus() {
        ReachLobby();
        Control(R"(next interval-bonus {"credits": 4000, "type": "xp", "rarity": 1})");
        Tap("DiscoBall");
        UntilReady("Bono4hShaker/Collect");
        Troubled([&] { Tap("Bono4hShaker/Collect"); });
    }

    /// The shop's free tickets, taken; their collect plays, and the shop is closed.
    void TakeTheFreeTickets() {
        ReachLobby();
        TapWhenReady(kBar);
        UntilReady("CreditsTab");
        UntilGone("ShopWindow/Spinner");
        Wait(0.7);
        Drag("Offer2/Picture", {0, -250}, 1);
        UntilReady("Bonus");
        Troubled([&] { Tap("Bonus"); });
        // Refused, they are not collected.
        UntilEither([&] { return Sees("TicketsCollect") || (EndsWithoutItsPopup() && Settled()); },
                    "the tickets' collect");
        Wait(0.5);
        if (PopupOpen()) return;
        UntilGone("TicketsCollect", 5);
        TapWhenReady("MegapackBar/Close");
        UntilGone("ShopWindow");
    }

    bool PromoRefused() { return Sees("SocialPromoError"); }

    void OpenTheLinkOfAPromo() {
        ReachLobby();
        Control(R"(shared promotions {"keys": {"START": 1000}})");
        Troubled([&] { OpenLink("plexo://gift?promoKey=START"); });
    }

    /// The server paid it, and its prize is shown and collected.
    void RedeemASocialPromo() {
        OpenTheLinkOfAPromo();
        CollectTheSocialPromo();
    }

    /// The player goes to the bingo world and back while the redeem is out: the lobby asks about its run again, and
    /// shows what the server paid.
    void RedeemASocialPromoAcrossTheWorlds() {
        OpenTheLinkOfAPromo();
        TapWhenReady("GoToVideoBingoWorld");
        UntilIn(SceneName::VideoBingoWorld);
        Wait(3);
        TapWhenReady("GoToSlotsWorld");
        CollectTheSocialPromo();
    }

    void CollectTheSocialPromo() {
        UntilEither([&] { return CanTap("SocialPromoRedeem/Collect") || PromoRefused(); }, "the prize");
        if (PopupOpen()) return;
        if (PromoRefused()) {
            ASSERT_TRUE(RefusedRow()) << Tree();
            TapWhenReady("SocialPromoError/Ok");
            return UntilGone("SocialPromoError");
        }
        // The prize that the server told, and no figure where it told none: nor where it refused a copy as the repeat
        // of the run that it paid, without a word of what that paid.
        const Trouble* trouble = GetParam().trouble;
        const bool told = trouble != &kWithoutPrize && trouble != &kRanUntold && trouble != &kRanSilentUntold &&
                          trouble != &kRanHeldPastTheResendToldNothing;
        EXPECT_EQ(Sees("SocialPromoRedeem/Amount"), told);
        if (told) EXPECT_EQ(TextOf("SocialPromoRedeem/Amount"), "1,000");
        Wait(0.7);
        Tap("SocialPromoRedeem/Collect");
        UntilGone("SocialPromoRedeem");
    }

    /// The link used again a day after its gift was collected: whatever befalls the redeem, the player is told so.
    void UseASocialPromoAgain() {
        ReachLobby();
        Control(R"(shared promotions {"keys": {"START": 1000}})");
        OpenLink("plexo://gift?promoKey=START");
        TapWhenReady("SocialPromoRedeem/Collect");
        UntilGone("SocialPromoRedeem");
        Wait(3);
        Control("clock advance 86400");
        Troubled([&] { OpenLink("plexo://gift?promoKey=START"); });
        UntilEither([&] { return Sees("SocialPromoRedeem") || Sees("SocialPromoError"); }, "the answer");
        if (PopupOpen()) return;
        ASSERT_TRUE(Sees("You have already collected this gift.")) << Tree();
        TapWhenReady("SocialPromoError/Ok");
        UntilGone("SocialPromoError");
    }

    /// The profile opened from the lobby, and closed once filled.
    void OpenTheProfile() {
        ReachLobby();
        Troubled([&] { TapWhenReady("Profile/Photo"); });
        UntilEither([&] { return CanTap("Edit"); }, "the profile");
        if (PopupOpen()) return;
        TapWhenReady("UserZoneWindow/Close");
        UntilGone("UserZoneWindow");
    }

    void OpenAGift() {
        ReachLobby();
        TapWhenReady("GiftsButton");
        UntilReady("GiftsHelp");
        Wait(0.5);
        Control(R"(next gift {"credits": 2000})");
        Troubled([&] { Tap("Slot3"); });
        // A gift opened without a word of what it held leaves the zone without its popup.
        const auto left = [&] { return !Get<IUiBlockerModel>().IsEnabled() && !Sees("GiftContentPopup"); };
        UntilEither([&] { return CanTap("Accept") || left(); }, "the gift");
        if (PopupOpen()) return;
        if (!left()) {
            Wait(0.7);
            Tap("Accept");
            UntilGone("GiftContentPopup");
        }
        TapWhenReady("Close");
    }
};

/// The same request and screens as `road`, to which `play` leads another way.
constexpr Road PlayedAs(Road road, const char* name, void (CreditsJourney::*play)()) {
    road.name = name;
    road.play = play;
    return road;
}

constexpr Road kSlotLogin{"SlotLogin", "SlotLoginRequest", "balance", &CreditsJourney::EnterASlotRoom,
                          &CreditsJourney::SlotRests};
constexpr Road kSpin{.name = "Spin",
                     .target = "SpinRequest",
                     .balance = "Balance",
                     .play = &CreditsJourney::Spin,
                     .rests = &CreditsJourney::SlotRests,
                     .repeat = "SLT-0003"};
/// The bar's level against the server's.
constexpr Road kBingosLevel{"BingosLevel",
                            "vb/game/PlayRequest",
                            "balance",
                            &CreditsJourney::PlayIntoTheOffer,
                            &CreditsJourney::BingoRests,
                            &CreditsJourney::ExpectTheServersLevel};
constexpr Road kFreeGames{"FreeGames", "BonusRequest", "balance", &CreditsJourney::PlayFreeGames,
                          &CreditsJourney::SlotRests};
constexpr Road kBingoLogin{"BingoLogin", "VBLoginRequest", "balance", &CreditsJourney::EnterABingoRoom,
                           &CreditsJourney::BingoRests};
constexpr Road kBingo{.name = "Bingo",
                      .target = "vb/game/PlayRequest",
                      .balance = "balance",
                      .play = &CreditsJourney::PlayBingo,
                      .rests = &CreditsJourney::BingoRests,
                      .repeat = "VBO-0004"};
constexpr Road kBingoIntoTheOffer{"BingoIntoTheOffer", "vb/game/PlayRequest", "balance",
                                  &CreditsJourney::PlayIntoTheOffer, &CreditsJourney::BingoRests};
constexpr Road kEndOfBet{"EndOfBet", "vb/game/EndOfBetMessage", "balance", &CreditsJourney::PlayBingo,
                         &CreditsJourney::BingoRests};
constexpr Road kExtraBall{"ExtraBall", "vb/game/ExtraBallRequest", "balance", &CreditsJourney::BuyABall,
                          &CreditsJourney::BingoRests};
/// With a prize of the room's event collected meanwhile.
constexpr Road kBingoBonusAsTheEventDraws{"BingoBonusAsTheEventDraws", "vb/game/BonusRequest", "balance",
                                          &CreditsJourney::PickAsTheEventDraws, &CreditsJourney::BingoRests};
constexpr Road kFreeGamesAsTheEventDraws{"FreeGamesAsTheEventDraws", "BonusRequest", "balance",
                                         &CreditsJourney::PlayFreeGamesAsTheEventDraws, &CreditsJourney::SlotRests};
constexpr Road kFreeGamesEndAsTheEventDraws{"FreeGamesEndAsTheEventDraws", "BonusRequest", "balance",
                                            &CreditsJourney::EndFreeGamesAsTheEventDraws, &CreditsJourney::SlotRests};
constexpr Road kBingoBonus{"BingoBonus", "vb/game/BonusRequest", "balance", &CreditsJourney::PickInTheBonus,
                           &CreditsJourney::BingoRests};
constexpr Road kEndOfBetIntoABonus{"EndOfBetIntoABonus", "vb/game/EndOfBetMessage", "balance",
                                   &CreditsJourney::PlayIntoABonus, &CreditsJourney::BingoRests};
constexpr Road kEndOfBetWithAJackpot{"EndOfBetWithAJackpot", "vb/game/EndOfBetMessage", "balance",
                                     &CreditsJourney::PlayAJackpot, &CreditsJourney::BingoRests};
constexpr Road kWinningBall{"WinningBall", "vb/game/ExtraBallRequest", "balance", &CreditsJourney::BuyAWinningBall,
                            &CreditsJourney::BingoRests};
constexpr Road kWinningBallsEnd{"WinningBallsEnd", "vb/game/EndOfBetMessage", "balance",
                                &CreditsJourney::BuyAWinningBall, &CreditsJourney::BingoRests};
constexpr Road kEndOfBetIntoABonusToldNothing{"EndOfBetIntoABonusToldNothing", "vb/game/EndOfBetMessage", "balance",
                                              &CreditsJourney::PlayIntoABonusToldNothing, &CreditsJourney::BingoRests};
constexpr Road kBingoLoginIntoABonusToldNothing{"BingoLoginIntoABonusToldNothing", "VBLoginRequest", "balance",
                                                &CreditsJourney::RestoreABonusToldNothing, &CreditsJourney::BingoRests};
constexpr Road kWinningBallToldNothing{"WinningBallToldNothing", "vb/game/ExtraBallRequest", "balance",
                                       &CreditsJourney::BuyAWinningBallToldNothing, &CreditsJourney::BingoRests};
constexpr Road kBigWin{"BigWin", "SpinRequest", "Balance", &CreditsJourney::SpinABigWin, &CreditsJourney::SlotRests};
constexpr Road kSpinIntoTheFreeGames{"SpinIntoTheFreeGames", "SpinRequest", "Balance",
                                     &CreditsJourney::SpinIntoTheFreeGames, &CreditsJourney::SlotRests};
constexpr Road kRedeem{.name = "Redeem",
                       .target = "MoffiBonusRedeem",
                       .balance = "balance",
                       .play = &CreditsJourney::CatchTheMascot,
                       .rests = &CreditsJourney::LobbyRests,
                       .repeat = "ERR-0003"};
constexpr Road kRedeemAndSpin{"RedeemAndSpin", "MoffiBonusRedeem", "balance", &CreditsJourney::CatchTheMascotAndSpin,
                              &CreditsJourney::SlotRests};
constexpr Road kRedeemAsADrawComes{"RedeemAsADrawComes", "MoffiBonusRedeem", "balance",
                                   &CreditsJourney::CatchTheMascotAsADrawComes, &CreditsJourney::LobbyRests};
constexpr Road kRedeemInASlotRoomAsADrawComes{"RedeemInASlotRoomAsADrawComes", "MoffiBonusRedeem", "balance",
                                              &CreditsJourney::CatchTheMascotInASlotRoomAsADrawComes,
                                              &CreditsJourney::SlotRests};
constexpr Road kRedeemInABingoRoomAsADrawComes{"RedeemInABingoRoomAsADrawComes", "MoffiBonusRedeem", "balance",
                                               &CreditsJourney::CatchTheMascotInABingoRoomAsADrawComes,
                                               &CreditsJourney::BingoRests};
constexpr Road kRedeemBeforeADrawIsHeard{"RedeemBeforeADrawIsHeard", "MoffiBonusRedeem", "balance",
                                         &CreditsJourney::CatchTheMascotBeforeADrawIsHeard,
                                         &CreditsJourney::LobbyRests};
constexpr Road kPurchase{.name = "Purchase",
                         .target = "AndroidPurchaseRequest",
                         .balance = "balance",
                         .play = &CreditsJourney::BuyAPack,
                         .rests = &CreditsJourney::LobbyRests,
                         .repeat = "SHP-0002",
                         .paid = "ShopCreditPopUp"};
constexpr Road kDailyBonus{"DailyBonus", "DailyBonusRedeem", "balance", &CreditsJourney::ShootTheDailyBonus,
                           &CreditsJourney::LobbyRests};
constexpr Road kStockedShot{.name = "StockedShot",
                            .target = "DailyBonusAccumPlay",
                            .balance = "balance",
                            .play = &CreditsJourney::ShootFromTheStock,
                            .rests = &CreditsJourney::LobbyRests,
                            .repeat = "ERR-0003",
                            .paid = "DailyBonusResult",
                            .refused = &CreditsJourney::ErrorShown};
constexpr Road kAd{.name = "Ad",
                   .target = "RedeemAd",
                   .balance = "balance",
                   .play = &CreditsJourney::WatchAnAd,
                   .rests = &CreditsJourney::LobbyRests,
                   .repeat = "ADS-0002",
                   .paid = "AdMobPrizePopup"};
constexpr Road kAdAsADrawComes = PlayedAs(kAd, "AdAsADrawComes", &CreditsJourney::WatchAnAdAsADrawComes);
constexpr Road kAdAfterADraw = PlayedAs(kAd, "AdAfterADraw", &CreditsJourney::WatchAnAdAfterADraw);
constexpr Road kAdAfterACollectedDraw =
    PlayedAs(kAd, "AdAfterACollectedDraw", &CreditsJourney::WatchAnAdAfterACollectedDraw);
constexpr Road kAdAsTheBalanceIsAsked =
    PlayedAs(kAd, "AdAsTheBalanceIsAsked", &CreditsJourney::WatchAnAdAsTheBalanceIsAsked);
constexpr Road kFourHourBonus{.name = "FourHourBonus",
                              .target = "Bono4HObtain",
                              .balance = "balance",
                              .play = &CreditsJourney::CollectTheFourHourBonus,
                              .rests = &CreditsJourney::LobbyRests,
                              .repeat = "ERR-0003",
                              .paid = "Prize/Save",
                              .refused = &CreditsJourney::ShakerOfferedAgain};
constexpr Road kSocialPromo{.name = "SocialPromo",
                            .target = "SocialPromoRedeem",
                            .balance = "balance",
                            .play = &CreditsJourney::RedeemASocialPromo,
                            .rests = &CreditsJourney::LobbyRests,
                            .repeat = "MKT-0013",
                            .paid = "SocialPromoRedeem",
                            .refused = &CreditsJourney::PromoRefused};
constexpr Road kSocialPromoAcrossTheWorlds =
    PlayedAs(kSocialPromo, "SocialPromoAcrossTheWorlds", &CreditsJourney::RedeemASocialPromoAcrossTheWorlds);
constexpr Road kSocialPromoAgain{"SocialPromoAgain", "SocialPromoRedeem", "balance",
                                 &CreditsJourney::UseASocialPromoAgain, &CreditsJourney::LobbyRests};
constexpr Road kLevelUp{.name = "LevelUp",
                        .target = "RedeemLevelUp",
                        .balance = "balance",
                        .play = &CreditsJourney::RedeemALevelUp,
                        .rests = &CreditsJourney::SlotRestsWithoutALevelUp,
                        .granted = &CreditsJourney::ExpectTheServersLevel,
                        .refused = &CreditsJourney::ErrorShown};
constexpr Road kShopBonus{.name = "ShopBonus",
                          .target = "ShopBonusRedeem",
                          .balance = "balance",
                          .play = &CreditsJourney::TakeTheFreeTickets,
                          .rests = &CreditsJourney::LobbyRests,
                          .repeat = "SHP-0003",
                          .paid = "TicketsCollect"};
constexpr Road kProfile{"Profile", "UserDetail", "balance", &CreditsJourney::OpenTheProfile,
                        &CreditsJourney::LobbyRests};
constexpr Road kProfileLooks{"ProfileLooks", "UserView", "balance", &CreditsJourney::OpenTheProfile,
                             &CreditsJourney::LobbyRests};
constexpr Road kGift{.name = "Gift",
                     .target = "RedeemGift",
                     .balance = "balance",
                     .play = &CreditsJourney::OpenAGift,
                     .rests = &CreditsJourney::LobbyRests,
                     .repeat = "SOC-0005",
                     .paid = "GiftContentPopup/Accept",
                     .refused = &CreditsJourney::ErrorShown};

// Once the answers have settled, and any popup that came has led the player back to a screen that takes input, the bar
// shows the server's balance, tickets too; and on no frame did it show more credits than the server had ever held, or
// nothing at all: the server's balance never comes near 0 here.
TEST_P(CreditsJourney, TheBarEndsAtTheServersBalanceAndNeverAboveIt) {
    const Row& row = GetParam();
    struct Watch {
        Long highest = 0;
        Long worst = 0;
        Long lowest = std::numeric_limits<Long>::max();
        int frame = 0;
        int worstFrame = 0;
        int failureFrame = 0;
        int errorFrame = 0;
        /// The first on which the bar showed less than a balance that it held.
        int underFrame = 0;
        /// Since the request was made.
        bool paid = false;
        bool refused = false;
        /// The longest that a request waited for a copy out after a refusal with neither the circle nor the notice
        /// shown, and since when it does.
        double blind = 0;
        std::optional<double> blindSince;
    };
    const auto watch = std::make_shared<Watch>();
    AfterEachFrame([this, watch, &row] {
        ++watch->frame;
        if (watch->failureFrame == 0 && PopupOpen()) watch->failureFrame = watch->frame;
        if (watch->errorFrame == 0 && ErrorShown()) watch->errorFrame = watch->frame;
        if (sent && row.road->paid && Sees(row.road->paid)) watch->paid = true;
        if (sent && row.road->refused && (this->*row.road->refused)()) watch->refused = true;
        const IRestServiceManager& requests = Get<IRestServiceManager>();
        if (requests.IsSomethingRetrying() && !requests.IsSomethingReconnecting() && !Sees("UiBlocker/Charging") &&
            !Sees("Wifi")) {
            const double now = Get<Clock>().RealTime();
            watch->blind = std::max(watch->blind, now - watch->blindSince.value_or(now));
            if (!watch->blindSince) watch->blindSince = now;
        } else {
            watch->blindSince.reset();
        }
        if (!Server().CurrentPlayer()) return;
        watch->highest = std::max(watch->highest, ServerCredits());
        const std::optional<Long> shown = Shown();
        if (shown) watch->lowest = std::min(watch->lowest, *shown);
        if (shown && held && *shown < *held && watch->underFrame == 0) watch->underFrame = watch->frame;
        if (shown && *shown - watch->highest > watch->worst) {
            watch->worst = *shown - watch->highest;
            watch->worstFrame = watch->frame;
        }
    });

    (this->*row.road->play)();
    Until([&] { return !Get<IRestServiceManager>().IsSomethingRetrying(); }, "the request's last copy", kPatience);
    UntilEither([&] { return (this->*row.road->rests)(); }, "rest");
    if (PopupOpen()) Until([&] { return CanTap("Restart") || CanTap("OK"); }, "the popup's button");
    if (PopupOpen() && CanTap("Restart")) {
        Tap("Restart");
        ReachLobby();
    } else if (PopupOpen()) {
        // A word to the player, which leads back to the game.
        Tap("OK");
        UntilEither([&] { return (this->*row.road->rests)(); }, "rest");
    }
    Wait(3);
    AfterEachFrame({});

    EXPECT_FALSE(PopupOpen()) << Tree();
    EXPECT_FALSE(Get<IUiBlockerModel>().IsEnabled());
    EXPECT_EQ(Get<IUserModel>().Credits(), ServerCredits());
    EXPECT_EQ(Shown(), ServerCredits());
    const Long tickets = row.trouble->detailLacksTickets ? ticketsBefore.value() : ServerTickets();
    EXPECT_EQ(Get<IUserModel>().Tickets(), tickets);
    EXPECT_EQ(Shown(kTicketsBar), tickets);
    EXPECT_EQ(watch->worst, 0) << "above the server's highest balance, at frame " << watch->worstFrame;
    EXPECT_GT(watch->lowest, 0) << "an amount read as 0";
    EXPECT_EQ(watch->underFrame, 0) << "under the balance " << held.value_or(0) << " that the bar held";
    // Where the notice would come, the circle shows the wait: the game holds what waits for the answer.
    EXPECT_LT(watch->blind, 3.5) << "waited for a copy out with nothing shown";
    if (row.trouble->runs) {
        EXPECT_EQ(watch->failureFrame, 0) << "a failure shown for what the server ran";
        EXPECT_FALSE(watch->refused) << "a refusal shown for what the server ran";
    }
    if (row.trouble->told) {
        EXPECT_EQ(watch->errorFrame, 0) << "an error shown for what the server ran and told";
        EXPECT_FALSE(watch->refused) << "a refusal shown for what the server ran and told";
        if (row.road->paid) EXPECT_TRUE(watch->paid) << "not shown as paid";
    }
    if (row.trouble->shownByTheBalance && row.road->paid) EXPECT_TRUE(watch->paid) << "not shown as paid";
    if (row.trouble->refused) {
        EXPECT_FALSE(watch->paid) << "shown as paid, though the server refused it";
        if (row.road->refused) EXPECT_TRUE(watch->refused) << "its refusal not shown";
    }
    if (row.road->granted) (this->*row.road->granted)();
    if (row.trouble->copies) EXPECT_EQ(Requests(row.road->target).size(), row.trouble->copies);
}

// One row a request and trouble whose road differs from the others'.
// clang-format off
constexpr Row kRows[] = {
    {&kSlotLogin, &kWithoutBalance},
    {&kSpin, &kHeldPastTheResend},
    {&kSpin, &kFirstCopyLost},
    {&kSpin, &kLostAfterItRan},
    {&kSpin, &kWithoutBalance},
    {&kSpin, &kWithoutCredits},
    {&kSpin, &kWithoutTickets},
    {&kSpin, &kWithoutEitherBalance},
    {&kBigWin, &kWithoutEitherBalance},
    {&kSpinIntoTheFreeGames, &kWithoutEitherBalance},
    {&kSpin, &kWithoutGamification},
    {&kFreeGames, &kHeldPastTheResend},
    {&kFreeGames, &kLostAfterItRan},
    {&kFreeGames, &kWithoutBalance},
    {&kFreeGames, &kWithoutWon},
    {&kFreeGames, &kWithoutEitherBalance},
    {&kFreeGamesAsTheEventDraws, &kHeldPastTheResend},
    {&kFreeGamesAsTheEventDraws, &kWithoutBalance},
    {&kFreeGamesAsTheEventDraws, &kWithoutEitherBalance},
    {&kFreeGamesAsTheEventDraws, &kHeldWhileTheCopySentAgainIsLost},
    {&kFreeGamesAsTheEventDraws, &kLostAfterItRan},
    {&kFreeGamesEndAsTheEventDraws, &kWithoutEitherBalance},
    {&kFreeGamesEndAsTheEventDraws, &kLostAfterItRan},
    {&kBingo, &kHeldPastTheResend},
    {&kBingo, &kLostAfterItRan},
    {&kBingo, &kWithoutBalance},
    {&kBingoLogin, &kWithoutBalance},
    {&kBingoIntoTheOffer, &kWithoutBalance},
    {&kBingosLevel, &kWithoutLevel},
    {&kEndOfBet, &kWithoutBalance},
    {&kEndOfBet, &kWithoutPhantomBalls},
    {&kEndOfBetWithAJackpot, &kWithoutBalance},
    {&kEndOfBetIntoABonus, &kWithoutBalance},
    {&kEndOfBetIntoABonusToldNothing, &kWithoutBalance},
    {&kBingoLoginIntoABonusToldNothing, &kWithoutBalance},
    {&kExtraBall, &kHeldPastTheResend},
    {&kExtraBall, &kLostAfterItRan},
    {&kExtraBall, &kWithoutBalance},
    {&kWinningBall, &kWithoutBalance},
    {&kWinningBallsEnd, &kWithoutBalance},
    {&kWinningBallToldNothing, &kWithoutBalance},
    {&kWinningBall, &kWithoutWinCredits},
    {&kExtraBall, &kWithoutTickets},
    {&kBingoBonus, &kHeldPastTheResend},
    {&kBingoBonus, &kLostAfterItRan},
    {&kBingoBonus, &kWithoutBalance},
    {&kBingoBonus, &kWithoutCredits},
    {&kBingoBonusAsTheEventDraws, &kHeldPastTheResend},
    {&kBingoBonusAsTheEventDraws, &kWithoutBalance},
    {&kBingoBonusAsTheEventDraws, &kHeldWhileTheCopySentAgainIsLost},
    {&kRedeem, &kHeldPastTheResend},
    {&kRedeem, &kFirstCopyLost},
    {&kRedeem, &kLostAfterItRan},
    {&kRedeem, &kWithoutCredits},
    {&kRedeemAndSpin, &kLostAfterItRan},
    {&kRedeemAsADrawComes, &kHeldPastTheResend},
    {&kRedeemInASlotRoomAsADrawComes, &kHeldPastTheResend},
    {&kRedeemInABingoRoomAsADrawComes, &kHeldPastTheResend},
    {&kRedeemBeforeADrawIsHeard, &kHeldPastTheResend},
    {&kPurchase, &kHeldPastTheResend},
    {&kPurchase, &kFirstCopyLost},
    {&kPurchase, &kLostAfterItRan},
    {&kPurchase, &kWithoutBalance},
    {&kPurchase, &kWithoutCredits},
    {&kPurchase, &kWithoutTickets},
    {&kDailyBonus, &kHeldPastTheResend},
    {&kDailyBonus, &kLostAfterItRan},
    {&kDailyBonus, &kWithoutBalance},
    {&kDailyBonus, &kWithoutCredits},
    {&kFourHourBonus, &kHeldPastTheResend},
    {&kFourHourBonus, &kFirstCopyLost},
    {&kFourHourBonus, &kLostAfterItRan},
    {&kFourHourBonus, &kWithoutBalance},
    {&kFourHourBonus, &kWithoutTickets},
    {&kSocialPromo, &kHeldPastTheResend},
    {&kSocialPromo, &kLostAfterItRan},
    {&kSocialPromo, &kWithoutBalance},
    {&kSocialPromo, &kWithoutCredits},
    {&kSocialPromo, &kWithoutPrize},
    {&kSocialPromo, &kRefusedAfterItRan},
    {&kSocialPromo, &kRanUntold},
    {&kSocialPromoAcrossTheWorlds, &kHeldPastTheResend},
    {&kSocialPromoAcrossTheWorlds, &kFirstCopyDropped},
    {&kSocialPromoAcrossTheWorlds, &kFirstCopyLost},
    {&kSocialPromoAcrossTheWorlds, &kRanHeldPastTheResendToldNothing},
    {&kSocialPromoAgain, &kHeldPastTheResend},
    {&kSocialPromoAgain, &kFirstCopyDropped},
    {&kSocialPromoAgain, &kHeldPastTheResendToldNothing},
    {&kSocialPromoAgain, &kLostAfterItRan},
    {&kSocialPromoAgain, &kRefusedAfterItRan},
    {&kLevelUp, &kHeldPastTheResend},
    {&kLevelUp, &kLostAfterItRan},
    {&kLevelUp, &kWithoutBalance},
    {&kLevelUp, &kRefusedEveryTime},
    {&kLevelUp, &kSilent},
    {&kLevelUp, &kWithoutCredits},
    {&kLevelUp, &kRefusedAfterItRan},
    {&kAd, &kRefusedAfterItRan},
    {&kShopBonus, &kRefusedAfterItRan},
    {&kRedeem, &kRefusedAfterItRan},
    {&kShopBonus, &kHeldPastTheResend},
    {&kShopBonus, &kLostAfterItRan},
    {&kShopBonus, &kWithoutBalance},
    {&kShopBonus, &kWithoutTickets},
    {&kShopBonus, &kRanUntold},
    {&kShopBonus, &kRefusedUntold},
    {&kGift, &kHeldPastTheResend},
    {&kGift, &kLostAfterItRan},
    {&kGift, &kWithoutBalance},
    {&kGift, &kWithoutTickets},
    {&kGift, &kRefusedWithItsCodeAlone},
    {&kStockedShot, &kRefusedWithItsCodeAlone},
    {&kAd, &kLostAfterItRan},
    {&kAd, &kWithoutBalance},
    {&kAd, &kRanUntold},
    {&kAd, &kRefusedUntold},
    {&kAdAsADrawComes, &kRanUntoldLate},
    {&kAdAsADrawComes, &kRefusedUntoldLate},
    {&kAdAfterADraw, &kRanUntoldLate},
    {&kAdAfterADraw, &kRefusedUntoldLate},
    {&kAdAfterACollectedDraw, &kRanUntoldLate},
    {&kAdAfterACollectedDraw, &kRefusedUntoldLate},
    {&kAdAsTheBalanceIsAsked, &kRanUntoldLateBesideABalanceAsked},
    {&kAdAsTheBalanceIsAsked, &kRefusedUntoldLate},
    {&kAd, &kWithoutPrize},
    {&kAd, &kAnswerTellsNothing},
    {&kRedeem, &kRefusedWithItsCodeAlone},
    {&kPurchase, &kRefusedWithItsCodeAlone},
    {&kPurchase, &kRefusedAndAskedWithoutTickets},
    {&kFourHourBonus, &kRefusedWithItsCodeAlone},
    // Beside each run untold, the refusal that is real.
    {&kSocialPromo, &kRefusedAsARepeatOnEveryCopy},
    {&kShopBonus, &kRefusedAsARepeatOnEveryCopy},
    {&kGift, &kRefusedAsARepeatOnEveryCopy},
    {&kStockedShot, &kRefusedAsARepeatOnEveryCopy},
    {&kAd, &kRefusedAsARepeatOnEveryCopy},
    {&kRedeem, &kRefusedAsARepeatOnEveryCopy},
    {&kPurchase, &kRefusedAsARepeatOnEveryCopy},
    {&kFourHourBonus, &kRefusedAsARepeatOnEveryCopy},
    {&kLevelUp, &kRefusedOnEveryCopy},
    // A copy that the server ran wins over the refusal of another.
    {&kSpin, &kAnsweredAfterARefusedResend},
    {&kFreeGames, &kAnsweredAfterARefusedResend},
    {&kBingo, &kAnsweredAfterARefusedResend},
    {&kExtraBall, &kAnsweredAfterARefusedResend},
    {&kBingoBonus, &kAnsweredAfterARefusedResend},
    {&kRedeem, &kAnsweredAfterARefusedResend},
    {&kPurchase, &kAnsweredAfterARefusedResend},
    {&kDailyBonus, &kAnsweredAfterARefusedResend},
    {&kStockedShot, &kAnsweredAfterARefusedResend},
    {&kAd, &kAnsweredAfterARefusedResend},
    {&kFourHourBonus, &kAnsweredAfterARefusedResend},
    {&kSocialPromo, &kAnsweredAfterARefusedResend},
    {&kLevelUp, &kAnsweredAfterARefusedResend},
    {&kShopBonus, &kAnsweredAfterARefusedResend},
    {&kGift, &kAnsweredAfterARefusedResend},
    // A refusal heard while a copy is out sends no copy more: beside the late success, the refusal that stands.
    {&kSpin, &kRefusedLateOnEveryCopy},
    {&kSpin, &kRefusedWhileTheFirstIsSilent},
    {&kSpin, &kAnsweredLateAfterARefusedResend},
    {&kBingo, &kRefusedLateOnEveryCopy},
    {&kSocialPromo, &kRefusedLateOnEveryCopy},
    {&kSocialPromo, &kAnsweredLateAfterARefusedResend},
    {&kFourHourBonus, &kRefusedAsARepeatLateOnEveryCopy},
    {&kFourHourBonus, &kRefusedWhileTheFirstIsSilent},
    {&kFourHourBonus, &kAnsweredLateAfterARefusedResend},
    {&kAd, &kRefusedAsARepeatLateOnEveryCopy},
    {&kLevelUp, &kRefusedLateOnEveryCopy},
    {&kProfile, &kHeldPastTheResend},
    {&kProfile, &kFirstCopyLost},
    {&kProfile, &kWithoutTickets},
    {&kProfileLooks, &kHeldPastTheResend},
    // The same for every request that sets the credits, and the repeat's refusal of a silent run, told or untold.
    {&kFreeGames, &kRefusedLateOnEveryCopy},
    {&kExtraBall, &kRefusedLateOnEveryCopy},
    {&kBingoBonus, &kRefusedLateOnEveryCopy},
    {&kRedeem, &kRefusedLateOnEveryCopy},
    {&kPurchase, &kRefusedLateOnEveryCopy},
    {&kStockedShot, &kRefusedLateOnEveryCopy},
    {&kAd, &kRefusedLateOnEveryCopy},
    {&kFourHourBonus, &kRefusedLateOnEveryCopy},
    {&kShopBonus, &kRefusedLateOnEveryCopy},
    {&kGift, &kRefusedLateOnEveryCopy},
    {&kRedeem, &kRefusedAsARepeatLateOnEveryCopy},
    {&kPurchase, &kRefusedAsARepeatLateOnEveryCopy},
    {&kStockedShot, &kRefusedAsARepeatLateOnEveryCopy},
    {&kSocialPromo, &kRefusedAsARepeatLateOnEveryCopy},
    {&kShopBonus, &kRefusedAsARepeatLateOnEveryCopy},
    {&kGift, &kRefusedAsARepeatLateOnEveryCopy},
    {&kFreeGames, &kRefusedWhileTheFirstIsSilent},
    {&kBingo, &kRefusedWhileTheFirstIsSilent},
    {&kExtraBall, &kRefusedWhileTheFirstIsSilent},
    {&kBingoBonus, &kRefusedWhileTheFirstIsSilent},
    {&kRedeem, &kRefusedWhileTheFirstIsSilent},
    {&kPurchase, &kRefusedWhileTheFirstIsSilent},
    {&kStockedShot, &kRefusedWhileTheFirstIsSilent},
    {&kAd, &kRefusedWhileTheFirstIsSilent},
    {&kSocialPromo, &kRefusedWhileTheFirstIsSilentAskedAgain},
    {&kLevelUp, &kRefusedWhileTheFirstIsSilent},
    {&kShopBonus, &kRefusedWhileTheFirstIsSilent},
    {&kGift, &kRefusedWhileTheFirstIsSilent},
    {&kBingo, &kAnsweredLateAfterARefusedResend},
    {&kExtraBall, &kAnsweredLateAfterARefusedResend},
    {&kRedeem, &kAnsweredLateAfterARefusedResend},
    {&kPurchase, &kAnsweredLateAfterARefusedResend},
    {&kDailyBonus, &kAnsweredLateAfterARefusedResend},
    {&kStockedShot, &kAnsweredLateAfterARefusedResend},
    {&kAd, &kAnsweredLateAfterARefusedResend},
    {&kLevelUp, &kAnsweredLateAfterARefusedResend},
    {&kShopBonus, &kAnsweredLateAfterARefusedResend},
    {&kGift, &kAnsweredLateAfterARefusedResend},
    {&kRedeem, &kRanSilentToldByTheRepeat},
    {&kPurchase, &kRanSilentToldByTheRepeat},
    {&kStockedShot, &kRanSilentToldByTheRepeat},
    {&kAd, &kRanSilentToldByTheRepeat},
    {&kFourHourBonus, &kRanSilentToldByTheRepeat},
    {&kSocialPromo, &kRanSilentToldByTheRepeat},
    {&kShopBonus, &kRanSilentToldByTheRepeat},
    {&kGift, &kRanSilentToldByTheRepeat},
    {&kRedeem, &kRanSilentUntold},
    {&kPurchase, &kRanSilentUntold},
    {&kStockedShot, &kRanSilentUntold},
    {&kAd, &kRanSilentUntold},
    {&kFourHourBonus, &kRanSilentUntold},
    {&kSocialPromo, &kRanSilentUntold},
    {&kShopBonus, &kRanSilentUntold},
    {&kGift, &kRanSilentUntold},
    // A room's operation run untold logs into the room again, which shows what the server keeps of its game; beside
    // it, the refusal of a repeat that is real.
    {&kSpin, &kRanSilentUntold},
    {&kSpinIntoTheFreeGames, &kRanSilentUntold},
    {&kFreeGames, &kRanSilentUntoldAndPlayedOn},
    {&kBingo, &kRanSilentUntold},
    {&kExtraBall, &kRanSilentUntold},
    {&kEndOfBet, &kRanSilentUntold},
    {&kSpin, &kRefusedAsARepeatOnEveryCopy},
    {&kBingo, &kRefusedAsARepeatOnEveryCopy},
};
// clang-format on

// Where the server paid a request and no answer told what it holds, the game asks it: the bar comes to its balance.
struct UntoldJourney : CreditsJourney {};

TEST_P(UntoldJourney, TheBarComesToTheServersBalance) {
    (this->*GetParam().road->play)();
    Until([&] { return !Get<IRestServiceManager>().IsSomethingRetrying(); }, "the request's last copy", kPatience);
    Wait(3);

    EXPECT_FALSE(PopupOpen()) << Tree();
    EXPECT_EQ(Get<IUserModel>().Credits(), ServerCredits());
    EXPECT_EQ(Shown(), ServerCredits());
}

constexpr Road kPaying{"Paying", "AndroidPurchaseRequest", "balance", &CreditsJourney::PayForAPack,
                       &CreditsJourney::LobbyRests};
constexpr Road kShaking{"Shaking", "Bono4HObtain", "balance", &CreditsJourney::ShakeTheFourHourBonus,
                        &CreditsJourney::LobbyRests};
// The bar comes to the balance while the screen still shows what the server did not tell.
constexpr Row kUntoldRows[] = {
    {&kPaying, &kRefusedWithItsCodeAlone},
    {&kShaking, &kRefusedWithItsCodeAlone},
};

// The answers that the game reads the balance from when it asks for it.
struct AskedBalanceJourney : Journey {
    devserver::Balance Wallet() { return Server().CurrentPlayer()->Wallet(); }
    void ExpectTheServersBalance() {
        EXPECT_EQ(Get<IUserModel>().Credits(), Wallet().credits);
        EXPECT_EQ(Get<IUserModel>().Tickets(), Wallet().tickets);
        EXPECT_EQ(Get<IUserModel>().Vips(), Wallet().vips);
    }
};

// A user detail whose balance lacks a counter tells the others: they are taken, the one left out keeps the figure
// shown, and the game does not ask again, which would be answered alike.
TEST_F(AskedBalanceJourney, AUserDetailWithoutACounterTellsTheOthersAndIsAskedOnce) {
    ReachLobby();
    for (const std::string counter : {"credits", "tickets", "vips"}) {
        SCOPED_TRACE(counter);
        const Long credits = Get<IUserModel>().Credits();
        const Long tickets = Get<IUserModel>().Tickets();
        const Long vips = Get<IUserModel>().Vips();
        Control(fmt::format("balance credits {} tickets {} vips {}", credits + 1000, tickets + 10, vips + 1));
        Control("requests clear");
        Control(fmt::format("fail UserDetail times 1 omit {}", counter));
        Get<AskUserBalanceAction>().Fire();
        Wait(5);
        EXPECT_EQ(Requests("UserDetail").size(), 1);
        EXPECT_EQ(Get<IUserModel>().Credits(), counter == "credits" ? credits : Wallet().credits);
        EXPECT_EQ(Get<IUserModel>().Tickets(), counter == "tickets" ? tickets : Wallet().tickets);
        EXPECT_EQ(Get<IUserModel>().Vips(), counter == "vips" ? vips : Wallet().vips);
        EXPECT_EQ(TextOf("GamificationBar/Tickets"), std::to_string(Get<IUserModel>().Tickets()));
    }
    Get<AskUserBalanceAction>().Fire();
    Wait(3);
    ExpectTheServersBalance();
}

// The lobby's answer, read as the first scene starts: without the whole balance the game asks for it.
TEST_F(AskedBalanceJourney, ALobbyWithoutACounterIsFollowedByTheBalanceAskedFor) {
    Control("fail lobby times 1 omit tickets");
    ReachLobby();
    Wait(3);
    ExpectTheServersBalance();
    EXPECT_EQ(TextOf("GamificationBar/Tickets"), std::to_string(Wallet().tickets));
}

// A prize whose balance waits for the player's collect, while the server grants more and an answer to a later copy
// tells it: the collect changes nothing that the later answer told.
struct HeldBalanceJourney;

struct Held {
    const char* name;
    /// Up to the prize shown, its balance held.
    void (HeldBalanceJourney::*show)();
    /// The prize collected, and the screen left as the player would.
    void (HeldBalanceJourney::*collect)();
    /// Back at rest there, where not in the lobby.
    bool (HeldBalanceJourney::*rests)() = nullptr;
};

void PrintTo(const Held& held, std::ostream* out) {
    *out << held.name;
}

struct HeldBalanceJourney : Journey, testing::WithParamInterface<Held> {
    devserver::Balance Wallet() { return Server().CurrentPlayer()->Wallet(); }
    std::string Shown(const char* counter) {
        std::string shown = TextOf(counter);
        std::erase(shown, ',');
        return shown;
    }
    bool LobbyRests() {
        return Get<IScenesManager>().GetCurrentScene() == SceneName::SlotsWorld && CanTap(CreditsJourney::kBar) &&
               !Get<IUiBlockerModel>().IsEnabled();
    }

    void ShowTheFourHourBonus() {
        ReachLobby();
        Control(R"(next interval-bonus {"credits": 4000, "type": "xp", "rarity": 1})");
        Tap("DiscoBall");
        TapWhenReady("Bono4hShaker/Collect");
        UntilReady("Prize/Save", kPatience);
    }
    void SaveTheFourHourBonus() {
        Tap("Prize/Save");
        UntilGone("Bono4h");
    }
    void ShowAGift() {
        ReachLobby();
        TapWhenReady("GiftsButton");
        UntilReady("GiftsHelp");
        Wait(0.5);
        Control(R"(next gift {"credits": 2000})");
        Tap("Slot3");
        UntilReady("Accept", kPatience);
    }
    void AcceptAGift() {
        Tap("Accept");
        UntilGone("GiftContentPopup");
        TapWhenReady("Close");
    }
    void ShowASocialPromo() {
        ReachLobby();
        Control(R"(shared promotions {"keys": {"START": 1000}})");
        OpenLink("plexo://gift?promoKey=START");
        UntilReady("SocialPromoRedeem/Collect", kPatience);
    }
    void CollectASocialPromo() {
        Tap("SocialPromoRedeem/Collect");
        UntilGone("SocialPromoRedeem");
    }
    void ShowAnAd() {
        ReachLobby();
        Control("level 2");
        Control(fmt::format(R"(state intervalBonus {{"readyAt": {}}})",
                            ToUnixMilliseconds(Server().Now() + std::chrono::hours(1))));
        Quit();
        ReachLobby();
        TapWhenReady("WatchAd");
        TapWhenReady("FinishVideo");
        UntilReady("AdMobPrizePopup/Collect", kPatience);
    }
    void CollectAnAd() {
        Tap("AdMobPrizePopup/Collect");
        UntilGone("AdMobPrizePopup");
    }
    void ShowAPack() {
        ReachLobby();
        TapWhenReady(CreditsJourney::kBar);
        UntilReady("CreditsTab");
        UntilGone("ShopWindow/Spinner");
        Wait(0.7);
        Tap("CreditsTab");
        Wait(0.7);
        Tap("Pack2/Buy");
        TapWhenReady("Pay");
        UntilReady("ShopCreditPopUp/Collect", kPatience);
    }
    void CollectAPack() {
        Tap("ShopCreditPopUp/Collect");
        UntilGone("ShopWindow");
    }
    /// In a room, the redeem's balance waits for the room list, which is held.
    void ShowALevelUpInARoom() {
        EnterTitle(SceneName::Quelmora);
        Control("level almost");
        Control("next slots lose");
        TapWhenReady("PlayButton");
        UntilReady("LevelUpPopup/Collect", kPatience);
        Wait(1.5);
        Control("fail lobbyWorld times 1 delay 8");
        Tap("LevelUpPopup/Collect");
        Until([&] { return !Requests("lobbyWorld").empty(); }, "the room list");
    }
    void CollectALevelUpInARoom() { UntilGone("LevelUpPopup"); }
    bool RoomRests() {
        return Get<ISlotsGameStateModel>().State() == GameStates::Idle && CanTap("PlayButton") &&
               !Get<IUiBlockerModel>().IsEnabled();
    }
};

TEST_P(HeldBalanceJourney, TheCollectChangesNothingThatALaterAnswerTold) {
    const Held& held = GetParam();
    (this->*held.show)();
    Wait(0.7);
    Control(fmt::format("balance credits {} tickets {}", Wallet().credits + 5000, Wallet().tickets + 3));
    Get<AskUserBalanceAction>().Fire();
    Until([&] { return Get<IUserModel>().Credits() == Wallet().credits; }, "the balance asked");
    (this->*held.collect)();
    Until([&] { return held.rests ? (this->*held.rests)() : LobbyRests(); }, "rest", kPatience);
    Wait(3);

    EXPECT_FALSE(Get<app::ISystemPopupModel>().SystemPopupOpen()) << Tree();
    EXPECT_EQ(Get<IUserModel>().Credits(), Wallet().credits);
    EXPECT_EQ(Shown(CreditsJourney::kBar), std::to_string(Wallet().credits));
    EXPECT_EQ(Get<IUserModel>().Tickets(), Wallet().tickets);
    EXPECT_EQ(Shown(CreditsJourney::kTicketsBar), std::to_string(Wallet().tickets));
}

constexpr Held kHeldRows[] = {
    {"FourHourBonus", &HeldBalanceJourney::ShowTheFourHourBonus, &HeldBalanceJourney::SaveTheFourHourBonus},
    {"Gift", &HeldBalanceJourney::ShowAGift, &HeldBalanceJourney::AcceptAGift},
    {"SocialPromo", &HeldBalanceJourney::ShowASocialPromo, &HeldBalanceJourney::CollectASocialPromo},
    {"Ad", &HeldBalanceJourney::ShowAnAd, &HeldBalanceJourney::CollectAnAd},
    {"Pack", &HeldBalanceJourney::ShowAPack, &HeldBalanceJourney::CollectAPack},
    {"LevelUpInARoom", &HeldBalanceJourney::ShowALevelUpInARoom, &HeldBalanceJourney::CollectALevelUpInARoom,
     &HeldBalanceJourney::RoomRests},
};

INSTANTIATE_TEST_SUITE_P(Roads, HeldBalanceJourney, testing::ValuesIn(kHeldRows),
                         [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(Roads, UntoldJourney, testing::ValuesIn(kUntoldRows), [](const auto& info) {
    return fmt::format("{}{}", info.param.road->name, info.param.trouble->name);
});

INSTANTIATE_TEST_SUITE_P(Roads, CreditsJourney, testing::ValuesIn(kRows), [](const auto& info) {
    return fmt::format("{}{}", info.param.road->name, info.param.trouble->name);
});

}  // namespace
}  // namespace plexo::test
