/*
 * Checks what a bingo room puts on screen when the player logs in to it, from a fresh deal to a
 * round that was cut short. A typical test brings a round to some state, enters the room again and
 * compares what is shown with what the server holds. Text commands to the test server prepare
 * results and failures, and those marked "times 1" are used up by one request. The stake is four
 * times the bet, which is why event stakes and bets differ by that factor. Bets are often changed
 * locally before entering again, so that a restored bet can only have come from the login.
 */
#include "app/popups/popup_signals.h"
#include "app/system_actions.h"
#include "events/presentation/event_info_model.h"
#include "events/presentation/events_model.h"
#include "lobby/launch/launch_signals.h"
#include "marketing/marketing_signals.h"
#include "server/rest/rest_service_manager.h"
#include "tests/journeys/round/round_journey.h"

namespace plexo::games::videobingo {
namespace {

using enum RoundState;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr char kEventInfo[] = R"({"name": "Moon", "maxUserBet": 1000, "prizes": [
    {"eventSize": "S", "nextDraw": 900000, "prizes": [{"type": "RED", "prize": 9000, "bet": 40}]}]})";

struct BingoLogin : RoundJourney {
    // The event and its stake are set before entering because the login acts on them. Without info
    // the request for it fails once, and the room has to open all the same.
    void EnterEvent(Long stake, RoundState expected, bool hasInfo = true) {
        Get<events::IEventsModel>().SetActiveEvent(true);
        Get<events::IEventInfoModel>().SetInitialBet(stake);
        Control(hasInfo ? std::string("fail /api/EventsInfo times 1 status 200 body ") + kEventInfo
                        : "fail /api/EventsInfo times 1 code EVT-0001");
        Enter(expected);
    }
};

