// From a tap on a game to its scene, or to the window that downloads it.
#include "app/configuration/deployment_settings.h"
#include "app/popups/dynamic_objects_configuration.h"
#include "app/popups/generic_popups.h"
#include "app/popups/popup_signals.h"
#include "app/ui/ui_blocker.h"
#include "events/presentation/event_info_model.h"
#include "events/presentation/events_model.h"
#include "foundation/global_constants.h"
#include "foundation/scenes_properties.h"
#include "lobby/launch/launch_signals.h"
#include "lobby/lobby_bindings.h"
#include "lobby/settings/user_settings_model.h"
#include "lobby/worlds/world_configuration.h"
#include "managers/assetbundles/ab_download_manager.h"
#include "managers/assetbundles/asset_bundle_model.h"
#include "managers/assetbundles/collect_asset_bundles.h"
#include "managers/scenes/scenes_manager.h"
#include "managers/scenes/task_manager.h"
#include "marketing/marketing_signals.h"
#include "platform/base/log.h"
#include "server/files/download_image_interactor.h"
#include "server/files/download_remote_file_interactor.h"

namespace plexo::lobby {
namespace {

// Sets the event state, asks which packages of the two scenes are missing, and then either goes to
// the game or hands over to GameDownloadController. The choice between the two is made in Launch,
// once the collecting has answered.
class LoadGameController final : public Object {
public:
    void Execute(const LoadGamePoco& launch) {
        const events::EventLauncherData& event = launch.eventLauncherData;
        _events->SetActiveEvent(event.activeEvent);
        // Has to run before the next line, which overwrites the size that is saved here.
        _events->SetPreviousBetSizeType(_events->CurrentBetSizeType());
        _events->SetCurrentBetSizeType(event.betSizeType);
        _eventInfo->SetInitialBet(event.minBet);
        const auto failed = [](const ResponseErrorVo& error) { Log::Error("Can't download game: {}", error.message); };
        // The launch is captured by value because the answer can come after Execute has returned
        // and its reference is gone. Both failure callbacks only log, and no scene change is
        // started.
        _collect->Call(
            this, {EnumName(launch.transitionSceneName), EnumName(launch.gameSceneName)},
            [this, launch](const AssetBundleDataList& missing) { Launch(launch, missing); }, failed, failed);
    }

private:
    void Launch(const LoadGamePoco& launch, const AssetBundleDataList& missing) {
        const SceneName game = launch.gameSceneName;
        const LoadScenesData change{_scenes->GetCurrentScene(), launch.transitionSceneName, game,
                                    _settings->Language()};
        const ModuleType module = FastToModuleType(_properties->GetScenePropertiesByName(game).type);
        // Both parts are needed: the scenes' own packages and those that the game's module depends
        // on. With nothing missing but the dependencies absent, the code goes on to the download
        // path with an empty list, and the window then waits for the dependencies alone.
        if (missing.empty() && _onDemand->AreDependenciesDownloaded(module)) {
            _blocker->DisableUi(IBlockingUiHelper::kLoaderVisible);
            _scenes->LoadScene(change);
            return _goneToScene->Fire(game);
        }

        // A missing package named after one of the two scenes has that scene's bundles removed
        // before the download starts. If only the game's package is missing, nothing is removed
        // for the transition scene.
        for (const AssetBundleDataResponsePoco& zip : missing) {
            for (const SceneName scene : {launch.transitionSceneName, game}) {
                if (zip.assetBundleName == EnumName(scene)) _packages->RemoveGameAssetBundles(scene);
            }
        }
        // Both stores are filled before the signal, because GameDownloadController reads them when
        // the picture arrives: the cached change says where to go, and the package list whether
        // the game's own part is still to come.
        _scenes->SetCachedGameToLoad(change);
        _downloads->SetAssetBundleToDownloadData(missing);
        _download->Fire({game});
    }

    Inject<events::IEventsModel> _events;
    Inject<events::IEventInfoModel> _eventInfo;
    Inject<CollectAssetBundlesToDownloadFacadeInteractor> _collect;
    Inject<IScenesManager> _scenes;
    Inject<IUserSettingsModel> _settings;
    Inject<ScenesPropertiesConfiguration> _properties;
    Inject<IAbDownloadManager> _onDemand;
    Inject<IBlockingUiHelper> _blocker;
    Inject<IAssetBundleManager> _packages;
    Inject<IAssetBundleModel> _downloads;
    Inject<GameDownloadAction> _download;
    Inject<marketing::SendGoToSceneEventAction> _goneToScene;
};

/// Fetches the game's picture behind a plain window, then opens the download window with it.
class GameDownloadController final : public Object {
public:
    void Execute(const DownloadGamePoco& download) {
        // The window of the game whose picture is on its way opens first; this one would close it.
        if (_image.IsBusy()) return Log::Warning("The picture of {} is still on its way", EnumName(_game));
        // Released in each outcome of the picture request, so a new way out of this class has to
        // release it too.
        _blocker->DisableUi(IBlockingUiHelper::kLoaderVisible);
        // Assigned after the busy check, so that a refused call leaves the name of the pending
        // game alone, and before the request, since the address is built from it.
        _game = download.targetSceneName;
        OpenWindow(_popUps->fullScreenCharging, _popUps->popupSortingLayer,
                   DynamicObjectsConfiguration::kFullScreenCharging);
        _image.Call(this, {.url = LoaderImageUrl()}, &GameDownloadController::OnImageDownloaded,
                    &GameDownloadController::OnImageDownloadedError, &GameDownloadController::OnImageDownloadedError);
    }

private:
    SceneType GameType() const { return _properties->GetScenePropertiesByName(_game).type; }

