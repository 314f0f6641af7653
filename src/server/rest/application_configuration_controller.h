#pragma once

#include "app/application_model.h"
#include "app/configuration/get_json_data_interactor.h"
#include "app/sequences/sequential_controller.h"

namespace plexo::server {

/// Reads the configuration file again. Start-up runs the step itself, so nothing fires it.
struct GetApplicationConfigurationAction : Signal<> {};

/// The start-up step that reads the application's configuration file and applies it. Its result is the file's value,
/// for the maintenance check. When it fails, the sequence opens the general error popup.
class ApplicationConfigurationController final : public SequentialController<> {
public:
    void Execute() override;

private:
    void InteractorEnded(const ApplicationConfigurationResponseVo& file);
    void InteractorError(const ResponseErrorVo& error);

    Inject<IApplicationModel> _applicationModel;
    Inject<InitializeApplicationConfiguration> _configuration;
    Inject<IHttpClient> _http;
    Inject<RestConfiguration> _rest;
    Inject<DoAnErrorReportSignal> _report;
    GetJsonDataInteractor<ApplicationConfigurationResponseVo, ApplicationConfigurationResponseDto,
                          MapApplicationConfiguration>
        _interactor;
};

}  // namespace plexo::server
