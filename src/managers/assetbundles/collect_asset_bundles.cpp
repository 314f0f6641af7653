/*
 * Compares the zips a game needs with what is installed, and answers with the records of those to
 * download. Interact filters the names, notes their installed versions and asks _versions for the
 * expected ones; that answer passes through Outdated to _data, whose records become the final
 * answer. Both services parse the same packed list, each time anew. _names and _installed are
 * matched by index with the versions that come back, so they must stay unchanged until then.
 */
#include "managers/assetbundles/collect_asset_bundles.h"

#include <fmt/ranges.h>

#include "managers/assetbundles/package_folders.h"
#include "platform/files/files.h"
#include "platform/json/json_mapping.h"
#include "platform/text/strings.h"

namespace plexo::managers {
namespace {

using GlobalConstants::AssetBundles::kAssetBundleDataFileName;

// Goes out as the serverErrorCode when a name asked for has no record in the packed list.
constexpr char kUnknownBundleCode[] = "CLI-BUN-0001";

}  // namespace

// ReadJson fills a record by these keys, so they must be spelled as in the packed list.
void AssetBundleDataResponsePoco::Describe(JsonFields& fields) {
    fields("AssetBundleName", assetBundleName);
    fields("VersionSd", versionSd);
    fields("VersionHd", versionHd);
    fields("HdSize", hdSize);
    fields("SdSize", sdSize);
    fields("HdUrl", hdUrl);
    fields("SdUrl", sdUrl);
}

// The result is keyed by the names in the list's outer object, and both services look zips up by
// that key, not by the assetBundleName inside the record.
std::optional<std::map<std::string, AssetBundleDataResponsePoco>> PackedAssetBundleList::Read(std::string* text) const {
    std::optional<std::string> packed = _packages->ReadText(kAssetBundleDataFileName);
    if (!packed) return std::nullopt;
    std::map<std::string, AssetBundleDataResponsePoco> records;
    ReadJson(Json::Parse(Trim(*packed)), records);
    // Set only after parsing has succeeded, so the caller's string is untouched when the list is
    // absent or malformed.
    if (text) *text = Trim(*packed);
    return records;
}

void PackedAssetBundleList::Report(const std::string& message) {
    _report->Fire({ReportErrorExceptionTypes::kLoadAssetBundleError, message});
}

void GetAssetBundleDataService::DoSend(const AssetBundleInfoRequestDtos& zips) {
    _coroutines->StartCoroutine(this, AsyncLoadFromResources(zips));
}

// The list is taken by value so that the coroutine's frame owns a copy; a reference could outlive
// the caller's list.
Routine GetAssetBundleDataService::AsyncLoadFromResources(AssetBundleInfoRequestDtos zips) {
    // The request's text form, as the messages give it.
    std::string request;
    // Built ahead of the try block so that the handler can still use it. A single zip "farm" at
    // version "7" gives "AssetBundleInfoRequestVo[0]: AssetBundleVersion: 7, AssetBundleName:
    // farm".
    for (std::size_t i = 0; i < zips.size(); ++i) {
        request += fmt::format("AssetBundleInfoRequestVo[{}]: AssetBundleVersion: {}, AssetBundleName: {}", i,
                               zips[i].assetBundleVersion, zips[i].assetBundleName);
    }
    try {
        const auto records = Read();
        if (!records) co_return ReportAndFail("Loading file async, no file found, assetBundleDataFile == null");
        AssetBundleDataList answer;
        // at() throws for a name without a record, and the handler below turns that into a failure
        // of the whole request: there is no partial answer. An empty request gives an empty
        // answer.
        for (const AssetBundleInfoRequestDto& zip : zips) answer.push_back(records->at(zip.assetBundleName));
        OnEnded.Fire(std::move(answer));
    } catch (const std::exception& fault) {
        ReportAndFail(fmt::format("Error during loading assetbundle file: {}. Exception:{}", request, fault.what()));
    }
}

void GetAssetBundleDataService::ReportAndFail(const std::string& message) {
    Report(message);
    OnErrorHandler({.message = message});
}

void GetServerAssetBundleVersionService::DoSend(const AssetBundleNames& names) {
    _coroutines->StartCoroutine(this, AsyncLoadFromResources(names));
}

Routine GetServerAssetBundleVersionService::AsyncLoadFromResources(AssetBundleNames names) {
    std::string text;
    std::optional<std::map<std::string, AssetBundleDataResponsePoco>> records;
    try {
        records = Read(&text);
    } catch (const std::runtime_error& fault) {
        co_return ReportAndFail(fmt::format("Error during loading assetbundle file: {}. Exception:{}",
                                            fmt::join(names, ", "), fault.what()));
    }
    // A build without a list fails the request and then also fires the general error signal, which
    // GetAssetBundleDataService does not do in the same case.
    if (!records) {
        ReportAndFail("Loading file async, no assetbundledata file found");
        co_return _errorSignal->Fire({AssetBundleException(fmt::format(
            "{} don't exist on resources, you must generate the asset bundles", kAssetBundleDataFileName))});
    }

    Log::Info("assetBundleVersion: {}", text);
    GetAssetBundleVersionResponseDto answer;
    // Both qualities are added for each name, which keeps the two vectors as long as names and in
    // its order. The first unknown name drops the whole answer, since a gap would shift every
    // later index.
    for (const std::string& name : names) {
        const auto found = records->find(name);
        if (found == records->end()) {
            Log::Error(
                "Assetbundle {} is not associated with this build. Rebuild adding this assetbundle in the "
                "configuration.",
                name);
            co_return OnErrorHandler(
                {.serverErrorCode = kUnknownBundleCode, .message = "Error parsing asset bundle versions"});
        }
        answer.assetBundleSdVersions.push_back(found->second.versionSd);
        answer.assetBundleHdVersions.push_back(found->second.versionHd);
    }
    OnEnded.Fire(std::move(answer));
}

void GetServerAssetBundleVersionService::ReportAndFail(const std::string& message) {
    Report(message);
    OnErrorHandler({.message = message});
}

std::vector<std::string> GetLocalAssetBundleVersionInteractor::Interact(const AssetBundleNames& names) {
    std::vector<std::string> versions;
    for (const std::string& name : names) versions.push_back(_storage->GetString(VersionKey(name)));
    return versions;
}

// The chain is wired once and serves each Interact. When nothing is outdated, _data is still sent
// an empty request, so that the caller gets an empty list by the same path.
CollectAssetBundlesToDownloadFacadeInteractor::CollectAssetBundlesToDownloadFacadeInteractor() {
    _versions.OnEnded.Add(this, [this](const GetAssetBundleVersionResponseDto& build) { _data.Send(Outdated(build)); });
    _versions.OnError.Add(this, &CollectAssetBundlesToDownloadFacadeInteractor::ErrorHandler);
    Relay(_data, std::identity());
}

void CollectAssetBundlesToDownloadFacadeInteractor::Interact(const AssetBundleNames& names) {
    // Module packages are never collected, and titles packed with the game are in no list of the build's.
    const std::vector<std::string> packed = _manager->GetZipNames();
    // The installed versions are read for the filtered names, so the indices agree: names a, b, c
    // with b packed leave _names as a, c and two entries in _installed. Both members must be set
    // before Send, because Outdated reads them when the versions arrive.
    _names = names;
    std::erase_if(_names, [&](const std::string& name) { return std::ranges::find(packed, name) != packed.end(); });
    _installed = _local->Interact(_names);
    _versions.Send(_names);
}

AssetBundleInfoRequestDtos CollectAssetBundlesToDownloadFacadeInteractor::Outdated(
    const GetAssetBundleVersionResponseDto& build) const {
    // Only the version of the device's own quality counts, so a change to the other one causes no
    // download.
    const std::vector<std::string>& versions =
        _quality->IsHdDevice() ? build.assetBundleHdVersions : build.assetBundleSdVersions;
    AssetBundleInfoRequestDtos outdated;
    for (std::size_t i = 0; i < versions.size(); ++i) {
        const std::string& name = _names.at(i);
        // With expected versions "5", "7" and installed "5", "6", the second zip is outdated at
        // once, while the first is taken only if its files are not in place. The disk is not
        // looked at when the versions already differ.
        if (versions[i] != _installed.at(i) || !IsUnpacked(name)) outdated.push_back({versions[i], name});
    }
    return outdated;
}

// The name is checked before it is joined to the download folder, and one that fails the check
// counts as not unpacked. A name that is no SceneName needs only its folder; one that is must also
// have no missing files.
bool CollectAssetBundlesToDownloadFacadeInteractor::IsUnpacked(const std::string& name) const {
    const std::optional<SceneName> scene = ParseEnum<SceneName>(name);
    return IsPlainFileName(name) && std::filesystem::is_directory(DownloadFolder(*_folders) / name) &&
           (!scene || _manager->MissingFiles(*scene).empty());
}

}  // namespace plexo::managers
