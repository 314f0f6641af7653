/*
 * Brings the Facebook feature into the container: the configuration from content, a start-up step
 * that selects the Facebook application, and the bindings of the feature's parts. The step runs in
 * the start-up sequence, not while the bindings are installed.
 */
#include "account/facebook/facebook_bindings.h"
#include "account/facebook/facebook_configuration.h"
#include "app/configuration/deployment_settings.h"
#include "app/startup/steps.h"
#include "engine/scene/installer.h"
#include "platform/facebook/facebook.h"

namespace plexo::account {
namespace {

class SetFacebookAppIdController final : public SequentialController<> {
    void Execute() override {
        // Qa and Pre share application 2; the others have one each. There is no default, so a new
        // environment needs its own case or it selects nothing.
        switch (_application->environment) {
            case EnvironmentType::Dev: _facebook->SelectApplication(0); break;
            case EnvironmentType::Int: _facebook->SelectApplication(1); break;
            case EnvironmentType::Qa:
            case EnvironmentType::Pre: _facebook->SelectApplication(2); break;
            case EnvironmentType::Pro: _facebook->SelectApplication(3); break;
        }
        // Outside the switch, so that the sequence goes on whatever the environment.
        EndedHandler();
    }

    Inject<InitializeApplicationConfiguration> _application;
    Inject<IFacebook> _facebook;
};

class FacebookInstaller final : public Installer {
    void Describe(Fields& fields) override { fields.Required("configuration", _configuration); }

    void InstallBindings(Container& container) override {
        // The feature's classes inject this configuration, so it has to be bound along with them.
        container.BindValue(_configuration);
        BindStep<SetFacebookAppIdController>(container, StartupStep::SetFacebookAppId);
        BindFacebookModel(container);
        BindFacebookPopups(container);
        BindFacebookLogin(container);
        BindFacebookConnect(container);
        BindFacebookLogout(container);
        BindFacebookProfile(container);
    }

    FacebookConfiguration _configuration;
};
PLEXO_COMPONENT(FacebookInstaller);

}  // namespace
}  // namespace plexo::account
