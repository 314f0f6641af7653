// Hold these as members: an interactor carries one request at a time, and many features ask for the profile.
#pragma once

#include "server/rest/rest_interactor.h"
#include "userzone/user_zone_data.h"

namespace plexo::userzone {

/// GET `Common().userDetail`.
class GetUserDetailDataInteractor final : public RestInteractor<RestRequestVo, UserDetailDataResponseVo> {
public:
    void Interact(const RestRequestVo& request) override;
};

/// GET `Common().userView`.
class GetAvatarsSkinsAndFramesDataForUserZoneInteractor final
    : public RestInteractor<RestRequestVo, UserZoneCompleteDataResponseVo> {
public:
    void Interact(const RestRequestVo& request) override;
};

struct UserZoneDataRequestVo {
    RestRequestVo view;
    RestRequestVo detail;
};

/// The detail and then, if that came, the view.
class GetUserDataZoneFacadeInteractor final : public Interactor<UserZoneDataRequestVo, UserZoneDataResponseVo> {
public:
    void Interact(const UserZoneDataRequestVo& request) override;
    bool IsBusy() const override { return _detail.IsBusy() || _view.IsBusy(); }

private:
    void RequestView(const RestRequestVo& request, const UserDetailDataResponseVo& detail);

    GetUserDetailDataInteractor _detail;
    GetAvatarsSkinsAndFramesDataForUserZoneInteractor _view;
};

}  // namespace plexo::userzone
