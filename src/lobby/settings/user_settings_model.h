#pragma once

#include "account/facebook/facebook_user_info.h"
#include "lobby/settings/user_settings.h"

namespace plexo::lobby {

class IUserSettingsModel {
public:
    /// English until start-up has read the settings.
    virtual LanguageType Language() const = 0;
    /// Complete from then on.
    virtual const UserSettings& Settings() const = 0;
    /// Takes those that have a value, then refreshes.
    virtual void SetProperties(const UserSettings& settings) = 0;
    /// Has the scene's menu show the settings. A scene calls it once its data has loaded.
    virtual void RefreshDefaultSettings() = 0;

    virtual bool SettingsOpened() const = 0;
    virtual void SetSettingsOpened(bool opened) = 0;
    virtual void SetOpenButtonInteractable(bool interactable) = 0;
    /// The menu's scroll hint.
    virtual void SetTutorialEnabled(bool enabled) = 0;

    /// None while the player is not connected to Facebook.
    virtual const std::optional<account::FacebookUserInfoPoco>& FacebookUserInfo() const = 0;
    virtual void SetFacebookUserInfo(std::optional<account::FacebookUserInfoPoco> user) = 0;

protected:
    ~IUserSettingsModel() = default;
};

class ILanguagePopupsUserSettingsModel {
public:
    virtual bool LanguagePopupOpen() const = 0;
    virtual void SetLanguagePopupOpen(bool open) = 0;
    virtual bool LanguagePopupConfirmationOpen() const = 0;
    virtual void SetLanguagePopupConfirmationOpen(bool open) = 0;

protected:
    ~ILanguagePopupsUserSettingsModel() = default;
};

}  // namespace plexo::lobby
