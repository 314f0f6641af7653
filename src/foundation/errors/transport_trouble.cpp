// Turns what the request road reports into what the player sees: a circle, then an icon, then the restart popup.
#include "app/popups/generic_popups.h"
#include "app/popups/popup_models.h"
#include "app/popups/popup_signals.h"
#include "app/system_actions.h"
#include "app/ui/ui_blocker.h"
#include "engine/scene/installer.h"
#include "foundation/errors/error_signals.h"
#include "foundation/errors/rest_error_popups_model.h"
#include "managers/assetbundles/game_download_signals.h"
#include "managers/routines/coroutine_manager.h"
#include "managers/scenes/task_manager.h"
#include "server/rest/rest_configuration.h"
#include "server/rest/rest_service_manager.h"
#include "server/rest/rest_signals.h"

namespace plexo::foundation {
namespace {

class RestErrorPopupsModel final : public Object, public IRestErrorPopupsModel {
public:
    void HideAllErrorPopups() override {
        _hideIcon->Fire();
        _showingIcon = false;
    }

    bool ShowingWifiDisconectionPopup() const override { return _showingIcon; }
    void SetShowingWifiDisconectionPopup(bool showing) override { _showingIcon = showing; }
    bool ShowingLoadingCircle() const override { return _showingCircle; }
    void SetShowingLoadingCircle(bool showing) override { _showingCircle = showing; }

private:
    Inject<HideDisconnectionIconNotification> _hideIcon;
    bool _showingIcon = false;
    bool _showingCircle = false;
};

/// A request that the server has refused is not a matter of the connection.
bool IsConnectionTrouble(const ResponseErrorDto& error) {
    const RestErrorsPopup kind = ToDisconnectionError(error).restErrorsPopup;
    if (kind != RestErrorsPopup::InternalServerError) Log::Error("{} not controlled.", EnumName(kind));
    return kind == RestErrorsPopup::InternalServerError;
}

class RestDisconectErrortHandlerController final : public Object, public IInitializable {
    using Self = RestDisconectErrortHandlerController;

public:
    void Initialize() override {
        _retried->Add(this, &Self::OnRestRetry);
        _timedOut->Add(this, &Self::OnRestTimeout);
        _tokenExpired->Add(this, &Self::OnExpiredToken);
        _internalError->Add(this, &Self::OnInternalServerError);
        _answered->Add(this, &Self::OnAnswer);
        _loadingCircle->Add(this, &Self::OnShowLoadingCircle);
        _waitAtOnce->Add(this, &Self::OnShowWaitAtOnce);
        _waitOver->Add(this, &Self::OnWaitOver);
    }

private:
    void OnRestRetry(const ResponseErrorDto& error) {
        if (!IsIconBlocked() && !_delayedIcon) _delayedIcon = _coroutines->StartCoroutine(this, ShowIconLater(error));
    }

    Routine ShowIconLater(ResponseErrorDto error) {
        co_await Wait::Seconds(RestConfiguration::kTimeToShowWifiPopup);
        if (IsIconBlocked()) co_return;
        if (IsConnectionTrouble(error)) {
            _model->HideAllErrorPopups();
            _systemPopups->Clean();
            Open(ErrorSlotPopup(*_popUps, _popUps->disconnectionIconPrefabName,
                                GeneralErrorPoco{_popUps->popUpDisconnectionIconErrorId}));
            _model->SetShowingWifiDisconectionPopup(true);
            HideCircleIfShown();
        }
        _delayedIcon.reset();
    }

    void OnRestTimeout(const ResponseErrorDto& error) {
        if (IsRestartOffered()) return;
        // The restart popup that follows is the way on: nothing stays over it.
        if (_shown != WaitShown::kNothing) HideCircle();
        _model->HideAllErrorPopups();
        if (!IsConnectionTrouble(error)) return;
        Open(ErrorSlotPopup(*_popUps, _popUps->disconnectionErrorPopupName,
                            GeneralErrorPoco{_popUps->popUpDisconnectionErrorId}));
        _requests->SetShowingRestartPopup(true);
    }

    void OnExpiredToken() {
        Log::Error("ExpiredTokenError: Current token  has expired. Restarting Plexo to get a new token.");
        _tasks->ExecuteTaskInmediately(SignalContainer(_restart));
    }

    void OnInternalServerError(const ResponseErrorDto& error) {
        Log::Error("[RestErrorHandler] InternalServerError:\n{}", error.message);
        if (!_systemPopups->RestartPopupOpen()) Open(GeneralErrorPopup(*_popUps, _popUps->popUpDisconnectionErrorId));
    }

    /// The server has answered a request: the notice goes, unless another is still being sent again.
    void OnAnswer() {
        if (_requests->IsSomethingReconnecting()) return;
        _model->HideAllErrorPopups();
        if (_delayedIcon) _delayedIcon->Stop();
        _delayedIcon.reset();
        // One that still waits, for a copy out after a refusal or for the next copy after a failed one, shows its wait
        // again where the notice had hidden it: it has waited long already.
        const WaitShown waiting = _requests->ShownWait();
        if (waiting != WaitShown::kNothing) {
            if (waiting != _shown && !IsRestartOffered()) ShowAtOnce(waiting);
        } else if (!_requests->IsSomethingRetrying()) {
            HideCircleIfShown();
        }
    }

    void OnShowLoadingCircle(Bool show) {
        if (!show) return OnCircleLetGo();
        if (_shown == WaitShown::kCircle) return;
        _enableBlocker->Fire();
        _setChargingActive->Fire(true);
        Showing(WaitShown::kCircle);
    }

