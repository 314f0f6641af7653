#pragma once

#include "foundation/asset_bundle_scene_info.h"
#include "foundation/configuration.h"
#include "social/friends/domain/friends.h"
#include "userzone/avatar_pictures.h"

namespace plexo::social {

/// Content: "NewFriendsZoneConfiguration", bound by the friends zone's installer.
struct FriendsZoneConfiguration {
    enum class SortingType { Level, Balance, Won, State };

    /// A window of the friends zone's packages.
    struct WindowConfiguration {
        SortingLayer sortingLayer = SortingLayer::Window;
        TemplateName prefabName;

        void Describe(Fields& fields);
    };

    enum class PopupNames { ReportUser, BlockUser };
    /// Only the template is read: both questions are drawn on the record's own layer.
    using PopupConfiguration = LayeredPopupEntry<PopupNames>;

    AbDynamicSceneInfo friendsContent;
    // The rows of the four lists.
    AbDynamicSceneInfo friendsZoneItemConfig;
    AbDynamicSceneInfo inviteCellItemConfig;
    AbDynamicSceneInfo sendGiftsCellItemConfig;
    AbDynamicSceneInfo pendingRequestCellItemConfig;
    /// The frames of the leaderboard's rows: "userFramePrefix" and "userFramesAssetBundle".
    userzone::PictureSet userFrames{"", ModuleType::GamificationBar};
    WindowConfiguration profileWindowConfiguration;
    WindowConfiguration inviteWindowConfiguration;
    FriendsZoneEnums::InviteFilter inviteWindowDefaultFilter = FriendsZoneEnums::InviteFilter::Recommended;
    WindowConfiguration pendingInvitationsWindowConfiguration;
    PopupTable<PopupConfiguration> popups;
    TextId reportUserTitleKey;
    TextId reportUserInfoText;
    TextId reportUserNoKey;
    TextId reportUserYesKey;
    TextId blockUserTitleKey;
    TextId blockUserInfoText;
    TextId blockUserNoKey;
    TextId blockUserYesKey;
    // A list scrolls from so many items on.
    Int minItemsInLeaderboard = 0;
    Int minItemsInPendingInvitationsWindow = 0;
    Int minItemsInInviteWindow = 0;
    Int minItemsInSendPresentsWindow = 0;
    Int maxFriendsToBeForeverAlone = 0;
    /// In world units: a row further than this from the leaderboard's middle is partly out of sight.
    Float leaderboardAutoscrollPosition = 0;
    SortingType leaderboardSorter = SortingType::Level;
    /// Of the report and block questions.
    SortingLayer sortingLayer = SortingLayer::Popup;
    AbDynamicSceneInfo friendsNotificationAssetBundleInfo;
    AbDynamicSceneInfo blockedFriendsNotificationAssetBundleInfo;

    void Describe(Fields& fields);

    const WindowConfiguration& GetProfileWindowConfiguration() const { return profileWindowConfiguration; }
    const WindowConfiguration& GetInviteWindowConfiguration() const { return inviteWindowConfiguration; }
    const WindowConfiguration& GetPendingInvitationsWindowConfiguration() const {
        return pendingInvitationsWindowConfiguration;
    }
    /// Throws PresentationLayerException for a popup that content does not list.
    const PopupConfiguration& GetPopupConfiguration(PopupNames name) const;

    /// As the server knows it.
    std::string DefaultSorter() const;
};

}  // namespace plexo::social
