/*
 * Sets up the application's startup and sets it going. AppInstaller puts the configured values,
 * the application model and the handlers of the startup steps into the container, and SplashView
 * fires the action that begins initialization.
 */
#include "app/application_model.h"
#include "app/loading/random_text_helper.h"
#include "app/startup/startup_bindings.h"
#include "app/startup/steps.h"
#include "app/system_actions.h"
#include "app/update/update_notice_configuration.h"
#include "engine/input/input.h"
#include "engine/scene/installer.h"
#include "managers/input/input_interpreter.h"
#include "server/session/user_model.h"

namespace plexo::app {
namespace {

class CleanNotificationsController final : public Object {
public:
    void Execute() { _user->CleanNotifications(); }

private:
    Inject<IUserModel> _user;
};

class AppInstaller final : public Installer {
    void Describe(Fields& fields) override {
        fields.Required("tips", _tips);
        fields.Required("updateAppNotification", _updateAppNotification);
    }

    void InstallBindings(Container& container) override {
        _input->SetMultiTouchEnabled(false);
        container.BindValue(_tips);
        container.BindValue(_updateAppNotification);
        container.Bind<ApplicationModel, IApplicationModel>();
        // Groups of steps are bound by functions of their own; BindConfigurationSteps, for one,
        // covers endpoints, external URLs, maintenance and the minimum version. A new group needs
        // its call here.
        BindStartupSequences(container);
        BindDeviceSteps(container);
        BindConfigurationSteps(container);
        BindLoginSteps(container);
        BindMaintenance(container);
        BindUpdateNotice(container);
        container.BindHandler<CleanNotificationsAction, CleanNotificationsController>();
    }

    Inject<Input> _input;
    RandomTextsConfiguration _tips;
    UpdateAppNotificationConfiguration _updateAppNotification;
};
PLEXO_COMPONENT(AppInstaller);

/// Where every run begins, and every restart.
class SplashView final : public Component {
    void Start() override {
        // Comes before initialization, so that touches recorded before a restart do not carry over
        // into the new run.
        _touches->ClearCurrentTouchs();
        _initializeApplication->Fire();
    }

    Inject<InputInterpreter> _touches;
    Inject<InitializeApplicationAction> _initializeApplication;
};
PLEXO_COMPONENT(SplashView);

}  // namespace
}  // namespace plexo::app
