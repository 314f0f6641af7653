// The active power-up, the inventory, and activating and saving one.
#include "app/application_model.h"
#include "app/popups/generic_popups.h"
#include "app/popups/popup_models.h"
#include "app/popups/popup_signals.h"
#include "app/popups/window_loading.h"
#include "app/sequences/sequence.h"
#include "app/ui/application_focus.h"
#include "app/ui/ui_blocker.h"
#include "engine/scene/installer.h"
#include "foundation/error_codes.h"
#include "foundation/error_report.h"
#include "foundation/errors/server_errors.h"
#include "foundation/exceptions.h"
#include "managers/assetbundles/download_asset_bundles_sequential_controller.h"
#include "marketing/marketing_signals.h"
#include "platform/crypto/entropy.h"
#include "platform/text/encoding.h"
#include "rewards/bono4h/bono4h_flows.h"
#include "rewards/powerups/domain/power_up_interactors.h"
#include "rewards/powerups/domain/power_ups_model.h"
#include "rewards/powerups/free_play.h"
#include "rewards/powerups/presentation/package_wait.h"
#include "rewards/powerups/presentation/power_up_flows.h"
#include "server/session/end_points.h"

namespace plexo::rewards {
namespace {

/// Enough that no two activations of a player meet.
constexpr std::size_t kRunIdBytes = 16;

/// The server applies every boost. Only double experience looks different on this side.
class PowerUpsModel final : public Object, public IPowerUpsModel {
public:
    const std::optional<PowerUpResponseVo>& ActivePowerUp() const override { return _active; }

    // Ends the old power-up first, while its type can still be read, so a running
    // double-experience display is hidden before the new one is announced. The argument must not
    // refer to the model's own copy, because that is cleared before the argument is stored.
    void SetActivePowerUp(const PowerUpResponseVo& powerUp) override {
        OnPowerUpEnded();
        _active = powerUp;
        RefreshPowerUp();
    }

    // Announces the active power-up again without changing it, so it can be called repeatedly.
    // With none active it fires nothing.
    void RefreshPowerUp() override {
        if (!_active) return;
        if (DoublesExperience()) _showDoubleXp->Fire();
        _activated->Fire(*_active);
    }

    // The type is checked before the reset, since DoublesExperience reads the value that the reset
    // removes. Calling it with nothing active does nothing, which SetActivePowerUp relies on for
    // the first power-up.
    void OnPowerUpEnded() {
        if (DoublesExperience()) _hideDoubleXp->Fire();
        _active.reset();
    }

    void OnPowerUpEndsOnLogout() override { _endsOnLogout->Fire(); }

    bool HelpOpened() const { return _helpOpened; }
    // Fires even when the state stays the same, so both bar controllers check HelpOpened first.
    void SetHelpOpened(bool opened) {
        _helpOpened = opened;
        opened ? _openHelp->Fire() : _closeHelp->Fire();
    }

    /// Kept after a refusal, for the player to insist.
    std::optional<PowerUpItemData> pendentPowerUpToActive;

private:
    // False when nothing is active, so callers need no check of their own.
    bool DoublesExperience() const { return _active && _active->type == PowerUpEnums::Type::xp; }

