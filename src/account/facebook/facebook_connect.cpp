// Linking the account to a Facebook user, and choosing between two accounts when that user already has one.
#include "account/facebook/account_loader.h"
#include "account/facebook/facebook_bindings.h"
#include "account/facebook/facebook_interactors.h"
#include "account/facebook/facebook_popups.h"
#include "account/facebook/facebook_signals.h"
#include "app/startup/steps.h"
#include "rewards/bono4h/bono4h_signals.h"
#include "social/friends_zone_model.h"

namespace plexo::account {
namespace {

// Compared with the error's serverErrorCode. The first is known to both connecting and merging;
// the last concerns merging alone.
constexpr char kAnonymousAlreadyMerged[] = "SOC-0001";
constexpr char kInvalidToken[] = "SOC-0003";
constexpr char kConnectRefused[] = "SOC-0010";
constexpr char kBothAlreadyMerged[] = "SOC-0016";
constexpr char kAlreadyLogged[] = "ERR-0003";

// Runs one connect at a time. Execute blocks input and shows the Connecting face; the answer, the
// error or the abort then decides who lifts the block. A merge offer, an error and an abort lift
// it here, while a plain success leaves it to the login that follows.
class FacebookConnectController final : public Object {
public:
    // The credentials go into the model as soon as the Facebook service has given them, before the
    // server has answered. Execute reads them back through HeldCredentials on a later attempt.
    FacebookConnectController() {
        _connect.OnServiceInitialized.Add(this, [this](const InitFacebookServiceResponseVo& credentials) {
            _model->Init(credentials.accessToken, credentials.userId);
            Log::Info("Facebook service initialized");
        });
    }

    void Execute() {
        // A second press is dropped before it can block input or touch the popup.
        if (_connect.IsBusy()) return;
        // The call toggles, so without the check it would open a friends zone that is hidden.
        if (_friendsZone->IsShowed()) _friendsZone->ToggleVisibility();
        _disableUi->Fire(false);
        Log::Info("Facebook connect controller send");
        // A popup that is already in the scene just changes its face. Otherwise, as after a press
        // on the lobby's button, a new one is opened in the same state.
        if (_model->FacebookRewardPopupInScene()) {
            _model->SetState(ConnectState::Connecting);
        } else {
            _openPopup->Fire(ConnectState::Connecting);
        }
        _connect.Call(this, {{HttpRequestMethod::Get, _endPoints->Common().logInFacebook}, HeldCredentials(*_model)},
                      &FacebookConnectController::FacebookConnected, &FacebookConnectController::FacebookConnectedError,
                      [this] {
                          // An abort runs neither of the two handlers above, so the popup and the
                          // blocker have to be taken down here.
                          _closePopup->Fire();
                          _enableUi->Fire();
                      });
    }

private:
    void FacebookConnected(const ConnectFacebookRestResponseVo& answer) {
        // Taken over before the merge popup or the login is triggered, so that what follows runs
        // under the new token. An empty one means that the server sent none, and the session keeps
        // its own.
        if (!answer.bearerToken.empty()) _user->SetBearerToken(answer.bearerToken);
        // The Facebook user already has an account, so the player must choose first. Input is
        // freed for that choice, and this path neither logs in nor stores the credentials.
        if (answer.merge) {
            _enableUi->Fire();
            _model->SetState(ConnectState::Close);
            return _openMergePopup->Fire(*answer.merge);
        }
        // The login takes the blocker over.
        _model->SetConnectedFirstTime(answer.connectedFirstTime);
        _logIn->Fire();
        StoreCredentials(*_storage, answer.credentials);
        Log::Info("Facebook service Connected");
    }

    // Each error is reported first, then sorted by its code. The branches differ in how the popup
    // goes and in what follows; the blocker is lifted after them, so a new branch must not return
    // early.
    void FacebookConnectedError(const ResponseErrorVo& error) {
        _report->Fire(
            {ReportErrorExceptionTypes::kFacebookConnectError, "a facebook connect has an error " + error.ToString()});

        const std::string& code = error.serverErrorCode;
        if (code == kAnonymousAlreadyMerged) {
            Close("ANONYMOUS_ALREADY_MERGED");
        } else if (code == kBothAlreadyMerged) {
            Close("BOTH_ACCOUNTS_ALREADY_MERGED");
        } else if (code == kConnectRefused) {
            Close("SOC_0010");
        } else if (code == FacebookClientErrors::kCancelled) {
            Close(error.message);
        } else if (code == FacebookClientErrors::kLoginFailed) {
            Close(code);
            // Queued after the popup has been told to close, so that the offer doesn't compete
            // with the popup of the failed attempt.
            _offer.Queue(DynamicObjectType::Dispatchable);
        } else if (code == kInvalidToken) {
            // A token that the server refuses is of no use for another attempt, so the model is
            // logged out and the logout flow is started as well.
            Log::Error("INVALID_TOKEN");
            _model->SetState(ConnectState::Close);
            _model->LogOut();
            _logOut->Fire();
        } else {
            Log::Error("Not controlled Facebook error: {}", error.message);
            _model->SetState(ConnectState::Close);
        }
        _enableUi->Fire();
    }

