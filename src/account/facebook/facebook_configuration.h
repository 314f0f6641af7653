#pragma once

#include "engine/graphics/sprite.h"
#include "foundation/configuration.h"
#include "foundation/global_constants.h"
#include "plexo.h"
#include "server/storage/local_storage.h"

namespace plexo::account {

/// Content: "FacebookConfiguration", bound by the Facebook installer.
struct FacebookConfiguration {
    enum class PopupNames { MergeAccountPopup, FacebookRewardPopup };
    using PopupConfiguration = LayeredPopupEntry<PopupNames>;

    // Players' devices hold these keys.
    static constexpr auto& kFacebookTokenPlayerPrefKey = PlayerPrefStorageInteractor::kFacebookTokenKey;
    static constexpr auto& kFacebookUserIdPlayerPrefKey = GlobalConstants::PlayerPrefsKeys::kFacebookUserId;
    static constexpr auto& kFacebookRemindPopupShown = GlobalConstants::PlayerPrefsKeys::kFacebookRemindPopupShown;
    static constexpr auto& kPrizeForConnectPrefKey = GlobalConstants::PlayerPrefsKeys::kPrizeForConnect;

    /// A login counts only when every one of them is granted.
    std::vector<std::string> facebookPermissions{"public_profile"};
    Int secondsToCloseAnimationReward = 3;
    Float secondsToShowFacebookRemindPopupFromStart = 180;
    /// For a player whose own picture cannot be fetched.
    Asset<Sprite> userPhoto;
    /// The connect reward's and the merge's, of the module SystemPopup.
    PopupTable<PopupConfiguration> popups;

    void Describe(Fields& fields);

    /// Throws PresentationLayerException for a popup that content does not list.
    const PopupConfiguration& GetPopupConfiguration(PopupNames name) const;
};

}  // namespace plexo::account
