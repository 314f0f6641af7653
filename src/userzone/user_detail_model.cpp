/*
 * Holds the signed-in player's profile and the small editor state that controllers share, and
 * announces changes as notifications. Setters store first and then fire, so a listener that reads
 * the model back finds the new value. Some setters are silent, such as those for the id, the level
 * and the skin. Views and the game bar follow the notifications, while controllers call the
 * interface. The handler at the end lets code without access to the model ask for the current look
 * by signal.
 */
#include "userzone/user_detail_model.h"

#include "foundation/conversions.h"
#include "server/session/user_model.h"
#include "userzone/user_detail_bindings.h"
#include "userzone/user_detail_signals.h"
#include "userzone/user_zone_data.h"

namespace plexo::userzone {
namespace {

class UserDetailModel final : public Object, public IUserDetailModel {
public:
    void SetUserZoneInfo(const UserZoneInfoPoco& info) override {
        // The window builds its content on this, and so hears all that follows.
        _dataArrived->Fire();

        // While the notification above is being handled, UserId() and Nick() still return the
        // previous values. Content built at that moment has to take the profile from the
        // notifications that follow.
        _userId = info.id;
        SetNick(info.nick);
        // A missing level leaves the stored one unchanged, although the experience notification
        // below falls back to the user model's level. With level absent and a user level of 7,
        // listeners are sent 7.
        if (info.level) _level = *info.level;
        SetNextNickChangeTime(info.nextNickChangeTimeAllowed);
        _changeNickPeriod = info.changeNickPeriod;
        // What the answer leaves out is shown as the bar shows it.
        _experienceUpdated->Fire({info.level.value_or(_user->Level()), info.currentXps.value_or(_user->Xps()),
                                  info.xpsToNextLevel.value_or(_user->XpsToNextLevel())});
        SetCurrentAvatar(info.avatarIndexNameId);
        SetCurrentSkin(info.currentSkin);
        SetCurrentFrame(info.currentFrame);
    }

    Long UserId() const override { return _userId; }
    void SetUserId(Long id) override { _userId = id; }
    Long Level() const override { return _level; }
    void SetLevel(Long level) override { _level = level; }

    const std::string& Nick() const override { return _nick; }
    // The assignment is evaluated before Fire runs, so Nick() already returns the new nick inside
    // the listeners.
    void SetNick(std::string nick) override { _nickUpdated->Fire(_nick = std::move(nick)); }
    Long ChangeNickPeriod() const override { return _changeNickPeriod; }
    void SetChangeNickPeriod(Long milliseconds) override { _changeNickPeriod = milliseconds; }
    void SetDaysToChangeNick(Int days) override { _daysToChangeNickUpdated->Fire(std::to_string(days)); }

    void SetCurrentAvatar(std::string nameId) override {
        _avatarUpdated->Fire(_worn.currentAvatar = std::move(nameId));
    }
    // Silent, unlike the avatar and the frame: the skin travels only inside the whole look,
    // through the two calls below.
    void SetCurrentSkin(std::string nameId) override { _worn.currentSkin = std::move(nameId); }
    void SetCurrentFrame(std::string nameId) override { _frameUpdated->Fire(_worn.currentFrame = std::move(nameId)); }
    void RefreshAvatarValuesOnGameBar() override { _refreshGameBar->Fire(_worn); }
    // Sends the same look as the refresh above, but on another notification, so whoever asks does
    // not make the bar refresh.
    void GetCurrentAvatarImagePoco() override { _currentAvatarImage->Fire(_worn); }

    void Load() override { _toggleVisibility->Fire(true); }
    void Hide() override { _toggleVisibility->Fire(false); }

    // The editor is announced before the portrait elements are switched. Avatars and Skins show
    // those elements and Frames hides them.
    void ShowAvatarEditor(UserZoneScope scope) override {
        _isEditorOpened = true;
        _showEditor->Fire();
        SetPortraitElementsVisible(scope != UserZoneScope::Frames);
    }

