/*
 * Shows a game's download and then lets its loader scene pass. The download window keeps two
 * flags, one for the game's own packages and one for those shared by its kind; an arrival sets its
 * flag, and the scene is loaded when both are true. Listeners for the arrivals are added before
 * the matching download is started, so an early end is heard. The loader scene reports itself
 * ready as soon as it starts.
 */
#include "app/loading/random_text_helper.h"
#include "app/popups/dynamic_game_object.h"
#include "app/popups/popup_signals.h"
#include "engine/graphics/image.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "foundation/conversions.h"
#include "foundation/scenes_properties.h"
#include "managers/assetbundles/ab_download_manager.h"
#include "managers/assetbundles/game_download_signals.h"
#include "managers/scenes/pause_manager.h"
#include "managers/scenes/scene_signals.h"
#include "managers/scenes/scenes_manager.h"
#include "managers/scenes/task_manager.h"
#include "managers/sound/sound.h"
#include "marketing/funnels.h"
#include "marketing/marketing_signals.h"
#include "shop/shop_signals.h"

namespace plexo::lobby {
namespace {

/// Downloads a game's own packages and those common to its kind, and loads the game when it has both.
class GameDownloadView final : public ColoredPopup {
public:
    void Describe(Fields& fields) override {
        ColoredPopup::Describe(fields);
        fields.Required("cancel", _cancelButton);
        fields.Required("progressBar", _progressBar);
        fields.Required("tip", _text);
        fields.Required("background", _background);
    }

private:
    void OnConstructed() override {
        // The window holds its own copy, since the two flags in it are changed as packages arrive.
        _download = GetPoco<DownloadGameWindowPoco>();
        _background->SetSprite(_download.loaderTexture);
    }

    void OnInstanciated() override {
        // A window closed before it got here starts no download and listens to nothing.
        if (IsClosed()) return;
        _started->Fire();
        _cancelButton->OnClick.Add(this, &GameDownloadView::Cancel);
        _progress->Add(this, &GameDownloadView::ShowProgress);
        _gameDownloaded->Add(this, [this] { Arrived(_download.hasGameDownloaded); });
        // Maintenance goes the same way as a cancel during the transfer:
        // GameDownloadCancelController aborts it and closes the window.
        _maintenance->Add(this, [this] { _cancel->Fire(); });
        // The loader scene, with the same picture, is in place by then.
        _loadingPercentage->Add(this, [this] { ClosePopup(); });
        // The tips follow the scene the player is still in, not the game being fetched.
        const SceneType world = _properties->GetScenePropertiesByName(_scenes->GetCurrentScene()).type;
        StartRoutine(_tips.ShowTips(_text, world, TextViewEnum::GameDownload));

        if (!_download.hasGameDownloaded) {
            _track->Fire({marketing::FreshInstallFunnelEventValue::kFirstAccessToDownloadGame});
            _tasks->ExecuteTaskInmediately(SignalContainer(_downloadGame), true);
        }
        // With the shared packages present only the game's own can be outstanding. If they are,
        // this call does nothing and their arrival loads the game; if they are not, as when the
        // player had both from the start, it loads at once.
        if (_download.hasCommonGameDownloaded) return LoadGameIfComplete();
        _onDemand->OnDependenciesReady.Add(this, [this](ModuleType module) {
            // Other modules may become ready meanwhile; only the one this game needs counts.
            if (module == _download.moduleType) Arrived(_download.hasCommonGameDownloaded);
        });
        _onDemand->DownloadDependencies(_download.moduleType);
    }

    // Keeps a later arrival from loading the game: after a cancel the shared packages may still
    // finish, and their handler would otherwise go on to LoadScene.
    void OnDeInstanciated() override {
        _maintenance->RemoveAll(this);
        _gameDownloaded->RemoveAll(this);
        _onDemand->OnDependenciesReady.RemoveAll(this);
    }

    void OnDestroy() override { _ended->Fire(); }

    void ShowProgress(const DownloadProgressPoco& progress) {
        const Long done = BytesConverter::BytesToKilobytes(progress.totalBytesDownloaded);
        const Long total = BytesConverter::BytesToKilobytes(progress.totalBytesToDownload);
        if (done == total) _cancelButton->SetInteractable(false);
        // 512 of 2048 kilobytes fill 0.25 of the bar; the casts keep the division from being a
        // whole-number one. A total of 0 shows a full bar instead of dividing by zero.
        _progressBar->SetFillAmount(total > 0 ? static_cast<float>(done) / static_cast<float>(total) : 1);
    }

    // Takes the flag by reference and sets it here. A repeated arrival finds it already true and
    // does nothing more.
    void Arrived(bool& half) {
        if (!std::exchange(half, true)) LoadGameIfComplete();
    }

    void LoadGameIfComplete() {
        if (!_download.hasGameDownloaded || !_download.hasCommonGameDownloaded) return;
        _progressBar->SetFillAmount(1);
        _cancelButton->SetInteractable(false);
        _scenes->LoadScene(_download.loadScenesData);
        _goneToScene->Fire(_download.loadScenesData.targetSceneName);
    }

    void Cancel() {
        _cancelButton->SetInteractable(false);
        _track->Fire({marketing::FreshInstallFunnelEventValue::kFirstAccessToDownloadGameCancelled});
        // The common packages go on downloading in the background.
        _download.hasGameDownloaded ? ClosePopup() : _cancel->Fire();
    }

    Inject<IScenesManager> _scenes;
    Inject<ScenesPropertiesConfiguration> _properties;
    Inject<IAbDownloadManager> _onDemand;
    Inject<ITaskManager> _tasks;
    Inject<StartDownloadGameAction> _started;
    Inject<EndDownloadGameAction> _ended;
    Inject<DownloadAssetBundlesAction> _downloadGame;
    Inject<GameDownloadCancelAction> _cancel;
    Inject<UpdateDownloadProgressNotification> _progress;
    Inject<AssetBundleDownloadEndedNotification> _gameDownloaded;
    Inject<AbortGameDownloadByMaintenanceNotification> _maintenance;
    Inject<LoadingPercentageUpdatedNotification> _loadingPercentage;
    Inject<marketing::TrackFreshInstallEventAction> _track;
    Inject<marketing::SendGoToSceneEventAction> _goneToScene;
    RandomTextHelper _tips;
    Handle<Button> _cancelButton;
    Handle<Image> _progressBar;
    Handle<Text> _text;
    Handle<Image> _background;
    DownloadGameWindowPoco _download;
};
PLEXO_COMPONENT(GameDownloadView);

/// On every game's loader scene, which has nothing of its own to wait for. The room lifts it, with SetAnimationReady.
class GameLoaderView final : public Component {
    void Start() override {
        _sounds->Stop(SoundType::Master, true);
        // Ends a pause that is still in force from the scene before.
        _pause->ForceResume();
        _scenes->SetTransitionDataReady();
        _scenes->SetTransitionAnimationReady();
        _scenes->SetDataReady();
        _consumePendingPurchases->Fire();
    }

    Inject<ISoundManagerForViews> _sounds;
    Inject<IPauseManager> _pause;
    Inject<IScenesManager> _scenes;
    Inject<shop::ConsumePendingPurchasesAction> _consumePendingPurchases;
};
PLEXO_COMPONENT(GameLoaderView);

}  // namespace
}  // namespace plexo::lobby
