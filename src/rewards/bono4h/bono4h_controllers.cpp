// The four-hour bonus. The server alone knows the wait: the client counts down what it was told, and then asks again.
#include "app/popups/popup_models.h"
#include "app/popups/popup_signals.h"
#include "app/sequences/sequence.h"
#include "app/startup/steps.h"
#include "engine/core/clock.h"
#include "foundation/error_report.h"
#include "foundation/exceptions.h"
#include "foundation/global_constants.h"
#include "managers/assetbundles/download_asset_bundles_sequential_controller.h"
#include "marketing/funnels.h"
#include "rewards/bono4h/bono4h_interactors.h"
#include "rewards/powerups/power_ups_configuration.h"
#include "server/session/end_points.h"
#include "server/session/user_model.h"
#include "server/session/user_signals.h"
#include "server/storage/local_storage.h"

namespace plexo::rewards {
namespace {

using GlobalConstants::PlayerPrefsKeys::kBono4hTutorialSeen;

// Holds what the controllers below share: the last wait that the server told, and the balance from
// a play until it may be stored.
class Bono4HModel final : public Object {
public:
    // Takes a wait as the server told it. A wait below the threshold shows the button. Otherwise
    // the timer gets the moment of its end on the real clock, so a wait of 3600 seconds told at
    // 500 ends at 4100, together with the total wait, and the button is hidden.
    void SetTimeToEnableCollect(Float waitTimeLeftInSeconds, Float totalWaitTimeInSeconds) {
        _waitTimeLeftInSeconds = waitTimeLeftInSeconds;
        if (IsActive()) return _showButton->Fire();
        _updateTimer->Fire(_clock->RealTime() + waitTimeLeftInSeconds, totalWaitTimeInSeconds);
        _hideButton->Fire();
    }

    void NotifyIsActive() { _isActive->Fire(IsActive()); }

    /// A power-up that the configuration does not know is reported, and the credits are shown without it.
    void SetReceivedPrize(const Bono4HPrizePresentationPoco& prize) {
        // Power-up and credits are filled in before anything can throw, so the popup has them even
        // when the configuration does not know the power-up.
        Bono4HPopupPresentationPoco popup{.powerUp = prize.powerUp, .credits = prize.credits};
        try {
            popup.powerUpItemPresentationPoco = _configuration->Present(prize.powerUp);
            popup.powerUpPopupConfiguration = _configuration->GetPowerUpPopupConfiguration(prize.powerUp.scope);
        } catch (const PresentationLayerException& unknown) {
            _report->Fire({ReportErrorExceptionTypes::kBono4HError, unknown.what()});
        }
        // Outside the try block, so the prize is announced in either case.
        _won->Fire(popup);
    }

    /// Held back until the prize has been saved or used. What it does not tell is asked for then.
    std::optional<ToldBalance> balanceAfterShake;

private:
    static constexpr Float kCanCollectBonusTime = 0.1f;

    // Judges the wait as it was last told. Nothing here counts it down, so the result changes only
    // when SetTimeToEnableCollect is called again.
    bool IsActive() const { return _waitTimeLeftInSeconds < kCanCollectBonusTime; }

    Inject<Clock> _clock;
    Inject<ShowBono4HButtonNotification> _showButton;
    Inject<HideBono4HButtonNotification> _hideButton;
    Inject<UpdateBono4HTimerNotification> _updateTimer;
    Inject<Bono4HIsActiveNotification> _isActive;
    Inject<PlayBono4HAnimationNotification> _won;
    Inject<PowerUpsConfiguration> _configuration;
    Inject<DoAnErrorReportSignal> _report;
    // Zero until the first answer, which IsActive takes as ready.
    Float _waitTimeLeftInSeconds = 0;
};

/// As a step it ends well whatever the answer.
class CheckIfAvaiableBono4HController : public SequentialController<> {
public:
    // Each of the three callbacks calls EndedHandler, so a sequence that has this as a step goes
    // on even when the request fails. Only a good answer changes the model.
    void Execute() override {
        _check.Call(
            this, {HttpRequestMethod::Get, _endPoints->Casino().powerUps.timeToCollectIntervalBonus},
            [this](const Bono4HAvaiabilityResponseVo& wait) {
                // The model takes the new wait before OnAnswered runs, because an override may
                // tell others the state that follows from it.
                _model->SetTimeToEnableCollect(wait.nextIntervalBonusSeconds, wait.collectBonusDurationSeconds);
                OnAnswered();
                EndedHandler();
            },
            [this](const ResponseErrorVo& error) {
                EndedHandler();
                Log::Error("Error CheckIfAvaiableBono4HController: {}", error.message);
            },
            [this] { EndedHandler(); });
    }

protected:
    // A hook for subclasses, called after a good answer only.
    virtual void OnAnswered() {}

