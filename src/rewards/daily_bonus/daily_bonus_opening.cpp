// Bringing the ball game and its popups to the screen, and taking them away.
#include "app/popups/dynamic_game_object.h"
#include "app/popups/first_scene_popup_step.h"
#include "app/popups/generic_popups.h"
#include "app/popups/popup_signals.h"
#include "app/startup/startup_controller.h"
#include "app/startup/steps.h"
#include "app/ui_blocker/ui_blocker_model.h"
#include "foundation/errors/error_signals.h"
#include "foundation/errors/server_errors.h"
#include "foundation/global_constants.h"
#include "lobby/settings/settings_signals.h"
#include "lobby/tutorials/tutorial_model.h"
#include "managers/assetbundles/ab_download_manager.h"
#include "managers/scenes/task_manager.h"
#include "marketing/marketing_signals.h"
#include "rewards/daily_bonus/daily_bonus_model_impl.h"
#include "rewards/daily_bonus/daily_bonus_signals.h"
#include "server/session/end_points.h"
#include "server/storage/local_storage.h"

namespace plexo::rewards {
namespace {

using GlobalConstants::PlayerPrefsKeys::kDailyBonusTutorialSeen;
using namespace DynamicObjectsConfiguration;

// Fills in what the popups of this game have in common. The poco is the data the popup reads back
// with GetPoco, and it stays empty for those that show fixed content.
ManagedDynamicObjectCreatorData Popup(const TemplateName& name, SortingLayer layer, DynamicObjectOptions options,
                                      Poco poco = {}) {
    return {.prefabUrl = name,
            .moduleType = ModuleType::DailyBonus,
            .dynamicType = DynamicObjectType::Priorized,
            .options = options,
            .poco = std::move(poco),
            .sortingLayer = layer};
}

/// Opens the window on the stored login, with the result of a shot that was never collected on top.
class DailyBonusInsantiator final : public Object {
public:
    /// False when the package has not arrived.
    bool OpenIfReady() {
        // Checked before anything else, so a false answer leaves the screen and the input block as
        // they were.
        if (!_downloads->AreDependenciesDownloaded(ModuleType::DailyBonus)) return false;
        // A login must be stored by now, as value() throws without one. The copy keeps the window
        // and the result popup on the same data.
        const DailyBonusLoginPoco login = _model->Login().value();
        _enableUi->Fire();
        // The flag is written when the help popup goes away, so the tutorial comes up at each
        // opening until then.
        if (!_storage->GetBool(kDailyBonusTutorialSeen)) {
            _openPopup->Fire(
                Popup(_configuration->tutorialPrefabId, _configuration->popupSortingLayer, kDailyBonusTutorial));
        }
        _openWindow->Fire({.prefabUrl = _configuration->prefabId,
                           .moduleType = ModuleType::DailyBonus,
                           .dynamicType = DynamicObjectType::Window,
                           .options = kDailyBonusWindow,
                           .poco = login,
                           .sortingLayer = _configuration->windowSortingLayer});
        // Fired after the window, to put the result on top of it. The window sees the same field
        // and loads no ball beneath.
        if (login.unreedemedPlay) _openResult->Fire(*login.unreedemedPlay);
        return true;
    }

    /// Blocks input until the package is there, or the player gives up at the time-out notice.
    void OpenWhenReady() {
        // With the package already there the window opens at once, and neither the input block nor
        // the listeners are needed.
        if (OpenIfReady()) return;
        _disableUi->Fire(true);
        // Both listeners are added before the download is asked for, so that an immediate answer
        // is not lost.
        _downloads->OnDependenciesReady.Add(this, [this](ModuleType module) {
            if (module != ModuleType::DailyBonus) return;
            // The listeners go before the window opens, so a later event for this module cannot
            // open it a second time.
            StopWaiting();
            OpenIfReady();
        });
        _downloads->OnCustomTimeoutError.Add(this, [this](ModuleType module) {
            // Time-outs of other modules are ignored, and so is a repeated one while the notice is
            // up, which would stack a second notice on the first.
            if (module != ModuleType::DailyBonus || _notice) return;
            // Accepting the notice ends the wait: the listeners are gone, so a package that
            // arrives afterwards no longer opens the window.
            _noticeAccepted->Add(this, &DailyBonusInsantiator::StopWaiting);
            _notice = _creator->Create(
                ErrorSlotPopup(*_popUps, _popUps->customTimeoutErrorPopup, _popUps->customTimeoutErrorTitle));
        });
        _downloads->DownloadDependencies(ModuleType::DailyBonus);
    }

private:
    // Ends the wait for either reason, the package's arrival or the player giving up. Whatever
    // OpenWhenReady set up has to be undone here, above all the input block, or the player could
    // not go on.
    void StopWaiting() {
        if (_notice) _notice->Close();
        _downloads->OnDependenciesReady.RemoveAll(this);
        _downloads->OnCustomTimeoutError.RemoveAll(this);
        _noticeAccepted->RemoveAll(this);
        _enableUi->Fire();
    }

