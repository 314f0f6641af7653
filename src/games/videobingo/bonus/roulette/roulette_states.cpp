/*
 * Runs the roulette bonus as a chain of states, from the intro through the spin, the prizes and
 * the multiplier to the summary and the exit. A state does its work in Execute, mostly by firing a
 * signal to the views, and the machine moves on when an action reports that they are done. Results
 * pass between states through the shared model: Intro fills it from the login and bonus data, and
 * Spin completes it with the answer. The prizes, the multiplier and the summary read that answer,
 * so they must come after Spin.
 */
#include <deque>
#include "engine/scene/installer.h"
#include "foundation/exceptions.h"
#include "games/common/state_machine.h"
#include "games/videobingo/bonus/bonus_controllers.h"
#include "games/videobingo/bonus/roulette/roulette_bonus.h"

namespace plexo::games::videobingo {
namespace {

using enum RouletteBonusStateType;

/// From the room's login.
struct RouletteBonusAdditionalGameInformationPoco {
    std::vector<RoulettePrizeDefinition> specialPrizes;

    void Describe(JsonFields& fields) { fields("specialPrizes", specialPrizes); }
};

/// Comes with the bonus's id.
struct RouletteBonusEndOfBetAdditionalInfoPoco {
    Int numberOfSelectors = 0;
    Int multiplier = 0;

    void Describe(JsonFields& fields) {
        fields("numberOfSelectors", numberOfSelectors);
        fields("multiplier", multiplier);
    }
};

/// What the states of one bonus share.
class RouletteBonusModel final : public Object {
public:
    // Called from Intro, before the first SetState. The prize table is kept because it is needed
    // only once the answer names the selectors. _won and _prizeValues are not reset here, so this
    // counts on a model that has not been used yet.
    void Start(Long credits, std::vector<RoulettePrizeDefinition> prizes,
               RouletteBonusEndOfBetAdditionalInfoPoco start) {
        _prizes = std::move(prizes);
        // A negative count becomes 0, which hides the arrows until the answer brings its own
        // number.
        _view = {.bets = std::max(start.numberOfSelectors, 0), .multiplier = start.multiplier, .credits = credits};
    }

    /// Throws when there are none.
    void SetSelectors(const std::vector<Int>& selectors) {
        if (selectors.empty()) throw DtoToVoMapperException("The roulette's answer has no selectors");
        // The answer's count replaces the one given to Start, so the arrows and the prize indexes
        // follow the selectors really drawn.
        _view.bets = static_cast<Int>(selectors.size());
        // Only the first selector steers the wheel; the others matter for their prizes alone.
        _view.spinDegrees = _configuration->wheel.GetSpinDegrees(selectors.front());
        // Two selectors worth 100 and 250 with a multiplier of 3 give a start of 350 and an end of
        // 1050. The loop adds to what is already there, so it must run once per bonus.
        for (const Long value : GetPrizeValues(selectors, _prizes)) {
            _won.start = CheckedAdd(_won.start, value);
            // One that has no selector to be shown at still counts.
            if (_prizeValues.size() < selectors.size()) _prizeValues.push_back(value);
        }
        _won.end = CheckedMultiply(_won.start, _view.multiplier);
    }

    /// Each time that is Prize, it shows the next one.
    void SetState(RouletteBonusStateType state) {
        _view.state = state;
        if (state == Prize) {
            // The index is counted from the end, so the last prize shown has index bets - 1 even
            // if some selectors have no prize. With 3 selectors and 2 values the indexes are 1 and
            // 2. The spinner view relies on this to know when to go on to the multiplier.
            _view.prize = {_view.bets - static_cast<Int>(_prizeValues.size()), _prizeValues.front()};
            _prizeValues.pop_front();
        }
        // The same _view is sent each time, so a Prize update still carries the old spin degrees.
        // Listeners must go by the state to tell which fields matter.
        _updateState->Fire(_view);
    }

