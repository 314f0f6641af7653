// What the user zone's views, controllers and models say to each other. An index is an item's `itemIndex`.
#pragma once

#include "userzone/user_zone_items.h"

namespace plexo::app {
class DynamicPopup;
}

namespace plexo::userzone {

/// In place of an index: nothing is shown or chosen, or the skins are not filtered.
inline constexpr Int kNoItem = -1;

// The window.

struct ExitPopUpOptionsPoco {
    /// Otherwise only the editor is left.
    bool closeUserZone = false;
};

/// From the window, once it is shown.
struct LoadUserZoneAction : Signal<Handle<DynamicPopup>> {};
/// Saves and leaves, asking first when a locked item is in view.
struct ShowExitWithoutClosePopUpAction : Signal<ExitPopUpOptionsPoco> {};
struct SaveDefaultsAndCloseUserZoneAction : Signal<ExitPopUpOptionsPoco> {};
struct SetDefaultAvatarOnHideAvatarEditorAction : Signal<> {};

// The editor and its tabs.

struct ShowUserZoneEditorAction : Signal<> {};
struct ShowAvatarTabAction : Signal<> {};
struct ShowSkinsTabAction : Signal<> {};
struct ShowFramesTabAction : Signal<> {};
struct ShowPortraitEditElementsAction : Signal<> {};
struct HidePortraitEditElementsAction : Signal<> {};
struct ToggleAvatarInfoVisibilityAction : Signal<> {};
struct CloseAvatarInfoVisibilityAction : Signal<> {};

struct SetAvatarTabAheadNotification : Signal<> {};
struct SetSkinsTabAheadNotification : Signal<> {};
struct SetFramesTabAheadNotification : Signal<> {};
struct ShowNotSeenElementsIconNotification : Signal<> {};

// Avatars.

struct SelectAvatarAction : Signal<Int> {};
/// From a skin to the avatar that it needs.
struct SetSelectedAvatarAction : Signal<Int> {};
struct UnlockUserZoneAvatarAction : Signal<> {};

/// With the index to open on.
struct CreateAvatarScrollViewNotification : Signal<UserZoneItems, Int> {};
struct UpdateSelectedAvatarButtonNotification : Signal<Int> {};
struct DisableCurrentAvatarSelected : Signal<> {};
struct JumpToAvatarNotification : Signal<Int> {};
struct UpdateAvatarSpriteNotification : Signal<std::string> {};
struct UpdateAvatarInfoNotification : Signal<std::string> {};
struct ShowAndSetAvatarPrizeNotification : Signal<Long> {};
struct HideAvatarPrizeNotification : Signal<> {};
struct ShowAvatarNameNotification : Signal<> {};
struct HideAvatarNameNotification : Signal<> {};
struct NewAvatarUnlockedNotification : Signal<Int> {};
struct AllAvatarsSeenNotification : Signal<> {};

// Skins.

/// A skin by its avatar's index and its place among that avatar's skins.
struct UserZoneItemClickedPoco {
    Int parentId = kNoItem;
    Int idRelativeFromParent = kNoItem;
};

struct CreateSkinsScrollViewNotificationPoco {
    /// Those of all avatars.
    UserZoneItems skinsItemList;
    bool hasNotSeenSkins = false;
    Int skinIndexToJump = 0;
    /// Whose skins to list.
    Int selectedAvatar = kNoItem;
    UserZoneAvatars userZoneAvatars;
};

struct UpdateCurrentSkinSpritePoco {
    std::string skinNameId;
    std::string requiredAvatarName;
    Int requiredAvatarIndex = 0;
};

struct SelectSkinAction : Signal<UserZoneItemClickedPoco> {};
struct ShowNextSkinAction : Signal<> {};
struct ShowPreviousSkinAction : Signal<> {};
/// Both name an avatar. The first only narrows the list; the second is the player's choice, and shows a skin too.
struct UpdateSkinFilterAction : Signal<Int> {};
struct FilterSkinDropdownChangedAction : Signal<Int> {};
struct SetDefaultFilterIfNotSeenSkinsAction : Signal<> {};
struct UnlockUserZoneSkinAction : Signal<> {};

struct CreateSkinsScrollViewNotification : Signal<CreateSkinsScrollViewNotificationPoco> {};
struct UpdateSkinFilterNotification : Signal<CreateSkinsScrollViewNotificationPoco> {};
/// With the skin to select in the new list.
struct FilterSkinDropdownChangedNotification : Signal<CreateSkinsScrollViewNotificationPoco, UserZoneItemClickedPoco> {
};
struct SetDefaultSkinsFilterNotification : Signal<> {};
struct UpdateSelectedSkinButtonNotification : Signal<Int> {};
struct DisableAllSkinFramesNotification : Signal<> {};
struct JumpToSkinNotification : Signal<Int> {};
struct UpdatedCurrentSkinSpriteNotification : Signal<UpdateCurrentSkinSpritePoco> {};
struct ToggleNextSkinButtonVisibilityNotification : Signal<Bool> {};
struct TogglePreviousSkinButtonVisibilityNotification : Signal<Bool> {};
struct SetSkinPriceNotification : Signal<Long> {};
struct ShowSkinLockedNotification : Signal<> {};
/// The skin's avatar is locked too. With the price of the skin.
struct ShowAvatarLockedNotification : Signal<Long> {};
struct NewSkinUnlockNotification : Signal<Int> {};

// Frames.

struct SelectFrameAction : Signal<Int> {};
struct HideFramePriceAction : Signal<> {};
struct UnlockUserZoneFrameAction : Signal<> {};

/// With the index to open on.
struct CreateFramesScrollViewNotification : Signal<UserZoneItems, Int> {};
struct UpdateSelectedFrameButtonNotification : Signal<Int> {};
struct UpdateFrameSpriteNotification : Signal<std::string> {};
struct UpdateFramePriceNotification : Signal<Long> {};
struct HideFramePriceNotification : Signal<> {};
struct NewFrameUnlockedNotification : Signal<Int> {};
struct SendNewFramesAckNotification : Signal<> {};

}  // namespace plexo::userzone
