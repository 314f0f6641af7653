#pragma once

#include <string>

#include "plexo.h"

namespace plexo::userzone {

struct UserZoneInfoPoco;

enum class UserZoneScope { Avatars, Skins, Frames };

/// The profile of the signed-in player, and the little of the user zone's state that several controllers share. Its
/// notifications are in user_detail_signals.h.
class IUserDetailModel {
public:
    /// Stores a whole profile and announces each piece, after the news that the window's data has arrived.
    virtual void SetUserZoneInfo(const UserZoneInfoPoco& info) = 0;

    /// -1 until a profile has been stored.
    virtual Long UserId() const = 0;
    virtual void SetUserId(Long id) = 0;
    virtual Long Level() const = 0;
    virtual void SetLevel(Long level) = 0;

    virtual const std::string& Nick() const = 0;
    virtual void SetNick(std::string nick) = 0;
    /// Milliseconds.
    virtual Long ChangeNickPeriod() const = 0;
    virtual void SetChangeNickPeriod(Long milliseconds) = 0;
    virtual void SetDaysToChangeNick(Int days) = 0;

    // What the player wears, by name id. The bar is told only by the two calls after these.
    virtual void SetCurrentAvatar(std::string nameId) = 0;
    virtual void SetCurrentSkin(std::string nameId) = 0;
    virtual void SetCurrentFrame(std::string nameId) = 0;
    virtual void RefreshAvatarValuesOnGameBar() = 0;
    virtual void GetCurrentAvatarImagePoco() = 0;

    // The window.
    virtual void Load() = 0;
    virtual void Hide() = 0;

    // The editor.
    virtual void ShowAvatarEditor(UserZoneScope scope) = 0;
    virtual void HideAvatarEditor() = 0;
    virtual void SetPortraitElementsVisible(bool visible) = 0;
    virtual bool IsAvatarInfoShown() const = 0;
    virtual void SetAvatarInfoShown(bool shown) = 0;
    void ToggleAvatarInfoVisibility() { SetAvatarInfoShown(!IsAvatarInfoShown()); }
    /// Also for when another avatar is selected.
    void HideAvatarInfoVisibility() {
        if (IsAvatarInfoShown()) SetAvatarInfoShown(false);
    }
    virtual void ShowFramePrice() = 0;
    virtual void SaveUserZoneDefaultsOnServer() = 0;

protected:
    ~IUserDetailModel() = default;
};

}  // namespace plexo::userzone
