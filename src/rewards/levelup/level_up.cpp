// Holding a level-up, and queueing its popup.
#include "app/popups/first_scene_popup_step.h"
#include "app/popups/popup_models.h"
#include "app/popups/popup_signals.h"
#include "engine/scene/installer.h"
#include "rewards/levelup/level_up_configuration.h"
#include "rewards/levelup/set_level_up_data_controller.h"

namespace plexo::rewards {
namespace {

class LevelUpModel final : public Object, public ILevelUpModel {
public:
    const std::optional<LevelUpPopupPresentationPoco>& Data() const override { return _data; }

    void SetData(const std::optional<LevelUpDomainLayerPoco>& data, Long maxBetSlots, Long maxBetVideoBingo) override {
        if (!data) return;
        // A highest bet that the record does not tell stays as it is.
        const Long slots = data->maxBetSlots.value_or(maxBetSlots);
        const Long videoBingo = data->maxBetVideoBingo.value_or(maxBetVideoBingo);
        const bool newMaxBet = slots != maxBetSlots || videoBingo != maxBetVideoBingo;
        _data = {data->level, data->credits, data->tickets, data->vipPoints, newMaxBet, data->xpsToNextLevel};
        _maxBetSlots = slots;
        _maxBetVideoBingo = videoBingo;
    }

    void ResetData() override { _data.reset(); }

    Long MaxBetSlots() const override { return _maxBetSlots; }
    Long MaxBetVideoBingo() const override { return _maxBetVideoBingo; }

    bool Share() const override { return _share; }
    void SetShare(bool share) override { _shareUpdated->Fire(_share = share); }

private:
    Inject<LevelUpUpdateShareToggleNotification> _shareUpdated;
    std::optional<LevelUpPopupPresentationPoco> _data;
    Long _maxBetSlots = 0;
    Long _maxBetVideoBingo = 0;
    bool _share = true;
};

class EnqueueLevelUpPopupController final {
public:
    void Execute() {
        if (!_levelUp->HasLevelUpData()) return;
        const PopupConfiguration* popup = nullptr;
        try {
            popup = &_configuration->GetPopupConfiguration(PopupNames::LevelUp);
        } catch (const BaseException& error) {
            // The level-up stays held, for its redeem by a configuration that has the popup.
            Log::Error("The level-up popup cannot be shown: {}", error.what());
            return;
        }
        // A second popup for one level-up would offer a reward that is already gone.
        if (_popups->IsSpecificPopupPending(popup->prefabName)) return;
        _insertPopup->Fire({.prefabUrl = popup->prefabName,
                            .moduleType = ModuleType::LevelUp,
                            .dynamicType = DynamicObjectType::Dispatchable,
                            .options = DynamicObjectsConfiguration::kLevelUpPopup,
                            .poco = *_levelUp->Data(),
                            .sortingLayer = _configuration->sortingLayer});
    }

private:
    Inject<LevelUpConfiguration> _configuration;
    Inject<ILevelUpModel> _levelUp;
    Inject<IApplicationDynamicObjectsModel> _popups;
    Inject<InsertPopupAction> _insertPopup;
};

class EnqueueLevelUpPopupOnLobbyController final : public AbstractPopupFirstSceneController {
public:
    void Execute() override {
        if (IsInitializingTheGame()) _enqueuePopup->Fire();
    }

private:
    Inject<EnqueueLevelUpPopupAction> _enqueuePopup;
};

class ToggleShareLevelUpPopupController final {
public:
    void Execute() { _levelUp->SetShare(!_levelUp->Share()); }

private:
    Inject<ILevelUpModel> _levelUp;
};

}  // namespace

void SetLevelUpDataController::Execute(const std::optional<LevelUpDomainLayerPoco>& data) {
    if (data && !_levelUp->HasLevelUpData()) _levelUp->SetData(data, _user->MaxBetSlots(), _user->MaxBetVideoBingo());
    // The popup returns after every play until its level-up is redeemed. Autoplay waits while a popup is pending and
    // nothing starts it again once this one is collected, so it stops for a level-up held from an earlier room too.
    if (_levelUp->HasLevelUpData()) StopAutoPlay();
    _enqueuePopup->Fire();
}

class LevelUpInstaller final : public Installer {
public:
    void Describe(Fields& fields) override { fields.Required("configuration", _configuration); }

    void InstallBindings(Container& container) override {
        container.BindValue(_configuration);
        container.Bind<LevelUpModel, ILevelUpModel>();
        container.BindHandler<EnqueueLevelUpPopupAction, EnqueueLevelUpPopupController>();
        container.BindHandler<EnqueueLevelUpPopupOnLobbyAction, EnqueueLevelUpPopupOnLobbyController>();
        container.BindHandler<ToggleShareLevelUpAction, ToggleShareLevelUpPopupController>();
    }

private:
    LevelUpConfiguration _configuration;
};
PLEXO_COMPONENT(LevelUpInstaller);

}  // namespace plexo::rewards
