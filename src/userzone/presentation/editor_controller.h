#pragma once

#include "userzone/presentation/avatars_and_skins_model.h"
#include "userzone/presentation/frames_model.h"
#include "userzone/user_detail_model.h"

namespace plexo::userzone {

/// Which tab of the editor is in front. It outlasts the window.
class UserZoneTabsModel final {
public:
    UserZoneScope CurrentAvatarEditorTab() const { return _tab; }

    void SetCurrentAvatarEditorTab(UserZoneScope tab) {
        switch (_tab = tab) {
            case UserZoneScope::Avatars: return _avatarsAhead->Fire();
            case UserZoneScope::Skins: return _skinsAhead->Fire();
            case UserZoneScope::Frames: return _framesAhead->Fire();
        }
    }

private:
    Inject<SetAvatarTabAheadNotification> _avatarsAhead;
    Inject<SetSkinsTabAheadNotification> _skinsAhead;
    Inject<SetFramesTabAheadNotification> _framesAhead;
    UserZoneScope _tab = UserZoneScope::Avatars;
};

/// The base of a controller that works on the editor's models.
class EditorController : public Object {
protected:
    Inject<IUserDetailModel> _userDetail;
    Inject<UserZoneAvatarsAndSkinsModel> _avatars;
    Inject<UserZoneFramesModel> _frames;
    Inject<UserZoneTabsModel> _tabs;
};

}  // namespace plexo::userzone
