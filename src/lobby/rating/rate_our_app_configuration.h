#pragma once

#include "foundation/configuration.h"
#include "plexo.h"

namespace plexo::lobby {

/// Content: "RateOurAppConfiguration", bound by the rate-app installer.
struct RateOurAppConfiguration {
    // Keys of the local storage.
    std::string numberOfSessionsField;
    std::string dontShowAgainRatePopupField;
    std::string scoreField;
    std::string postPoneField;

    /// The launches that must pass after a low rating.
    Int maxSessionsToShowPopoup = 0;
    /// From this many stars the player is sent to the store and never asked again.
    Int minimumScoreToNotShowPopupAgain = 0;
    /// The launches that must pass after "later".
    Int sessionsToPostPone = 0;

    TemplateName popupPrefabName;
    SortingLayer popupSortingLayer = SortingLayer::Popup;
    TemplateName lowRatingPopupName;
    SortingLayer lowRatingpopupSortingLayer = SortingLayer::Popup;

    TextId titleTextId;
    TextId messageTextId;
    TextId contactUsButtonTextId;
    TextId lowRateTitleTextId;
    TextId lowRateMessageTextId;

    // For the iOS store, which this build does not reach: there the platform's own review would be asked for.
    bool iosInGameReview = false;
    bool showRateBoxWithInGameReviewPopup = true;
    std::string appStoreAppId;

    void Describe(Fields& fields) {
        fields.Required("numberOfSessionsField", numberOfSessionsField);
        fields.Required("dontShowAgainRatePopupField", dontShowAgainRatePopupField);
        fields.Required("scoreField", scoreField);
        fields.Required("postPoneField", postPoneField);
        fields.Required("maxSessionsToShowPopoup", maxSessionsToShowPopoup);
        fields.Required("minimumScoreToNotShowPopupAgain", minimumScoreToNotShowPopupAgain);
        fields.Required("sessionsToPostPone", sessionsToPostPone);
        fields.Required("popupPrefabName", popupPrefabName);
        fields.Required("popupSortingLayer", popupSortingLayer);
        fields.Required("lowRatingPopupName", lowRatingPopupName);
        fields.Required("lowRatingpopupSortingLayer", lowRatingpopupSortingLayer);
        fields.Required("titleTextId", titleTextId);
        fields.Required("messageTextId", messageTextId);
        fields.Required("contactUsButtonTextId", contactUsButtonTextId);
        fields.Required("lowRateTitleTextId", lowRateTitleTextId);
        fields.Required("lowRateMessageTextId", lowRateMessageTextId);
        fields.Required("iosInGameReview", iosInGameReview);
        fields.Optional("showRateBoxWithInGameReviewPopup", showRateBoxWithInGameReviewPopup);
        fields.Required("appStoreAppId", appStoreAppId);
    }
};

}  // namespace plexo::lobby