    // The machine asks this on leaving Spin or Prize, and SetState(Prize) may be called only while
    // it is true, since it takes the front value.
    bool HasPrizesToShow() const { return !_prizeValues.empty(); }
    /// Before and after the multiplier.
    const MultiplierViewValue& Won() const { return _won; }

private:
    Inject<VideoBingoRouletteBonusConfiguration> _configuration;
    Inject<UpdateBonusStateNotification> _updateState;
    std::vector<RoulettePrizeDefinition> _prizes;
    // Values still to be revealed, at most one per selector, in the order of the selectors.
    std::deque<Long> _prizeValues;
    RouletteViewValue _view;
    MultiplierViewValue _won;
};

/// Each is made afresh when it is entered, and stays until a view reports that it has been shown.
template <RouletteBonusStateType kType>
class RouletteBonusState : public AbstractState<RouletteBonusStateType> {
public:
    RouletteBonusState() : AbstractState(kType) {}

protected:
    Inject<RouletteBonusModel> _model;
};

class RouletteBonusUndefinedState final : public RouletteBonusState<Undefined> {
    void Execute() override {}
};

class RouletteBonusIntroState final : public RouletteBonusState<Intro> {
    void Execute() override {
        const auto start = [this] {
            // Both texts are read and the model is filled before the intro is fired, because the
            // states after it rely on the prizes, the multiplier and the credits.
            auto room = FromJson<RouletteBonusAdditionalGameInformationPoco>(_round->AdditionalGameInformation());
            _model->Start(_user->Credits(), std::move(room.specialPrizes),
                          FromJson<RouletteBonusEndOfBetAdditionalInfoPoco>(_manager->AdditionalInfo()));
        };
        // If the attempt does not succeed, no intro is fired, so no intro view can report its end
        // and move the machine on.
        if (_errors.Attempt(start)) _startIntro->Fire(FirstBonusCard(*_cards));
    }

    BonusErrors _errors;
    Inject<BonusManagerModel> _manager;
    Inject<IVideoBingoGameModel> _round;
    Inject<ICardsModel> _cards;
    Inject<IUserModel> _user;
    Inject<StartBonusIntroNotification> _startIntro;
};

class RouletteBonusIdleState final : public RouletteBonusState<Idle> {
    // Left when the player presses the spinner's button.
    void Execute() override { _model->SetState(Idle); }
};

/// The wheel turns once the answer has come.
class RouletteBonusSpinState final : public RouletteBonusState<Spin> {
    static constexpr Int kSelectedItem = 1;

    void Execute() override {
        _manager->NextState();
        // Spin is shown from the last callback and not at once, because the view needs the degrees
        // that OnAnswer stores in the model.
        _session.Send(
            kSelectedItem, [this](const BaseBonusResponseVo& answer) { OnAnswer(answer); },
            [this] { _model->SetState(Spin); });
    }

    void OnAnswer(const BaseBonusResponseVo& answer) {
        _model->SetSelectors(FromJson<std::vector<Int>>(answer.additionalInfo.At("selectors")));
        _session.RecountTo(answer.credits);
        // An answer that does not end the bonus leaves the manager's next bonus as it was.
        if (!answer.isEndBonus) return;
        _manager->SetNextBonus(answer.nextBonus, answer.isLastBonus, _cards->BonusMultiplier(), std::nullopt,
                               answer.additionalInfo);
    }

    BonusSession _session;
    Inject<BonusManagerModel> _manager;
    Inject<ICardsModel> _cards;
};

class RouletteBonusPrizeState final : public RouletteBonusState<Prize> {
    // Shows one prize. The machine enters this state again for each value left in the model.
    void Execute() override { _model->SetState(Prize); }
};

class RouletteBonusMultiplierState final : public RouletteBonusState<Multiplier> {
    // Passes the sum before and after the multiplier. The machine goes on when the full-screen
    // view that shows them closes.
    void Execute() override { _startMultiplier->Fire(_model->Won()); }

    Inject<StartRouletteBonusMultiplierNotification> _startMultiplier;
};

class RouletteBonusSummaryState final : public RouletteBonusState<Summary> {
    void Execute() override {
        // Multiplied already, and by the roulette's own multiplier alone.
        const Long bonusWon = _model->Won().end;
        const Long total = CheckedAdd(_round->Won(), bonusWon);
        // Must come before SetWon, or gameWon would already include the bonus. A round at 200 with
        // a bonus of 1050 is shown as 200, 1050 and 1250, and only then becomes 1250.
        _startSummary->Fire({.gameWon = _round->Won(), .bonusWon = bonusWon, .totalWon = total});
        _round->SetWon(total);
        _session.Settle(total);
    }

    BonusSession _session;
    Inject<IVideoBingoGameModel> _round;
    Inject<StartBonusSummaryNotification> _startSummary;
};

class RouletteBonusExitState final : public RouletteBonusState<Exit> {
    void Execute() override { _dispose->Fire(); }