    // Picks the picture by kind of game and quality of device. A video bingo game on an HD device
    // is looked for under VideoBingo/HD, a game of another type on another device under Slots/SD;
    // the file is the scene's name followed by Loader.jpg.
    std::string LoaderImageUrl() const {
        return fmt::format("{}/{}/{}/{}/{}Loader.jpg", _application->resourcesUrl,
                           GlobalConstants::AssetBundles::kLoaderImagesFolder,
                           GameType() == SceneType::VideobingoGame ? "VideoBingo" : "Slots",
                           _quality->IsHdDevice() ? "HD" : "SD", EnumName(_game));
    }

    void OpenWindow(const std::string& name, SortingLayer layer, DynamicObjectOptions options, Poco poco = {}) {
        const ManagedDynamicObjectCreatorData window{.prefabUrl = name,
                                                     .moduleType = ModuleType::CommonApplication,
                                                     .dynamicType = DynamicObjectType::Window,
                                                     .options = options,
                                                     .poco = std::move(poco),
                                                     .sortingLayer = layer};
        _tasks->ExecuteTaskInmediately(SignalContainer(_openWindow, window));
    }

    // Takes down the plain window first, then opens the download window only if a scene change is
    // still cached. The UI is enabled either way, as the block from Execute would otherwise stay.
    void OnImageDownloaded(const DownloadImageResponseVo& image) {
        _tasks->ExecuteTaskInmediately(SignalContainer(_closeWindow));
        // Maintenance may have taken the player elsewhere meanwhile.
        if (const std::optional<LoadScenesData> change = _scenes->CachedGameToLoad()) {
            const ModuleType module = FastToModuleType(GameType());
            const WorldConfiguration& world = _loaders->GetSceneConfiguration(GameType());
            // The two flags are worked out now, not when the game was tapped, so dependencies that
            // became ready along with the picture count as present. The negated one is true when
            // no package of the game is left to download.
            OpenWindow(world.gameDownloadingPrefab, world.sortingLayer,
                       DynamicObjectsConfiguration::kGameDownloadWindow,
                       DownloadGameWindowPoco{image.texture, _onDemand->AreDependenciesDownloaded(module),
                                              !_downloads->HasAssetBundlesToDownload(), module, *change});
        }
        _blocker->EnableUi();
    }

    // Serves both failure callbacks of the request. The plain window is closed and the UI enabled
    // before the error popup opens, so the player can answer it.
    void OnImageDownloadedError() {
        _tasks->ExecuteTaskInmediately(SignalContainer(_closeWindow));
        _blocker->EnableUi();
        _report->Fire({ReportErrorExceptionTypes::kDownloadGameError,
                       "Error downloading an IMAGE of game with target scene: " + EnumName(_game)});
        _tasks->ExecuteTaskInmediately(SignalContainer(_openSystemPopup, GeneralErrorPopup(*_popUps)));
    }

    Inject<app::PopUpConfiguration> _popUps;
    Inject<InitializeApplicationConfiguration> _application;
    Inject<GameLoadersConfiguration> _loaders;
    Inject<ScenesPropertiesConfiguration> _properties;
    Inject<IScenesManager> _scenes;
    Inject<IAbDownloadManager> _onDemand;
    Inject<IAssetBundleModel> _downloads;
    Inject<QualityHelper> _quality;
    Inject<IBlockingUiHelper> _blocker;
    Inject<ITaskManager> _tasks;
    Inject<OpenWindowAction> _openWindow;
    Inject<CloseWindowAction> _closeWindow;
    Inject<OpenSystemPopupAction> _openSystemPopup;
    Inject<DoAnErrorReportSignal> _report;
    DownloadImageInteractor _image;
    SceneName _game = SceneName::Splash;
};

// Stops the file transfer and then closes the window, so whoever fires the action does not have to
// close it too.
class GameDownloadCancelController final : public Object {
public:
    void Execute() {
        _download->Abort();
        _closeWindow->Fire();
    }

private:
    Inject<DownloadRemoteFileInteractor> _download;
    Inject<CloseWindowAction> _closeWindow;
};

}  // namespace

void BindLaunching(Container& container) {
    container.BindHandler<LoadGameAction, LoadGameController>();
    container.BindHandler<GameDownloadAction, GameDownloadController>();
}

// Kept apart from BindLaunching, so the caller can put the cancel handler into a different
// container from the one that holds the launch handlers.
void BindDownloadCancelling(Container& world) {
    world.BindHandler<GameDownloadCancelAction, GameDownloadCancelController>();
}

}  // namespace plexo::lobby