    void Close(std::string_view reason) {
        Log::Info("{}", reason);
        _closePopup->Fire();
    }

    Inject<IFacebookModel> _model;
    Inject<IUserModel> _user;
    Inject<IEndPointsModel> _endPoints;
    Inject<PlayerPrefStorageInteractor> _storage;
    Inject<social::IFriendsZoneModel> _friendsZone;
    Inject<DisableUiAction> _disableUi;
    Inject<EnableUiAction> _enableUi;
    Inject<DoAnErrorReportSignal> _report;
    Inject<OpenFacebookRewardPopupAction> _openPopup;
    Inject<ClosePopupFacebookAction> _closePopup;
    Inject<OpenFacebookMergeAccountPopupAction> _openMergePopup;
    Inject<FacebookLoginAction> _logIn;
    Inject<LogOutFacebookAction> _logOut;
    FacebookConnectRestInteractor _connect;
    ConnectOffer _offer;
};

// Brings back a merge choice that the model still holds when the first scene starts. The step ends
// at once in either case: it doesn't wait for the player's answer, and start-up goes on behind the
// popup.
class FacebookLoginPendingMerge final : public SequentialController<> {
    void Execute() override {
        if (const auto& merge = _model->PendingMerge()) _openMergePopup->Fire(*merge);
        EndedHandler();
    }

    Inject<IFacebookModel> _model;
    Inject<OpenFacebookMergeAccountPopupAction> _openMergePopup;
};

// Sends the player's choice between the two accounts and then signs in to the one that was kept.
// The Connecting face covers the request; an error or an abort closes it.
class FacebookMergeController final : public Object {
public:
    void Execute(AccountTypes kept) {
        _openPopup->Fire(ConnectState::Connecting);
        _merge.Call(
            this, {{HttpRequestMethod::Post, _endPoints->Common().mergeFacebookAccount}, kept, _model->Token()},
            [this, kept] { FacebookMergeEnded(kept); }, &FacebookMergeController::FacebookMergeError,
            [this] { _closePopup->Fire(); });
    }

private:
    void FacebookMergeEnded(AccountTypes kept) {
        // A restart takes precedence over the choice: when the pending merge asks for it, the game
        // restarts whichever account was kept, and neither login is fired.
        if (_model->PendingMerge() && _model->PendingMerge()->restartOnCloudAccount) return _restart->Fire();
        // Keeping the cloud account changes whom the device signs in as, so an anonymous login
        // comes first. Keeping the current one needs just the Facebook login.
        kept == AccountTypes::CloudAccount ? _logInAnonymously->Fire() : _logIn->Fire();
    }

    // The code changes the logged and reported text only; the player sees the same general error.
    // ERR-0003, for example, gives "[FacebookMergeError] USER ALREADY LOGGED: " and then the error
    // itself.
    void FacebookMergeError(const ResponseErrorVo& error) {
        const std::string& code = error.serverErrorCode;
        const char* const cause = code == kAnonymousAlreadyMerged ? "ANONYMOUS_ALREADY_MERGED"
                                  : code == kAlreadyLogged        ? "USER ALREADY LOGGED"
                                                                  : "OTHER";
        const std::string message = fmt::format("[FacebookMergeError] {}: {}", cause, error.ToString());
        Log::Error("{}", message);
        _report->Fire({ReportErrorExceptionTypes::kFacebookError, message});
        // Closes the Connecting face before the error popup is asked for.
        _closePopup->Fire();
        _showGeneralError->Fire();
    }

    Inject<IFacebookModel> _model;
    Inject<IEndPointsModel> _endPoints;
    Inject<RestartAppAction> _restart;
    Inject<ShowGeneralErrorPopupAction> _showGeneralError;
    Inject<DoAnErrorReportSignal> _report;
    Inject<OpenFacebookRewardPopupAction> _openPopup;
    Inject<ClosePopupFacebookAction> _closePopup;
    Inject<FacebookLoginAction> _logIn;
    Inject<AnonymousLoginOnMergeAction> _logInAnonymously;
    FacebookMergeInteractor _merge;
};

/// The device now signs in to the cloud account, which is then connected as any other.
class AnonymousLoginOnMergeController final : public AnonymousReloginController {
    void OnLoginEnd() override {
        _connect->Fire();
        _checkBonus->Fire();
    }

    Inject<FacebookConnectAction> _connect;
    Inject<rewards::CheckBono4HIfAvailiableAndNotifyAction> _checkBonus;
};

}  // namespace

// Three of the flows wait for a signal. The pending merge has none and runs as a step of the first
// scene.
void BindFacebookConnect(Container& project) {
    project.BindHandler<FacebookConnectAction, FacebookConnectController>();
    project.BindHandler<FacebookMergeAccountAction, FacebookMergeController>();
    project.BindHandler<AnonymousLoginOnMergeAction, AnonymousLoginOnMergeController>();
    BindStep<FacebookLoginPendingMerge>(project, FirstSceneStep::FacebookLoginPendingMerge);
}

}  // namespace plexo::account
