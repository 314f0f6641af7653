/*
 * Builds the bingo room inside a running lobby and stands in for its table, so that a test can
 * play rounds without the table's own scene. Entering binds the room's settings in a container of
 * its own, instantiates the room from a template held in memory, subscribes to the notifications
 * and then logs in. What they tell is kept in shown, to which the subscriptions are tied: it is
 * null before entry and after Leave. Tests fire the player's actions, and RunUntil fires the
 * endings that a table would send after its animations.
 */
#pragma once

#include "engine/scene/template.h"
#include "foundation/scenes_properties.h"
#include "games/common/bets_model.h"
#include "games/common/room_signals.h"
#include "games/videobingo/bonus/bonus_manager_model.h"
#include "games/videobingo/round/presentation/round_models.h"
#include "games/videobingo/round/presentation/round_signals.h"
#include "server/session/user_model.h"
#include "server/session/user_signals.h"
#include "tests/journeys/journey.h"
#include "tests/support/engine_test.h"

namespace plexo::games::videobingo {

inline constexpr char kPlay[] = "vb/game/PlayRequest";
inline constexpr char kExtraBall[] = "vb/game/ExtraBallRequest";
inline constexpr char kWildBall[] = "vb/game/WildBallRequest";
inline constexpr char kEndOfBet[] = "vb/game/EndOfBetMessage";
inline constexpr char kErrorPopup[] = "PopUpGeneralError";

/// What a table would be showing.
struct Shown : Object {
    std::vector<Int> balls;
    std::vector<CardViewValue> cards;
    // By slot; empty slots are left out, so the size is the number of balls in place.
    std::map<Int, ExtraBallViewValue> extraBalls;
    // Prizes announced since the last draw began, in order; those marked as played before are left
    // out.
    std::vector<std::string> prizes;
    std::vector<Long> paytable;
    std::map<std::string, Long> jackpots;
    BuyExtraBallViewValue offer;
    MagnifierViewValue magnifier;
    WonViewValue won;
    MainButtonState button{};
    Long credits = 0;
    // Starts at -1, because 0 is a value that the room sends.
    Int wildSlot = -1;
    Int nears = 0;
    bool hasClamp = false;

    std::ptrdiff_t CellsIn(CellStateType state) const {
        std::ptrdiff_t count = 0;
        for (const CardViewValue& card : cards) count += std::ranges::count(card.cells, state, &CellViewValue::state);
        return count;
    }
};

/// The round alone, against the development server. The test is its table: it hears the notifications and fires the
/// actions. The room is built inside the lobby, whose popups and top bar it uses.
class RoundJourney : public test::Journey {
protected:
    void SetUp() override {
        Control("balance credits 90000");
        ReachLobby();
        // At this level no level-up comes between the games of a test.
        Control("level 30");
    }

    // Works for a second entry too, as it leaves the room first. Watch must come before the login,
    // or what the login tells the table would be missed, and the requests are cleared before it so
    // that a test counts this login as the first.
    void StartEntering() {
        Leave();
        _outer = &SceneContainer().CreateChild();
        // A copy, bound in the room's outer container: the change of scene type reaches the room
        // and not the lobby's configuration.
        ScenesPropertiesConfiguration scenes = Get<ScenesPropertiesConfiguration>();
        for (SceneProperties& scene : scenes.scenes) scene.type = SceneType::VideobingoGame;
        _outer->BindValue(scenes);
        // Bound by reference, so a test that sets it must do so before entry and keep it alive as
        // long as the room.
        if (bonusManager) _outer->BindReference(*bonusManager);
        _outer->Start();

        _assets->Add("template", "Round", R"(
            name: Round
            components:
              - GamesCommonPresentationLayerInstaller:
                  newGameAvailable:
                    popups: [{popupName: NewGameAvailable, prefabName: NewGameAvailablePopup}]
                    popupSound: Kit/Fanfare
                    sortingLayer: Popup
              - VideoBingoCorePresentationLayerInstaller
              - VideoBingoConfigurationsInstaller:
                  prizes:
                    prizes:
                      - {id: Bingo, patterns: [{}]}
                      - {id: Frame, patterns: [{}]}
                      - {id: Pillars, patterns: [{}]}
                      - {id: DoubleLine, patterns: [{}, {}, {}]}
                      - {id: Pyramid, patterns: [{}]}
                      - {id: Bonus, patterns: [{}]}
                      - {id: Mystery, patterns: [{}], isMistery: true}
                      - {id: Line, patterns: [{}, {}, {}]}
                      - {id: Vee, patterns: [{}, {}]}
                      - {id: BASE30, patterns: [{}], isJackpot: true}
                      - {id: BANK, patterns: [{}], isJackpot: true})");
        _room = &Instantiate(*_outer, *_assets->Find<Template>("Round"));
        Step();
        Watch();
        Server().ClearRequests();
        Fire<RoomLoginAction>(SceneName::Zolvani);
    }