    void HideAvatarEditor() override {
        // The flag is cleared before the signal goes out, so repeated hides, even one from inside
        // a listener, announce nothing more.
        if (std::exchange(_isEditorOpened, false)) _hideEditor->Fire();
    }

    void SetPortraitElementsVisible(bool visible) override {
        visible ? _showPortraitElements->Fire() : _hidePortraitElements->Fire();
    }

    bool IsAvatarInfoShown() const override { return _isAvatarInfoShown; }

    // Fires even when the value stays the same. Callers that want silence in that case use
    // HideAvatarInfoVisibility, which checks first.
    void SetAvatarInfoShown(bool shown) override {
        _isAvatarInfoShown = shown;
        shown ? _showAvatarInfo->Fire() : _hideAvatarInfo->Fire();
    }

    void ShowFramePrice() override { _showFramePrice->Fire(); }
    void SaveUserZoneDefaultsOnServer() override { _saveDefaults->Fire(); }

private:
    void SetNextNickChangeTime(Long milliseconds) {
        // The time is what is left to wait, in milliseconds: 0 or less allows a change now, 1
        // already forbids it. The days are announced in both cases.
        milliseconds <= 0 ? _nickChangeAllowed->Fire() : _nickChangeNotAllowed->Fire();
        SetDaysToChangeNick(DateOperations::GetDaysLeftFromMiliseconds(milliseconds));
    }

    Inject<IUserModel> _user;
    Inject<ToggleUserZoneVisibilityNotification> _toggleVisibility;
    Inject<ChangeUserZoneLoadingAnimationNotification> _dataArrived;
    Inject<UpdatedUserZoneNickNotification> _nickUpdated;
    Inject<ChangeNickIsAllowedNotification> _nickChangeAllowed;
    Inject<ChangeNickIsNotAllowedNotification> _nickChangeNotAllowed;
    Inject<UpdateDaysToChangeNickNotification> _daysToChangeNickUpdated;
    Inject<UpdatedExperienceUserZoneNotification> _experienceUpdated;
    Inject<UpdatedSelectedAvatarNameNotification> _avatarUpdated;
    Inject<UpdatedCurrentFrameUserZoneNotification> _frameUpdated;
    Inject<RefreshAvatarValuesOnGameBarNotification> _refreshGameBar;
    Inject<CurrentAvatarImagePocoNotification> _currentAvatarImage;
    Inject<ShowUserZoneEditorNotification> _showEditor;
    Inject<HideUserZoneEditorNotification> _hideEditor;
    Inject<ShowPortraitEditElementsNotification> _showPortraitElements;
    Inject<HidePortraitEditElementsNotification> _hidePortraitElements;
    Inject<ShowAvatarInfoVisibilityNotification> _showAvatarInfo;
    Inject<HideAvatarInfoVisibilityNotification> _hideAvatarInfo;
    Inject<ShowFramePriceNotification> _showFramePrice;
    Inject<SaveUserZoneDefaultsOnServerNotification> _saveDefaults;

    // Marks that no profile has been stored yet.
    Long _userId = -1;
    Long _level = 0;
    std::string _nick;
    Long _changeNickPeriod = 0;
    // Kept as one value so that the avatar, skin and frame are sent together. An empty skin means
    // the plain avatar.
    CurrentAvatarImagePoco _worn;
    bool _isEditorOpened = false;
    bool _isAvatarInfoShown = false;
};

// Answers the request action by having the model fire its notification; nothing is returned to the
// sender.
class GetCurrentAvatarImagePocoController final {
public:
    void Execute() { _userDetail->GetCurrentAvatarImagePoco(); }

private:
    Inject<IUserDetailModel> _userDetail;
};

}  // namespace

void BindUserDetailModel(Container& project) {
    project.Bind<UserDetailModel, IUserDetailModel>();
    // Ties the request to its handler, so a sender needs only the signal and not the model's
    // interface.
    project.BindHandler<GetCurrentAvatarImagePocoAction, GetCurrentAvatarImagePocoController>();
}

}  // namespace plexo::userzone
