#pragma once

#include "server/session/end_points.h"
#include "userzone/looks_models.h"
#include "userzone/user_detail_model.h"
#include "userzone/user_zone_interactors.h"

namespace plexo::userzone {

/// Fetches the profile and the catalogue of looks again and fills their models. A member of whoever hands out a look.
class LooksRefresher final : public Object {
public:
    /// `done` gets null when the data did not come.
    void Refresh(std::function<void(const UserZoneDataResponseVo*)> done);

private:
    void Fill(const UserZoneDataResponseVo& data);

    GetUserDataZoneFacadeInteractor _getData;
    Inject<IEndPointsModel> _endPoints;
    Inject<IUserDetailModel> _userDetail;
    Inject<IUserZoneAvatarsAndSkinsModel> _avatars;
    Inject<IUserZoneFramesModel> _frames;
};

}  // namespace plexo::userzone
