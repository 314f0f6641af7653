#include "managers/assetbundles/collect_asset_bundles.h"

#include <fmt/ranges.h>

#include "managers/assetbundles/package_folders.h"
#include "platform/files/files.h"
#include "platform/json/json_mapping.h"

namespace plexo::managers {
namespace {

using GlobalConstants::AssetBundles::kAssetBundleDataFileName;

constexpr char kUnknownBundleCode[] = "CLI-BUN-0001";

}  // namespace

void AssetBundleDataResponsePoco::Describe(JsonFields& fields) {
    fields("AssetBundleName", assetBundleName);
    fields("VersionSd", versionSd);
    fields("VersionHd", versionHd);
    fields("HdSize", hdSize);
    fields("SdSize", sdSize);
    fields("HdUrl", hdUrl);
    fields("SdUrl", sdUrl);
}

void GetAssetBundleDataService::DoSend(const AssetBundleNames& names) {
    _coroutines->StartCoroutine(this, AsyncLoadFromResources(names));
}

Routine GetAssetBundleDataService::AsyncLoadFromResources(AssetBundleNames names) {
    std::optional<std::string> text;
    std::map<std::string, AssetBundleDataResponsePoco> records;
    try {
        text = _packages->ReadText(kAssetBundleDataFileName);
        if (text) ReadJson(Json::Parse(*text), records);
    } catch (const std::runtime_error& fault) {
        co_return ReportAndFail(fmt::format("Error during loading assetbundle file: {}. Exception:{}",
                                            fmt::join(names, ", "), fault.what()));
    }
    if (!text) {
        ReportAndFail("Loading file async, no assetbundledata file found");
        co_return _errorSignal->Fire({AssetBundleException(fmt::format(
            "{} don't exist on resources, you must generate the asset bundles", kAssetBundleDataFileName))});
    }

    AssetBundleDataList answer;
    for (const std::string& name : names) {
        const auto found = records.find(name);
        if (found == records.end()) {
            Log::Error(
                "Assetbundle {} is not associated with this build. Rebuild adding this assetbundle in the "
                "configuration.",
                name);
            co_return OnErrorHandler(
                {.serverErrorCode = kUnknownBundleCode, .message = "Error parsing asset bundle versions"});
        }
        answer.push_back(found->second);
    }
    OnEnded.Fire(std::move(answer));
}

void GetAssetBundleDataService::ReportAndFail(const std::string& message) {
    _report->Fire({ReportErrorExceptionTypes::kLoadAssetBundleError, message});
    OnErrorHandler({.message = message});
}

CollectAssetBundlesToDownloadFacadeInteractor::CollectAssetBundlesToDownloadFacadeInteractor() {
    Relay(_data, [this](const AssetBundleDataList& records) { return Outdated(records); });
}

void CollectAssetBundlesToDownloadFacadeInteractor::Interact(const AssetBundleNames& names) {
    const std::vector<std::string> packed = _manager->GetZipNames();
    _names = names;
    std::erase_if(_names, [&](const std::string& name) { return std::ranges::find(packed, name) != packed.end(); });
    _data.Send(_names);
}

AssetBundleDataList CollectAssetBundlesToDownloadFacadeInteractor::Outdated(const AssetBundleDataList& records) {
    AssetBundleDataList outdated;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const std::string& name = _names.at(i);
        const std::string& version = _quality->IsHdDevice() ? records[i].versionHd : records[i].versionSd;
        // A game's archive unpacks into a folder of its name; without it, or without any file of its scene, the stored
        // version promises nothing.
        const std::optional<SceneName> scene = ParseEnum<SceneName>(name);
        const bool unpacked = IsPlainFileName(name) &&
                              std::filesystem::is_directory(DownloadFolder(*_folders) / name) &&
                              (!scene || _manager->MissingFiles(*scene).empty());
        if (version != _storage->GetString(VersionKey(name)) || !unpacked) outdated.push_back(records[i]);
    }
    return outdated;
}

}  // namespace plexo::managers