    // Half a second is given for the login's answer. A room that restores an unfinished game can
    // come to rest in another state, which the caller then names.
    void Enter(RoundState expected = RoundState::Idle) {
        StartEntering();
        Wait(0.5);
        ASSERT_EQ(State(), expected);
    }

    void Leave() {
        if (!_room) return;
        // The room goes before the container around it, and shown goes after both, with the
        // subscriptions tied to it.
        _room->Destroy();
        _outer->Dispose();
        shown.reset();
        Step();
    }

    // For what the room binds itself, such as its bets and cards; the room must have been entered.
    template <class T>
    T& InRoom() {
        return _room->GetContainer().Resolve<T>();
    }
    template <class Action, class... Payload>
    void Fire(Payload... payload) {
        Get<Action>().Fire(payload...);
    }

    RoundState State() { return InRoom<IVideoBingoGameModel>().State(); }
    Long Bet() { return InRoom<IBetsModel>().CurrentBet(); }
    Long ServerCredits() { return Control("balance").At("credits").AsInteger(); }
    Json LastBody(std::string_view key) { return Json::Parse(Requests(key).at(Requests(key).size() - 1).request.body); }

    /// Ends whatever is being shown, a step each frame, until the condition holds.
    void RunUntil(const std::function<bool()>& condition) {
        // The condition is tested first, so that a stage waited for is not ended: RunTo(Animation)
        // returns before the animation's end is fired. It is tested again after the action, which
        // may have met it in the same frame. In other states nothing is fired and the frames go
        // by.
        Until(
            [&] {
                if (condition()) return true;
                if (State() == RoundState::Extraction)
                    Fire<ExtractNextBallAction>();
                else if (State() == RoundState::Animation)
                    Fire<PrizeAnimationEndedAction>();
                else if (State() == RoundState::ExtraBallReveal)
                    Fire<GoToNextVideoBingoStateAction>();
                else if (State() == RoundState::Recount)
                    Fire<WonRecountAnimationEndedAction>();
                return condition();
            },
            "the round");
    }
    void RunTo(RoundState state) {
        RunUntil([&] { return State() == state; });
    }
    /// Until it is the player's turn.
    RoundState Run() {
        using enum RoundState;
        // The three states in which the round waits for an action of the player; the caller is
        // told which.
        RunUntil([&] { return State() == Idle || State() == ExtraBallIdle || State() == Kwikball; });
        return State();
    }

    void Start(const std::string& outcome) {
        Control("next bingo " + outcome);
        Fire<PlayButtonClickedAction>();
    }
    RoundState Play(const std::string& outcome) {
        Start(outcome);
        return Run();
    }
    RoundState Buy(const std::string& ball, Int slot = kNextFreeSlot) {
        Control("next ball " + ball);
        Fire<BuyExtraButtonClickedAction>(slot);
        return Run();
    }
    RoundState Close() {
        Fire<EndExtraGameAction>();
        return Run();
    }

    /// Collects what a signal carries from now on.
    template <class S, class Payload>
    void Record(std::vector<Payload>& heard) {
        // Call it after entering, when shown exists. The vector is held by reference and must be
        // there while the signal can still fire.
        Get<S>().Add(shown.get(), [&heard](const Payload& payload) { heard.push_back(payload); });
    }

