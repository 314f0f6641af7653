/*
 * Defines what is handed over when a failure is reported: a type and a message, carried by one
 * signal. The constants are the vocabulary for the type, but the field is a plain string, so the
 * compiler does not check that a report uses one of them.
 */
#pragma once

#include <string>

#include "plexo.h"

namespace plexo::foundation {

// Both fields are strings, so a braced initializer with the two swapped still compiles: the type
// comes first, then the message.
struct ReportErrorVO {
    /// One of ReportErrorExceptionTypes.
    std::string exceptionType;
    std::string message;
};

/// Records a failure in the log. Nothing is sent and the player sees nothing of it.
struct DoAnErrorReportSignal : Signal<ReportErrorVO> {};

namespace ReportErrorExceptionTypes {
// In this list each value is the constant's name without its "k". Keep the two in step, so that a
// type read in the log leads straight to its constant.
inline constexpr char kDownloadLoadAssetBundleError[] = "DownloadLoadAssetBundleError";
// This text is also the tail of the one above. Compare types as a whole, since a search for
// "LoadAssetBundleError" finds both.
inline constexpr char kLoadAssetBundleError[] = "LoadAssetBundleError";
inline constexpr char kInitializeApplicationError[] = "InitializeApplicationError";
inline constexpr char kFacebookError[] = "FacebookError";
inline constexpr char kFacebookConnectError[] = "FacebookConnectError";
inline constexpr char kRabbitMQError[] = "RabbitMQError";
inline constexpr char kAttributionError[] = "AttributionError";
inline constexpr char kPurchaseError[] = "PurchaseError";
inline constexpr char kRestRequestError[] = "RestRequestError";
inline constexpr char kServerAPIError[] = "ServerAPIError";
inline constexpr char kTutorialError[] = "TutorialError";
inline constexpr char kDailyBonusError[] = "DailyBonusError";
inline constexpr char kGiftsError[] = "GiftsError";
inline constexpr char kGameChooserError[] = "GameChooserError";
inline constexpr char kInventoryError[] = "InventoryError";
inline constexpr char kActivatePowerupError[] = "ActivatePowerupError";
inline constexpr char kSlotGameError[] = "SlotGameError";
inline constexpr char kVBGameError[] = "VBGameError";
inline constexpr char kMoffiError[] = "MoffiError";
inline constexpr char kUserZoneError[] = "UserZoneError";
inline constexpr char kBono4HError[] = "Bono4HError";
inline constexpr char kAdMobError[] = "AdMobError";
inline constexpr char kUnlockGameError[] = "UnlockGameError";
inline constexpr char kDownloadGameError[] = "DownloadGameError";
inline constexpr char kDownloadImageError[] = "DownloadImageError";
inline constexpr char kOpenShopError[] = "OpenShopError";
inline constexpr char kInitializeShopError[] = "InitializeShopError";
inline constexpr char kConsumePendingPurchaseShopError[] = "ConsumePendingPurchaseShopError";
// Not every type ends in "Error": this one and kNotCountryIsSent do not, so a filter on that
// ending would miss them.
inline constexpr char kDownloadAndSaveRemoteFileService[] = "DownloadAndSaveRemoteFileService";
inline constexpr char kLocalJSONFileError[] = "LocalJSONFileError";
inline constexpr char kRemoteJSONFileError[] = "RemoteJSONFileError";
inline constexpr char kDeviceInfoError[] = "DeviceInfoError";
inline constexpr char kPlayerPrefsError[] = "PlayerPrefsError";
inline constexpr char kNotCountryIsSent[] = "NotCountryIsSent";
}  // namespace ReportErrorExceptionTypes

}  // namespace plexo::foundation
