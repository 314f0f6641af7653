/*
 * Fills a container with the objects that requests share and makes them available to a scene
 * through an installer component.
 */
#include "server/rest/rest_installer.h"

#include "app/startup/steps.h"
#include "engine/scene/installer.h"
#include "server/rest/application_configuration_controller.h"
#include "server/rest/headers_info.h"
#include "server/rest/rest_configuration.h"
#include "server/rest/rest_service_manager.h"

namespace plexo::server {

void InstallRest(Container& container) {
    container.Bind<RestConfiguration>();
    container.Bind<HeadersInfo>();
    // RestService injects the class itself, so binding the interface alone would not serve it.
    container.Bind<RestServiceManager, IRestServiceManager>();
    container.BindHandler<GetApplicationConfigurationAction, ApplicationConfigurationController>();
    // The controller that handles the action above is a start-up step as well.
    BindStep<ApplicationConfigurationController>(container, StartupStep::ApplicationConfiguration);
}

class RestInstaller final : public Installer {
public:
    void InstallBindings(Container& container) override { InstallRest(container); }
};
PLEXO_COMPONENT(RestInstaller);

}  // namespace plexo::server
