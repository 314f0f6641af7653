#pragma once

#include "engine/graphics/sprite.h"
#include "plexo.h"
#include "server/storage/local_storage.h"

namespace plexo::account {

struct FacebookConfiguration {
    // Players' devices hold these keys.
    static constexpr auto& kFacebookTokenPlayerPrefKey = PlayerPrefStorageInteractor::kFacebookTokenKey;
    static constexpr char kFacebookUserIdPlayerPrefKey[] = "FacebookUserId";
    static constexpr char kFacebookRemindPopupShown[] = "FacebookRemindPopupShown";
    static constexpr char kPrizeForConnectPrefKey[] = "PrizeForConnect";

    /// A login counts only when every one of them is granted.
    std::vector<std::string> facebookPermissions{"public_profile"};
    Int secondsToCloseAnimationReward = 3;
    Float secondsToShowFacebookRemindPopupFromStart = 180;
    /// For a player whose own picture cannot be fetched.
    Asset<Sprite> userPhoto;

    void Describe(Fields& fields) {
        fields.Optional("permissions", facebookPermissions);
        fields.Optional("secondsToCloseAnimationReward", secondsToCloseAnimationReward);
        fields.Optional("secondsToShowRemindPopup", secondsToShowFacebookRemindPopupFromStart);
        fields.Required("userPhoto", userPhoto);
    }
};

}  // namespace plexo::account
