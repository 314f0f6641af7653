/*
 * Turns avatar records into shared item objects and runs the selection over them. A skin hangs
 * both in its avatar and in one flat list, so a change made through one is seen through the other.
 * A refill finds the worn look by the ids set beforehand and announces the lists; selecting then
 * goes through SetSelectedAvatar or SetSelectedSkin, which move the shown look, let the chosen one
 * follow onto unlocked items, and fire what the views need.
 */
#include "userzone/presentation/avatars_and_skins_model.h"

#include "platform/text/strings.h"
#include "userzone/presentation/item_lists.h"

namespace plexo::userzone {
namespace {

std::shared_ptr<UserZoneAvatarPoco> MakeAvatar(const AvatarPoco& record) {
    UserZoneAvatarPoco avatar{{.name = record.name,
                               .nameId = record.avatarId,
                               .isUnlocked = record.unlocked,
                               .price = record.price,
                               .notSeenElement = record.notSeenElement},
                              record.info};
    // Numbers the skins within their avatar: three skins get 0, 1 and 2. SetSelectedSkin uses this
    // place to find a skin in `avatar.skins`, so that vector must keep its order.
    for (Int place = 0; const UserZoneSkinsPoco& skin : record.skins) {
        avatar.skins.push_back(std::make_shared<UserZoneItemPoco>(UserZoneItemPoco{
            .name = skin.skin,
            .nameId = skin.skin,
            .isUnlocked = skin.unlocked,
            .price = skin.price,
            .notSeenElement = skin.notSeenElement,
            .itemRelativeIndexFromParent = place++,
        }));
    }
    return std::make_shared<UserZoneAvatarPoco>(std::move(avatar));
}

}  // namespace

void UserZoneAvatarsAndSkinsModel::SetUserZoneAvatarButtonsDetails(const std::vector<AvatarPoco>& avatars) {
    _avatars.clear();
    _skins = {};
    for (const AvatarPoco& record : avatars) {
        const UserZoneItems& skins = _avatars.emplace_back(MakeAvatar(record))->skins;
        // Copies pointers, not items, so unlocking or seeing a skin shows in both lists.
        _skins.skinsItemList.insert(_skins.skinsItemList.end(), skins.begin(), skins.end());
    }
    _hasNotSeenAvatars = ArrangeNotSeenFirst(_avatars);
    _skins.hasNotSeenSkins = ArrangeNotSeenFirst(_skins.skinsItemList);
    for (const auto& avatar : _avatars) {
        // Has to wait until the avatars are arranged: a click sends `parentIndex` back, and it is
        // then used as a place in `_avatars`.
        for (const UserZoneItem& skin : avatar->skins) skin->parentIndex = avatar->itemIndex;
    }
    // Both selections start on the worn look, or on kNoItem when none is found. No selection is
    // announced yet.
    _shown = _chosen = FindWornLook();

    // Opens at the top when something is new, since the new ones come first. Otherwise it opens on
    // the worn avatar, with -1 raised to 0.
    _avatarsListed->Fire({_avatars.begin(), _avatars.end()}, _hasNotSeenAvatars ? 0 : std::max(_shown.avatar, 0));
    _skins.skinIndexToJump = SkinIndexToJump();
    _skins.selectedAvatar = _shown.avatar;
    _skins.userZoneAvatars = _avatars;
    _skinsListed->Fire(_skins);
}

// An avatar whose id is unknown may still be told by the skin that it wears, or by its name.
UserZoneAvatarsAndSkinsModel::Look UserZoneAvatarsAndSkinsModel::FindWornLook() const {
    const auto wornSkinOf = [&](const UserZoneAvatarPoco& avatar) {
        return FindItem(avatar.skins, [&](const auto& skin) { return skin.nameId == _currentSkinName; });
    };
    // All three searches run before the loop, and their order is their priority: results of -1, 2
    // and 0 pick avatar 2. Its skin stays kNoItem when it does not have the worn one.
    for (const Int index : {
             FindItem(_avatars, [&](const auto& each) { return EqualsIgnoreCase(each.nameId, _currentAvatarName); }),
             FindItem(_avatars, [&](const auto& each) { return wornSkinOf(each) != kNoItem; }),
             FindItem(_avatars, [&](const auto& each) { return EqualsIgnoreCase(each.name, _currentAvatarName); }),
         }) {
        if (index != kNoItem) return {index, wornSkinOf(*_avatars[index])};
    }
    return {};
}

void UserZoneAvatarsAndSkinsModel::SetSelectedAvatarAndSkin() {
    Show(FindWornLook());
}

UserZoneAvatarPoco* UserZoneAvatarsAndSkinsModel::ShownAvatar() const {
    return ItemAt(_avatars, _shown.avatar);
}

UserZoneItemPoco* UserZoneAvatarsAndSkinsModel::ShownSkin() const {
    return ShownAvatar() ? ItemAt(ShownAvatar()->skins, _shown.skin) : nullptr;
}

const UserZoneAvatarPoco* UserZoneAvatarsAndSkinsModel::ChosenAvatar() const {
    return ItemAt(_avatars, _chosen.avatar);
}

Int UserZoneAvatarsAndSkinsModel::SkinIndexToJump() const {
    // This is the place in the flat list of all skins, not the one within the avatar.
    return ShownSkin() && !_skins.hasNotSeenSkins ? ShownSkin()->itemIndex : 0;
}

void UserZoneAvatarsAndSkinsModel::Show(Look look) {
    if (look.avatar == kNoItem) return;
    look.skin == kNoItem ? SetSelectedAvatar(look.avatar) : SetSelectedSkin(look);
}

void UserZoneAvatarsAndSkinsModel::SetSelectedAvatar(Int avatarIndex) {
    const UserZoneAvatarPoco& avatar = *_avatars.at(avatarIndex);
    // The skin stays kNoItem, which stands for the plain avatar. If the avatar is locked,
    // `_chosen` and `_currentSkinName` keep describing the last owned look.
    _shown = {avatarIndex};
    if (avatar.isUnlocked) {
        _chosen = _shown;
        _currentSkinName.clear();
        _showName->Fire();
        _hidePrice->Fire();
    } else {
        _showAvatarPrice->Fire(avatar.price);
        _hideName->Fire();
    }
    _hasPreviousSkin->Fire(false);
    // The plain avatar comes before skin 0, so a single skin is enough for a next one.
    _hasNextSkin->Fire(!avatar.skins.empty());
    _avatarInfo->Fire(avatar.info);
    _noSkinSelected->Fire();
    _avatarSprite->Fire(avatar.nameId);
    _avatarSelected->Fire(avatarIndex);
    _avatarName->Fire(avatar.name);
}

void UserZoneAvatarsAndSkinsModel::SetSelectedSkin(Look look) {
    const UserZoneAvatarPoco& avatar = *_avatars.at(look.avatar);
    UserZoneItemPoco& skin = *avatar.skins.at(look.skin);
    _shown = look;
    skin.notSeenElement = false;
    _hasPreviousSkin->Fire(true);
    // With three skins, place 1 has a next one (2 < 3) and place 2 has none.
    _hasNextSkin->Fire(look.skin + 1 < std::ssize(avatar.skins));
    if (skin.isUnlocked) {
        _chosen = look;
        _currentSkinName = skin.nameId;
        _hidePrice->Fire();
        _showName->Fire();
    } else {
        _skinPrice->Fire(skin.price);
        avatar.isUnlocked ? _skinLocked->Fire() : _avatarLocked->Fire(skin.price);
    }
    _noAvatarSelected->Fire();
    // Only stored here; the views get it with the next filter notification.
    _skins.skinIndexToJump = SkinIndexToJump();
    _skins.selectedAvatar = look.avatar;
    _skinSelected->Fire(skin.itemIndex);
    _skinSprite->Fire({skin.nameId, avatar.name, look.avatar});
    _avatarName->Fire(avatar.name);
    _avatarInfo->Fire(avatar.info);
}

void UserZoneAvatarsAndSkinsModel::SetSkinSelectedId(const UserZoneItemClickedPoco& click) {
    if (click.idRelativeFromParent >= 0) SetSelectedSkin({click.parentId, click.idRelativeFromParent});
}

void UserZoneAvatarsAndSkinsModel::SetNextSkin() {
    // From the plain avatar the place is -1, so the next one is skin 0. After the last skin
    // nothing happens.
    if (ShownAvatar() && ItemAt(ShownAvatar()->skins, _shown.skin + 1)) StepToSkin(_shown.skin + 1);
}

void UserZoneAvatarsAndSkinsModel::SetPreviousSkin() {
    _shown.skin > 0 ? StepToSkin(_shown.skin - 1) : Show({_shown.avatar});
}

void UserZoneAvatarsAndSkinsModel::StepToSkin(Int skin) {
    SetSelectedSkin({_shown.avatar, skin});
    // Must follow the selection, because ShownSkin reads the look that it has just set.
    _jumpToSkin->Fire(ShownSkin()->itemIndex);
}

void UserZoneAvatarsAndSkinsModel::UnlockSelectedAvatar() {
    _avatars.at(_shown.avatar)->isUnlocked = true;
    _avatarUnlocked->Fire(_shown.avatar);
    // Selecting again, now that the avatar is unlocked, moves `_chosen` onto it and replaces the
    // price with the name.
    SetSelectedAvatar(_shown.avatar);
}

void UserZoneAvatarsAndSkinsModel::UnlockSelectedSkin() {
    UserZoneItemPoco& skin = *_avatars.at(_shown.avatar)->skins.at(_shown.skin);
    skin.isUnlocked = true;
    _skinUnlocked->Fire(skin.itemIndex);
    SetSelectedSkin(_shown);
}

void UserZoneAvatarsAndSkinsModel::UpdateSkinFilter(Int avatarIndex) {
    const UserZoneAvatarPoco* const avatar = ItemAt(_avatars, avatarIndex);
    // An avatar without skins would give an empty list, so the filter is lifted instead.
    _skins.selectedAvatar = avatar && !avatar->skins.empty() ? avatarIndex : kNoItem;
    _filterUpdated->Fire(_skins);
}

void UserZoneAvatarsAndSkinsModel::FilterSkinDropdownChanged(Int avatarIndex) {
    // Naming an avatar leads to its first skin, while lifting the filter keeps the look in view.
    // If that look is a plain avatar, the click goes out with skin -1, and SetSkinSelectedId
    // ignores it when it comes back.
    const Look look = avatarIndex == kNoItem ? _shown : Look{avatarIndex, 0};
    _skins.selectedAvatar = avatarIndex;
    _filterChanged->Fire(_skins, {look.avatar, look.skin});
}

void UserZoneAvatarsAndSkinsModel::SendAckIfAllAvatarsSeen() {
    // Reads and clears the flag in one step, so a second visit to the tab fires nothing until a
    // refill sets it again.
    if (std::exchange(_hasNotSeenAvatars, false)) _allAvatarsSeen->Fire();
}

void UserZoneAvatarsAndSkinsModel::SetDefaultFilterIfNotSeenSkins() {
    if (std::exchange(_skins.hasNotSeenSkins, false)) _setDefaultFilter->Fire();
}

}  // namespace plexo::userzone