    std::unique_ptr<Shown> shown;
    IBonusManagerModel* bonusManager = nullptr;

private:
    template <class S, class Function>
    void On(Function function) {
        Get<S>().Add(shown.get(), function);
    }
    // Keeps the last value alone; a test that needs the earlier ones uses Record.
    template <class S, class Value>
    void Keep(Value& kept) {
        On<S>([&kept](const Value& value) { kept = value; });
    }

    void Watch() {
        shown = std::make_unique<Shown>();
        // The handlers outlive this method, and refer through table to the Shown on the heap.
        Shown& table = *shown;
        Keep<UpdatedCardsNotification>(table.cards);
        Keep<RestoredBaseBallsExtractionNotification>(table.balls);
        Keep<UpdatedPaytableAmountsNotification>(table.paytable);
        Keep<UpdatedExtraBallPrizeNotification>(table.offer);
        Keep<AnimateWonValueNotification>(table.won);
        Keep<UpdatedPlayButtonStateNotification>(table.button);
        Keep<UpdateCreditsNotification>(table.credits);
        Keep<ShowKwikBallCanalExtraNotification>(table.wildSlot);
        Keep<UpdatedBallExtractionIntervalNotification>(table.nears);
        Keep<UpdatedClampVisibilityNotification>(table.hasClamp);

        On<ResetBallsForNextExtractionNotification>([&] { table.balls.clear(), table.prizes.clear(); });
        On<UpdatedBallsExtractionNotification>([&](Int ball, Int place) {
            // Places count from 0, so a ball skipped or told twice fails here.
            EXPECT_EQ(place, std::ssize(table.balls));
            table.balls.push_back(ball);
        });
        On<PlayPrizesAnimationNotification>([&](const std::vector<PrizeAnimationViewValue>& prizes) {
            for (const PrizeAnimationViewValue& prize : prizes) {
                if (!prize.hasBeenPlayed) table.prizes.push_back(prize.prizeId);
            }
        });
        On<StartRecountAnimationNotification>([&](const RecountAnimationStepViewValue& recount) {
            // The recount must start from the credits on show: with 960 on the bar, a win of 40
            // goes from 960 to 1000, and a start of 1000 would fail.
            EXPECT_EQ(recount.creditsBeforeAnimation, table.credits);
            table.credits = recount.creditsAfterAnimation;
        });

        const auto showBall = [&](const ExtraBallViewValue& ball) {
            if (ball.number != ExtraBallViewValue::kEmpty) table.extraBalls[ball.position] = ball;
        };
        On<ResetCanalExtraNotification>([&] { table.extraBalls.clear(); });
        On<BoughtExtraBallNotification>(showBall);
        On<UpdatedExtraBallsNotification>([=](const auto& row) { std::ranges::for_each(row, showBall); });

        const auto showJackpot = [&](const JackpotViewValue& value) {
            table.jackpots[value.jackpotId] = value.valueToShow;
        };
        On<InitializeJackpotsNotification>([=](const auto& all) { std::ranges::for_each(all, showJackpot); });
        On<UpdatedJackpotValueNotification>(showJackpot);
        On<ForceUpdateJackpotValueNotification>(showJackpot);

        On<UpdatedMagnifierNotification>([this](const MagnifierViewValue& magnifier) {
            shown->magnifier = magnifier;
            // The table restarts the countdown when it is told of the magnifier's new place, which
            // gives the player the whole time again after a move.
            Fire<RestartMagnifierAutoTapCountDownAction>();
        });
        // The table answers a forced placement with the same action as a tap on the magnifier.
        On<ForceBuyKwikBallNotification>([this] { Fire<MagnifierButtonTappedAction>(); });
    }

    std::shared_ptr<test::MemoryAssets> _assets = std::make_shared<test::MemoryAssets>();
    Handle<Container> _outer;
    Handle<Node> _room;
};

}  // namespace plexo::games::videobingo
