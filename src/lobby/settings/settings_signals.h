#pragma once

#include "lobby/settings/user_settings.h"
#include "plexo.h"

namespace plexo::lobby {

/// Reads the stored settings, as start-up's step does; it is that step.
struct InitializeUserSettingsAction : Signal<> {};
/// Merges the extra translations over the loaded ones, as start-up's step does; it is that step.
struct GetTranslationsAction : Signal<> {};
struct SaveSettingsAction : Signal<UserSettings> {};
struct UserSettingsUpdatedNotification : Signal<UserSettings> {};
struct LanguageSettingNotification : Signal<LanguageType> {};

/// Fetches the credits anew from the server.
struct RefreshUserCreditsAction : Signal<> {};

// The menu.

struct OpenUserSettingsAction : Signal<> {};
/// While the language list is open, closes only the list.
struct CloseUserSettingsAction : Signal<> {};
struct SettingsGoToWorldButtonAction : Signal<> {};
struct HideSettingsTutorialAction : Signal<> {};
struct SettingsPopupMenuNotification : Signal<Bool> {};
struct UserSettingsButtonInteractableNotification : Signal<Bool> {};
struct ShowSettingsTutorialNotification : Signal<Bool> {};

// The language list and its confirmation.

/// Toggles the list.
struct OpenSettingsLanguagePopupAction : Signal<> {};
struct CloseSettingsLanguagePopupAction : Signal<> {};
/// Toggles the confirmation.
struct SettingsLanguagePopupConfirmationAction : Signal<> {};
struct SettingsLanguagePopupToggleNotification : Signal<Bool> {};
struct SettingsLanguagePopupConfirmationNotification : Signal<Bool> {};

// The marks that tell of news inside the menu.

struct InsideSettingsIconsPoco {
    bool isPinoraPending = false;
    bool isNewEventNotSeen = false;
};

/// False when a daily-bonus play is waiting.
struct SetPinoraNotificationSeenAction : Signal<Bool> {};
struct SetEventsNotificationSeenAction : Signal<Bool> {};
struct SetSettingsIconAction : Signal<> {};
struct SetInsideSettingsIconsAction : Signal<> {};
struct ShowSettingsIconNotification : Signal<> {};
struct DisableSettingsIconsNotification : Signal<> {};
struct SetInsideSettingsIconsNotification : Signal<InsideSettingsIconsPoco> {};

}  // namespace plexo::lobby
