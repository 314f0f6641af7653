#include "app/application_model.h"
#include "app/popups/generic_popups.h"
#include "app/popups/popup_models.h"
#include "app/sequences/sequence.h"
#include "app/startup/startup_bindings.h"
#include "app/startup/steps.h"
#include "foundation/error_codes.h"
#include "managers/scenes/scenes_manager.h"

namespace plexo::app {
namespace {

/// A sequence whose controllers are those that features have bound to its places.
template <class Place>
class StartupSequence : public Sequence {
protected:
    /// Each inner list is one step, whose controllers start together.
    void Run(std::initializer_list<std::initializer_list<Place>> steps) {
        const std::vector<Handle<StepBinding<Place>>> bindings = *_bindings;
        for (const std::initializer_list<Place> together : steps) {
            const auto isInStep = [&](const auto& binding) { return std::ranges::count(together, binding->step) > 0; };
            if (std::ranges::any_of(bindings, isInStep)) NextStep();
            for (const Place step : together) {
                for (const auto& binding : bindings) {
                    if (binding->step == step) With(binding->resolve(*_container), binding->value);
                }
            }
        }
    }

    void ErrorHandler(const ResponseErrorVo& error) override {
        // Maintenance has a scene of its own, and a step that has opened a popup has said enough.
        if (error.serverErrorCode == ErrorCodes::ServerError::kMaintenanceGeneralError ||
            _systemPopups->SystemPopupOpen())
            return;
        _systemPopups->OpenPopup(GeneralErrorPopup());
    }

    Inject<IScenesManager> _scenesManager;

private:
    Inject<ISystemPopupModel> _systemPopups;
    InjectAll<StepBinding<Place>> _bindings;
};

class InitializeApplicationSequence final : public StartupSequence<StartupStep> {
    void Configure() override {
        using enum StartupStep;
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
        _application->SetInitialized(false);
    }

    void OnSequenceProgress(float progress) override { _scenesManager->SetLoadingPercentage(progress); }

    void EndedHandler() override {
        _application->SetInitialized(true);
        _scenesManager->SetDataReady();
        Log::Info("IntializeApplicationSequence");
    }

    Inject<IApplicationModel> _application;
};

class InitializeFirstSceneSequence final : public StartupSequence<FirstSceneStep> {
    void Configure() override {
        using enum FirstSceneStep;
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
};

}  // namespace

void BindStartupSequences(Container& container) {
    container.BindHandler<InitializeApplicationAction, InitializeApplicationSequence>();
    container.BindHandler<InitializeFirstSceneDataAction, InitializeFirstSceneSequence>();
}

}  // namespace plexo::app
