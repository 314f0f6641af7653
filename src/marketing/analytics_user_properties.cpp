// The start-up step that tells the analytics service who the player is and how they signed in. The properties of the
// player's profile proper travel with the profile use cases; this road only takes the identity and ends.
#include "account/facebook/facebook_model.h"
#include "app/startup/steps.h"
#include "marketing/base_send_event_use_case.h"
#include "server/rest/event_service.h"
#include "server/rest/interactor.h"

namespace plexo::marketing {
namespace {

struct SetAnalyticsUserPropertiesRequestVo {
    SetAnalyticsUserPropertiesRequestVo(std::string userId, bool facebookLogin)
        : userId(std::move(userId)), loginMethod(facebookLogin ? "Facebook" : "Anonymous") {}

    std::string userId;
    std::string loginMethod;
};

struct SetAnalyticsUserPropertiesRequestDto {
    std::string userId;
    std::string loginMethod;
};

/// The analytics service takes these once it knows the player, which the profile use cases see to; so the answer
/// comes at once.
class SetAnalyticsUserPropertiesService final
    : public EventService<SetAnalyticsUserPropertiesRequestDto, NothingResponseVo> {
    void DoSend(const SetAnalyticsUserPropertiesRequestDto& request) override {
        Log::Info("Analytics user properties: user {}, login {}", request.userId, request.loginMethod);
        OnEnded.Fire({});
    }
};

class SetAnalyticsUserPropertiesInteractor final
    : public Interactor<SetAnalyticsUserPropertiesRequestVo, NothingResponseVo> {
public:
    SetAnalyticsUserPropertiesInteractor() {
        Relay(_service, [](const NothingResponseVo&) { return NothingResponseVo{}; });
    }

    void Interact(const SetAnalyticsUserPropertiesRequestVo& request) override {
        _service.Send({request.userId, request.loginMethod});
    }

private:
    SetAnalyticsUserPropertiesService _service;
};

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

}  // namespace

void BindAnalyticsUserProperties(Container& container) {
    container.Bind<SetAnalyticsUserPropertiesInteractor>();
    app::BindStep<SetAnalyticsUserPropertiesController>(container, app::StartupStep::SetAnalyticsUserProperties);
}

}  // namespace plexo::marketing
