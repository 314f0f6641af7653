// The templates and text keys of the popups that several features open. A feature's own stay with its code.
#pragma once

namespace plexo::app::PopUpConfiguration {

// Templates of the module SystemPopup, each with the payload that it reads.
inline constexpr char kPopUpGeneralErrorPrefabName[] = "PopUpGeneralError";  // GeneralErrorPoco
inline constexpr char kDisconnectionIconPrefabName[] = "Wifi";
inline constexpr char kDisconnectionErrorPopupName[] = "PopupErrorConection";
inline constexpr char kRetryPopupPrefabName[] = "RetryPopUp";
inline constexpr char kPopUpInfoPrefabName[] = "PopupBlockedForBeta";              // InfoPopupPoco
inline constexpr char kPopUpNewLoginPrefab[] = "PopupNewLogin";                    // InfoPopupPoco
inline constexpr char kPopUpGeneralNonButton[] = "SystemPopUpGeneralNonButton";    // GeneralNonButtonPoco
inline constexpr char kPopUpMaintenancePrefab[] = "PopUpMaintenanceGeneral";       // GeneralNonButtonPoco
inline constexpr char kPopUpGeneralOneButton[] = "SystemPopUpGeneralOneButton";    // GeneralOneButtonPoco
inline constexpr char kUpdateAppPopUp[] = "UpdateApplicationPopup";                // GeneralOneButtonPoco
inline constexpr char kPopUpGeneralTwoButtons[] = "SystemPopUpGeneralTwoButtons";  // GeneralTwoButtonsPoco
inline constexpr char kPopUpNoCredits[] = "PopUpNoCredits";                        // GeneralTwoButtonsPoco
inline constexpr char kGenericMessagePrefabName[] = "GenericMessagePopup";         // GeneralMessagePopupPoco

// The same, for a window to build with IDynamicGameObjectCreator and to close itself.
inline constexpr char kCustomTimeoutErrorPopup[] = "CustomTimeoutErrorPopup";  // a text key
inline constexpr char kShopInitializingPopup[] = "ShopInitializingPopup";
inline constexpr char kChangeNickPopup[] = "ChangeNickLowInternet";  // the nick

// Templates of the module CommonApplication.
inline constexpr char kFullScreenCharging[] = "FullScreenCharging";
inline constexpr char kReferralUserPopup[] = "ReferralUserPopup";

// Text keys.
inline constexpr char kPopUpGeneralErrorMessageId[] = "GENERAL_ERROR_INFO";
inline constexpr char kPopUpDisconnectionErrorId[] = "ERROR_CONECTION_TEXT";
inline constexpr char kPopUpDisconnectionIconErrorId[] = "WIFI_ERROR";
inline constexpr char kPopupInfoTitleId[] = "BLOCKED_FOR_BETA_TITLE";
inline constexpr char kPopupInfoTextId[] = "BLOCKED_FOR_BETA_TEXT";
inline constexpr char kPopUpNewLoginTitle[] = "POPUP_NEW_LOGIN_TITLE";
inline constexpr char kPopUpNewLoginText[] = "PLAYING_ON_TEXT";
/// Stands in for the other device's name when the push leaves it out.
inline constexpr char kPopUpNewLoginUnnamedDevice[] = "PLAYING_ON_UNNAMED_DEVICE";
inline constexpr char kNotEnoughSpace[] = "NOT_ENOUGH_SPACE";
inline constexpr char kPopUpPurchaseErrorTitle[] = "POPUP_PURCHASE_ERROR_TITLE";
inline constexpr char kPopUpPurchaseErrorText[] = "POPUP_PURCHASE_ERROR_TEXT";
inline constexpr char kPopUpPurchaseErrorButton[] = "POPUP_PURCHASE_ERROR_BUTTON";
inline constexpr char kPopupManteinanceTitle[] = "MAINTENANCE_TITLE";
inline constexpr char kPopupManteinanceText[] = "POPUP_MAINTENANCE_TEXT";
inline constexpr char kCustomTimeoutErrorTitle[] = "CUSTOM_TIMEOUT_ERROR_TITLE";

}  // namespace plexo::app::PopUpConfiguration
