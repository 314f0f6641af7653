// What the user detail model tells the gamification bar and the user zone.
#pragma once

#include <string>

#include "plexo.h"

namespace plexo::userzone {

/// Name ids. The skin is empty for the plain avatar.
struct CurrentAvatarImagePoco {
    std::string currentAvatar;
    std::string currentSkin;
    std::string currentFrame;
};

struct UserExperiencePoco {
    Long level = 0;
    Long currentXps = 0;
    Long xpsNextLevel = 0;
};

struct OpenUserZoneAction : Signal<> {};

struct GetCurrentAvatarImagePocoAction : Signal<> {};
struct CurrentAvatarImagePocoNotification : Signal<CurrentAvatarImagePoco> {};
struct RefreshAvatarValuesOnGameBarNotification : Signal<CurrentAvatarImagePoco> {};

struct ToggleUserZoneVisibilityNotification : Signal<Bool> {};
/// The window's data has arrived.
struct ChangeUserZoneLoadingAnimationNotification : Signal<> {};

/// Asks the player to confirm that nick.
struct UpdateNickUserZoneAction : Signal<std::string> {};
struct UpdatedUserZoneNickNotification : Signal<std::string> {};
struct ChangeNickIsAllowedNotification : Signal<> {};
struct ChangeNickIsNotAllowedNotification : Signal<> {};
struct UpdateDaysToChangeNickNotification : Signal<std::string> {};
struct UpdatedExperienceUserZoneNotification : Signal<UserExperiencePoco> {};
struct UpdatedSelectedAvatarNameNotification : Signal<std::string> {};
struct UpdatedCurrentFrameUserZoneNotification : Signal<std::string> {};

struct ShowUserZoneEditorNotification : Signal<> {};
struct HideUserZoneEditorNotification : Signal<> {};
struct ShowPortraitEditElementsNotification : Signal<> {};
struct HidePortraitEditElementsNotification : Signal<> {};
struct ShowAvatarInfoVisibilityNotification : Signal<> {};
struct HideAvatarInfoVisibilityNotification : Signal<> {};
struct ShowFramePriceNotification : Signal<> {};
struct SaveUserZoneDefaultsOnServerNotification : Signal<> {};

}  // namespace plexo::userzone
