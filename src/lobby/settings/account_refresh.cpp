// Two small questions that the lobby asks about the player.
#include "account/facebook/facebook_model.h"
#include "account/facebook/facebook_signals.h"
#include "lobby/settings/settings_bindings.h"
#include "lobby/settings/settings_signals.h"
#include "server/session/end_points.h"
#include "server/session/user_model.h"
#include "userzone/user_zone_interactors.h"

namespace plexo::lobby {
namespace {

/// Takes only the credits from the answer. After a failure they stay as they were.
class RefreshUserCreditsController final : public Object {
public:
    void Execute() {
        _userDetail.Call(
            this, {HttpRequestMethod::Get, _endPoints->Common().userDetail},
            [this](const userzone::UserDetailDataResponseVo& detail) { _user->SetCredits(detail.balance.credits); },
            kNothingToEnd, kNothingToEnd);
    }

private:
    Inject<IUserModel> _user;
    Inject<IEndPointsModel> _endPoints;
    userzone::GetUserDetailDataInteractor _userDetail;
};

class GetUserLoggedIntoFacebookController final : public Object {
public:
    void Execute() { _answer->Fire(_facebook->IsLogged()); }

private:
    Inject<account::IFacebookModel> _facebook;
    Inject<account::UserLoggedIntoFacebookNotification> _answer;
};

}  // namespace

void BindAccountRefresh(Container& container) {
    container.BindHandler<RefreshUserCreditsAction, RefreshUserCreditsController>();
    container.BindHandler<account::GetUserLoggedIntoFacebookAction, GetUserLoggedIntoFacebookController>();
}

}  // namespace plexo::lobby
