// The templates and text keys of the system popups and of the generic popups that several features open.
#pragma once

#include "foundation/configuration.h"
#include "plexo.h"

namespace plexo::app {

/// Content: "PopUpConfiguration", bound by the popup manager's installer. The templates are those of the module
/// SystemPopup unless said otherwise; each names the payload that it reads beside its use.
struct PopUpConfiguration {
    /// Error and system popups.
    SortingLayer popupErrorSortingLayer = SortingLayer::System;
    /// Ordinary popups.
    SortingLayer popupSortingLayer = SortingLayer::Popup;
    SortingLayer genericMessageSortingLayer = SortingLayer::Popup;

    TemplateName popUpGeneralErrorPrefabName = "PopUpGeneralError";
    TextId popUpGeneralErrorMessageId = "GENERAL_ERROR_INFO";
    TemplateName disconnectionIconPrefabName = "Wifi";
    TemplateName disconnectionErrorPopupName = "PopupErrorConection";
    TemplateName retryPopupPrefabName = "RetryPopUp";
    TextId popUpDisconnectionErrorId = "ERROR_CONECTION_TEXT";
    TextId popUpDisconnectionIconErrorId = "WIFI_ERROR";
    TemplateName popUpInfoPrefabName = "PopupBlockedForBeta";
    TextId popupInfoTitleId = "BLOCKED_FOR_BETA_TITLE";
    TextId popupInfoTextId = "BLOCKED_FOR_BETA_TEXT";
    TemplateName popUpGeneralNonButton = "SystemPopUpGeneralNonButton";
    TemplateName popUpGeneralOneButton = "SystemPopUpGeneralOneButton";
    TemplateName popUpGeneralTwoButtons = "SystemPopUpGeneralTwoButtons";
    TemplateName popUpNoCredits = "PopUpNoCredits";
    TemplateName popUpBorrow = "PopUpBorrow";
    TemplateName fullScreenCharging = "FullScreenCharging";
    TemplateName updateAppPopUp = "UpdateApplicationPopup";
    TemplateName popUpNewLoginPrefab = "PopupNewLogin";
    TextId popUpNewLoginTitle = "POPUP_NEW_LOGIN_TITLE";
    TextId popUpNewLoginText = "PLAYING_ON_TEXT";
    TextId notEnoughSpace = "NOT_ENOUGH_SPACE";
    TextId popUpPurchaseErrorText = "POPUP_PURCHASE_ERROR_TEXT";
    TextId popUpPurchaseErrorTitle = "POPUP_PURCHASE_ERROR_TITLE";
    TextId popUpPurchaseErrorButton = "POPUP_PURCHASE_ERROR_BUTTON";
    TemplateName popUpMaintenancePrefab = "PopUpMaintenanceGeneral";
    TextId popupManteinanceText = "POPUP_MAINTENANCE_TEXT";
    TextId popupManteinanceTitle = "MAINTENANCE_TITLE";
    TemplateName customTimeoutErrorPopup = "CustomTimeoutErrorPopup";
    TextId customTimeoutErrorTitle = "CUSTOM_TIMEOUT_ERROR_TITLE";
    TemplateName shopInitializingPopup = "ShopInitializingPopup";
    TemplateName changeNickPopup = "ChangeNickLowInternet";
    // Nothing reads these two: the consent popups take their templates from the consent configuration, and no
    // template has these names.
    std::string tarvoPolicyGdprPopup = "PopUpGDPRAnonymous";
    std::string commercialGdprPopup = "PopUpGDPRFacebook";
    TemplateName popupFacebookErrorPrefabName = "PopupFacebookError";
    std::string popupFacebookErrorText = "POPUP_FACEBOOK_ERROR_TEXT";
    TemplateName socialPromoRedeemPopup = "SocialPromoRedeem";
    TemplateName socialPromoRedeemErrorPopup = "SocialPromoError";
    TextId socialPromoRedeemErrorId = "SOCIAL_PROMO_ERROR";
    TextId socialPromoRedeemExpiredId = "SOCIAL_PROMO_EXPIRED";
    TextId socialPromoRedeemAlreadyRedeemedId = "SOCIAL_PROMO_ALREADY_REDEEMED";
    TemplateName genericMessagePrefabName = "GenericMessagePopup";

    void Describe(Fields& fields);
};

}  // namespace plexo::app