    Inject<ActivePowerUpNotification> _activated;
    Inject<ShowXpPowerUpAnimatorNotification> _showDoubleXp;
    Inject<HideXpPowerUpAnimatorNotification> _hideDoubleXp;
    Inject<PowerUpEndsOnLogoutNotification> _endsOnLogout;
    Inject<OpenPowerUpGamificationHelpNotification> _openHelp;
    Inject<ClosePowerUpGamificationNotification> _closeHelp;
    std::optional<PowerUpResponseVo> _active;
    bool _helpOpened = false;
};

// Only the local copy is dropped here; no request goes to the server.
class PowerUpEndedController final : public Object {
public:
    void Execute() { _model->OnPowerUpEnded(); }

private:
    Inject<PowerUpsModel> _model;
};

// The two checks are independent. With the help closed and nothing active, one click opens both
// the help and the inventory; with the help open and a power-up running, it does nothing.
class PowerUpGamificationBarButtonClickedController final : public Object {
public:
    void Execute() {
        if (!_model->HelpOpened()) _model->SetHelpOpened(true);
        if (!_model->ActivePowerUp()) _openInventory->Fire();
    }

private:
    Inject<PowerUpsModel> _model;
    Inject<OpenPowerUpsInventoryAction> _openInventory;
};

// The check keeps the close notification from going out when the help was not open.
class PowerUpGamificationBarOnCloseController final : public Object {
public:
    void Execute() {
        if (_model->HelpOpened()) _model->SetHelpOpened(false);
    }

private:
    Inject<PowerUpsModel> _model;
};

// A resume before the application is initialized is ignored. After that the active power-up is
// announced again, and the Bono4H check is fired whether or not one is active.
class UpdatePowerupsOnApplicationResumeController final : public Object {
public:
    void Execute() {
        if (!_application->IsInitialized()) return;
        _model->RefreshPowerUp();
        _checkBono4H->Fire();
    }

private:
    Inject<IApplicationModel> _application;
    Inject<PowerUpsModel> _model;
    Inject<CheckIfAvaiableBono4HAction> _checkBono4H;
};

// Ends as soon as the window has been asked for, without waiting for it to appear, so that the
// sequence can go on to fetch the contents.
class OpenPowerUpsInventoryController final : public SequentialController<> {
    void Execute() override {
        _openWindow->Fire({.prefabUrl = _configuration->GetInventoryPrefabUrl(),
                           .moduleType = ModuleType::CommonApplication,
                           .dynamicType = DynamicObjectType::Window,
                           .options = DynamicObjectsConfiguration::kInventoryWindow,
                           .sortingLayer = static_cast<SortingLayer>(_configuration->sortingLayer)});
        EndedHandler();
    }

    Inject<PowerUpsConfiguration> _configuration;
    Inject<OpenWindowAction> _openWindow;
};

// Ends with the inventory as its response, which OpenInventorySequence picks up by type.
class GetInventoryPowerupsSequentialController final : public SequentialController<> {
    void Execute() override {
        // A window that is opened again takes the answer that the last one was waiting for.
        if (_getInventory.IsBusy()) return;
        // Given for both ways of failing, so each of them ends this step with the error.
        const auto failed = [this](const ResponseErrorVo& error) { ErrorHandler(error); };
        _getInventory.Call(
            this, {HttpRequestMethod::Get, _endPoints->Casino().powerUps.powerUpsInventory},
            [this](const PowerUpsInventoryResponseVo& inventory) { EndedHandler(inventory); }, failed, failed);
    }

    Inject<IEndPointsModel> _endPoints;
    GetPowerUpsInventoryInteractor _getInventory;
};

// The window is asked for first. The inventory request is then grouped with the wait for the
// animation and the bundle download, and the items are handed out in EndedHandler.
class OpenInventorySequence final : public Sequence {
    void Configure() override {
        StartsWith<OpenPowerUpsInventoryController>()
            .Next<GetInventoryPowerupsSequentialController>()
            .With<WaitForAnimationEndedSequentialController>()
            .With<DownloadAssetBundlesSequentialController>(ModuleType::Bonus4h);
    }

    void EndedHandler() override {
        // Counts on the inventory step having ended with a response; value() throws when there is
        // none.
        const auto inventory = GetControllerResponseOfType<PowerUpsInventoryResponseVo>().value();
        std::vector<InventoryPowerUpItemPresentationPoco> items;
        // One that the configuration does not know is reported, and the others are shown.
        for (const InventoryPowerUpItemData& owned : inventory.powerUpsItems) {
            // The try is inside the loop, so a throw costs one item. If the second of three owned
            // items is unknown, the first and third are kept in their order and one report is
            // sent.
            try {
                items.push_back({_configuration->Present(owned), owned.amount, owned.hasExclamation});
            } catch (const PresentationLayerException& unknown) {
                _report->Fire({ReportErrorExceptionTypes::kInventoryError,
                               std::string("Error in OpenInventory Sequence ") + unknown.what()});
            }
        }
        // Also fired with an empty list, so listeners must be ready for an inventory without
        // items.
        _received->Fire(items);
    }

    // Only reports. The received notification is not fired on this path, so a listener cannot
    // count on one for each opening.
    void ErrorHandler(const ResponseErrorVo& error) override {
        _report->Fire(
            {ReportErrorExceptionTypes::kInventoryError, "Error in OpenInventory Sequence " + error.ToString()});
    }

