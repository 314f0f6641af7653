/*
 * Wires the package classes into the container: the manager of opened packages, the on-demand
 * downloader, and the models and controllers of game downloads. Signals and actions are tied to
 * handlers, and two bindings are start-up steps. The two small controllers here pass package
 * errors on to the error report and switch the model's downloading state. AssetBundleInstaller
 * feeds its configured package lists into the same function that other code can call directly.
 */
#include "managers/assetbundles/asset_bundle_installer.h"

#include "app/startup/steps.h"
#include "engine/scene/installer.h"
#include "managers/assetbundles/ab_download_manager_impl.h"
#include "managers/assetbundles/asset_bundle_manager_impl.h"
#include "managers/assetbundles/asset_bundle_model.h"
#include "managers/assetbundles/collect_asset_bundles.h"
#include "managers/assetbundles/download_asset_bundles_controller.h"
#include "managers/assetbundles/download_asset_bundles_sequential_controller.h"
#include "managers/assetbundles/download_game_model.h"
#include "managers/assetbundles/startup_controllers.h"

namespace plexo::managers {
namespace {

// Keeps only the exception's own text; an inner exception is not unpacked here.
class AssetBundleErrorController final : public Object {
public:
    void Execute(const AssetBundleErrorResponseDto& error) {
        _report->Fire(
            {ReportErrorExceptionTypes::kLoadAssetBundleError, fmt::format("Exception: {}", error.exception.what())});
    }

private:
    Inject<DoAnErrorReportSignal> _report;
};

// One body serves both ends of a download: the start action sets the flag to true and the end
// action to false.
template <bool IsDownloading>
class GameDownloadStateController final : public Object {
public:
    void Execute() { _model->SetIsDownloadingGame(IsDownloading); }

private:
    Inject<IDownloadGameModel> _model;
};

using StartGameDownloadController = GameDownloadStateController<true>;
using EndGameDownloadController = GameDownloadStateController<false>;

}  // namespace

void InstallAssetBundles(Container& container, GeneralAssetBundleConfiguration configuration) {
    // AssetBundleManager injects this value to learn which packages a scene or module has.
    container.BindValue(std::move(configuration));
    container.Bind<QualityHelper>();
    container.Bind<AssetBundleManager, IAssetBundleManager>();
    container.BindHandler<AssetBundleErrorSignal, AssetBundleErrorController>();
    BindStep<LoadPermanentAssetBundlesController>(container, StartupStep::LoadPermanentAssetBundles);

    container.Bind<AbDownloadManager, IAbDownloadManager>();
    // AbDownloadManager holds a controller of its own as a member, so batches started by this
    // action are apart from its queue and its current batch.
    container.BindHandler<DownloadAssetBundlesOnDemandAction, DownloadAssetBundlesOnDemandController>().Transient();
    container.Bind<DownloadAssetBundlesSequentialController>();
    BindStep<StartDownloadingAssetBundlesOnDemandController>(container,
                                                             StartupStep::StartDownloadingAssetBundlesOnDemand);

    container.Bind<GetLocalAssetBundleVersionInteractor>();
    container.Bind<CollectAssetBundlesToDownloadFacadeInteractor>();
    container.Bind<AssetBundleModel, IAssetBundleModel>();
    container.Bind<DownloadGameModel, IDownloadGameModel>();
    // These two belong together: the model's flag stays true after the start action until the end
    // action is fired.
    container.BindHandler<StartDownloadGameAction, StartGameDownloadController>();
    container.BindHandler<EndDownloadGameAction, EndGameDownloadController>();
    container.BindHandler<DownloadAssetBundlesAction, DownloadAssetBundlesController>();
    container.BindHandler<ShowDownloadBundlesRetryPopupAction, RetryAssetBundleDownloadPopupController>();
    container.BindHandler<RetryAssetBundleDownloadAction, RetryAssetBundleDownloadController>();
}

class AssetBundleInstaller final : public Installer {
public:
    void Describe(Fields& fields) override { fields.Required("configuration", _configuration); }
    // The configuration is passed by value, so the component keeps its own copy.
    void InstallBindings(Container& container) override { InstallAssetBundles(container, _configuration); }

private:
    GeneralAssetBundleConfiguration _configuration;
};
PLEXO_COMPONENT(AssetBundleInstaller);

}  // namespace plexo::managers
