/*
 * Maps the names used in the popup content to the members of the configuration, so that templates,
 * text keys and sorting layers can be changed without touching code. The installer holds the
 * struct and hands it to the container once it is filled.
 */
#include "app/popups/popup_configuration.h"

namespace plexo::app {

// Each string is the name that content uses, so renaming one means changing the content with it. A
// new member needs a line here, or it keeps the initial value from the header whatever the content
// says.
void PopUpConfiguration::Describe(Fields& fields) {
    // The three layers are required although the struct gives them initial values; the entries
    // after them may be left out.
    fields.Required("popupErrorSortingLayer", popupErrorSortingLayer);
    fields.Required("popupSortingLayer", popupSortingLayer);
    // Separate from popupSortingLayer, though both start as Popup, so generic messages can be
    // moved to another layer on their own.
    fields.Required("genericMessageSortingLayer", genericMessageSortingLayer);
    fields.Optional("popUpGeneralErrorPrefabName", popUpGeneralErrorPrefabName);
    fields.Optional("popUpGeneralErrorMessageId", popUpGeneralErrorMessageId);
    fields.Optional("disconnectionIconPrefabName", disconnectionIconPrefabName);
    fields.Optional("disconnectionErrorPopupName", disconnectionErrorPopupName);
    fields.Optional("retryPopupPrefabName", retryPopupPrefabName);
    fields.Optional("popUpDisconnectionErrorId", popUpDisconnectionErrorId);
    fields.Optional("popUpDisconnectionIconErrorId", popUpDisconnectionIconErrorId);
    fields.Optional("popUpInfoPrefabName", popUpInfoPrefabName);
    fields.Optional("popupInfoTitleId", popupInfoTitleId);
    fields.Optional("popupInfoTextId", popupInfoTextId);
    // From here to updateAppPopUp the values are template names, although the field names do not
    // say so.
    fields.Optional("popUpGeneralNonButton", popUpGeneralNonButton);
    fields.Optional("popUpGeneralOneButton", popUpGeneralOneButton);
    fields.Optional("popUpGeneralTwoButtons", popUpGeneralTwoButtons);
    fields.Optional("popUpNoCredits", popUpNoCredits);
    fields.Optional("popUpBorrow", popUpBorrow);
    fields.Optional("fullScreenCharging", fullScreenCharging);
    fields.Optional("updateAppPopUp", updateAppPopUp);
    fields.Optional("popUpNewLoginPrefab", popUpNewLoginPrefab);
    fields.Optional("popUpNewLoginTitle", popUpNewLoginTitle);
    fields.Optional("popUpNewLoginText", popUpNewLoginText);
    // A text key, not a template, unlike the similarly bare names above.
    fields.Optional("notEnoughSpace", notEnoughSpace);
    fields.Optional("popUpPurchaseErrorText", popUpPurchaseErrorText);
    fields.Optional("popUpPurchaseErrorTitle", popUpPurchaseErrorTitle);
    fields.Optional("popUpPurchaseErrorButton", popUpPurchaseErrorButton);
    fields.Optional("popUpMaintenancePrefab", popUpMaintenancePrefab);
    // This name and the next are spelled differently from popUpMaintenancePrefab; content has to
    // use them exactly as they stand.
    fields.Optional("popupManteinanceText", popupManteinanceText);
    fields.Optional("popupManteinanceTitle", popupManteinanceTitle);
    fields.Optional("customTimeoutErrorPopup", customTimeoutErrorPopup);
    fields.Optional("customTimeoutErrorTitle", customTimeoutErrorTitle);
    fields.Optional("shopInitializingPopup", shopInitializingPopup);
    fields.Optional("changeNickPopup", changeNickPopup);
    fields.Optional("tarvoPolicyGdprPopup", tarvoPolicyGdprPopup);
    fields.Optional("commercialGdprPopup", commercialGdprPopup);
    fields.Optional("popupFacebookErrorPrefabName", popupFacebookErrorPrefabName);
    fields.Optional("popupFacebookErrorText", popupFacebookErrorText);
    fields.Optional("socialPromoRedeemPopup", socialPromoRedeemPopup);
    fields.Optional("socialPromoRedeemErrorPopup", socialPromoRedeemErrorPopup);
    fields.Optional("socialPromoRedeemErrorId", socialPromoRedeemErrorId);
    fields.Optional("socialPromoRedeemExpiredId", socialPromoRedeemExpiredId);
    fields.Optional("socialPromoRedeemAlreadyRedeemedId", socialPromoRedeemAlreadyRedeemedId);
    fields.Optional("genericMessagePrefabName", genericMessagePrefabName);
}

}  // namespace plexo::app