    Inject<PowerUpsConfiguration> _configuration;
    Inject<OnInventoryPowerupsReceivedNotification> _received;
    Inject<DoAnErrorReportSignal> _report;
};

// Hands the item to the popup as its data. Nothing is marked as pending until the activation
// itself is executed.
class OpenConfirmActivePowerUpPopupController final : public Object {
public:
    void Execute(const PowerUpItemData& item) {
        _openPopup->Fire(
            {.prefabUrl = _configuration->GetInventoryActivePowerUpPopUpUrl(),
             .moduleType = ModuleType::Bonus4h,
             .dynamicType = DynamicObjectType::Priorized,
             .options = DynamicObjectsConfiguration::kActivePowerupPopup,
             .poco = item,
             .sortingLayer = static_cast<SortingLayer>(_configuration->inventoryActivePowerUpSortingLayer)});
    }

private:
    Inject<PowerUpsConfiguration> _configuration;
    Inject<OpenPriorizedPopupAction> _openPopup;
};

// The popup is closed on either answer, and before the activation is fired, because a successful
// activation opens another prioritized popup for its animation.
class CloseConfirmActivePowerUpPopupController final : public Object {
public:
    void Execute(const CloseActivePowerUpPopupPoco& choice) {
        _closePopup->Fire();
        if (choice.usePowerUp) _activate->Fire(choice.activatePowerUpPoco);
    }

private:
    Inject<ClosePriorizedPopupAction> _closePopup;
    Inject<ActivatePowerUpAction> _activate;
};

// Sends the activation and settles its outcome. The UI is blocked from the request until an
// outcome is known, so every path out must enable it again: success, refusal, abort, and the end
// of the second question in AskWhatRuns.
class ActivatePowerUpController final : public Object {
public:
    void Execute(const ActivatePowerUpPoco& poco) {
        if (_popups->WindowIsActive()) _closeWindow->Fire();
        _ui->DisableUi(IBlockingUiHelper::kLoaderVisible);
        // Stored before the request goes out, since both AskWhatRuns and the question in
        // HandlePowerUpErrorController read it after a refusal.
        _model->pendentPowerUpToActive = poco.powerUpItemData;
        // Each activation gets a fresh run id: 16 random bytes, written as 32 hexadecimal digits.
        // A forced activation after a refusal comes through Execute again and so carries a new id.
        // The last value says whether this side believed a power-up to be active when the request
        // was made.
        _activate.Call(this,
                       {{HttpRequestMethod::Post, _endPoints->Casino().powerUps.activatePowerUp},
                        poco.powerUpItemData,
                        poco.forceActive,
                        HexEncode(_entropy->Bytes(kRunIdBytes)),
                        _model->ActivePowerUp().has_value()},
                       &ActivatePowerUpController::OnActivated, &ActivatePowerUpController::OnRefused,
                       [this] { _ui->EnableUi(); });
    }

private:
    // Reached from a plain success and from AskWhatRuns. The pending item is forgotten here, so a
    // later error cannot offer to force something that already runs.
    void OnActivated(const PowerUpResponseVo& powerUp) {
        _ui->EnableUi();
        _model->pendentPowerUpToActive.reset();
        _model->SetActivePowerUp(powerUp);
        OpenAnimation(powerUp);
        _sendEvent->Fire(marketing::EventsNames::PowerUpStart);
    }

    void OpenAnimation(const PowerUpResponseVo& powerUp) {
        // The power-up is copied into the callback, because the reference may be gone by the time
        // the package wait calls it.
        _package.Then([this, powerUp] {
            _popups->OpenDynamicObject(
                {.prefabUrl = _configuration->GetActivePowerUpPrefabName(powerUp.scope),
                 .moduleType = ModuleType::PowerUps,
                 .dynamicType = DynamicObjectType::Priorized,
                 .options = DynamicObjectsConfiguration::kActivePowerUpAnimation,
                 .poco = powerUp,
                 .sortingLayer = static_cast<SortingLayer>(_configuration->inventoryActivePowerUpSortingLayer)});
        });
    }

    // An ordinary refusal is final. With ranUntold set the activation may have happened after all,
    // so the server is asked before anything is shown.
    void OnRefused(const ResponseErrorVo& error) {
        if (error.ranUntold) return AskWhatRuns(error);
        Refuse(error);
    }