    Inject<DisposeBonusNotification> _dispose;
};

/// Handles the four actions that say that the current state has been shown, whichever of them comes.
class RouletteBonusStateMachine final : public AbstractStateMachine<RouletteBonusStateType> {
public:
    void Execute() { NextState(); }

private:
    std::shared_ptr<AbstractState<RouletteBonusStateType>> CreateState(RouletteBonusStateType type) override {
        switch (type) {
            case Undefined: return _container->Create<RouletteBonusUndefinedState>();
            case Intro: return _container->Create<RouletteBonusIntroState>();
            case Idle: return _container->Create<RouletteBonusIdleState>();
            case Spin: return _container->Create<RouletteBonusSpinState>();
            case Prize: return _container->Create<RouletteBonusPrizeState>();
            case Multiplier: return _container->Create<RouletteBonusMultiplierState>();
            case Summary: return _container->Create<RouletteBonusSummaryState>();
            case Exit: return _container->Create<RouletteBonusExitState>();
        }
        // Reached only by a value outside the enum, since each enumerator has its case above.
        throw std::out_of_range(fmt::format("StateFactory couldn't resolve {}", static_cast<int>(type)));
    }

    void NextState() override {
        switch (State()) {
            case Undefined: return GoToState(Intro);
            case Intro: return GoToState(Idle);
            case Idle: return GoToState(Spin);
            case Spin:
            // The state being left has already taken its prize from the queue, so two prizes give
            // Spin, Prize, Prize, Multiplier. When no selector has a prize, Spin leads straight to
            // Multiplier.
            case Prize: return GoToState(_model->HasPrizesToShow() ? Prize : Multiplier);
            case Multiplier: return GoToState(Summary);
            case Summary: return GoToState(Exit);
            // The end of the chain: a late action changes nothing.
            case Exit: return;
        }
    }

    Inject<Container> _container;
    Inject<RouletteBonusModel> _model;
};

}  // namespace

void RouletteSounds::Describe(Fields& fields) {
    fields.Required("musicLoop", musicLoop);
    fields.Required("tutorial", tutorial);
    fields.Required("startSpin", startSpin);
    fields.Required("spin", spin);
    fields.Required("highlight", highlight);
    fields.Required("prize", prize);
    fields.Required("maxPrize", maxPrize);
    fields.Required("addPrize", addPrize);
    fields.Required("multiplier", multiplier);
    fields.Required("multiplierMusic", multiplierMusic);
}

void VideoBingoRouletteBonusConfiguration::Describe(Fields& fields) {
    VideoBingoBaseBonusConfiguration::Describe(fields);
    // Rotation, spins and prizeDelay may be left out; their defaults stand in the structs.
    fields.Optional("rotation", wheel.rotation);
    fields.Optional("spins", wheel.spins);
    // GetSpinDegrees divides by it, so it must not be 0.
    fields.Required("divisions", wheel.divisions);
    fields.Required("sounds", sounds);
    fields.Required("spinner", spinner);
    fields.Required("presenter", presenter);
    fields.Required("multiplier", multiplier);
    // Should hold a picture for each amount that can be won. The spinner view reports an amount
    // without one and shows its text alone.
    fields.Required("prizes", prizes);
    fields.Optional("prizeDelay", prizeDelay);
}

class RouletteBonusInstaller final : public Installer {
public:
    void Describe(Fields& fields) override { fields.Required("configuration", _configuration); }

    void InstallBindings(Container& container) override {
        container.BindInstance<VideoBingoBaseBonusConfiguration>(
            std::make_shared<VideoBingoRouletteBonusConfiguration>(_configuration));
        DeclareBonusSignals(container);
        container.Declare<UpdateBonusStateNotification, StartRouletteBonusMultiplierNotification,
                          RouletteBonusNextStateAction>();
        // The machine and its states have no other way to hand results on, so they must all be
        // given the same model.
        container.Bind<RouletteBonusModel>();
        container.BindHandler<BonusLoadedAction, RouletteBonusStateMachine>();
        container.BindHandler<BonusIntroEndedAction, RouletteBonusStateMachine>();
        container.BindHandler<RouletteBonusNextStateAction, RouletteBonusStateMachine>();
        container.BindHandler<BonusSummaryEndedAction, RouletteBonusStateMachine>();
    }

private:
    VideoBingoRouletteBonusConfiguration _configuration;
};
PLEXO_COMPONENT(RouletteBonusInstaller);

}  // namespace plexo::games::videobingo
