/*
 * Loads the configuration file as a start-up step, stores and applies it, and ends the step with
 * it; a failed load is reported and ends the step with the error.
 */
#include "server/rest/application_configuration_controller.h"

namespace plexo::server {

void ApplicationConfigurationController::Execute() {
    _interactor.Call(this, ToRequest(_configuration->application), &ApplicationConfigurationController::InteractorEnded,
                     &ApplicationConfigurationController::InteractorError,
                     &ApplicationConfigurationController::InteractorError);
}

void ApplicationConfigurationController::InteractorEnded(const ApplicationConfigurationResponseVo& file) {
    // The model and the settings are updated before EndedHandler, so whatever that sets going
    // already finds them in place.
    _applicationModel->SetConfiguration(file);
    ApplyApplicationConfiguration(file, *_http, *_rest);
    EndedHandler(file);
}

void ApplicationConfigurationController::InteractorError(const ResponseErrorVo& error) {
    _report->Fire({ReportErrorExceptionTypes::kInitializeApplicationError,
                   "INIT_APP: Error initializing the app, Unable to load client configuration: " + error.ToString()});
    ErrorHandler(error);
}

}  // namespace plexo::server
