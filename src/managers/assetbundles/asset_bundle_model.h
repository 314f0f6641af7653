#pragma once

#include "managers/assetbundles/asset_bundle_data.h"
#include "managers/assetbundles/game_download_signals.h"
#include "managers/assetbundles/quality_helper.h"

namespace plexo::managers {

/// The zips that the game being launched still lacks, and how far their download has come.
class IAssetBundleModel {
public:
    /// Starts the count anew.
    virtual void SetAssetBundleToDownloadData(AssetBundleDataList data) = 0;
    virtual bool HasAssetBundlesToDownload() const = 0;
    /// Throws when none is left.
    virtual const AssetBundleDataResponsePoco& CurrentAssetBundleToDownload() const = 0;
    /// Notifies the progress of the whole list, given the bytes that have come of the current zip.
    virtual void SetDownloadProgress(Long currentBytesDownloaded) = 0;
    /// Moves on to the next zip.
    virtual void CurrentAssetBundleDownloaded(Long totalBytesDownloaded) = 0;
    virtual void AssetBundleDownloadEnded() = 0;

protected:
    ~IAssetBundleModel() = default;
};

class AssetBundleModel final : public Object, public IAssetBundleModel {
public:
    void SetAssetBundleToDownloadData(AssetBundleDataList data) override;
    bool HasAssetBundlesToDownload() const override { return _current < _data.size(); }
    const AssetBundleDataResponsePoco& CurrentAssetBundleToDownload() const override { return _data.at(_current); }
    void SetDownloadProgress(Long currentBytesDownloaded) override;
    void CurrentAssetBundleDownloaded(Long totalBytesDownloaded) override;
    void AssetBundleDownloadEnded() override { _ended->Fire(); }

private:
    Inject<QualityHelper> _quality;
    Inject<UpdateDownloadProgressNotification> _progress;
    Inject<AssetBundleDownloadEndedNotification> _ended;
    AssetBundleDataList _data;
    std::size_t _current = 0;
    Long _totalSizeToDownload = 0;
    /// Of the zips that have finished.
    Long _totalSizeDownloaded = 0;
};

}  // namespace plexo::managers
