// The mini-slots multiply the mystery prizes. The player does nothing: there is no intro, no pick and no summary.
#include "engine/scene/installer.h"
#include "games/videobingo/bonus/bonus_controllers.h"
#include "games/videobingo/bonus/minislots/mini_slots_configuration.h"

namespace plexo::games::videobingo {
namespace {

using UpdateMachinesNotification = UpdateBonusItemNotification<std::vector<MiniSlotsViewValue>>;

// Turns the one answer into a view value for each mystery card and gives them out when the bonus
// exits. Reveal fills `_cards`, which ExitHandle and AfterExit then read, so Reveal has to come
// first.
class MiniSlotsModel final : public BaseBonusModel {
public:
    // There is nothing to restore or to count before the answer: all the amounts come from Reveal.
    void Initialize(const std::optional<GameInfoDomainLayerPoco>&, Long) override {}

private:
    static constexpr Int kSelectedItem = 1;

    Int ItemSelectedTimeout() override { return kSelectedItem; }

    /// The answer has a value and a multiplier for each mystery card.
    Long Reveal(const BaseBonusResponseVo& answer) override {
        for (const CardViewValue& card : _cardsModel->Cards()) {
            if (!card.hasMistery) continue;
            // The place among the mystery cards, not among all the cards: if the first and third
            // of three cards have a mystery, the third takes the entries at index 1. An answer
            // with too few values throws at `at`.
            const std::size_t index = _cards.size();
            _cards.push_back(
                {card.id, answer.uncoveredItemsValues.at(index), FromJson<Int>(answer.additionalInfo.At(index))});
        }
        Long won = 0;
        // Sums each value that came, so the total rests on the answer and not on the cards matched
        // above.
        for (const Long value : answer.uncoveredItemsValues) won = CheckedAdd(won, value);
        return won;
    }

    void AfterLoad() override { SetState(StateType::WaitingUser); }
    void ExitHandle() override { _updateItems->Fire(_cards); }

    void AfterExit() override {
        _cardsModel->UpdateWinLabel(_cards);
        SetState(StateType::NextBonus);
    }

    Inject<UpdateMachinesNotification> _updateItems;
    std::vector<MiniSlotsViewValue> _cards;
};

class MiniSlotsBonusItemSelectedController final : public BaseBonusItemSelectedController {
    void OnAnswer(const BaseBonusResponseVo& answer) override {
        // The one answer ends the bonus, whatever it says.
        BaseBonusResponseVo last = answer;
        last.isEndBonus = true;
        BaseBonusItemSelectedController::OnAnswer(last);
        // The bonus's win is read after the base class has handled the answer. The session is
        // settled with the round's new total: 300 won before and 200 here settle 500.
        _round->SetWon(CheckedAdd(_round->Won(), _model->BonusWon()));
        _session.Settle(_round->Won());
    }

    Inject<IVideoBingoGameModel> _round;
};

}  // namespace

class MiniSlotsBonusInstaller final : public Installer {
public:
    void Describe(Fields& fields) override { fields.Required("configuration", _configuration); }

    void InstallBindings(Container& container) override {
        // Only the inner settings are bound, as MiniSlotsBonusMediator injects a
        // MiniSlotsAnimationConfig.
        container.BindValue(_configuration.bonus);
        BindBaseBonusControllers(container);
        container.Declare<UpdateMachinesNotification>();
        container.Bind<MiniSlotsModel, BaseBonusModel>();
        container.BindHandler<BonusSelectedItemAction, MiniSlotsBonusItemSelectedController>();
    }

private:
    VideoBingoMiniSlotsBonusConfiguration _configuration;
};
PLEXO_COMPONENT(MiniSlotsBonusInstaller);

}  // namespace plexo::games::videobingo