    // Leaves the pending power-up in place, since HandlePowerUpErrorController needs it to offer a
    // forced activation. The UI is enabled before the error is handled, because that may open a
    // popup which the player has to answer.
    void Refuse(const ResponseErrorVo& error) {
        _report->Fire({ReportErrorExceptionTypes::kActivatePowerupError,
                       "Error when user actives a powerup :" + error.ToString()});
        _ui->EnableUi();
        _handleError->Fire({error});
    }

    /// The server refused a copy sent again, and may have run an earlier one: what runs there tells.
    void AskWhatRuns(const ResponseErrorVo& refusal) {
        // The UI stays blocked during this second request. The refusal is captured by value, since
        // it has to outlive the callback that brought it.
        _whatRuns.Call(
            this, {HttpRequestMethod::Get, _endPoints->Casino().lobby},
            [this, refusal](const RunningPowerUpResponseVo& running) {
                // The item's presence is tested first, because an empty item would compare equal
                // to an empty pending one. A running item is taken to come with its power-up,
                // which is dereferenced below.
                if (running.item && running.item == _model->pendentPowerUpToActive) {
                    return OnActivated(*running.powerUp);
                }
                // It was not this one: the refusal is the player's to see, over what really runs.
                if (running.powerUp) {
                    // Say A was asked for and the server runs B: the model switches to B and
                    // announces it, A stays pending, and the refusal is then handled against the
                    // true state.
                    _model->SetActivePowerUp(*running.powerUp);
                } else {
                    // Nothing runs on the server, so a power-up still held here is out of date and
                    // is ended.
                    _model->OnPowerUpEnded();
                }
                Refuse(refusal);
            },
            // Nothing more is known, and the inventory still offers it.
            [this] { _ui->EnableUi(); }, [this] { _ui->EnableUi(); });
    }

    Inject<PowerUpsModel> _model;
    Inject<PowerUpsConfiguration> _configuration;
    Inject<IEndPointsModel> _endPoints;
    Inject<IApplicationDynamicObjectsModel> _popups;
    Inject<IBlockingUiHelper> _ui;
    Inject<CloseWindowAction> _closeWindow;
    Inject<HandleServerErrorAction> _handleError;
    Inject<DoAnErrorReportSignal> _report;
    Inject<marketing::SendDataEventAction> _sendEvent;
    Inject<IEntropy> _entropy;
    ActivatePowerUpInteractor _activate;
    GetRunningPowerUpInteractor _whatRuns;
    PowerUpsPackageWait _package;
};

// Handles two error codes and ignores the rest. The first leads to a question whose yes button
// repeats the activation with force; the second opens the general error popup.
class HandlePowerUpErrorController final : public Object {
public:
    void Execute(const HandleServerErrorPoco& poco) {
        using namespace ErrorLanguageKeys;
        const std::string& code = poco.responseVo.serverErrorCode;
        // The pending item is dereferenced for the yes button, so without one no question is
        // asked.
        if (code == ErrorCodes::PowerUps::kAnotherPowerUpActive && _model->pendentPowerUpToActive) {
            _ask->Fire({General::kGeneralBecarefulTitle, PowerUps::kPopupCarefulActivatePowerup, "",
                        General::kButtonYes, General::kButtonNo,
                        SignalContainer(_activate, ActivatePowerUpPoco{*_model->pendentPowerUpToActive, true})});
        } else if (code == ErrorCodes::PowerUps::kPowerUpNotFound) {
            _openSystemPopup->Fire(GeneralErrorPopup(*_popUps));
        }
    }

private:
    Inject<app::PopUpConfiguration> _popUps;
    Inject<PowerUpsModel> _model;
    Inject<ActivatePowerUpAction> _activate;
    Inject<OpenTwoButtonGenericPopupAction> _ask;
    Inject<OpenSystemPopupAction> _openSystemPopup;
};

/// One request at a time: a pack may bring the next power-up before the last has been answered.
class SavePowerUpController final : public Object {
public:
    // Only an item that finds the queue empty starts a request. If A is being saved when B and C
    // arrive, the size becomes 2 and then 3 and they just wait; A's answer sends B, and B's answer
    // sends C.
    void Execute(const PowerUpItemData& item) {
        _unsaved.push_back(item);
        if (_unsaved.size() == 1) SaveFirst();
    }

private:
    // The item stays at the front while its request runs. That is what tells Execute that a save
    // is under way, so it must not be removed before the answer.
    void SaveFirst() {
        _save.Call(
            this, {{HttpRequestMethod::Post, _endPoints->Casino().powerUps.savePowerUp}, _unsaved.front()},
            [this] { GoOn(); },
            [this](const ResponseErrorVo& error) {
                // Moves on before the error is reported and handled, so one failed save does not
                // hold up those behind it. The failed item is dropped, not sent again.
                GoOn();
                _report->Fire(
                    {ReportErrorExceptionTypes::kInventoryError, "Error saving a powerup: " + error.ToString()});
                _handleError->Fire({error});
            },
            // Only a new login or maintenance aborts a save, and they end the session that these were won in.
            [this] { _unsaved.clear(); });
    }

