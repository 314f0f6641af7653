// Leaving the Facebook user's account for a fresh anonymous one.
#include "account/facebook/account_loader.h"
#include "account/facebook/facebook_bindings.h"
#include "account/facebook/facebook_interactors.h"
#include "account/facebook/facebook_popups.h"
#include "account/facebook/facebook_signals.h"
#include "marketing/marketing_signals.h"
#include "push/push_signals.h"
#include "rewards/bono4h/bono4h_signals.h"
#include "rewards/powerups/domain/power_ups_model.h"
#include "social/friends_zone_model.h"

namespace plexo::account {
namespace {

// Leaves the Facebook account and ends in an anonymous one. Execute blocks the UI, cuts the push
// channel and sends the logout, and each of the three outcomes unblocks the UI. On success the
// profile and the login are cleared, an offer to connect is queued, and a signal starts the
// anonymous login, whose controller starts the push channel again when it ends. After an error or
// an abort the account stays, and the channel is restarted directly.
class LogOutFacebookController final : public Object {
public:
    void Execute() {
        if (_logOut.IsBusy()) return;
        // The call flips the zone, so without this test a hidden one would be opened.
        if (_friendsZone->IsShowed()) _friendsZone->ToggleVisibility();
        _blocker->SetEnabled(true);
        _disconnectBroker->Fire();
        _logOut.Call(this, {HttpRequestMethod::Get, _endPoints->Common().logOutFacebook},
                     &LogOutFacebookController::LogOutEnded, &LogOutFacebookController::LogOutError,
                     &LogOutFacebookController::LogOutAborted);
    }

private:
    void LogOutEnded() {
        _powerUps->OnPowerUpEndsOnLogout();
        _blocker->SetEnabled(false);
        _settings->SetFacebookUserInfo(std::nullopt);
        // The model forgets the login before the offer is queued and the anonymous login starts,
        // so both find a player who is logged out. The reward survives LogOut, and the offer can
        // still show it.
        _model->LogOut();
        _offer.Queue(DynamicObjectType::Priorized);
        _sendEvents->Fire({marketing::EventsTokens::FacebookLogout, marketing::EventsNames::FacebookLogout});
        _logInAnonymously->Fire();
    }

    // The account is as it was, and so must its push channel be.
    void LogOutAborted() {
        _blocker->SetEnabled(false);
        _startBroker->Fire();
    }

    void LogOutError(const ResponseErrorVo& error) {
        _report->Fire({ReportErrorExceptionTypes::kInitializeApplicationError,
                       "Error on Logout with facebook " + error.ToString()});
        _blocker->SetEnabled(false);
        _startBroker->Fire();
        _showGeneralError->Fire();
    }

    Inject<IFacebookModel> _model;
    Inject<IEndPointsModel> _endPoints;
    Inject<IUiBlockerModel> _blocker;
    Inject<lobby::IUserSettingsModel> _settings;
    Inject<rewards::IPowerUpsModel> _powerUps;
    Inject<social::IFriendsZoneModel> _friendsZone;
    Inject<ShowGeneralErrorPopupAction> _showGeneralError;
    Inject<DoAnErrorReportSignal> _report;
    Inject<AnonymousLoginOnLogoutFacebookAction> _logInAnonymously;
    Inject<push::InitializeMessageBrokerAction> _startBroker;
    Inject<push::DisconnectMessageBrokerAction> _disconnectBroker;
    Inject<marketing::SendDataAndMarketingDefaultEventsAction> _sendEvents;
    LogOutFacebookInteractor _logOut;
    ConnectOffer _offer;
};

class AnonymousLoginAfterFacebookLogoutController final : public AnonymousReloginController {
    void OnLoginEnd() override {
        // The push channel was cut for the logout and LogOutEnded leaves it off, so this is where
        // it comes back, now for the anonymous account.
        _startBroker->Fire();
        _checkBonus->Fire();
        _sendUserData->Fire();
    }

    Inject<push::InitializeMessageBrokerAction> _startBroker;
    Inject<rewards::CheckBono4HIfAvailiableAndNotifyAction> _checkBonus;
    Inject<marketing::SendAnonymousLoginUserDataAction> _sendUserData;
};

}  // namespace

void BindFacebookLogout(Container& project) {
    project.BindHandler<LogOutFacebookAction, LogOutFacebookController>();
    project.BindHandler<AnonymousLoginOnLogoutFacebookAction, AnonymousLoginAfterFacebookLogoutController>();
}

}  // namespace plexo::account
