// What finishes a login: the player's name and picture, and the reward for connecting.
#include "account/facebook/analytics_login_event.h"
#include "account/facebook/facebook_bindings.h"
#include "account/facebook/facebook_interactors.h"
#include "account/facebook/facebook_signals.h"
#include "app/startup/steps.h"
#include "app/system_actions.h"
#include "app/texts/text_manager.h"
#include "lobby/settings/user_settings_model.h"
#include "server/session/end_points.h"
#include "server/session/user_model.h"
#include "server/session/user_signals.h"

namespace plexo::account {
namespace {

using ReportErrorExceptionTypes::kFacebookError;

// Whichever way the query ends, Apply runs, so a failed query still moves the connect popup on.
// The two handlers are added once, in the constructor, and serve every later Execute.
class GetFacebookUserInfoController final : public Object {
public:
    GetFacebookUserInfoController() {
        _getUserInfo.OnEnded.Add(this, &GetFacebookUserInfoController::FacebookUserInfoGetted);
        _getUserInfo.OnError.Add(this, &GetFacebookUserInfoController::FacebookUserInfoError);
    }

    void Execute() { _getUserInfo.Interact({}); }

private:
    void FacebookUserInfoGetted(const FacebookUserInfoResponseVo& user) {
        // Analytics gets the profile before Apply looks at the login state, so it is recorded even
        // when the player has logged out in the meantime. A failed query leaves it untouched.
        _loginEvent->SetProfile({user.facebookId, user.name, user.firstName, user.middleName, user.lastName, user.email,
                                 user.gender, user.birthday});
        Apply({user.name, user.picture});
    }

    void FacebookUserInfoError(const ResponseErrorVo& error) {
        _report->Fire({kFacebookError, "Error on get facebook ursername and picture: " + error.ToString()});
        // A configured title and photo stand in for the missing name and picture, so the player
        // still counts as connected after a failure here.
        Apply({_texts->GetText("BONO_TITLE"), _configuration->userPhoto});
    }

    void Apply(const FacebookUserInfoPoco& user) {
        // The player has logged out while the picture was on its way.
        if (!_model->IsLogged()) return;
        _settings->SetFacebookUserInfo(user);
        _model->UpdateUserInfo(user);
        // The state changes last, once the settings and the model hold the name and the picture. A
        // first connection goes to Connected, where the reward is still to be redeemed; any later
        // one goes straight to Close.
        _model->SetState(_model->ConnectedFirstTime() ? ConnectState::Connected : ConnectState::Close);
    }

    Inject<IFacebookModel> _model;
    Inject<FacebookConfiguration> _configuration;
    Inject<AnalyticsLoginEventModel> _loginEvent;
    Inject<lobby::IUserSettingsModel> _settings;
    Inject<ITextManager> _texts;
    Inject<DoAnErrorReportSignal> _report;
    GetFacebookUserInfoInteractor _getUserInfo;
};

/// Every popup that offers the connect shows the reward, so the lobby does not open without it.
class FacebookRewardController final : public SequentialController<> {
    void Execute() override {
        // The answer under way ends this run as well: it reaches whichever sequence is listening when it comes.
        if (_getReward.IsBusy()) return;
        _getReward.Call(
            this, {HttpRequestMethod::Get, _endPoints->Common().facebookReward},
            [this](const BalanceResponseVo& reward) {
                // The reward is stored before the step ends, so whatever the sequence starts next
                // already finds it in the model.
                _model->SetConnectReward(reward);
                EndedHandler();
            },
            &FacebookRewardController::Fail, &FacebookRewardController::Fail);
    }

    // Both failure callbacks of the call lead here. The error is reported and then handed to the
    // sequence, which would otherwise go on waiting for this step.
    void Fail(const ResponseErrorVo& error) {
        _report->Fire({kFacebookError, "Error getting the reward for connecting: " + error.ToString()});
        ErrorHandler(error);
    }

    Inject<IFacebookModel> _model;
    Inject<IEndPointsModel> _endPoints;
    Inject<DoAnErrorReportSignal> _report;
    FacebookRewardInteractor _getReward;
};

// Asks the server to pay the reward and then brings the shown balance into line with the answer.
// Nothing is credited ahead of that answer, so a refusal has nothing to take back.
class FacebookRewardRedeemController final : public Object {
public:
    void Execute() {
        _redeem.Call(this, {HttpRequestMethod::Get, _endPoints->Common().facebookRewardRedeem},
                     &FacebookRewardRedeemController::OnPaid, &FacebookRewardRedeemController::OnRefused,
                     &FacebookRewardRedeemController::OnRefused);
    }

private:
    void OnPaid(const ToldBalance& balance) {
        // Each figure is optional, and one that is absent leaves the player's current value alone.
        if (balance.credits) _user->SetCreditsWithAnimation(*balance.credits);
        // Tickets only go up here: with 5 held, an answer of 3 changes nothing and an answer of 8
        // sets 8. Credits and vips are taken as told, even when lower.
        if (balance.tickets && *balance.tickets > _user->Tickets()) _user->SetTicketsWithAnimation(*balance.tickets);
        if (balance.vips) _user->SetVips(*balance.vips);
        // Paid all the same: the figures that the answer does not tell are kept, and the balance asked for.
        if (!balance.IsWhole()) _askBalance->Fire();
        // Cleared only after payment. Until it is set again, GetFacebookUserInfoController chooses
        // Close instead of Connected.
        _model->SetConnectedFirstTime(false);
    }

    // The first-connection flag and the balance stay as they were. The connect popup is told to
    // close before the general error is asked for.
    void OnRefused(const ResponseErrorVo& error) {
        _report->Fire({kFacebookError, "Error redeeming the reward for connecting: " + error.ToString()});
        _closePopup->Fire();
        _showGeneralError->Fire();
    }

    Inject<IFacebookModel> _model;
    Inject<IUserModel> _user;
    Inject<IEndPointsModel> _endPoints;
    Inject<DoAnErrorReportSignal> _report;
    Inject<ClosePopupFacebookAction> _closePopup;
    Inject<ShowGeneralErrorPopupAction> _showGeneralError;
    Inject<AskUserBalanceAction> _askBalance;
    FacebookRewardRedeemInteractor _redeem;
};

}  // namespace

// Two of the controllers run whenever their action is fired; the reward is fetched as a step of
// the first scene's start-up sequence instead.
void BindFacebookProfile(Container& project) {
    project.BindHandler<GetFacebookUserInfoAction, GetFacebookUserInfoController>();
    project.BindHandler<OpenFacebookRewardRedeemPopupAction, FacebookRewardRedeemController>();
    BindStep<FacebookRewardController>(project, FirstSceneStep::FacebookReward);
}

}  // namespace plexo::account
