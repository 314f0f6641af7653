// Two small questions that the lobby asks about the player.
#include "account/facebook/facebook_model.h"
#include "account/facebook/facebook_signals.h"
#include "lobby/settings/settings_bindings.h"
#include "lobby/settings/settings_signals.h"
#include "server/rest/rest_service_manager.h"
#include "server/rest/rest_signals.h"
#include "server/session/end_points.h"
#include "server/session/user_model.h"
#include "server/session/user_signals.h"
#include "userzone/user_zone_interactors.h"

namespace plexo::lobby {
namespace {

/// Takes the balance of a user detail, unless an answer to a request sent after that detail has set the credits
/// already: that one holds more of what the server did. Each counter that the detail leaves out stays as it was:
/// asking again would be answered alike.
class UserBalanceTaker : public Object {
protected:
    /// With the tickets and the vips too. Stored where the detail told it, also when taken after its answer.
    void Take(const ToldBalance& balance, bool wholeBalance) {
        const std::optional<Long> answered = _user->CreditsAnswered();
        const std::optional<Long> copy =
            balance.at ? std::optional(balance.at->order.copy) : _requests->AnswerBeingRead();
        if (answered && copy && *answered > *copy) return;
        _user->StoreAt(balance.at, [&] {
            if (!wholeBalance) {
                if (balance.credits) _user->SetCredits(*balance.credits);
                return;
            }
            if (balance.credits) TakeCredits(*balance.credits);
            if (balance.tickets) _user->SetTickets(*balance.tickets);
            if (balance.vips) _user->SetVips(*balance.vips);
        });
    }

private:
    // What the server granted without telling counts up like any other prize. Credits held already are stored
    // silently: the bar may be showing them without a win that it has yet to count up.
    void TakeCredits(Long credits) {
        if (credits == _user->Credits()) {
            _user->TakeBalance({.credits = credits});
        } else if (_user->Credits() >= 0 && credits > _user->Credits()) {
            _user->SetCreditsWithAnimation(credits);
        } else {
            _user->SetCredits(credits);
        }
    }

    Inject<IUserModel> _user;
    Inject<IRestServiceManager> _requests;
};

/// Asks for the user detail, and takes the credits from its answer. After a failure they stay as they were.
class RefreshUserCreditsController : public UserBalanceTaker {
public:
    void Execute() { Ask(false); }

protected:
    /// With the tickets and the vips too.
    void Ask(bool wholeBalance) {
        _userDetail.Call(
            this, {HttpRequestMethod::Get, _endPoints->Common().userDetail},
            [this, wholeBalance](const userzone::UserDetailDataResponseVo& detail) {
                Take(detail.balance, wholeBalance);
            },
            kNothingToEnd, kNothingToEnd);
    }

private:
    Inject<IEndPointsModel> _endPoints;
    userzone::GetUserDetailDataInteractor _userDetail;
};

/// Where the server granted something without telling what.
class AskUserBalanceController final : public RefreshUserCreditsController {
public:
    void Execute() { Ask(true); }
};

/// Where a flow has asked for the user detail itself: it asks nothing.
class TakeUserBalanceController final : public UserBalanceTaker {
public:
    void Execute(const ToldBalance& balance) { Take(balance, true); }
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
    container.BindHandler<AskUserBalanceAction, AskUserBalanceController>();
    container.BindHandler<RanUntoldSignal, AskUserBalanceController>();
    container.BindHandler<TakeUserBalanceAction, TakeUserBalanceController>();
    container.BindHandler<account::GetUserLoggedIntoFacebookAction, GetUserLoggedIntoFacebookController>();
}

}  // namespace plexo::lobby
