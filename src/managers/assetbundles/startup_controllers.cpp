/*
 * Two start-up steps, each of which finishes through either EndedHandler or ErrorHandler, never
 * both. The first opens the common packages module by module and stops at the first failure; the
 * second starts the background downloads and doesn't wait for them. On failure both send an error
 * report and open the same popup before they hand the error on.
 */
#include "managers/assetbundles/startup_controllers.h"

namespace plexo::managers {

using ReportErrorExceptionTypes::kInitializeApplicationError;

void LoadPermanentAssetBundlesController::Execute() {
    // Read once, so that all modules load for the same language.
    const LanguageType language = _userSettings->Language();
    for (const ModuleType module : EnumValues<ModuleType>()) {
        if (module == ModuleType::None) continue;
        const std::optional<std::string> failure = LoadCommonAssetBundle(module, language);
        if (!failure) continue;

        const ResponseErrorVo error{.message = *failure};
        _systemPopup->OpenGeneralErrorNoAssetBundles();
        _report->Fire({kInitializeApplicationError,
                       "INIT_APP: Error initializing the app, error loading local AssetBundles: " + error.ToString()});
        return ErrorHandler(error);
    }
    EndedHandler();
}

// Turns both kinds of failure, a false result and an exception, into a text for Execute. An
// exception is also reported here, ahead of the report that Execute sends for any failure.
std::optional<std::string> LoadPermanentAssetBundlesController::LoadCommonAssetBundle(ModuleType module,
                                                                                      LanguageType language) {
    const std::string request = fmt::format("ModuleType: {}, Language: {}", EnumName(module), EnumName(language));
    try {
        if (_manager->LoadAssetBundlesToCommonPackage(module, language)) return std::nullopt;
        return fmt::format("AssetBundle:{}can't be loaded", request);
    } catch (const std::exception& fault) {
        const std::string message =
            fmt::format("Cant load AB:{}. Exception during LoadAssetBundlesToCommonPackage: {}", request, fault.what());
        _report->Fire({kInitializeApplicationError, message});
        return message;
    }
}

void StartDownloadingAssetBundlesOnDemandController::Execute() {
    try {
        // Sent before the downloads start, so that it precedes the end event even if they finish
        // at once.
        _dataEvent->Fire(marketing::EventsNames::DownloadBackgroundStart);
        // Added before StartDownloading, so that an end raised inside that call is heard too.
        _downloads->OnAssetBundlesDownloadFinished.Add(
            this, [this] { _dataEvent->Fire(marketing::EventsNames::DownloadBackgroundEnd); });
        _downloads->StartDownloading();
    } catch (const std::exception& fault) {
        const std::string message = fmt::format(
            "INIT_APP: Error initializing the app, error starting AssetBundles on demand download: {}", fault.what());
        _report->Fire({kInitializeApplicationError, message});
        // No module's packages are open yet.
        _systemPopup->OpenGeneralErrorNoAssetBundles();
        return ErrorHandler({.message = message});
    }
    EndedHandler();
}

}  // namespace plexo::managers
