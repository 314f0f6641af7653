/*
 * Requests the user view and the user detail in one call, fills the models from the answer and
 * then calls `done`, which can therefore already rely on them.
 */
#include "userzone/looks_refresher.h"

namespace plexo::userzone {

void LooksRefresher::Refresh(std::function<void(const UserZoneDataResponseVo*)> done) {
    const CommonEndPointsPoco& urls = _endPoints->Common();
    const auto onData = [this, done](const UserZoneDataResponseVo& data) {
        Fill(data);
        done(&data);
    };
    const auto onNone = [done] { done(nullptr); };
    _getData.Call(this, {{HttpRequestMethod::Get, urls.userView}, {HttpRequestMethod::Get, urls.userDetail}}, onData,
                  onNone, onNone);
}

void LooksRefresher::Fill(const UserZoneDataResponseVo& data) {
    const UserZoneInfoPoco& info = data.detail.userZoneInfoPoco;
    // The worn ids go in before the lists, because the avatars model looks for the worn look while
    // it takes its list.
    _avatars->SetCurrentSkinNameId(info.currentSkin);
    _avatars->SetCurrentAvatarName(info.avatarIndexNameId);
    _frames->SetSelectedFrameId(info.currentFrame);
    _userDetail->SetUserZoneInfo(info);
    _avatars->SetUserZoneAvatarButtonsDetails(data.catalogue.avatars);
    _avatars->SetSelectedAvatarAndSkin();
    _frames->InitializeFramesDetails(data.catalogue.frames);
}

}  // namespace plexo::userzone
