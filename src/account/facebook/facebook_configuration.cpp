/*
 * Reads the Facebook configuration from content and looks up its popups by name. A field declared
 * optional keeps the header's default when content leaves it out, such as 3 seconds for the reward
 * animation.
 */
#include "account/facebook/facebook_configuration.h"

namespace plexo::account {

void FacebookConfiguration::Describe(Fields& fields) {
    fields.Required("popups", popups);
    fields.Optional("facebookPermissions", facebookPermissions);
    fields.Optional("secondsToCloseAnimationReward", secondsToCloseAnimationReward);
    fields.Optional("secondsToShowFacebookRemindPopupFromStart", secondsToShowFacebookRemindPopupFromStart);
    fields.Required("userPhoto", userPhoto);
}

const FacebookConfiguration::PopupConfiguration& FacebookConfiguration::GetPopupConfiguration(PopupNames name) const {
    return popups.Get<PresentationLayerException>(name, kDontExistOnPopupDictionary);
}

}  // namespace plexo::account
