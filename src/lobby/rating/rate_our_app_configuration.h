#pragma once

#include "plexo.h"

namespace plexo::lobby {

struct RateOurAppConfiguration {
    // Keys of the local storage.
    std::string numberOfSessionsField;
    std::string scoreField;
    std::string postPoneField;
    std::string dontShowAgainRatePopupField;

    /// The launches that must pass after a low rating, and after "later".
    Int maxSessionsToShowPopup = 0;
    Int sessionsToPostPone = 0;
    /// From this many stars the player is sent to the store and never asked again.
    Int minimumScoreToNotShowPopupAgain = 0;

    std::string popupPrefabName;
    std::string lowRatingPopupName;

    void Describe(Fields& fields) {
        fields.Required("numberOfSessionsField", numberOfSessionsField);
        fields.Required("scoreField", scoreField);
        fields.Required("postPoneField", postPoneField);
        fields.Required("dontShowAgainRatePopupField", dontShowAgainRatePopupField);
        fields.Required("maxSessionsToShowPopup", maxSessionsToShowPopup);
        fields.Required("sessionsToPostPone", sessionsToPostPone);
        fields.Required("minimumScoreToNotShowPopupAgain", minimumScoreToNotShowPopupAgain);
        fields.Required("popupPrefabName", popupPrefabName);
        fields.Required("lowRatingPopupName", lowRatingPopupName);
    }
};

}  // namespace plexo::lobby
