/*
 * These controllers decide when a tutorial starts, carry it from page to page and remember the
 * outcome in the local storage. At start-up the tutorials may be marked as seen; after that, an
 * unseen one is begun in the model and given a window at its stored page. From then on requests
 * reach TutorialProgressController, which passes them to the model, and the model's notifications
 * drive the window. The seen flags and last pages are found through the keys in
 * TutorialsConfiguration, so a tutorial needs an entry there to run at all. The sequential
 * controllers call EndedHandler on the paths that start nothing too, since the sequence waits for
 * it.
 */
#include "app/startup/steps.h"
#include "engine/scene/installer.h"
#include "engine/scene/scenes.h"
#include "foundation/error_report.h"
#include "foundation/global_constants.h"
#include "foundation/view_factory.h"
#include "lobby/tutorials/tutorial_view.h"
#include "lobby/tutorials/tutorials_configuration.h"
#include "managers/scenes/scenes_manager.h"
#include "managers/scenes/task_manager.h"
#include "platform/base/enum_names.h"
#include "server/storage/local_storage.h"
#include "userzone/user_detail_model.h"

namespace plexo::lobby {
namespace {

/// Spares the tutorials to a player who comes to this installation already past the first level.
class SetTutorialInitialStateController final : public SequentialController<> {
public:
    // A stored user id means that this installation has been through the check before, so the
    // level counts only on the first start without one. The comparison is strict: a player exactly
    // at kLevelToSeeTutorial still gets the tutorials.
    void Execute() override {
        using GlobalConstants::PlayerPrefsKeys::kUserId;

        // The whole id: the Facebook login compares all of it to tell another player.
        try {
            if (_storage->GetLong(kUserId, kNobody) == kNobody) {
                _storage->SetLong(kUserId, _user->UserId());
                if (_user->Level() > GlobalConstants::kLevelToSeeTutorial) {
                    for (const auto& entry : _configuration->tutorialsConfig)
                        _storage->SetBool(entry.tutorialSeenKey, true);
                }
            }
        } catch (const std::exception& exception) {
            // At worst the tutorials are shown once more: start-up goes on.
            _report->Fire({ReportErrorExceptionTypes::kInitializeApplicationError,
                           fmt::format("[TutorialError]An error has ocurred when restoring the tutorial exception: {}",
                                       exception.what())});
        }
        // Outside the try block, so that a failed storage access ends the step as well.
        EndedHandler();
    }

private:
    // Doubles as the default for a missing key, which is how a new installation is recognised.
    static constexpr Long kNobody = -1;

    Inject<DoAnErrorReportSignal> _report;

    Inject<userzone::IUserDetailModel> _user;
    Inject<TutorialsConfiguration> _configuration;
    Inject<PlayerPrefStorageInteractor> _storage;
};

// Starts the named tutorial at the page where the player left it, unless it has been seen. It
// serves both the action and the step of the first scene, and a name without an entry just ends
// it.
class ActivateTutorialIfNotSeenController final : public SequentialController<TutorialNames> {
public:
    void Execute(const TutorialNames& name) override {
        if (const TutorialConfig* const tutorial = _configuration->GetTutorialConfiguration(name)) Activate(*tutorial);
        EndedHandler();
    }

private:
    void Activate(const TutorialConfig& tutorial) {
        // Selected even when already seen, so that IsSeen and CurrentTutorialName answer for the
        // tutorial last asked for.
        _model->Select(tutorial.tutorialName, _storage->GetBool(tutorial.tutorialSeenKey));
        if (_model->IsSeen()) return;

        _track->Fire({marketing::FreshInstallFunnelEventValue::kTutorialWelcome});
        const Int page = _storage->GetInt(tutorial.tutorialLastPageSeenKey);
        // Pages count from 0: with a tutorialPageNum of 5, stored pages 0 to 4 open the window,
        // while 5 or a negative number leaves the model inactive.
        if (page < 0 || page >= tutorial.tutorialPageNum) return;

        if (_window) _window->GetNode().Destroy();
        // Must come before the window is made. The window notes the run number as it awakes and
        // resets the model on disposal only if that number still holds; with the number of the run
        // before, it would leave the model active for good.
        _model->Begin(page);
        AbDynamicSceneInfo info{{.prefabId = tutorial.tutorialPrefabName, .unloadsUnusedAssetsOnDestroy = true},
                                ModuleType::Tutorials};
        // Made inside the scene, it goes when the player leaves.
        _window = _windows.Create(page, info, _scenes->Find(EnumName(_scenesManager->GetCurrentScene())));
    }

