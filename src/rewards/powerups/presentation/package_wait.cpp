#include "rewards/powerups/presentation/package_wait.h"

namespace plexo::rewards {

PowerUpsPackageWait::~PowerUpsPackageWait() {
    if (_isWaiting) _ui->EnableUi();
}

void PowerUpsPackageWait::Then(std::function<void()> use) {
    if (!_isWaiting && _downloads->AreDependenciesDownloaded(ModuleType::PowerUps)) return use();
    _use = std::move(use);
    if (std::exchange(_isWaiting, true)) return;
    _ui->DisableUi(IBlockingUiHelper::kLoaderVisible);
    _download.OnEnded.Add(this, [this](const std::any&) { Finish(true); });
    _download.OnError.Add(this, [this](const ResponseErrorVo&) { Finish(false); });
    _download.Execute(ModuleType::PowerUps);
}

void PowerUpsPackageWait::Finish(bool isReady) {
    _download.OnEnded.RemoveAll(this);
    _download.OnError.RemoveAll(this);
    _isWaiting = false;
    _ui->EnableUi();
    if (isReady) std::exchange(_use, {})();
}

}  // namespace plexo::rewards