    Inject<Bono4HModel> _model;

private:
    Inject<IEndPointsModel> _endPoints;
    CheckIfAvaiableBono4HInteractor _check;
};

// Asks the server and then tells whether the bonus is ready. When the request fails nothing is
// told, and the model keeps its earlier wait.
class CheckBono4HIfAvailiableAndNotifyController final : public CheckIfAvaiableBono4HController {
    void OnAnswered() override { _model->NotifyIsActive(); }
};

// Tells the state from the stored wait, without a request to the server.
class GetBono4HIsActiveController final : public Object {
public:
    void Execute() { _model->NotifyIsActive(); }

private:
    Inject<Bono4HModel> _model;
};

class OpenBono4HCollectorWindowController final : public SequentialController<> {
    void Execute() override {
        _touched->Fire();
        _openWindow->Fire({.prefabUrl = _configuration->GetCollectorWindowPrefabUrl(),
                           .moduleType = ModuleType::CommonApplication,
                           .dynamicType = DynamicObjectType::Window,
                           .options = DynamicObjectsConfiguration::kBono4HWindow,
                           .sortingLayer = static_cast<SortingLayer>(_configuration->sortingLayer)});
        // Ends right after firing the open action, so the next step of the sequence does not wait
        // for the window to be closed.
        EndedHandler();
    }

    Inject<PowerUpsConfiguration> _configuration;
    Inject<PlayBono4hTouchAnimationNotification> _touched;
    Inject<OpenWindowAction> _openWindow;
};

class InitializeBono4hSequentialController final : public SequentialController<> {
    void Execute() override {
        // A window that is opened again takes the answer that the last one was waiting for.
        if (_getData.IsBusy()) return;
        // Serves both failure callbacks: it reports the error and then passes it to ErrorHandler,
        // so this step, unlike the check of the wait, does not end well on a failure.
        const auto failed = [this](const ResponseErrorVo& error) {
            _report->Fire(
                {ReportErrorExceptionTypes::kBono4HError, "Error initialization bono4h: " + error.ToString()});
            ErrorHandler(error);
        };
        _getData.Call(
            this, {HttpRequestMethod::Get, _endPoints->Casino().powerUps.bono4HInitialization},
            [this] { EndedHandler(); }, failed, failed);
    }

    Inject<IEndPointsModel> _endPoints;
    Inject<DoAnErrorReportSignal> _report;
    GetBono4HCollectorDataInteractor _getData;
};

// Runs when the bonus is opened, for one by the worlds bar's disco ball button. The window is
// asked for first, then its data and the bundles of the Bonus4h module are fetched. The intro
// popup comes from that module, so it is opened only in EndedHandler.
class OpenBono4hSequence final : public Sequence {
    void Configure() override {
        StartsWith<OpenBono4HCollectorWindowController>()
            .Next<InitializeBono4hSequentialController>()
            .With<DownloadAssetBundlesSequentialController>(ModuleType::Bonus4h);
    }

    void EndedHandler() override {
        // The player may have closed the window while the steps were running. Then neither the
        // intro nor the shaker has a place to appear.
        if (!_popups->WindowIsActive()) return;
        // The flag is only read here. CloseBono4HIntroPopupController sets it, so the intro comes
        // back at each opening until it has been closed once.
        if (!_storage->GetBool(kBono4hTutorialSeen)) {
            _openPopup->Fire({.prefabUrl = _configuration->GetIntroWindowPrefabUrl(),
                              .moduleType = ModuleType::Bonus4h,
                              .dynamicType = DynamicObjectType::Priorized,
                              .options = DynamicObjectsConfiguration::kBono4HIntroPopup,
                              .sortingLayer = static_cast<SortingLayer>(_configuration->introSortingLayer)});
        }
        // Fired whether or not the intro was opened, so the shaker does not depend on the popup.
        _showShaker->Fire();
        _track->Fire({marketing::FreshInstallFunnelEventValue::kFirstAccessToBono4h});
    }

    void ErrorHandler(const ResponseErrorVo&) override { Log::Error("Error in Open Bono4h Sequence"); }

