/*
 * Adds up the sizes of the zips to download and reports progress over the whole set. Setting new
 * data starts the count again.
 */
#include "managers/assetbundles/asset_bundle_model.h"

namespace plexo::managers {

void AssetBundleModel::SetAssetBundleToDownloadData(AssetBundleDataList data) {
    _data = std::move(data);
    _current = 0;
    _totalSizeDownloaded = 0;
    _totalSizeToDownload = 0;
    for (const AssetBundleDataResponsePoco& zip : _data) {
        _totalSizeToDownload += _quality->IsHdDevice() ? zip.hdSize : zip.sdSize;
    }
}

// The sum is capped at the total: with 80 of 100 bytes done, 30 more report 100.
void AssetBundleModel::SetDownloadProgress(Long currentBytesDownloaded) {
    _progress->Fire(
        {_totalSizeToDownload, std::min(_totalSizeDownloaded + currentBytesDownloaded, _totalSizeToDownload)});
}

void AssetBundleModel::CurrentAssetBundleDownloaded(Long totalBytesDownloaded) {
    ++_current;
    _totalSizeDownloaded += totalBytesDownloaded;
}

}  // namespace plexo::managers
