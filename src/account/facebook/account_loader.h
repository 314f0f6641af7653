#pragma once

#include "lobby/worlds/load_lobby_interactor.h"
#include "server/session/anonymous_login_controller.h"
#include "userzone/user_zone_interactors.h"

namespace plexo::account {

/// After a login in the middle of play: fetches the profile and then the lobby, and has every model and view show the
/// account that the session now belongs to. Hold it as a member.
class AccountLoader final : public Object {
public:
    /// The profile has been stored.
    Event<userzone::UserZoneInfoPoco> OnProfile;
    Event<> OnEnded;
    Event<ResponseErrorVo> OnError;
    Event<> OnAborted;

    void Load();
    /// Tells marketing who the player is now, if the profile is another than before.
    void IdentifyIfChanged() const;
    /// In a world the rooms are fetched anew as well, and that lifts the UI blocker when it ends.
    bool RefreshesRooms() const;

private:
    void OnDetail(const userzone::UserDetailDataResponseVo& detail);
    void OnLobby(const lobby::LobbyRestResponseVo& lobby);
    void Fail(const ResponseErrorVo& error) { OnError.Fire(error); }
    void Abort() { OnAborted.Fire(); }

    Inject<Container> _project;
    Inject<IEndPointsModel> _endPoints;
    userzone::GetUserDetailDataInteractor _getDetail;
    lobby::LoadLobbyInteractor _loadLobby;
    Long _originalUserId = -1;
};

/// An anonymous login that loads the account it finds.
class AnonymousReloginController : public AnonymousLoginController {
protected:
    AnonymousReloginController();

private:
    void ReloadAccount() final { _account.Load(); }

    Inject<Container> _project;
    AccountLoader _account;
};

}  // namespace plexo::account