TEST_F(BingoLogin, AFreshRoomIsDealtAndFollowsTheBet) {
    Control("level 1");
    int entries = 0;
    Get<marketing::SendGameEnterEventAction>().Add(this, [&] { ++entries; });
    Enter();
    std::vector<std::string> paths;
    for (const devserver::LoggedRequest& logged : Requests("*")) {
        // Pending requests are left out, so the list holds the login's own steps in order.
        if (!logged.route.starts_with("Pending")) paths.push_back(logged.request.path);
    }
    EXPECT_THAT(paths, ElementsAre("/api/VBLoginRequest", "/api/CardRequest", "/api/JackpotsInRoom/zolvani/",
                                   "/api/JackpotValue/BASE30/", "/api/JackpotValue/BANK/"));
    EXPECT_EQ(entries, 1);
    EXPECT_EQ(shown->CellsIn(CellStateType::Idle), 60);
    // Thirty places for balls, with -1 for one not yet drawn.
    EXPECT_EQ(shown->balls, std::vector<Int>(30, -1));

    Fire<SetBetAction>(3);
    EXPECT_THAT(shown->paytable, ElementsAre(15000, 6000, 3000, 1000, 800, 100, 60, 40, 20));
    EXPECT_NEAR(shown->jackpots.at("BANK"), 125'000, 10) << "a tenth of both pots";
    Control("jackpot BASE30 900000");
    // Asks for one pot again without a new login; 900,000 at this bet shows as a tenth, 90,000.
    Fire<GetJackpotValueAction>(std::string("BASE30"));
    Wait(0.1);
    EXPECT_NEAR(shown->jackpots.at("BASE30"), 90'000, 10);

    Fire<SetBetAction>(1);
    Enter();
    EXPECT_EQ(Bet(), 2);
    EXPECT_THAT(Requests("CardRequest"), SizeIs(2)) << "the first cards were for another bet";
}

TEST_F(BingoLogin, AnUnfinishedGameIsPutBack) {
    Enter();
    Fire<SetBetAction>(2);
    Play(R"({"win": "Line", "near": "Pyramid"})");
    Buy("miss", 6);
    const std::vector<Int> balls = shown->balls;
    const Int extraBall = shown->extraBalls.at(6).number;
    const Long price = shown->offer.extraBallPrize;
    // Moves the bet away from 5, so the 5 expected after the login must be that of the unfinished
    // game.
    Fire<SetBetAction>(0);

    Enter(ExtraBallIdle);
    EXPECT_EQ(Bet(), 5);
    EXPECT_EQ(shown->balls, balls);
    EXPECT_THAT(shown->extraBalls, SizeIs(1));
    EXPECT_EQ(shown->extraBalls.at(6).number, extraBall);
    EXPECT_EQ(shown->CellsIn(CellStateType::Marked), 26);
    EXPECT_EQ(shown->won.to, 20);
    EXPECT_EQ(shown->offer.extraBallPrize, price);
    // The line's prize is in the restored total of 20, but is not announced a second time.
    EXPECT_THAT(shown->prizes, IsEmpty());

    // Leaves the room with a wild ball bought and not yet placed.
    Buy("wild", 8);
    Enter(Kwikball);
    Fire<KwikBallFullScreenAnimationEndedAction>();
    Control("next offer priced");
    Fire<ForceBuyKwikBallAction>();
    Run();
    EXPECT_THAT(shown->prizes, ElementsAre("Pyramid"));
    Control("next offer none");
    EXPECT_EQ(Buy("miss", 8), Idle) << "both sides have moved the wild ball to the first slot";
    EXPECT_EQ(shown->credits, ServerCredits());
}

TEST_F(BingoLogin, WithoutItsBalanceTheCreditsShownStayUntilTheServerTellsItsOwn) {
    Enter();
    ASSERT_EQ(Play(R"({"win": "Line", "near": "Pyramid"})"), ExtraBallIdle);
    const Long credits = Get<IUserModel>().Credits();
    Control("fail VBLoginRequest times 1 omit balance");
    Enter(ExtraBallIdle);
    EXPECT_EQ(Get<IUserModel>().Credits(), credits);
    // The missing balance makes the client ask for the profile, once.
    EXPECT_THAT(Requests("UserDetail"), SizeIs(1));

    EXPECT_EQ(Close(), Idle);

    // A game that only waited for its end is paid at the login, which tells nothing of it here.
    const Long before = ServerCredits();
    // The draw is complete but its end is refused, so the round is still unpaid when the room is
    // entered again.
    Control(std::string("fail ") + kEndOfBet + " times 1 code VBO-0001");
    Start("Pyramid");
    RunUntil([&] { return Sees(kErrorPopup); });
    Get<CloseSystemPopupAction>().Fire();
    Control("fail VBLoginRequest times 1 omit balance");
    Enter();
    Wait(3);
    // The Pyramid pays 80 times the bet and the stake costs 4 times it, hence 76: at a bet of 10,
    // 800 - 40 = 760.
    EXPECT_EQ(ServerCredits(), before + 76 * Bet());
    EXPECT_EQ(Get<IUserModel>().Credits(), ServerCredits());
    std::string bar = TextOf("GamificationBar/Credits");
    // The bar groups its digits with commas, which the server's number lacks.
    std::erase(bar, ',');
    EXPECT_EQ(bar, std::to_string(ServerCredits()));
}

TEST_F(BingoLogin, ADrawLeftHalfWayIsPaid) {
    Enter();
    const Long before = ServerCredits();
    Start("Pyramid");
    RunTo(Extraction);
    Enter();
    EXPECT_EQ(shown->CellsIn(CellStateType::Prize), 9);
    EXPECT_EQ(shown->credits, before + 76 * Bet());
    // The login itself paid the round, so no end of bet is sent.
    EXPECT_THAT(Requests(kEndOfBet), IsEmpty());
    EXPECT_EQ(Play("lose"), Idle);
}

TEST_F(BingoLogin, AnEventAsksBeforeItsStakeEndsAGame) {
    Enter();
    Fire<SetBetAction>(2);
    Play("near");

    // The unfinished game has a bet of 5, a stake of 20. The event wants 40, so the player is
    // asked; accepting keeps the game and its bet.
    EnterEvent(40, Restoration);
    TapWhenReady("Accept");
    EXPECT_EQ(State(), ExtraBallIdle);
    EXPECT_EQ(Bet(), 5);
    // A stake of 20 equals the game's own, so there is nothing to ask. Nor is there when the
    // event's info fails, and betting is not blocked then.
    EnterEvent(20, ExtraBallIdle);
    EnterEvent(40, ExtraBallIdle, false);
    EXPECT_FALSE(Get<events::IEventsModel>().PreventBet());

    Buy("wild");
    EnterEvent(40, Restoration);
    TapWhenReady("Decline");
    EXPECT_EQ(Run(), Idle);
    // Declining finishes the old game first, here with a Pyramid worth 80 x 5 = 400. After that
    // the event's 40 becomes a bet of 10.
    EXPECT_EQ(shown->won.to, 400) << "the wild ball went to the suggested number";
    EXPECT_EQ(Bet(), 10);

    // 83 is no stake of the ladder; the bet becomes 20, whose stake of 80 lies just below.
    EnterEvent(83, Idle);
    EXPECT_EQ(Bet(), 20);
}

TEST_F(BingoLogin, TheEventsQuestionOutlastsTheLoader) {
    Enter();
    Fire<SetBetAction>(2);
    Play("near");
    Leave();

    Control(std::string("fail /api/EventsInfo times 1 status 200 body ") + kEventInfo);
    // Goes through the loader scene, unlike Enter, so the question comes up around a change of
    // scene. The wait below shows that it is still open afterwards.
    Get<lobby::LoadGameAction>().Fire(
        {SceneName::Zolvani, SceneName::ZolvaniLoader, {.minBet = 40, .activeEvent = true}});
    UntilIn(SceneName::Zolvani);
    Wait(2);
    EXPECT_EQ(Get<IVideoBingoGameModel>().State(), Restoration);
    TapWhenReady("Decline");
    Until([&] { return TextOf("BetPanel/Bet/Amount") == "40"; }, "the event's stake");
    EXPECT_THAT(Requests(kEndOfBet), SizeIs(1));
}

// An abort while the room stays (a second call, or its sender letting go) takes the road of a failure: nothing waits
// for ever. Leaving the room ends them quietly instead.
TEST_F(BingoLogin, AnAbortedRequestEndsInThePopupOrGoesOn) {
    // Each case names the route left unanswered, the steps that lead to its request, and whether
    // the abort ends in the error popup.
    struct Case {
        const char* route;
        std::function<void()> send;
        bool showsPopup;
    };
    const Case cases[] = {
        {"VBLoginRequest", [&] { StartEntering(); }, true},
        {"/api/EventsInfo",
         [&] {
             Get<events::IEventsModel>().SetActiveEvent(true);
             StartEntering();
         },
         false},
        {kEndOfBet,
         [&] {
             Enter();
             Start("Pyramid");
             RunUntil([&] { return !Requests(kEndOfBet).empty(); });
         },
         true},
        {kWildBall,
         [&] {
             Enter();
             ASSERT_EQ(Play("wild"), Kwikball);
             Fire<EndExtraGameAction>();
             Until([&] { return !Requests(kWildBall).empty(); }, "the wild ball");
         },
         true},
    };
    int entries = 0;
    Get<marketing::SendGameEnterEventAction>().Add(this, [&] { ++entries; });
    for (const auto& [route, send, showsPopup] : cases) {
        SCOPED_TRACE(route);
        // Silenced before the steps run, so the request is still open when everything is aborted.
        Control(fmt::format("fail {} times 1 silence", route));
        send();
        // Counted after the steps, since these may enter the room and announce it themselves. For
        // the event's info the announcement is still held back here and comes with the abort.
        const int entered = entries;
        Wait(1);
        Get<server::IRestServiceManager>().AbortAll(server::AbortReason::Stopped);
        Wait(1);
        EXPECT_EQ(Sees(kErrorPopup), showsPopup);
        if (!showsPopup) EXPECT_EQ(entries, entered + 1) << "the room is announced without its event";
        // Popup, event and faults are cleared so that one case does not leak into the next.
        Get<CloseSystemPopupAction>().Fire();
        Get<events::IEventsModel>().SetActiveEvent(false);
        Control("heal");
    }
    Leave();
}

TEST_F(BingoLogin, MaintenanceDuringARequestShowsItsOwnPopupAlone) {
    Enter();
    // Without "times 1" the silence holds for every end of bet, repeats included.
    Control(std::string("fail ") + kEndOfBet + " silence");
    Start("Pyramid");
    RunUntil([&] { return !Requests(kEndOfBet).empty(); });
    Control("push maintenance");
    UntilReady("SupportButton");
    Wait(1);
    EXPECT_FALSE(Sees(kErrorPopup)) << "the aborted end of bet says nothing over it";
}

// Takes the place of the bonus manager: it notes what the room hands over and plays no bonus.
// NextState moves the waiting bonus to started, after which HasNextBonus is false.
struct RecordedBonuses final : IBonusManagerModel {
    void SetCredits(Long value) override { credits = value; }
    void SetNextBonus(const std::string& bonus, bool, Int, std::optional<GameInfoDomainLayerPoco> info,
                      const Json&) override {
        next = bonus;
        restoration = std::move(info);
    }
    bool HasNextBonus() const override { return !next.empty(); }
    void NextState() override { started = std::exchange(next, ""); }

    Long credits = 0;
    std::string next;
    std::string started;
    std::optional<GameInfoDomainLayerPoco> restoration;
};

TEST_F(BingoLogin, ABonusIsHandedOverAndRestoredAtItsOwnBet) {
    RecordedBonuses bonuses;
    // Set before entering, so that the room works with this recorder.
    bonusManager = &bonuses;
    Enter();
    const Long bet = Bet();
    Start("Mystery");
    RunTo(Bonus);
    EXPECT_EQ(bonuses.started, "MiniSlots");
    EXPECT_EQ(bonuses.credits, ServerCredits());
    // A bonus reached in play carries no restoration data; one found at the login does.
    EXPECT_FALSE(bonuses.restoration);
    Fire<SetBetAction>(0);

    Enter(Bonus);
    EXPECT_EQ(Bet(), bet);
    EXPECT_EQ(bonuses.restoration.value().currentBonusType, "MiniSlots");
    EXPECT_TRUE(shown->cards[0].hasMistery);
    // The win is still counted apart from the credits shown, while the server's total already
    // holds both.
    EXPECT_EQ(shown->credits + shown->won.to, ServerCredits());
    // Stands for the end of the bonus, after which the round goes on to its recount.
    InRoom<IVideoBingoGameModel>().NextState();
    EXPECT_EQ(State(), Recount);
    // Leaves while the local recorder, to which the fixture holds a pointer, still exists.
    Leave();
}

TEST_F(BingoLogin, FailuresEndInTheRestartPopup) {
    // Lets the first pot's value through and fails the second, so one missing value is enough to
    // stop the login.
    Control(R"(fail JackpotValue skip 1 times 1 code VBO-0001)");
    Enter(Undefined);
    EXPECT_TRUE(Sees(kErrorPopup));

    Control(R"(fail JackpotsInRoom times 1 status 200 body {"jackpots": []})");
    Enter(Undefined);
    EXPECT_THAT(Requests("JackpotValue"), IsEmpty()) << "but the title is configured with two";

    Enter();
    const Long before = shown->credits;
    // A successful status with an unusable body counts as a failure too: the round returns to Idle
    // and the stake is back in the credits.
    Control(R"(fail vb/game/PlayRequest times 1 status 200 body {"balls": [1, 2]})");
    Fire<PlayButtonClickedAction>();
    EXPECT_EQ(Run(), Idle);
    EXPECT_EQ(shown->credits, before);

    Control("fail vb/game/EndOfBetMessage times 1 code VBO-0001");
    Start("Pyramid");
    RunUntil([&] { return !Requests(kEndOfBet).empty(); });
    Enter();
    EXPECT_EQ(shown->credits, before + 76 * Bet()) << "nothing won is lost";
}

}  // namespace
}  // namespace plexo::games::videobingo
