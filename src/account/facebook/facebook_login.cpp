// Signing in as a Facebook user, at start-up and in the middle of play.
#include "account/ads/ad_signals.h"
#include "account/consent/consent_signals.h"
#include "account/facebook/account_loader.h"
#include "account/facebook/analytics_login_event.h"
#include "account/facebook/facebook_bindings.h"
#include "account/facebook/facebook_interactors.h"
#include "account/facebook/facebook_popups.h"
#include "account/facebook/facebook_signals.h"
#include "app/startup/login_steps.h"
#include "foundation/global_constants.h"
#include "lobby/tutorials/tutorials_configuration.h"
#include "managers/sound/sound.h"
#include "push/push_signals.h"
#include "rewards/bono4h/bono4h_signals.h"
#include "rewards/powerups/domain/power_ups_model.h"
#include "server/rest/rest_configuration.h"
#include "shop/shop_signals.h"

namespace plexo::account {
namespace {

// Signs the player in through Facebook on two paths. On both, a request is built from the
// credentials held in the model, and a successful answer opens the session there and on the user
// model. The start-up path then hands the consent to the next step, or queues an offer to connect
// when it is refused. The path during play swaps the bearer token for a marker while the login
// runs, then loads the account, which settles the tutorials. An unlinked Facebook user goes on to
// a connect instead.
constexpr char kNotLinked[] = "SOC-0011";

/// What the two logins share.
class FacebookSession {
public:
    // The country and the common headers stay at their defaults here, and the login during play
    // fills them in itself. Without held credentials the interactor first asks the platform for a
    // login.
    FacebookLoginRestRequestVo BuildRequest() const {
        return {{{HttpRequestMethod::Post, _endPoints->Common().facebookApiLogin}, HeldCredentials(*_model)},
                _device->GetDeviceInfo(),
                _settings->Language()};
    }

    // The bearer token goes in first because LogIn fires notifications, whose listeners then find
    // the new token. The consent is set after them, so they still read the one from before.
    void Open(const FacebookRestLoginResponseVo& answer) const {
        _user->SetBearerToken(answer.login.bearerToken);
        _model->LogIn(answer.credentials.accessToken, answer.credentials.userId);
        _model->SetGDPRInfo(answer.login.gdprInfoPoco);
    }

private:
    Inject<IFacebookModel> _model;
    Inject<IUserModel> _user;
    Inject<IEndPointsModel> _endPoints;
    Inject<IDeviceInfoData> _device;
    Inject<lobby::IUserSettingsModel> _settings;
};

class FacebookLoginSequentialController final : public IFacebookStartupLogin {
    void Execute() override {
        _login.Call(this, _session.BuildRequest(), &FacebookLoginSequentialController::OnLoggedIn,
                    &FacebookLoginSequentialController::OnRefused, &FacebookLoginSequentialController::OnRefused);
    }

    void OnLoggedIn(const FacebookRestLoginResponseVo& answer) {
        const FacebookLoginResponseVo& login = answer.login;
        _session.Open(answer);
        // Both accounts must have come with the answer, as the next line dereferences them. With
        // canMerge true but no cloudAccount, no merge is stored and the login still succeeds.
        if (login.canMerge && login.currentAccount && login.cloudAccount)
            _model->SetPendingMerge({*login.currentAccount, *login.cloudAccount, true});
        _getUserInfo->Fire();
        EndedHandler(ShowGDPRPopupInfoPoco{false, login.gdprInfoPoco});
    }

    void OnRefused(const ResponseErrorVo& error) {
        _offer.Queue(DynamicObjectType::Dispatchable);
        ErrorHandler(error);
    }

    Inject<IFacebookModel> _model;
    Inject<GetFacebookUserInfoAction> _getUserInfo;
    FacebookSession _session;
    FacebookLoginInteractor _login;
    ConnectOffer _offer;
};

/// The tutorials are remembered by the device, so another player on it needs them shown again, or skipped.
class TutorialsOfAccount {
public:
    // Storage must still hold the id of the player before, or a change of player would go
    // unnoticed. With 7 stored, profile 7 changes nothing; profile 9 at level 1 is left alone, and
    // at level 2 has the tutorials marked as seen. A first connect starts over whatever the level,
    // which is why it is tested first. With no id stored, -1 is compared.
    void Adopt(const userzone::UserZoneInfoPoco& profile) const {
        constexpr Long kLevelOfAPractisedPlayer = 2;

        if (_storage->GetLong(GlobalConstants::PlayerPrefsKeys::kUserId, -1) == profile.id) return;
        if (_facebook->ConnectedFirstTime()) return StartOver();
        // A level that the profile does not tell decides nothing.
        if (!profile.level || *profile.level < kLevelOfAPractisedPlayer) return;
        for (const auto& tutorial : _tutorials->tutorialsConfig) _storage->SetInt(tutorial.tutorialSeenKey, 1);
    }

private:
    void StartOver() const {
        for (const auto& tutorial : _tutorials->tutorialsConfig) {
            _storage->Delete(tutorial.tutorialSeenKey);
            _storage->Delete(tutorial.tutorialLastPageSeenKey);
        }
        _activateTutorial->Fire(lobby::TutorialNames::LobbyTutorial);
        _sounds->Stop(SoundType::Master, true);
    }

