/*
 * Lays down the order of the two start-up sequences and what happens when each one completes. The
 * places are resolved to bound controllers by StartupSequence, so the lists here fix only the
 * order and what runs together. The first sequence also drives the loading percentage and the
 * application's initialized flag, while the second only tells the scenes manager that the scene is
 * ready.
 */
#include "app/application_model.h"
#include "app/startup/startup_bindings.h"
#include "app/startup/startup_sequence.h"
#include "managers/scenes/scenes_manager.h"

namespace plexo::app {
namespace {

class InitializeApplicationSequence final : public StartupSequence<StartupStep> {
    void Configure() override {
        using enum StartupStep;
        // The order carries data between steps. GetDeviceInfo fills the model that LoginSelector
        // and SetDeviceInfo read, and GetFacebookToken ends with the very type that LoginSelector
        // takes, so those two belong next to each other. SetDeviceInfo comes after the login
        // because a rejected device may have had its ids replaced there.
        Run({{ResetLastTouchTime},
             {GetDeviceInfo},
             {MarketingAttributionInitializer},
             {ReadFirstOpen},
             {GetInAppPurchaseProducts},
             {GetUserSettings},
             {SetUserSettings},
             {StartDownloadingAssetBundlesOnDemand},
             {LoadPermanentAssetBundles},
             {LoadSceneWithLoading},
             {LoadTranslations, ApplicationConfiguration, SetFacebookAppId, GetEndpoints, GetExternalUrls},
             {GetTranslations},
             {CheckNoOnMaintenance},
             {GetMinVersion},
             {CheckMinVersion},
             {WriteFirstOpen},
             {GetFacebookToken},
             {LoginSelector},
             {ShowGDPRPopupOnInitializeApplication},
             {GetCountry},
             {GetExchangeRates},
             {SetDeviceInfo},
             {GetAvailableProducts, DailyBonusLogin, GetUserDetailData, InitializeMessageBroker, RequestPromotions},
             {SetTutorialInitialState},
             {SetAnalyticsUserProperties},
             {InitAdMob},
             {GetAdMobConfig}});
        // Given back only in EndedHandler, so a run that stops partway leaves the application
        // marked as not initialized, even after an earlier complete run.
        _application->SetInitialized(false);
    }

    void OnSequenceProgress(float progress) override { _scenesManager->SetLoadingPercentage(progress); }

    void EndedHandler() override {
        // Set before the scenes manager is told, so that whatever reacts to the data being ready
        // already finds the application initialized.
        _application->SetInitialized(true);
        _scenesManager->SetDataReady();
        Log::Info("IntializeApplicationSequence");
    }

    Inject<IApplicationModel> _application;
    Inject<IScenesManager> _scenesManager;
};

class InitializeFirstSceneSequence final : public StartupSequence<FirstSceneStep> {
    void Configure() override {
        using enum FirstSceneStep;
        // Only the first step starts two controllers together; the rest run one at a time, in this
        // order.
        Run({{InitializeFirstScene, FacebookReward},
             {FacebookLoginPendingMerge},
             {ConsumePendingPurchases},
             {InitializeWorld},
             {CheckIfAvaiableBono4H},
             {ActivateTutorialIfNotSeen},
             {EnqueueMoffiAdd},
             {ShowDailyBonus},
             {RedeemSocialPromoOnFirstScene},
             {GetPendingMessages},
             {OpenQueuedApplicationPopupFromFirstScene},
             {GetGameChooserTutorialDisplayed}});
    }

    void EndedHandler() override {
        _scenesManager->SetAnimationReady();
        _scenesManager->SetDataReady();
    }

    Inject<IScenesManager> _scenesManager;
};

}  // namespace

void BindStartupSequences(Container& container) {
    container.BindHandler<InitializeApplicationAction, InitializeApplicationSequence>();
    container.BindHandler<InitializeFirstSceneDataAction, InitializeFirstSceneSequence>();
}

}  // namespace plexo::app
