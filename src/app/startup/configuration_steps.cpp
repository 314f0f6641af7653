// What the game needs to talk to the server, and whether it may go on at all.
#include "app/application_model.h"
#include "app/configuration/get_json_data_interactor.h"
#include "app/popups/generic_popups.h"
#include "app/startup/startup_bindings.h"
#include "app/startup/startup_controller.h"
#include "app/startup/steps.h"
#include "app/update/update_signals.h"
#include "foundation/global_constants.h"
#include "managers/scenes/scenes_manager.h"
#include "platform/text/strings.h"
#include "server/device/device_info.h"
#include "server/session/end_points.h"
#include "server/session/external_urls.h"
#include "server/session/min_version_interactor.h"

namespace plexo::app {
namespace {

// Maps the list twice: once in Checked, as a trial whose result is dropped, and once in OnRead
// with the configured server URL.
class GetEndpointsController final : public StartupController<> {
    /// A list that cannot be mapped fails the read. The mapping proper waits for the server's URL.
    static EndPointsResponseDto Checked(const EndPointsResponseDto& dto) {
        MapEndPoints(dto, {});
        return dto;
    }

    void Execute() override {
        const auto failed = [this](const ResponseErrorVo& error) {
            Fail("error getting REST Server Endpoints from local storage", error);
        };
        _interactor.Call(this, ToRequest(_configuration->endPoints), &GetEndpointsController::OnRead, failed, failed);
    }

    void OnRead(const EndPointsResponseDto& list) {
        // The model is filled before the step ends, because ending it may start the next step at
        // once, and GetMinVersionController takes its URL from there.
        _endPoints->SetEndPoints(MapEndPoints(list, _configuration->serverUrl));
        EndedHandler(list);
    }

    GetJsonDataInteractor<EndPointsResponseDto, EndPointsResponseDto, Checked> _interactor;
    Inject<InitializeApplicationConfiguration> _configuration;
    Inject<IEndPointsModel> _endPoints;
};

class GetExternalUrlsController final : public StartupController<> {
    void Execute() override {
        const auto failed = [this](const ResponseErrorVo& error) { Fail("error getting external urls", error); };
        _interactor.Call(this, ToRequest(_configuration->externalUrls), &GetExternalUrlsController::OnRead, failed,
                         failed);
    }

    void OnRead(const ExternalUrlsResponseVo& response) {
        // The resolved URLs go to the model only. The step's result is the response as it was
        // before ResolveExternalUrls, so code that needs the resolved ones must read the model.
        _externalUrls->Set(ResolveExternalUrls(response.urls, _configuration->serverUrl));
        EndedHandler(response);
    }

    GetJsonDataInteractor<ExternalUrlsResponseVo, ExternalUrlsResponseDto, MapExternalUrls> _interactor;
    Inject<InitializeApplicationConfiguration> _configuration;
    Inject<IExternalUrlsModel> _externalUrls;
};

// Lets the startup pass only when the configuration reports no maintenance. Otherwise it asks for
// a popup and fails, which keeps the sequence from starting its next step.
class CheckNoOnMaintenanceController final : public StartupController<ApplicationConfigurationResponseVo> {
    void Execute(const ApplicationConfigurationResponseVo& configuration) override {
        if (!configuration.general.isMaintenance) {
            // Signalled on this branch only; under maintenance the step never reports the
            // transition data as ready.
            _scenesManager->SetTransitionDataReady();
            return EndedHandler();
        }
        // Asked for before ErrorHandler, which calls the failure listeners directly, so they run
        // with the popup already requested.
        _systemPopups->OpenPopup(
            ErrorSlotPopup(*_popUps, _popUps->popUpGeneralNonButton,
                           GeneralNonButtonPoco{_popUps->popupManteinanceTitle, _popUps->popupManteinanceText}));
        ErrorHandler({.message = Report("application on maintenance")});
    }

    Inject<PopUpConfiguration> _popUps;
    Inject<IScenesManager> _scenesManager;
};

// Depends on the endpoints model being filled, so it has to run after GetEndpointsController.
class GetMinVersionController final : public StartupController<> {
    void Execute() override {
        // The platform is sent in lower case: Android becomes android.
        const RestRequestVo request(HttpRequestMethod::Get, _endPoints->Common().getClientVersion,
                                    {ToLower(_device->GetDeviceInfo().platform)});
        _interactor.Call(this, request, &GetMinVersionController::OnAnswer, &GetMinVersionController::OnFailed,
                         &GetMinVersionController::OnFailed);
    }

    void OnAnswer(const MinVersionResponseVo& versions) {
        // A latest version that cannot be parsed is replaced by the installed one, so the game
        // counts as up to date and the step still succeeds.
        _application->SetLatestVersion(Version::Parse(versions.latestVersion).value_or(Version::Installed()));
        // Handed on for CheckMinVersionController, whose parameter is matched by exactly this
        // type.
        EndedHandler(versions);
    }

    void OnFailed(const ResponseErrorVo& error) {
        Report("error getting minVersion: " + error.ToString());
        ErrorHandler(error);
    }

    MinVersionInteractor _interactor;
    Inject<IEndPointsModel> _endPoints;
    Inject<IDeviceInfoData> _device;
    Inject<IApplicationModel> _application;
};

// Compares the installed version with the minimum from the server. With 2.3.0 installed, a minimum
// of 2.3.0 passes, while 2.4.0 opens the update popup and fails the step.
class CheckMinVersionController final : public StartupController<MinVersionResponseVo> {
    void Execute(const MinVersionResponseVo& versions) override {
        const std::optional<Version> minimum = Version::Parse(versions.minVersion);
        if (!minimum) Report(fmt::format("the min version '{}' is no version, and counts as met", versions.minVersion));
        // Must stay ahead of the code below, which dereferences minimum without another test.
        if (!minimum || Version::Installed() >= *minimum) return EndedHandler();

        const std::string message =
            Report(fmt::format("installed version({} ) is lower than min version({}). Update needed",
                               Version::Installed().ToString(), minimum->ToString()));
        namespace Keys = GlobalConstants::MinVersion;
        // The popup's button carries the signal that leads to the store, so this step need not
        // wait for the player's choice.
        _openUpdatePopup->Fire({Keys::kTitle, Keys::kText, Keys::kButton, SignalContainer(_goToAppStore)});
        ErrorHandler({.message = message});
    }

    Inject<OpenUpdateAppPopupAction> _openUpdatePopup;
    Inject<GoToAppStoreAction> _goToAppStore;
};

}  // namespace

// Ties each controller to its StartupStep value; a step added to this file needs its own line here
// to be bound.
void BindConfigurationSteps(Container& container) {
    BindStep<GetEndpointsController>(container, StartupStep::GetEndpoints);
    BindStep<GetExternalUrlsController>(container, StartupStep::GetExternalUrls);
    BindStep<CheckNoOnMaintenanceController>(container, StartupStep::CheckNoOnMaintenance);
    BindStep<GetMinVersionController>(container, StartupStep::GetMinVersion);
    BindStep<CheckMinVersionController>(container, StartupStep::CheckMinVersion);
}

}  // namespace plexo::app
