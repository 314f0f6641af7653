#pragma once

#include "managers/assetbundles/game_download_signals.h"

namespace plexo::managers {

class IDownloadGameModel {
public:
    /// For as long as the download window exists.
    virtual bool IsDownloadingGame() const = 0;
    virtual void SetIsDownloadingGame(bool isDownloading) = 0;
    /// Has the window cancel its download, because maintenance begins.
    virtual void AbortDownload() = 0;

protected:
    ~IDownloadGameModel() = default;
};

class DownloadGameModel final : public Object, public IDownloadGameModel {
public:
    bool IsDownloadingGame() const override { return _isDownloadingGame; }
    void SetIsDownloadingGame(bool isDownloading) override { _isDownloadingGame = isDownloading; }
    void AbortDownload() override { _abort->Fire(); }

private:
    Inject<AbortGameDownloadByMaintenanceNotification> _abort;
    bool _isDownloadingGame = false;
};

}  // namespace plexo::managers
