#pragma once

#include "app/ui/ui_blocker.h"
#include "managers/assetbundles/download_asset_bundles_sequential_controller.h"

namespace plexo::rewards {

/// Blocks the input until the power-ups' package is there, then runs what needs it. A package that does not come
/// gives the input back and runs nothing; a later request takes the place of one that still waits. No window stands
/// behind the wait to show the download's time-out, so the time-out gives the input back and the wait goes on.
class PowerUpsPackageWait final : public Object {
public:
    ~PowerUpsPackageWait() override;
    void Then(std::function<void()> use);

private:
    void Finish(bool isReady);
    void Unblock();

    Inject<managers::IAbDownloadManager> _downloads;
    Inject<IBlockingUiHelper> _ui;
    managers::DownloadAssetBundlesSequentialController _download;
    std::function<void()> _use;
    bool _isWaiting = false;
    bool _isBlocking = false;
};

}  // namespace plexo::rewards