    /// The circle is one for every request that waits: it goes with the last of them, and holds input while any that
    /// waits under it is left.
    void OnCircleLetGo() {
        const WaitShown waiting = _requests->ShownWait();
        if (waiting == WaitShown::kNothing) return HideCircle();
        if (waiting < _shown) ShowAtOnce(waiting);
    }

    /// The request has waited long already: what it shows comes with no more delay, where the notice may have hidden
    /// it.
    void OnShowWaitAtOnce() {
        // The restart popup is the way on, and must stay free to be tapped.
        if (IsRestartOffered()) return;
        const WaitShown waiting = _requests->ShownWait();
        if (waiting != WaitShown::kNothing) ShowAtOnce(waiting);
    }

    /// A wait without a circle of its own has ended. The circle, if one still waits under it, stays.
    void OnWaitOver() {
        if (_requests->ShownWait() == WaitShown::kNothing) HideCircleIfShown();
    }

    void ShowAtOnce(WaitShown wait) {
        if (wait == WaitShown::kCircle && _shown != WaitShown::kCircle) _enableBlocker->Fire();
        // Lowering the layer takes its animation with it, which comes back below.
        if (wait == WaitShown::kAnimation && _shown == WaitShown::kCircle) _disableBlocker->Fire();
        _chargingAtOnce->Fire();
        Showing(wait);
    }

    /// Also where nothing shows: the blocker is lowered all the same.
    void HideCircle() {
        _disableBlocker->Fire();
        _setChargingActive->Fire(false);
        Showing(WaitShown::kNothing);
    }

    /// What the requests show of their wait goes. The animation alone raised no layer, and lowers none: a flow that
    /// holds input meanwhile keeps it, and the animation too if it shows one of its own.
    void HideCircleIfShown() {
        if (_shown == WaitShown::kCircle) return HideCircle();
        if (_shown != WaitShown::kAnimation) return;
        if (!_blocker->IsEnabled() || !_blocker->ChargingAnimationEnabled()) _setChargingActive->Fire(false);
        Showing(WaitShown::kNothing);
    }

    void Showing(WaitShown wait) {
        _shown = wait;
        _model->SetShowingLoadingCircle(wait != WaitShown::kNothing);
    }

    bool IsRestartOffered() const { return _systemPopups->RestartPopupOpen() || _requests->ShowingRestartPopup(); }
    bool IsIconBlocked() const {
        return _model->ShowingWifiDisconectionPopup() || IsRestartOffered() || _systemPopups->HoldsTheOnlyWayOn();
    }

    void Open(const SystemPopupCreatorData& popup) {
        _tasks->ExecuteTaskInmediately(SignalContainer(_openPopup, popup));
    }

    Inject<app::PopUpConfiguration> _popUps;
    Inject<SentRestRetrySignal> _retried;
    Inject<RestRequestTimeoutSignal> _timedOut;
    Inject<TokenExpiredEventServiceAttemptSignal> _tokenExpired;
    Inject<InternalErrorServiceSignal> _internalError;
    Inject<SuccessRestSignal> _answered;
    Inject<ShowLoadingCircleSignal> _loadingCircle;
    Inject<ShowWaitAtOnceSignal> _waitAtOnce;
    Inject<WaitOverSignal> _waitOver;

    Inject<IRestErrorPopupsModel> _model;
    Inject<ISystemPopupModel> _systemPopups;
    Inject<IRestServiceManager> _requests;
    Inject<ITaskManager> _tasks;
    Inject<ICoroutineManager> _coroutines;
    Inject<OpenSystemPopupAction> _openPopup;
    Inject<RestartAppAction> _restart;
    Inject<EnableUiBlockerNotification> _enableBlocker;
    Inject<DisableUiBlockerNotification> _disableBlocker;
    Inject<SetUIChargingImageActiveNotificaction> _setChargingActive;
    Inject<ShowUIChargingImageAtOnceNotification> _chargingAtOnce;
    /// What the flows hold of the layer, apart from the requests' circle.
    Inject<IUiBlockerModel> _blocker;
    /// One that found the icon blocked stays here, so that no new wait begins before the next answer.
    std::optional<RoutineHandle> _delayedIcon;
    /// What the player sees of the requests' wait: the notice and the restart popup hide it.
    WaitShown _shown = WaitShown::kNothing;
};

/// The icon of a stalled download gives way to the retry popup. Its view cannot keep the time: it may be built frames
/// after the timer is asked for.
class DisconnectionIconTimer final : public Object, public IInitializable {
public:
    void Initialize() override {
        _startTimer->Add(this, &DisconnectionIconTimer::Start);
        _popupClosed->Add(this, [this] { _timer.Stop(); });
    }

private:
    void Start(Float seconds) {
        _timer.Stop();
        if (_systemPopups->Holds(_popUps->disconnectionIconPrefabName))
            _timer = _coroutines->StartCoroutine(this, Count(seconds));
    }

    Routine Count(Float seconds) {
        co_await Wait::Seconds(seconds);
        _systemPopups->ClosePopup();
        _showRetryPopup->Fire();
    }

    Inject<app::PopUpConfiguration> _popUps;
    Inject<StartRetryPopupTimerNotification> _startTimer;
    Inject<CloseSystemPopupNotification> _popupClosed;
    Inject<ShowDownloadBundlesRetryPopupAction> _showRetryPopup;
    Inject<ISystemPopupModel> _systemPopups;
    Inject<ICoroutineManager> _coroutines;
    RoutineHandle _timer;
};

class RestErrorsInstaller final : public Installer {
public:
    void InstallBindings(Container& container) override {
        container.Bind<RestErrorPopupsModel, IRestErrorPopupsModel>();
        container.Bind<RestDisconectErrortHandlerController>();
        container.Bind<DisconnectionIconTimer>();
    }
};
PLEXO_COMPONENT(RestErrorsInstaller);

}  // namespace
}  // namespace plexo::foundation
