/*
 * Runs the pyramid game between the answers to the picks and the views. The model keeps the board
 * in `_area`: Reveal changes it, and the handlers for a playing animation and for the exit then
 * send it out with the new win. When the bonus goes on after the animation, the next row is opened
 * and the board is sent once more.
 */
#include "engine/core/random.h"
#include "engine/scene/installer.h"
#include "games/videobingo/bonus/bonus_controllers.h"
#include "games/videobingo/bonus/pyramid/pyramidal_configuration.h"

namespace plexo::games::videobingo::pyramid {
namespace {

class PyramidalBonusModel final : public BaseBonusModel {
public:
    // The win starts at the sum of the saved values: with two rows played for 20 and 50, the third
    // row opens with 70 won.
    void Initialize(const std::optional<GameInfoDomainLayerPoco>& restorationInfo, Long) override {
        Long won = 0;
        if (restorationInfo) {
            _area = PyramidalBonusArea::Restored(_config->shape, *restorationInfo);
            for (const Long value : restorationInfo->bonusUncoveredItemsValues) won = CheckedAdd(won, value);
        } else {
            _area = PyramidalBonusArea(_config->shape);
        }
        _updateMinijackpot->Fire(_manager->GetMiniJackpotValue());
        SetBonusWonAndUpdateView(won);
        _updateItems->Fire(_area);
    }

private:
    Int ItemSelectedTimeout() override { return _random->Range(0, _config->shape.cellNumber); }

    Long Reveal(const BaseBonusResponseVo& answer) override {
        const Long value = answer.uncoveredItemsValues.at(0);
        // Changes the board only; the views get it from ShowPick. For a pick that ends the bonus,
        // the list must also hold the cells of the rows ahead.
        _area.ShowPrizes(ItemPressed(), value, FromJson<std::vector<Long>>(answer.additionalInfo), answer.isEndBonus);
        return value;
    }

    void PlayingAnimationHandle() override { ShowPick(); }
    void ExitHandle() override { ShowPick(); }

    void ShowPick() {
        UpdateViewBonusWonValue();
        _updateItems->Fire(_area);
    }

    void AfterPlayingAnimation() override {
        // Comes before the board is sent, so that the views stop the old row's music, start the
        // new row's and let its cells be touched.
        _area.ActiveNextRow();
        _updateItems->Fire(_area);
        BaseBonusModel::AfterPlayingAnimation();
    }

    Inject<VideoBingoPyramidalBonusConfiguration> _config;
    Inject<BonusManagerModel> _manager;
    Inject<Random> _random;
    Inject<UpdateBonusItemNotification<PyramidalBonusArea>> _updateItems;
    Inject<UpdateMinijackpotNotification> _updateMinijackpot;
    PyramidalBonusArea _area;
};

}  // namespace

class PyramidalBonusInstaller final : public Installer {
public:
    void Describe(Fields& fields) override { fields.Required("configuration", _configuration); }

    void InstallBindings(Container& container) override {
        // Copied as the pyramid's own type, so that its settings survive under a binding for the
        // base type.
        container.BindInstance<VideoBingoBaseBonusConfiguration>(
            std::make_shared<VideoBingoPyramidalBonusConfiguration>(_configuration));
        BindBaseBonusControllers(container);
        container.Declare<UpdateBonusItemNotification<PyramidalBonusArea>, UpdateMinijackpotNotification>();
        container.Bind<PyramidalBonusModel, BaseBonusModel>();
        container.BindHandler<BonusSelectedItemAction, BaseBonusItemSelectedController>();
    }

private:
    VideoBingoPyramidalBonusConfiguration _configuration;
};
PLEXO_COMPONENT(PyramidalBonusInstaller);

}  // namespace plexo::games::videobingo::pyramid
