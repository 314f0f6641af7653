#include "app/popups/generic_popups.h"
#include "app/popups/popup_bindings.h"
#include "app/popups/popup_models.h"
#include "app/popups/popup_signals.h"
#include "foundation/errors/error_signals.h"
#include "managers/scenes/task_manager.h"

namespace plexo::app {
namespace {

/// Without the popup of one of these the player would be left on a dead screen, or would escape a forced restart.
constexpr TemplateName PopUpConfiguration::* kOnlyWaysOn[] = {
    &PopUpConfiguration::popUpGeneralErrorPrefabName, &PopUpConfiguration::updateAppPopUp,
    &PopUpConfiguration::popUpGeneralNonButton,       &PopUpConfiguration::popUpMaintenancePrefab,
    &PopUpConfiguration::popUpNewLoginPrefab,         &PopUpConfiguration::retryPopupPrefabName};

/// A request that times out gets the restart popup, and then its sender's error road asks for the general error
/// popup as well. Both restart the game; the player keeps the one that tells what went wrong.
bool GivesWayToTheRestartPopup(const PopUpConfiguration& popups, const ISystemPopupModel& slot,
                               const SystemPopupCreatorData& request) {
    return request.prefabUrl == popups.popUpGeneralErrorPrefabName && slot.Holds(popups.disconnectionErrorPopupName);
}

class SystemSystemPopupModel final : public Object, public ISystemPopupModel {
public:
    bool RestartPopupOpen() const override { return _restartPopupOpen; }
    void SetRestartPopupOpen(bool open) override { _restartPopupOpen = open; }

    void OpenPopup(const SystemPopupCreatorData& request) override {
        if (GivesWayToTheRestartPopup(*_configuration, *this, request)) {
            Log::Info("The general error popup gives way to the restart popup");
            return;
        }
        Clean();
        _current = std::make_shared<const SystemPopupCreatorData>(request);
        _tasks->ExecuteTaskInmediately(SignalContainer(Handle(&_buildDue), _current), true);
    }

    void OpenGeneralErrorNoAssetBundles() override {
        _openWithoutPackages->Fire();
        _showsErrorWithoutPackages = true;
    }

    void ClosePopup() override {
        _current.reset();
        _showsErrorWithoutPackages = false;
        _tasks->ExecuteTaskInmediately(SignalContainer(_close));
    }

    void Clean() override {
        if (SystemPopupOpen()) ClosePopup();
    }

    bool SystemPopupOpen() const override { return _current || _showsErrorWithoutPackages; }
    bool Holds(std::string_view popupName) const override { return _current && _current->prefabUrl == popupName; }
    bool HoldsTheOnlyWayOn() const override {
        return _showsErrorWithoutPackages ||
               std::ranges::any_of(kOnlyWaysOn, [this](auto name) { return Holds((*_configuration).*name); });
    }

private:
    using Request = std::shared_ptr<const SystemPopupCreatorData>;

    void OnInjected() override {
        _buildDue.Add(this, &SystemSystemPopupModel::Build);
        // Heard here and not by the icon's view, which may not have been built yet.
        _hideIcon->Add(this, [this] {
            if (Holds(_configuration->disconnectionIconPrefabName)) ClosePopup();
        });
    }

    void Build(const Request& request) {
        if (request != _current) return;
        try {
            _open->Fire(*request);
        } catch (...) {
            if (request == _current) ClosePopup();
            throw;
        }
    }

    Inject<PopUpConfiguration> _configuration;
    Inject<ITaskManager> _tasks;
    Inject<OpenSystemPopupNotification> _open;
    Inject<CloseSystemPopupNotification> _close;
    Inject<OpenGeneralErrorPopupNoAssetBundlesNotification> _openWithoutPackages;
    Inject<HideDisconnectionIconNotification> _hideIcon;
    /// A build may be put off to a later frame, by when its popup may have been closed or replaced.
    Signal<Request> _buildDue;
    Request _current;
    bool _showsErrorWithoutPackages = false;
    bool _restartPopupOpen = false;
};

class OpenSystemPopupController final {
public:
    void Execute(const SystemPopupCreatorData& request) {
        if (request.prefabUrl == _configuration->popUpGeneralErrorPrefabName &&
            !GivesWayToTheRestartPopup(*_configuration, *_model, request))
            _model->SetRestartPopupOpen(true);
        _model->OpenPopup(request);
    }

private:
    Inject<PopUpConfiguration> _configuration;
    Inject<ISystemPopupModel> _model;
};

class CloseSystemPopupController final {
public:
    void Execute() { _model->ClosePopup(); }

private:
    Inject<ISystemPopupModel> _model;
};

}  // namespace

void BindSystemPopups(Container& container) {
    container.Bind<SystemSystemPopupModel, ISystemPopupModel>();
    container.BindHandler<OpenSystemPopupAction, OpenSystemPopupController>();
    container.BindHandler<CloseSystemPopupAction, CloseSystemPopupController>();
}

}  // namespace plexo::app
