// The start-up step that hands the analytics side the player's id and how they signed in. The profile proper travels
// with the profile use cases once the player is identified; this road only has to take the request and end, so its
// service answers at once and sends nothing anywhere.
#include "marketing/analytics_user_properties.h"
#include "account/facebook/facebook_model.h"
#include "app/startup/steps.h"
#include "engine/scene/installer.h"
#include "marketing/base_send_event_use_case.h"
#include "server/rest/event_service.h"
#include "server/rest/interactor.h"

namespace plexo::marketing {

SetAnalyticsUserPropertiesRequestVo::SetAnalyticsUserPropertiesRequestVo(std::string userId, bool facebookLogin)
    : userId(std::move(userId)), loginMethod(facebookLogin ? "Facebook" : "Anonymous") {}

void SetAnalyticsUserPropertiesService::Send(const SetAnalyticsUserPropertiesRequestDto&) {
    if (OnEnded.HasListeners()) OnEnded.Fire({});
}

// A send ends within its own call, so there is never anything to abort.
void SetAnalyticsUserPropertiesService::Abort() {
    Log::Error("Aborting the analytics user properties is not implemented");
}

void SetAnalyticsUserPropertiesInteractor::Interact(const SetAnalyticsUserPropertiesRequestVo& request) {
    _analyticsEventService->OnEnded.Add(this, &SetAnalyticsUserPropertiesInteractor::SetAnalyticsUserPropertiesEnded);
    _analyticsEventService->OnError.Add(this, &SetAnalyticsUserPropertiesInteractor::SetAnalyticsUserPropertiesError);
    _analyticsEventService->Send({request.userId, request.loginMethod});
}

void SetAnalyticsUserPropertiesInteractor::RemoveHandlers() {
    _analyticsEventService->OnEnded.Remove(this,
                                           &SetAnalyticsUserPropertiesInteractor::SetAnalyticsUserPropertiesEnded);
    _analyticsEventService->OnError.Remove(this,
                                           &SetAnalyticsUserPropertiesInteractor::SetAnalyticsUserPropertiesError);
}

void SetAnalyticsUserPropertiesInteractor::SetAnalyticsUserPropertiesEnded(const NothingResponseVo&) {
    RemoveHandlers();
    EndedHandler({});
}

void SetAnalyticsUserPropertiesInteractor::SetAnalyticsUserPropertiesError(const ResponseErrorDto& error) {
    RemoveHandlers();
    ErrorHandler(error);
}

namespace {

/// Does not wait for the answer: nothing of start-up depends on it.
class SetAnalyticsUserPropertiesController final : public app::SequentialController<> {
    void Execute() override {
        _interactor->Interact({std::to_string(_userDetail->UserId()), _facebook->IsLogged()});
        EndedHandler();
    }

    Inject<SetAnalyticsUserPropertiesInteractor> _interactor;
    Inject<userzone::IUserDetailModel> _userDetail;
    Inject<account::IFacebookModel> _facebook;
};

/// The analytics start-up step and the fresh-install funnels.
class AnalyticsInstaller final : public Installer {
    void InstallBindings(Container& container) override {
        InstallAnalyticsBase(container);
        InstallFunnels(container);
    }

    static void InstallAnalyticsBase(Container& container) {
        container.Bind<SetAnalyticsUserPropertiesInteractor>();
        container.Bind<SetAnalyticsUserPropertiesService>().Transient();
        app::BindStep<SetAnalyticsUserPropertiesController>(container, app::StartupStep::SetAnalyticsUserProperties);
    }

    static void InstallFunnels(Container& container) { BindFunnels(container); }
};
PLEXO_COMPONENT(AnalyticsInstaller);

}  // namespace
}  // namespace plexo::marketing