    Inject<DailybonusConfiguration> _configuration;
    Inject<app::PopUpConfiguration> _popUps;
    Inject<DailyBonusModel> _model;
    Inject<IAbDownloadManager> _downloads;
    Inject<IDynamicGameObjectCreator> _creator;
    Inject<PlayerPrefStorageInteractor> _storage;
    Inject<DisableUiAction> _disableUi;
    Inject<EnableUiAction> _enableUi;
    Inject<OpenPriorizedPopupAction> _openPopup;
    Inject<OpenWindowAction> _openWindow;
    Inject<DailyBonusOpenResumePopUpAction> _openResult;
    Inject<CloseWindowOnCustomTimeoutErrorSignal> _noticeAccepted;
    // Set once the download has timed out. It tells a first time-out from a repeated one.
    Handle<DynamicGameObject> _notice;
};

/// Start-up goes on without the daily bonus if it must.
class DailyBonusLoginController final : public StartupController<> {
    // Success and both kinds of failure end in EndedHandler, since the step would otherwise hold
    // up the start. After a failure the model has no login, and ShowDailyBonusController then
    // opens nothing.
    void Execute() override {
        const auto failed = [this](const ResponseErrorVo& error) {
            Report("error doing DailyBonus Login: " + error.ToString());
            EndedHandler();
        };
        _login.Call(
            this, {HttpRequestMethod::Get, _endPoints->Casino().dailyBonus.loginDailyBonus},
            [this](const DailyBonusLoginPoco& login) {
                _model->SetDailyBonusPoco(login);
                EndedHandler();
            },
            failed, failed);
    }

    Inject<IEndPointsModel> _endPoints;
    Inject<DailyBonusModel> _model;
    DailyBonusLoginInteractor _login;
};

// Decides what the first scene does about the daily bonus. During the tutorial it just marks the
// play as pending; while the game is starting it may open the window; in other cases it does
// nothing. Each way reaches EndedHandler, so that the next step can run.
class ShowDailyBonusController final : public AbstractPopupFirstSceneController {
    void Execute() override {
        if (_tutorial->IsActive()) {
            // The notification is marked as unseen before the pending play is announced.
            _setSeen->Fire(false);
            _model->NotifyPendingDailyBonus();
        } else if (IsInitializingTheGame() && _model->Login()) {
            // Read from the stored login and the clock. A next play at 5000 is free when the clock
            // stands at 5000 or later.
            const bool isFree = _model->IsFreePlayAvailable();
            // Only a free shot holds the queued popups back until the window closes; the result of an uncollected
            // shot shows beside them. When the package is missing nothing opens, and nothing is held back.
            if (_model->Login()->unreedemedPlay)
                _instantiator->OpenIfReady();
            else if (isFree)
                _model->SetPinoraShowed(_instantiator->OpenIfReady());
            // Sent for a waiting free shot even when the window could not open.
            if (isFree) _sendEvent->Fire(marketing::EventsNames::PinoraReady);
        }
        EndedHandler();
    }

