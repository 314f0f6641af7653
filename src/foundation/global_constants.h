// Values that the whole game shares and that no content file carries. Times are in seconds.
#pragma once

#include <limits>
#include <string_view>

namespace plexo::foundation {
namespace GlobalConstants {

/// Sent with every request, and compared with the versions that the server asks for.
inline constexpr char kApplicationVersion[] = "1.0.0";

inline constexpr float kTolerance = std::numeric_limits<float>::min();
/// The server gives prices in cents.
inline constexpr float kCreditsConversion = 100;
inline constexpr float kAlphaEnabled = 1;
inline constexpr float kAlphaDisabled = 0.5f;
inline constexpr float kDelayToCloseCallout = 5;
inline constexpr float kUiBlockerDelay = 3;
/// Marks the place of a value in a translated text.
inline constexpr char kReplacementPattern[] = "###";
/// Follows the scene type's name in the key of the saved bet.
inline constexpr char kBetSuffix[] = "_Bet";
inline constexpr char kAssetBundleDataFileExtension[] = ".json";
inline constexpr int kLevelToSeeTutorial = 1;
inline constexpr char kDefaultCurrency[] = "USD";

/// Players' devices hold these keys: none may be respelled. Every key that the game writes to the preferences is
/// declared here and listed in kAll, which a damaged preferences file keeps before any other.
namespace PlayerPrefsKeys {
inline constexpr char kNotificationsEnabled[] = "NotificationsEnabled";
inline constexpr char kPrivacyEnabled[] = "PrivacyEnabled";
inline constexpr char kFxEnabled[] = "FxEnabled";
inline constexpr char kMusicEnabled[] = "MusicEnabled";
inline constexpr char kLanguage[] = "Language";
inline constexpr char kDeviceId[] = "DEVICEIDKEY";
inline constexpr char kUserId[] = "FirstUserId";
inline constexpr char kPlayerIp[] = "IpPlayerPrefsKey";
inline constexpr char kCountry[] = "CountryPlayerPrefsKey";
inline constexpr char kCountrySentToServer[] = "CountryIsSendedToServer";
inline constexpr char kSettingsTutorialSeen[] = "hasSeenSettingsTutorial";
inline constexpr char kEventsInfoPopupSeen[] = "hasEventsInfoBefore";
inline constexpr char kBono4hTutorialSeen[] = "hasSeenBono4hTutorial";
inline constexpr char kDailyBonusTutorialSeen[] = "hasSeenDailyBonusTutorial";
inline constexpr char kFirstOpen[] = "FirstOpen";
inline constexpr char kAndroidDeviceToken[] = "AndroidDeviceToken";
inline constexpr char kHasPurchasedPreviously[] = "hasPurchasedPreviously";
inline constexpr char kHasUnlockedGamePreviously[] = "hasUnlockedGamePreviously";
inline constexpr char kMoffiAddSeen[] = "MoffiAddSeen";
inline constexpr char kGameChooserTutorialSeen[] = "GameChooserTutorialSeen";
/// The manufacturer's id of the last registration, unless the device configuration names another key.
inline constexpr char kManufacturerDeviceId[] = "DeviceId";
inline constexpr char kFacebookUserId[] = "FacebookUserId";
inline constexpr char kFacebookRemindPopupShown[] = "FacebookRemindPopupShown";
inline constexpr char kPrizeForConnect[] = "PrizeForConnect";
/// Beside these, the saved bets (their keys end in kBetSuffix) and the installed packages' versions.
inline constexpr std::string_view kAll[] = {
    kNotificationsEnabled,
    kPrivacyEnabled,
    kFxEnabled,
    kMusicEnabled,
    kLanguage,
    kDeviceId,
    kUserId,
    kPlayerIp,
    kCountry,
    kCountrySentToServer,
    kSettingsTutorialSeen,
    kEventsInfoPopupSeen,
    kBono4hTutorialSeen,
    kDailyBonusTutorialSeen,
    kFirstOpen,
    kAndroidDeviceToken,
    kHasPurchasedPreviously,
    kHasUnlockedGamePreviously,
    kMoffiAddSeen,
    kGameChooserTutorialSeen,
    kManufacturerDeviceId,
    kFacebookUserId,
    kFacebookRemindPopupShown,
    kPrizeForConnect,
};
}  // namespace PlayerPrefsKeys

namespace Promotions {
inline constexpr float kTranslationDuration = 0.5f;
inline constexpr float kTimeBetweenMoves = 2.5f;
}  // namespace Promotions

namespace LevelUp {
inline constexpr char kLevelUpAnimation[] = "LevelUp";
inline constexpr char kIncreaseInLevelAnimation[] = "IncreaseInLevel";
}  // namespace LevelUp

namespace Unzip {
inline constexpr char kCompressFileExtension[] = "zip";
}  // namespace Unzip

namespace SettingsSideBar {
inline constexpr float kScrollTutorialDuration = 3;
}  // namespace SettingsSideBar

namespace GameChooser {
inline constexpr float kTutorialTimerInactivity = 25;
}  // namespace GameChooser

namespace Jackpot {
inline constexpr int kTimeBetweenServerRequests = 5;
inline constexpr int kTweenDuration = 3;
}  // namespace Jackpot

namespace Network {
inline constexpr float kMinRetryIntervalTimeWithNoConnection = 0.5f;
}  // namespace Network

namespace MinVersion {
inline constexpr char kTitle[] = "UPDATE_NEEDED_TITLE";
inline constexpr char kText[] = "UPDATE_NEEDED_TEXT";
inline constexpr char kButton[] = "BUTTON_OK";
}  // namespace MinVersion

/// The folder of the packages below the data folder and the packed one is named by Folders::kPackages.
namespace AssetBundles {
inline constexpr char kLoaderImagesFolder[] = "LoaderImages";
inline constexpr char kAssetBundleVersionFileName[] = "AssetBundleVersion";
inline constexpr char kAssetBundleAndroidQualityFileName[] = "AssetBundleAndroidQuality";
inline constexpr char kAssetBundleDataFileName[] = "AssetBundleData";
inline constexpr char kAssetBundleDataOnDemandFileName[] = "AssetBundleDataOnDemand";
inline constexpr char kVersionText[] = "VERSION";
inline constexpr char kSdVariant[] = "sd";
inline constexpr char kHdVariant[] = "hd";
}  // namespace AssetBundles

}  // namespace GlobalConstants

/// For settings that the player never saved. The language is the device's: see Culture.
namespace DefaultSetting {
inline constexpr bool kMusicEnabled = true;
inline constexpr bool kFxEnabled = true;
inline constexpr bool kPrivacyEnabled = false;
inline constexpr bool kNotificationsEnabled = true;
}  // namespace DefaultSetting

/// The tags by which the settings tutorial finds what to highlight.
namespace SettingsMenuPathsConfiguration {
inline constexpr char kHighlightSettings[] = "HighlightSettings";
inline constexpr char kHighlightLanguagePopup[] = "HighlightLanguagePopup";
inline constexpr char kHighlightConfirmPopup[] = "HighlightConfirmPopup";
inline constexpr char kSettingsButtonBorder[] = "SettingsButtonBorder";
inline constexpr char kSettingsButtonBg[] = "SettingsButtonBg";
inline constexpr char kSettingsText[] = "SettingsText";
}  // namespace SettingsMenuPathsConfiguration

enum class InAppPurchaseType {
    Initialize,
    PurchaseProduct,
    PrepareToConsumePendingPurchases,
    ConsumePendingPurchase,
    PurchaseFailed,
    PendingToValidate,
    GetProductMetadata,
};

}  // namespace plexo::foundation