    // Called once for each answered request, when the queue still holds the item that was
    // answered; erasing from an empty vector would be undefined.
    void GoOn() {
        _unsaved.erase(_unsaved.begin());
        if (!_unsaved.empty()) SaveFirst();
    }

    Inject<IEndPointsModel> _endPoints;
    Inject<HandleServerErrorAction> _handleError;
    Inject<DoAnErrorReportSignal> _report;
    SavePowerUpInteractor _save;
    // In order of arrival. The front item is the one being saved, and an empty queue means that no
    // save is running.
    std::vector<PowerUpItemData> _unsaved;
};

// A click that comes too early is dropped, not remembered, so the player has to press again once
// the bundles are there.
class OpenHelpBono4HCollectorWindowController final : public Object {
public:
    void Execute() {
        // The button is there while its window is still loading.
        if (!_downloads->AreDependenciesDownloaded(ModuleType::Bonus4h)) return;
        _openPopup->Fire({.prefabUrl = _configuration->GetHelpWindowPrefabUrl(),
                          .moduleType = ModuleType::Bonus4h,
                          .dynamicType = DynamicObjectType::Priorized,
                          .options = DynamicObjectsConfiguration::kBono4HHelpPopup,
                          .sortingLayer = static_cast<SortingLayer>(_configuration->helpSortingLayer)});
    }

private:
    Inject<PowerUpsConfiguration> _configuration;
    Inject<IAbDownloadManager> _downloads;
    Inject<OpenPriorizedPopupAction> _openPopup;
};

class PowerUpsInstaller final : public Installer {
    void Describe(Fields& fields) override {
        fields.Required("configuration", _configuration);
        fields.Required("freePlayPopUp", _freePlayPopUp);
    }

    void InstallBindings(Container& container) override {
        // Must come before the binding, so that no controller is handed a configuration that is
        // not ready.
        _configuration.Contruct();
        container.BindValue(_configuration);
        container.BindValue(_freePlayPopUp);
        // Bound under both types: the controllers here inject the class itself for the help state
        // and the pending power-up, while other code can ask for the interface.
        container.Bind<PowerUpsModel, IPowerUpsModel>();
        container.BindHandler<PowerUpEndedAction, PowerUpEndedController>();
        container.BindHandler<PowerUpGamificationBarButtonAction, PowerUpGamificationBarButtonClickedController>();
        container.BindHandler<PowerUpGamificationBarOnCloseAction, PowerUpGamificationBarOnCloseController>();
        container.BindHandler<UpdateOnApplicationResumeAction, UpdatePowerupsOnApplicationResumeController>();

        // OpenInventorySequence names these two steps by type, so they are bound without an action
        // of their own.
        container.Bind<OpenPowerUpsInventoryController>();
        container.Bind<GetInventoryPowerupsSequentialController>();
        container.BindHandler<OpenPowerUpsInventoryAction, OpenInventorySequence>();
        container.BindHandler<OpenPowerupsHelpAction, OpenHelpBono4HCollectorWindowController>();

        container.BindHandler<OpenConfirmActivePowerUpPopupAction, OpenConfirmActivePowerUpPopupController>();
        container.BindHandler<CloseConfirmActivePowerUpPopupAction, CloseConfirmActivePowerUpPopupController>();
        container.BindHandler<ActivatePowerUpAction, ActivatePowerUpController>();
        container.BindHandler<HandlePowerUpErrorAction, HandlePowerUpErrorController>();
        container.BindHandler<SavePowerUpAction, SavePowerUpController>();

        BindBono4H(container);
    }

    PowerUpsConfiguration _configuration;
    PowerUpFreePlayPopUpConfiguration _freePlayPopUp;
};
PLEXO_COMPONENT(PowerUpsInstaller);

}  // namespace
}  // namespace plexo::rewards
