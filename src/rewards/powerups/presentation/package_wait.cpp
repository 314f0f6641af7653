/*
 * Runs a callback once the power-ups' package is there, at once if it already is. Otherwise Then
 * blocks the input and starts one download, whose end or error both lead to Finish. Waiting and
 * blocking are separate states, since a time-out ends the block but not the wait.
 */
#include "rewards/powerups/presentation/package_wait.h"

namespace plexo::rewards {

PowerUpsPackageWait::~PowerUpsPackageWait() {
    _downloads->OnCustomTimeoutError.RemoveAll(this);
    Unblock();
}

void PowerUpsPackageWait::Then(std::function<void()> use) {
    if (!_isWaiting && _downloads->AreDependenciesDownloaded(ModuleType::PowerUps)) return use();
    _use = std::move(use);
    // A request during a wait just replaces the callback; the download and its listeners are
    // already in place.
    if (std::exchange(_isWaiting, true)) return;
    _ui->DisableUi(IBlockingUiHelper::kLoaderVisible);
    _isBlocking = true;
    _downloads->OnCustomTimeoutError.Add(this, [this](ModuleType module) {
        if (module == ModuleType::PowerUps) Unblock();
    });
    _download.OnEnded.Add(this, [this](const std::any&) { Finish(true); });
    _download.OnError.Add(this, [this](const ResponseErrorVo&) { Finish(false); });
    _download.Execute(ModuleType::PowerUps);
}

void PowerUpsPackageWait::Finish(bool isReady) {
    _downloads->OnCustomTimeoutError.RemoveAll(this);
    _download.OnEnded.RemoveAll(this);
    _download.OnError.RemoveAll(this);
    _isWaiting = false;
    Unblock();
    // The state is reset and the callback moved out before it runs, so it may call Then again.
    if (isReady) std::exchange(_use, {})();
}

void PowerUpsPackageWait::Unblock() {
    if (std::exchange(_isBlocking, false)) _ui->EnableUi();
}

}  // namespace plexo::rewards