    Inject<IApplicationDynamicObjectsModel> _popups;
    Inject<PowerUpsConfiguration> _configuration;
    Inject<PlayerPrefStorageInteractor> _storage;
    Inject<OpenPriorizedPopupAction> _openPopup;
    Inject<ShowBono4hShakerNotification> _showShaker;
    Inject<marketing::TrackFreshInstallEventAction> _track;
};

class CloseBono4HIntroPopupController final : public Object {
public:
    void Execute() { _storage->SetBool(kBono4hTutorialSeen, true); }

private:
    Inject<PlayerPrefStorageInteractor> _storage;
};

// Plays the bonus. The answer's balance is not stored here but left in the model, where
// CheckBalanceUpdateAfterBono4HController picks it up. The bar therefore does not show the new
// credits before the prize has been presented.
class PlayBono4HController final : public Object {
public:
    void Execute() {
        _play.Call(
            this, {HttpRequestMethod::Post, _endPoints->Casino().powerUps.bono4HPlay},
            [this](const PlayBono4HResponseVo& play) {
                // Must come before SetReceivedPrize, which announces the prize. A listener that
                // asked for the balance straight away would otherwise find none.
                _model->balanceAfterShake = play.balance;
                _model->SetReceivedPrize(play.obtainedPrize);
                // The play has started a new wait, which only the server knows, so it is asked for
                // again.
                _check->Fire();
            },
            [this](const ResponseErrorVo& error) {
                // The server paid a copy whose answer was lost, and refused the one sent again without telling the
                // prize: the window, whose bonus is gone, closes on the next wait, and the road asks for the balance.
                if (error.ranUntold) {
                    // Renews the wait, as after a play that went well. This way ends without the
                    // failure notification and without a report.
                    _check->Fire();
                    return _closeWindow->Fire();
                }
                _report->Fire({ReportErrorExceptionTypes::kBono4HError, "Error playing bono4h: " + error.ToString()});
                // The server may have paid a copy whose answer is lost, or one that came without the balance.
                _askBalance->Fire();
                // Tells listeners that no prize is coming. The last callback does only this, with
                // no report and no request for the balance.
                _failed->Fire();
            },
            [this] { _failed->Fire(); });
    }

private:
    Inject<IEndPointsModel> _endPoints;
    Inject<Bono4HModel> _model;
    Inject<PlayBono4HFailedNotification> _failed;
    Inject<AskUserBalanceAction> _askBalance;
    Inject<CheckIfAvaiableBono4HAction> _check;
    Inject<CloseWindowAction> _closeWindow;
    Inject<DoAnErrorReportSignal> _report;
    PlayBono4HInteractor _play;
};

// Stores the balance that the last play left in the model. For a play that told 500 credits, the
// user model is given 500 with animation, then takes the balance as a whole, and the server is
// asked again if parts were missing.
class CheckBalanceUpdateAfterBono4HController final : public Object {
public:
    void Execute() {
        // Taking the balance empties its place in the model, so a second call finds nothing and
        // returns, and the same balance is not stored twice.
        const std::optional<ToldBalance> balance = std::exchange(_model->balanceAfterShake, std::nullopt);
        if (!balance) return;
        // Where the play's answer told it, however long the window has been open since.
        _user->StoreAt(balance->at, [&] {
            // The credits are optional in the answer. They are set with animation before
            // TakeBalance is handed the same balance, so that the count can still start from the
            // earlier amount.
            if (balance->credits) _user->SetCreditsWithAnimation(*balance->credits);
            _user->TakeBalance(*balance);
        });
        // Comes after the store, so that what the play did tell is in the model before the rest is
        // asked for.
        if (!balance->IsWhole()) _askBalance->Fire();
    }

private:
    Inject<Bono4HModel> _model;
    Inject<IUserModel> _user;
    Inject<AskUserBalanceAction> _askBalance;
};

}  // namespace

void BindBono4H(Container& container) {
    container.Bind<Bono4HModel>();
    // The same controller serves twice: as a step of the first scene, and below as the handler of
    // an action, which the play fires to renew the wait.
    BindStep<CheckIfAvaiableBono4HController>(container, FirstSceneStep::CheckIfAvaiableBono4H);
    container.BindHandler<CheckIfAvaiableBono4HAction, CheckIfAvaiableBono4HController>();
    container.BindHandler<CheckBono4HIfAvailiableAndNotifyAction, CheckBono4HIfAvailiableAndNotifyController>();
    container.BindHandler<GetBono4HIsActiveAction, GetBono4HIsActiveController>();

    // These two are bound on their own, without an action, because OpenBono4hSequence names them
    // as its steps.
    container.Bind<OpenBono4HCollectorWindowController>();
    container.Bind<InitializeBono4hSequentialController>();
    container.BindHandler<OpenBono4HCollectorWindowAction, OpenBono4hSequence>();
    container.BindHandler<CloseBono4HIntroPopupAction, CloseBono4HIntroPopupController>();
    container.BindHandler<PlayBono4HAction, PlayBono4HController>();
    container.BindHandler<CheckBalanceUpdateAfterBono4HAction, CheckBalanceUpdateAfterBono4HController>();
}

}  // namespace plexo::rewards
