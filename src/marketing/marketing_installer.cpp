/*
 * Binds the marketing module into the container and adds its start-up steps. One chain starts the
 * attribution service: the controller asks the interactor, the interactor sends through the
 * service object, and the result comes back through OnEnded or OnError. Two further steps read and
 * then write the first-open flag, passing it through the shared SessionDataManager. The
 * configuration is joined from two sources, the installer's own fields and the deployment
 * settings.
 */
#include "app/configuration/deployment_settings.h"
#include "app/host/launch.h"
#include "app/startup/startup_controller.h"
#include "app/startup/steps.h"
#include "engine/scene/installer.h"
#include "foundation/global_constants.h"
#include "marketing/base_send_event_use_case.h"
#include "marketing/marketing_tracker_callbacks.h"
#include "platform/json/json_mapping.h"
#include "server/rest/event_service.h"
#include "server/rest/interactor.h"

namespace plexo::marketing {

namespace {

/// Configures the attribution service from the marketing configuration and starts it. Links reach the game through
/// it from then on.
class MarketingAttributionInitializerService final : public EventService<Nothing, Nothing> {
protected:
    // Turns a standard exception from the setup into an error report followed by OnError, with -1
    // as the network code because no request was made. OnEnded fires outside the try block, so an
    // exception from one of its listeners is not taken for a failed start.
    void DoSend(const Nothing&) override {
        try {
            InitializeAttribution();
        } catch (const std::exception& error) {
            const std::string message = fmt::format("The attribution service did not start: {}", error.what());
            _doAnErrorReportSignal->Fire({ReportErrorExceptionTypes::kAttributionError, message});
            return OnError.Fire({.serverErrorCode = "", .netErrorCode = -1, .message = message, .url = ""});
        }
        OnEnded.Fire({});
    }

private:
    void InitializeAttribution() {
        const AttributionSettings& settings = _marketingConfiguration->attribution;
        // Production mode needs both the Pro environment and a build that is not a debug one.
        // Either condition failing selects the other mode.
        AttributionOptions options{
            .appToken = settings.appToken,
            .production = _initializeApplicationConfiguration->environment == EnvironmentType::Pro && !kIsDebugBuild,
            .logLevel = settings.logLevel};
        // The size of the options' secret sets the count. A settings list that is too short makes
        // at() throw, which DoSend reports as a failed start, and numbers beyond that count are
        // ignored.
        for (std::size_t i = 0; i < options.appSecret.size(); ++i) options.appSecret[i] = settings.appSecret.at(i);
        // The callback outlives this method, so it keeps a handle and tests it at each call. When
        // the handle is empty, the change is dropped.
        options.onAttributionChanged = [callbacks = _callbacks.ToHandle()](const AttributionSource& source) {
            if (callbacks) callbacks->didAttributionChange(source);
        };
        // Set before Start, so that a callback arriving during the start already finds the signal
        // it reports errors through.
        _callbacks->doAnErrorReportSignal = _doAnErrorReportSignal.ToHandle();
        // The options are moved away here, so everything they need must be set above.
        _attribution->Start(std::move(options));
        // On the desktop the links that the service would deliver come from the command line and the player.
        _links->Listen(this, [callbacks = _callbacks.ToHandle()](const std::string& link) {
            if (callbacks) callbacks->didReceiveDeferredConversionData(link);
        });
    }

    // A build with the address sanitizer counts as a debug build, so it stays out of production
    // mode even in the Pro environment.
    static constexpr bool kIsDebugBuild = __has_feature(address_sanitizer);

    Inject<IAttribution> _attribution;
    Inject<MarketingConfiguration> _marketingConfiguration;
    Inject<InitializeApplicationConfiguration> _initializeApplicationConfiguration;
    Inject<MarketingTrackerCallbacks> _callbacks;
    Inject<DeepLinks> _links;
    Inject<DoAnErrorReportSignal> _doAnErrorReportSignal;
};

// Stands between the start-up step and the service, passing the service's end and error on to its
// own handlers.
class MarketingAttributionInitializerInteractor final : public Interactor<Nothing, Nothing>,
                                                        public IInitializable,
                                                        public IDisposable {
public:
    // Has to run before Interact, because the service fires its result from DoSend and a listener
    // added later would miss it.
    void Initialize() override {
        _marketingAttributionInitializerService->OnEnded.Add(this,
                                                             &MarketingAttributionInitializerInteractor::RequestEnded);
        _marketingAttributionInitializerService->OnError.Add(this,
                                                             &MarketingAttributionInitializerInteractor::ErrorHandler);
    }

    // Removes exactly the pairs that Initialize added. A handler added there needs its counterpart
    // here, or the service keeps calling a disposed object.
    void Dispose() override {
        _marketingAttributionInitializerService->OnEnded.Remove(
            this, &MarketingAttributionInitializerInteractor::RequestEnded);
        _marketingAttributionInitializerService->OnError.Remove(
            this, &MarketingAttributionInitializerInteractor::ErrorHandler);
    }

    void Interact(const Nothing&) override { _marketingAttributionInitializerService->Send({}); }

private:
    void RequestEnded(const Nothing&) { EndedHandler({}); }

    Inject<MarketingAttributionInitializerService> _marketingAttributionInitializerService;
};

/// Starts the attribution service beside the rest of start-up: the step ends at once, and a failure is only reported.
class MarketingAttributionInitializerController final : public StartupController<> {
    void Execute() override {
        EndedHandler();
        // Listens before Interact, so that a failure raised during the call is still reported.
        _interactor->OnError.Add(
            this, [this](const ResponseErrorVo& error) { Report("error initializing marketing: " + error.message); });
        _interactor->Interact({});
    }

    Inject<MarketingAttributionInitializerInteractor> _interactor;
};

// Copies the stored flag into the session for other code to use. In the first run it has not been
// written yet, so firstSessionMade is false.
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
        // Depends on ReadFirstOpenController having filled the session. Only the storage changes:
        // firstSessionMade stays false, so the rest of this run still counts as the first session,
        // and the next run reads true.
        if (!_session->firstSessionMade) _storage->SetBool(GlobalConstants::PlayerPrefsKeys::kFirstOpen, true);
        EndedHandler();
    }

    Inject<SessionDataManager> _session;
    Inject<PlayerPrefStorageInteractor> _storage;
};

class MarketingInstaller final : public Installer {
    void Describe(Fields& fields) override { fields.Required("configuration", _configuration); }

    void InstallBindings(Container& container) override {
        // The lambda keeps its own copy of the configuration, because it runs when the container
        // calls it and not during the installation.
        container.BindMethod<MarketingConfiguration>([configuration = _configuration](Container& project) {
            // A fresh copy is made for ReadJson to write into, which leaves the captured
            // configuration as the installer had it.
            const auto deployed = std::make_shared<MarketingConfiguration>(configuration);
            // Fills only the attribution part, from the deployment's "attribution" entry. The
            // limits, names and age ranges stay those of the installer.
            ReadJson(project.Resolve<DeploymentSettings>().services.At("attribution"), deployed->attribution);
            return deployed;
        });
        // Transient gives whoever asks an instance of its own. The interactor therefore has to
        // subscribe and send through the same injected member, as it does.
        container.Bind<MarketingAttributionInitializerService>().Transient();
        container.Bind<MarketingAttributionInitializerInteractor>();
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

    // Has to be read through Describe before InstallBindings copies it. Later changes do not reach
    // the bound configuration.
    MarketingConfiguration _configuration;
};
PLEXO_COMPONENT(MarketingInstaller);

}  // namespace
}  // namespace plexo::marketing
