/*
 * Connects the popup and window actions to the model that queues them. Plain operations go
 * straight through ModelController, while opening and closing windows also pauses and resumes the
 * game. On arrival in the first scene a sequence step shows what was queued earlier.
 * BindApplicationPopups registers the model and ties each action to its handler.
 */
#include "app/popups/application_dynamic_object_model.h"
#include "app/popups/first_scene_popup_step.h"
#include "app/popups/popup_bindings.h"
#include "app/popups/window_loading.h"
#include "app/startup/steps.h"
#include "lobby/settings/settings_signals.h"
#include "lobby/settings/user_settings_model.h"
#include "managers/scenes/pause_manager.h"
#include "rewards/daily_bonus/daily_bonus_model.h"

namespace plexo::app {
namespace {

using Model = IApplicationDynamicObjectsModel;

/// Handles an action that is one operation of the model and nothing more.
template <auto kOperation, class... Payload>
class ModelController final {
public:
    // The operation is a member pointer fixed at compile time. With an empty payload pack, as for
    // ClosePopup, Execute takes no arguments.
    void Execute(const Payload&... payload) { (*_model.*kOperation)(payload...); }

private:
    Inject<Model> _model;
};

/// A room stays paused for as long as any window is left, however the change ends.
class WindowController : public Object {
protected:
    void ChangeWindows(const std::function<void(Model&)>& change) {
        try {
            change(*_model);
        } catch (...) {
            // A window that fails to open is taken out of the model, so the pause fired beforehand
            // may have to be lifted here.
            ResumeWithoutWindows();
            throw;
        }
        ResumeWithoutWindows();
    }

private:
    void ResumeWithoutWindows() {
        // Waiting windows count as active too: if A closes while B is queued, the model opens B
        // and the game stays paused.
        if (!_model->WindowIsActive()) _resumeGame->Fire(PauseAgent::WINDOW);
    }

    Inject<Model> _model;
    Inject<ResumeGameAction> _resumeGame;
};

class OpenWindowController final : public WindowController {
public:
    void Execute(const ManagedDynamicObjectCreatorData& request) {
        if (_settings->SettingsOpened()) _closeSettings->Fire();
        // Paused before the window opens; ChangeWindows lifts the pause again if no window is left
        // afterwards.
        _pauseGame->Fire(PauseAgent::WINDOW);
        ChangeWindows([&](Model& model) { model.OpenDynamicObject(request); });
    }

private:
    Inject<lobby::IUserSettingsModel> _settings;
    Inject<lobby::CloseUserSettingsAction> _closeSettings;
    Inject<PauseGameAction> _pauseGame;
};

class CloseWindowController final : public WindowController {
public:
    // The member pointer converts to the std::function, which calls it on the model it is given.
    void Execute() { ChangeWindows(&Model::CloseWindow); }
};

/// Shows what was queued while the lobby was loading.
class OpenQueuedApplicationPopupFromFirstSceneController final : public AbstractPopupFirstSceneController {
public:
    void Execute() override {
        if (IsInitializingTheGame() && !_dailyBonus->IsPinoraShowed()) {
            // Delayed popups go first. Without them a dispatch is requested, which shows nothing
            // yet if windows or priorized popups are waiting.
            _model->ArePriorizedDelayedPopupsPending() ? _model->ShowDelayedPriorizedPopUp()
                                                       : _model->DispatchPopUpsIfNoOneIsActive();
        }
        // Cleared only after IsInitializingTheGame has read it, since that check answers false
        // during a restart.
        _application->SetRestarting(false);
        // Reached whether or not a popup was shown; the step does not wait for one to be closed.
        EndedHandler();
    }

private:
    Inject<Model> _model;
    Inject<rewards::IDailyBonusModel> _dailyBonus;
};

}  // namespace

void BindApplicationPopups(Container& container) {
    container.Bind<ApplicationDynamicObjectModel, Model>();
    container.Bind<WaitForAnimationEndedSequentialController>();
    container
        .BindHandler<InsertPopupAction, ModelController<&Model::OpenDynamicObject, DynamicGameObjectCreatorData>>();
    container.BindHandler<ClosePopupAction, ModelController<&Model::ClosePopup>>();
    container.BindHandler<DequeueApplicationPopupAction, ModelController<&Model::DispatchPopUpsIfNoOneIsActive>>();
    container.BindHandler<ShowDelayedPriorizedPopupAction, ModelController<&Model::ShowDelayedPriorizedPopUp>>();
    container.BindHandler<CleanAllPopupsAction, ModelController<&Model::Clean>>();
    // Windows need controllers of their own because of the pause, which ModelController knows
    // nothing about.
    container.BindHandler<OpenWindowAction, OpenWindowController>();
    container.BindHandler<CloseWindowAction, CloseWindowController>();
    BindStep<OpenQueuedApplicationPopupFromFirstSceneController>(
        container, FirstSceneStep::OpenQueuedApplicationPopupFromFirstScene);
}

}  // namespace plexo::app
