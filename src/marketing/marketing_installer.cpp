#include "app/configuration/deployment_settings.h"
#include "app/host/launch.h"
#include "app/startup/startup_controller.h"
#include "app/startup/steps.h"
#include "engine/scene/installer.h"
#include "foundation/global_constants.h"
#include "marketing/base_send_event_use_case.h"
#include "marketing/marketing_tracker_callbacks.h"
#include "platform/json/json_mapping.h"

namespace plexo::marketing {

namespace {

/// Starts the attribution service beside the rest of start-up. Links reach the game through it from then on.
class MarketingAttributionInitializerController final : public StartupController<> {
    void Execute() override {
        EndedHandler();
        _callbacks->doAnErrorReportSignal = _reportError.ToHandle();
        try {
            _attribution->Start(Options());
        } catch (const std::exception& error) {
            const std::string message = fmt::format("The attribution service did not start: {}", error.what());
            _reportError->Fire({ReportErrorExceptionTypes::kAttributionError, message});
            Report("error initializing marketing: " + message);
            return;
        }
        // On the desktop the links that the service would deliver come from the command line and the player.
        _links->Listen(this, [callbacks = _callbacks.ToHandle()](const std::string& link) {
            if (callbacks) callbacks->didReceiveDeferredConversionData(link);
        });
    }

    AttributionOptions Options() const {
        const AttributionSettings& settings = _configuration->attribution;
        AttributionOptions options{.appToken = settings.appToken,
                                   .production = _application->environment == EnvironmentType::Pro && !kIsDebugBuild,
                                   .logLevel = settings.logLevel};
        for (std::size_t i = 0; i < options.appSecret.size(); ++i) options.appSecret[i] = settings.appSecret.at(i);
        options.onAttributionChanged = [callbacks = _callbacks.ToHandle()](const AttributionSource& source) {
            if (callbacks) callbacks->didAttributionChange(source);
        };
        return options;
    }

    static constexpr bool kIsDebugBuild = __has_feature(address_sanitizer);

    Inject<IAttribution> _attribution;
    Inject<MarketingConfiguration> _configuration;
    Inject<InitializeApplicationConfiguration> _application;
    Inject<MarketingTrackerCallbacks> _callbacks;
    Inject<DeepLinks> _links;
    Inject<DoAnErrorReportSignal> _reportError;
};

class ReadFirstOpenController final : public SequentialController<> {
    void Execute() override {
        _session->firstSessionMade = _storage->GetBool(GlobalConstants::PlayerPrefsKeys::kFirstOpen);
        EndedHandler();
    }

    Inject<SessionDataManager> _session;
    Inject<PlayerPrefStorageInteractor> _storage;
};

/// Comes after the version check, so a start-up that never got that far does not use up the first session.
class WriteFirstOpenController final : public SequentialController<> {
    void Execute() override {
        if (!_session->firstSessionMade) _storage->SetBool(GlobalConstants::PlayerPrefsKeys::kFirstOpen, true);
        EndedHandler();
    }

    Inject<SessionDataManager> _session;
    Inject<PlayerPrefStorageInteractor> _storage;
};

class MarketingInstaller final : public Installer {
    void Describe(Fields& fields) override { fields.Required("configuration", _configuration); }

    void InstallBindings(Container& container) override {
        container.BindMethod<MarketingConfiguration>([configuration = _configuration](Container& project) {
            const auto deployed = std::make_shared<MarketingConfiguration>(configuration);
            ReadJson(project.Resolve<DeploymentSettings>().services.At("attribution"), deployed->attribution);
            return deployed;
        });
        container.Bind<MarketingSocialOneLinkReceivedService>();
        container.Bind<MarketingSocialPromoReceivedInteractor>();
        container.Bind<SessionDataManager>();
        container.Bind<DataEventSender>();
        container.Bind<SendUserData>();
        BindPlayUseCases(container);
        BindProfileUseCases(container);
        BindPurchaseUseCases(container);
        BindFeatureUseCases(container);
        BindStep<MarketingAttributionInitializerController>(container, StartupStep::MarketingAttributionInitializer);
        BindStep<ReadFirstOpenController>(container, StartupStep::ReadFirstOpen);
        BindStep<WriteFirstOpenController>(container, StartupStep::WriteFirstOpen);
    }

    MarketingConfiguration _configuration;
};
PLEXO_COMPONENT(MarketingInstaller);

}  // namespace
}  // namespace plexo::marketing