    Inject<DailyBonusModel> _model;
    Inject<DailyBonusInsantiator> _instantiator;
    Inject<lobby::ITutorialModel> _tutorial;
    Inject<lobby::SetPinoraNotificationSeenAction> _setSeen;
    Inject<marketing::SendDataEventAction> _sendEvent;
};

// Opens the game on demand with a new login, so that the board is up to date. Unlike the step at
// start-up, it waits for a missing package and shows errors to the player.
class DailyBonusForceLoginController final : public Object {
public:
    void Execute() {
        _disableUi->Fire(true);
        _login.Call(
            this, {HttpRequestMethod::Get, _endPoints->Casino().dailyBonus.loginDailyBonus},
            [this](const DailyBonusLoginPoco& login) {
                // Has to come before OpenWhenReady, which may block input again for the download.
                // The other way round, this call would lift that block while the package is still
                // on its way.
                _enableUi->Fire();
                _model->SetDailyBonusPoco(login);
                _instantiator->OpenWhenReady();
            },
            [this](const ResponseErrorVo& error) {
                _enableUi->Fire();
                _report->Fire(
                    {ReportErrorExceptionTypes::kDailyBonusError, "Error on daily bonus login " + error.ToString()});
                _handleError->Fire({error, ErrorOrigin::DailyBonus});
            },
            [this] { _enableUi->Fire(); });
    }

private:
    Inject<IEndPointsModel> _endPoints;
    Inject<DailyBonusModel> _model;
    Inject<DailyBonusInsantiator> _instantiator;
    Inject<DisableUiAction> _disableUi;
    Inject<EnableUiAction> _enableUi;
    Inject<DoAnErrorReportSignal> _report;
    Inject<HandleServerErrorAction> _handleError;
    DailyBonusLoginInteractor _login;
};

// Serves two senders: the window at the end of a shot, and the opening of a window whose login
// holds an uncollected one. The shot travels with the popup, which shows it without asking the
// model.
class DailyBonusOpenResumePopUpController final : public Object {
public:
    void Execute(const DailyBonusPlayPoco& shot) {
        _openPopup->Fire(
            Popup(_configuration->resumePrefabId, _configuration->windowSortingLayer, kDailyBonusTutorialResume, shot));
    }

private:
    Inject<DailybonusConfiguration> _configuration;
    Inject<OpenPriorizedPopupAction> _openPopup;
};

// Opened when the player presses the accumulated plays button with no play to take.
class DailyBonusAccumulatedPlaysHelpController final : public Object {
public:
    void Execute() {
        _openPopup->Fire(Popup(_configuration->accumulatedPlaysTutorialPrefabId, _configuration->windowSortingLayer,
                               kDailyBonusTutorialAccumulated));
    }

private:
    Inject<DailybonusConfiguration> _configuration;
    Inject<OpenPriorizedPopupAction> _openPopup;
};

class DailyBonusUpdatePaytableStateController final : public Object {
public:
    // Goes through the model, which turns the request into the notification that views listen to.
    void Execute(PinoraState state) { _model->UpdatePaytableState(state); }

private:
    Inject<DailyBonusModel> _model;
};

class DailyBonusCloseHelpPopupController final : public Object {
public:
    // Kept in the player's preferences, where OpenIfReady looks before it shows the tutorial.
    void Execute() { _storage->SetBool(kDailyBonusTutorialSeen, true); }

private:
    Inject<PlayerPrefStorageInteractor> _storage;
};

// Closes the window first and then lets the next queued popup come, so that it does not open over
// a game that is still on screen.
class DailyBonusCloseWindowController final : public Object {
public:
    void Execute() {
        _tasks->ExecuteTaskInmediately(SignalContainer(_closeWindow));
        // The popups of the first scene were held back for the game.
        if (_scenes->GetCurrentScene() == SceneName::SlotsWorld)
            _tasks->ExecuteTaskInmediately(SignalContainer(_dequeue), true);
    }

private:
    Inject<ITaskManager> _tasks;
    Inject<IScenesManager> _scenes;
    Inject<CloseWindowAction> _closeWindow;
    Inject<DequeueApplicationPopupAction> _dequeue;
};

// Fired when the window is taken down, whatever closed it. Without this the model would go on
// reporting the game as shown.
class DailyBonusClosedController final : public Object {
public:
    void Execute() { _model->SetPinoraShowed(false); }

private:
    Inject<DailyBonusModel> _model;
};

}  // namespace

// Called by the installer after it has bound DailyBonusModel, which the classes here inject. The
// login runs as a step of the start-up and the window as one of the first scene, so the second can
// use what the first has stored.
void BindDailyBonusOpening(Container& container) {
    container.Bind<DailyBonusInsantiator>();
    BindStep<DailyBonusLoginController>(container, StartupStep::DailyBonusLogin);
    BindStep<ShowDailyBonusController>(container, FirstSceneStep::ShowDailyBonus);
    container.BindHandler<DailyBonusForceLoginAction, DailyBonusForceLoginController>();
    container.BindHandler<DailyBonusOpenResumePopUpAction, DailyBonusOpenResumePopUpController>();
    container.BindHandler<DailyBonusAccumulatedPlaysHelpAction, DailyBonusAccumulatedPlaysHelpController>();
    container.BindHandler<DailyBonusUpdatePaytableStateAction, DailyBonusUpdatePaytableStateController>();
    container.BindHandler<DailyBonusCloseHelpPopupAction, DailyBonusCloseHelpPopupController>();
    container.BindHandler<DailyBonusCloseWindowAction, DailyBonusCloseWindowController>();
    container.BindHandler<DailyBonusClosedAction, DailyBonusClosedController>();
}

}  // namespace plexo::rewards
