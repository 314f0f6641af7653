#pragma once

#include "userzone/looks_models.h"
#include "userzone/presentation/editor_signals.h"
#include "userzone/user_detail_signals.h"

namespace plexo::userzone {

/// The avatars and their skins, with two selections over them: the look in view, and the chosen one, which follows it
/// only onto what the player owns and is the one that gets saved.
class UserZoneAvatarsAndSkinsModel final : public Object, public IUserZoneAvatarsAndSkinsModel {
public:
    void SetCurrentSkinNameId(std::string nameId) override { _currentSkinName = std::move(nameId); }
    void SetCurrentAvatarName(std::string nameId) override { _currentAvatarName = std::move(nameId); }
    void SetUserZoneAvatarButtonsDetails(const std::vector<AvatarPoco>& avatars) override;
    void SetSelectedAvatarAndSkin() override;

    // Each is null when there is none.
    UserZoneAvatarPoco* ShownAvatar() const;
    UserZoneItemPoco* ShownSkin() const;
    const UserZoneAvatarPoco* ChosenAvatar() const;
    /// Empty for the plain avatar.
    const std::string& CurrentSkinNameId() const { return _currentSkinName; }
    Int AvatarSelectedId() const { return _shown.avatar; }
    Int SelectedAvatarIndex() const { return _chosen.avatar; }

    bool UserHasBoughtAvatar() const { return _shown.avatar == _chosen.avatar; }
    bool UserHasBoughtSkinOrNoSkinSelected() const { return _shown.skin == _chosen.skin || _shown.skin == kNoItem; }

    void SetSelectedAvatar(Int avatarIndex);
    /// Does nothing for a click that names no skin.
    void SetSkinSelectedId(const UserZoneItemClickedPoco& click);
    void SetNextSkin();
    /// Before the first skin comes the plain avatar.
    void SetPreviousSkin();
    /// Announces the look in view again.
    void SetItemToBuy() { Show(_shown); }
    void ShowChosenLook() { Show(_chosen); }
    void NotifyJumpToAvatar() { _jumpToAvatar->Fire(_shown.avatar); }

    void UnlockSelectedAvatar();
    void UnlockSelectedSkin();

    void UpdateSkinFilter(Int avatarIndex);
    void FilterSkinDropdownChanged(Int avatarIndex);

    bool ExistsNotSeenAvatars() const { return _hasNotSeenAvatars; }
    bool ExistsNotSeenSkins() const { return _skins.hasNotSeenSkins; }
    void NotifyShowNotSeenElementsIcon() { _showNotSeenIcon->Fire(); }
    // Each acts once after a refill that brought something new.
    void SendAckIfAllAvatarsSeen();
    void SetDefaultFilterIfNotSeenSkins();

private:
    struct Look {
        Int avatar = kNoItem;
        /// Among that avatar's.
        Int skin = kNoItem;
    };

    Look FindWornLook() const;
    Int SkinIndexToJump() const;
    void Show(Look look);
    void SetSelectedSkin(Look look);
    void StepToSkin(Int skin);

    Inject<CreateAvatarScrollViewNotification> _avatarsListed;
    Inject<CreateSkinsScrollViewNotification> _skinsListed;
    Inject<UpdateSelectedAvatarButtonNotification> _avatarSelected;
    Inject<UpdateSelectedSkinButtonNotification> _skinSelected;
    Inject<DisableCurrentAvatarSelected> _noAvatarSelected;
    Inject<DisableAllSkinFramesNotification> _noSkinSelected;
    Inject<UpdatedSelectedAvatarNameNotification> _avatarName;
    Inject<UpdateAvatarInfoNotification> _avatarInfo;
    Inject<UpdateAvatarSpriteNotification> _avatarSprite;
    Inject<UpdatedCurrentSkinSpriteNotification> _skinSprite;
    Inject<ShowAndSetAvatarPrizeNotification> _showAvatarPrice;
    Inject<HideAvatarPrizeNotification> _hidePrice;
    Inject<ShowAvatarNameNotification> _showName;
    Inject<HideAvatarNameNotification> _hideName;
    Inject<SetSkinPriceNotification> _skinPrice;
    Inject<ShowSkinLockedNotification> _skinLocked;
    Inject<ShowAvatarLockedNotification> _avatarLocked;
    Inject<ToggleNextSkinButtonVisibilityNotification> _hasNextSkin;
    Inject<TogglePreviousSkinButtonVisibilityNotification> _hasPreviousSkin;
    Inject<NewAvatarUnlockedNotification> _avatarUnlocked;
    Inject<NewSkinUnlockNotification> _skinUnlocked;
    Inject<UpdateSkinFilterNotification> _filterUpdated;
    Inject<FilterSkinDropdownChangedNotification> _filterChanged;
    Inject<SetDefaultSkinsFilterNotification> _setDefaultFilter;
    Inject<ShowNotSeenElementsIconNotification> _showNotSeenIcon;
    Inject<AllAvatarsSeenNotification> _allAvatarsSeen;
    Inject<JumpToSkinNotification> _jumpToSkin;
    Inject<JumpToAvatarNotification> _jumpToAvatar;

    UserZoneAvatars _avatars;
    /// What the skins tab was last sent.
    CreateSkinsScrollViewNotificationPoco _skins;
    Look _shown;
    Look _chosen;
    std::string _currentAvatarName;
    std::string _currentSkinName;
    bool _hasNotSeenAvatars = false;
};

}  // namespace plexo::userzone