    Inject<IFacebookModel> _facebook;
    Inject<PlayerPrefStorageInteractor> _storage;
    Inject<lobby::TutorialsConfiguration> _tutorials;
    Inject<lobby::ActivateTutorialIfNotSeenAction> _activateTutorial;
    Inject<ISoundManagerForViews> _sounds;
};

class FacebookLoginController final : public Object {
public:
    // Load, called once the login has ended, reports back through these. A load that fails or is
    // aborted enables the UI at once; one that succeeds leaves it disabled if the rooms are
    // refreshed.
    FacebookLoginController() {
        _account.OnProfile.Add(this, [this](const userzone::UserZoneInfoPoco& profile) { _tutorials.Adopt(profile); });
        _account.OnEnded.Add(this, &FacebookLoginController::OnAccountLoaded);
        _account.OnError.Add(this, &FacebookLoginController::OnAccountError);
        _account.OnAborted.Add(this, [this] { _enableUi->Fire(); });
    }

    void Execute() {
        // The login under way ends the flow for both: aborting it would lose what the connect left for it.
        if (_login.IsBusy()) return;
        // Before the blocker, because what is aborted may lift it.
        _abortServices->Fire(ServiceManagerAction::AbortAllForce);
        _disableUi->Fire(true);
        _loginEvent->Begin();
        _disconnectBroker->Fire();
        _destroyAd->Fire();

        FacebookLoginRestRequestVo request = _session.BuildRequest();
        request.country = _user->Country();
        // The login keeps the old token. Any other request made until it ends gets the marker, and is aborted.
        request.commonHeaders = _headers->BuildHeaders();
        // Kept for an error or an abort, when the player stays in the old account. On success,
        // Open overwrites the marker with the new token.
        _earlierToken = _user->BearerToken();
        _user->SetBearerToken(RestConfiguration::kIsRefreshingBearerTokenId);
        _login.Call(this, request, &FacebookLoginController::LogInEnded, &FacebookLoginController::LogInError, [this] {
            _user->SetBearerToken(_earlierToken);
            GiveUp();
        });
    }

private:
    void LogInEnded(const FacebookRestLoginResponseVo& answer) {
        // Must come first: it replaces the marker, under which the requests started below would be
        // aborted.
        _session.Open(answer);
        _startBroker->Fire();
        _powerUps->OnPowerUpEndsOnLogout();
        // True means that the reward counts as collected: the flag is stored and the mark that
        // advertises it is hidden.
        _setPrizeForConnect->Fire(true);
        _getUserInfo->Fire();
        _updateMegapack->Fire();
        _showConsent->Fire({false, answer.login.gdprInfoPoco});
        _account.Load();
    }

    // The old token is put back before anything else, because the connect acts for the account
    // that is still playing. On kNotLinked the popup is left open and the UI disabled for that
    // connect; another error closes the popup and enables the UI. The broker starts again in both
    // cases.
    void LogInError(const ResponseErrorVo& error) {
        _user->SetBearerToken(_earlierToken);
        if (error.serverErrorCode == kNotLinked) {
            Log::Info("Account not linked with facebook");
            _connect->Fire();
        } else {
            Report(error);
            GiveUp();
        }
        _startBroker->Fire();
    }

    void GiveUp() {
        _closePopup->Fire();
        _enableUi->Fire();
    }

    void OnAccountLoaded() {
        _checkBonus->Fire();
        _account.IdentifyIfChanged();
        _loginEvent->SetLoaded();
        if (!_account.RefreshesRooms()) _enableUi->Fire();
    }

    /// The screen still shows the account that was left, so the game cannot go on.
    void OnAccountError(const ResponseErrorVo& error) {
        Report(error);
        _enableUi->Fire();
        _showGeneralError->Fire();
    }

    void Report(const ResponseErrorVo& error) {
        _report->Fire({ReportErrorExceptionTypes::kInitializeApplicationError,
                       "Unhandled error during facebook login " + error.ToString()});
    }

    Inject<IUserModel> _user;
    Inject<HeadersInfo> _headers;
    Inject<AnalyticsLoginEventModel> _loginEvent;
    Inject<rewards::IPowerUpsModel> _powerUps;
    Inject<DisableUiAction> _disableUi;
    Inject<EnableUiAction> _enableUi;
    Inject<AbortAllServicesAction> _abortServices;
    Inject<ShowGeneralErrorPopupAction> _showGeneralError;
    Inject<DoAnErrorReportSignal> _report;
    Inject<FacebookConnectAction> _connect;
    Inject<ClosePopupFacebookAction> _closePopup;
    Inject<SetPrizeForConnectAction> _setPrizeForConnect;
    Inject<GetFacebookUserInfoAction> _getUserInfo;
    Inject<ShowGDPRPopupOnFacebookLoginAction> _showConsent;
    Inject<DestroyAdAnimationImmediatelyAction> _destroyAd;
    Inject<push::InitializeMessageBrokerAction> _startBroker;
    Inject<push::DisconnectMessageBrokerAction> _disconnectBroker;
    Inject<shop::UpdateNewMegapackAction> _updateMegapack;
    Inject<rewards::CheckBono4HIfAvailiableAndNotifyAction> _checkBonus;
    FacebookSession _session;
    FacebookLoginInteractor _login;
    AccountLoader _account;
    TutorialsOfAccount _tutorials;
    // Room for one token is enough because Execute returns while a login runs. A second start
    // would otherwise save the marker here, and a later failure would restore the marker as the
    // token.
    std::string _earlierToken;
};

}  // namespace

void BindFacebookLogin(Container& project) {
    project.Bind<AnalyticsLoginEventModel>();
    project.Bind<FacebookLoginSequentialController, IFacebookStartupLogin>().WithId(kFacebookStartupLoginId);
    project.BindHandler<FacebookLoginAction, FacebookLoginController>();
}

}  // namespace plexo::account