    Inject<TutorialModel> _model;
    Inject<TutorialsConfiguration> _configuration;
    Inject<PlayerPrefStorageInteractor> _storage;
    Inject<marketing::TrackFreshInstallEventAction> _track;
    Inject<Scenes> _scenes;
    Inject<IScenesManager> _scenesManager;
    FromCommonAssetBundles<TutorialView> _windows;
    // Kept so that the next tutorial can remove a window that is still there.
    Handle<TutorialView> _window;
};

/// Moves the running tutorial on, and keeps how far it has come.
class TutorialProgressController final : public Object, public IInitializable {
public:
    void Initialize() override {
        _nextStep->Add(this, &TutorialProgressController::GoToNextStep);
        _turnPage->Add(this, [this] { GoToPage(_model->PageNum() + 1); });
        _goToPage->Add(this, &TutorialProgressController::GoToPage);
        _pause->Add(this, &TutorialProgressController::Pause);
        _pauseAndGoBack->Add(this, &TutorialProgressController::PauseAndGoToPreviousPage);
        _skip->Add(this, [this] { Close(*_skipped); });
        _end->Add(this, [this] { Close(*_ended); });
    }

private:
    // If paused, the model takes the next page at once. Otherwise it only asks the window to act,
    // and the page number changes when the page there fires its own turn, which comes back through
    // _turnPage. What is stored is therefore the page that the model has reached by then, perhaps
    // the same one.
    void GoToNextStep() {
        if (!_model->IsActive()) return;
        _model->GoToPage(_model->PageNum() + 1);
        StorePage();
    }

    void GoToPage(Int page) {
        // On page 2 only a request for 3 is heeded. A repeated or late request for 2, or one for
        // 4, changes nothing, so no page is skipped or shown twice this way.
        if (!_model->IsActive() || page != _model->PageNum() + 1) return;
        _model->SetPageNum(page);
        StorePage();
    }

    void Pause() {
        // A second pause is dropped here, so the window is not told again.
        if (_model->IsActive() && !_model->IsPaused()) _model->Pause();
    }

    // Pausing first makes the model's GoToPage resume directly on the earlier page rather than
    // press the current page's button. From page 3 the pages are hidden, then page 2 is shown and
    // the pause is over. On pages 0 and 1 the tutorial just stays paused. The stored page is not
    // touched.
    void PauseAndGoToPreviousPage() {
        if (!_model->IsActive()) return;
        _model->Pause();
        if (_model->PageNum() > 1) _model->GoToPage(_model->PageNum() - 1);
    }

    // The model is closed and the seen flag stored before anyone is notified: the lobby window
    // answers by asking for the chooser hint, and Ask refuses while a tutorial is active. A second
    // skip or end finds the model inactive and stops at the first line.
    void Close(const Signal<>& notification) {
        if (!_model->IsActive()) return;
        _model->Close();
        _storage->SetBool(Current().tutorialSeenKey, true);
        notification.Fire();
    }

    void StorePage() { _storage->SetInt(Current().tutorialLastPageSeenKey, _model->PageNum()); }
    /// A tutorial without an entry never becomes the current one.
    const TutorialConfig& Current() const {
        return *_configuration->GetTutorialConfiguration(_model->CurrentTutorialName());
    }

