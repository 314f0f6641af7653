// The places in the two start-up sequences. A feature fills its own from its installer:
//
//     BindStep<GetUserSettingsController>(container, StartupStep::GetUserSettings);
//
// A place that no feature fills stops its sequence before the first step, under the general error popup.
#pragma once

#include "app/sequences/sequential_controller.h"

namespace plexo::app {

/// From launch to a signed-in player. InitializeApplicationSequence has the order.
enum class StartupStep {
    ResetLastTouchTime,
    GetDeviceInfo,
    MarketingAttributionInitializer,
    ReadFirstOpen,
    GetInAppPurchaseProducts,
    GetUserSettings,
    SetUserSettings,
    StartDownloadingAssetBundlesOnDemand,
    LoadPermanentAssetBundles,
    LoadSceneWithLoading,
    LoadTranslations,
    ApplicationConfiguration,
    SetFacebookAppId,
    GetEndpoints,
    GetExternalUrls,
    GetTranslations,
    CheckNoOnMaintenance,
    GetMinVersion,
    CheckMinVersion,
    WriteFirstOpen,
    GetFacebookToken,
    LoginSelector,
    ShowGDPRPopupOnInitializeApplication,
    GetCountry,
    GetExchangeRates,
    SetDeviceInfo,
    GetAvailableProducts,
    DailyBonusLogin,
    GetUserDetailData,
    InitializeMessageBroker,
    RequestPromotions,
    SetTutorialInitialState,
    SetAnalyticsUserProperties,
    InitAdMob,
    GetAdMobConfig,
};

/// Each time the slots world has been loaded. InitializeFirstSceneSequence has the order.
enum class FirstSceneStep {
    InitializeFirstScene,
    FacebookReward,
    FacebookLoginPendingMerge,
    ConsumePendingPurchases,
    InitializeWorld,
    CheckIfAvaiableBono4H,
    ActivateTutorialIfNotSeen,
    EnqueueMoffiAdd,
    ShowDailyBonus,
    RedeemSocialPromoOnFirstScene,
    GetPendingMessages,
    OpenQueuedApplicationPopupFromFirstScene,
    GetGameChooserTutorialDisplayed,
};

struct InitializeApplicationAction : Signal<> {};
struct InitializeFirstSceneDataAction : Signal<> {};

/// Which controller takes a place, and the fixed parameter it is given, if any.
template <class Step>
struct StepBinding {
    Step step;
    SequentialControllerBase& (*resolve)(Container&);
    std::any value;
};

/// Binds the controller as Bind does, and gives it the place.
template <class Controller, class Step>
void BindStep(Container& container, Step step, std::any value = {}) {
    container.Bind<Controller>();
    container.BindValue(
        StepBinding<Step>{step, [](Container& from) -> SequentialControllerBase& { return from.Resolve<Controller>(); },
                          std::move(value)});
}

}  // namespace plexo::app