    Inject<TutorialModel> _model;
    Inject<TutorialsConfiguration> _configuration;
    Inject<PlayerPrefStorageInteractor> _storage;
    Inject<TutorialGoToNextStepAction> _nextStep;
    Inject<TutorialGoToNextStepAndCloseCurrentAction> _turnPage;
    Inject<TutorialGoToPageAction> _goToPage;
    Inject<PauseTutorialAction> _pause;
    Inject<PauseAndGoToPreviousTutorialPageAction> _pauseAndGoBack;
    Inject<SkipTutorialAction> _skip;
    Inject<EndTutorialAction> _end;
    Inject<OnSkipTutorialNotification> _skipped;
    Inject<OnEndTutorialNotification> _ended;
};

/// Has the game chooser show that it scrolls, once in the life of an installation.
class GetGameChooserTutorialDisplayedController final : public SequentialController<> {
public:
    void Execute() override {
        // The lobby tutorial asks as it ends, and its last page may have just set a new world loading: the chooser
        // on screen is then about to go, and the one to nudge is that of the scene that the change ends in.
        if (_scenes->IsChanging()) {
            AskOnceLoaded();
        } else {
            Ask();
        }
        EndedHandler();
    }

private:
    static constexpr auto& kSeenKey = GlobalConstants::PlayerPrefsKeys::kGameChooserTutorialSeen;

    // The hint counts as seen once its task is queued, not once it has been shown. While a
    // tutorial runs nothing is marked, so a later request can still succeed.
    void Ask() {
        if (_tutorial->IsActive() || _storage->GetBool(kSeenKey)) return;
        _tasks->EnqueueTask(SignalContainer(_showHint, true), _clock->Time());
        _storage->SetBool(kSeenKey, true);
    }

    void AskOnceLoaded() {
        // Clearing first leaves one handler however many requests arrive during one change of
        // scene. The handler then removes itself, so later loads do not ask again, and Ask checks
        // the flags as they stand after the load.
        _scenes->OnSceneLoaded.RemoveAll(this);
        _scenes->OnSceneLoaded.Add(this, [this] {
            _scenes->OnSceneLoaded.RemoveAll(this);
            Ask();
        });
    }

    Inject<IScenesManager> _scenes;
    Inject<ITutorialModel> _tutorial;
    Inject<PlayerPrefStorageInteractor> _storage;
    Inject<ITaskManager> _tasks;
    Inject<Clock> _clock;
    Inject<UpdateGameChooserTutorialVisibility> _showHint;
};

class TutorialInstaller final : public Installer {
public:
    void Describe(Fields& fields) override { fields.Required("configuration", _configuration); }

    // The progress controller and the window work on TutorialModel itself, while those that only
    // need to read the state take ITutorialModel.
    void InstallBindings(Container& container) override {
        container.BindValue(_configuration);
        container.Bind<TutorialModel, ITutorialModel>();
        container.Bind<TutorialProgressController>();
        BindStep<SetTutorialInitialStateController>(container, StartupStep::SetTutorialInitialState);

        container.BindHandler<ActivateTutorialIfNotSeenAction, ActivateTutorialIfNotSeenController>();
        // The same controller class answers the action for whichever tutorial is named; as a step
        // of the first scene it is given the lobby's.
        BindStep<ActivateTutorialIfNotSeenController>(container, FirstSceneStep::ActivateTutorialIfNotSeen,
                                                      TutorialNames::LobbyTutorial);
        container.BindHandler<GetGameChooserTutorialDisplayedAction, GetGameChooserTutorialDisplayedController>();
        BindStep<GetGameChooserTutorialDisplayedController>(container, FirstSceneStep::GetGameChooserTutorialDisplayed);
    }

private:
    TutorialsConfiguration _configuration;
};
PLEXO_COMPONENT(TutorialInstaller);

}  // namespace
}  // namespace plexo::lobby
