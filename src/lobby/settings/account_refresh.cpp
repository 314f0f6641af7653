// Two small questions that the lobby asks about the player.
#include "account/facebook/facebook_model.h"
#include "account/facebook/facebook_signals.h"
#include "lobby/settings/settings_bindings.h"

namespace plexo::lobby {
namespace {

class GetUserLoggedIntoFacebookController final : public Object {
public:
    void Execute() { _answer->Fire(_facebook && _facebook->IsLogged()); }

private:
    InjectOptional<account::IFacebookModel> _facebook;
    Inject<account::UserLoggedIntoFacebookNotification> _answer;
};

}  // namespace

void BindAccountRefresh(Container& container) {
    container.BindHandler<account::GetUserLoggedIntoFacebookAction, GetUserLoggedIntoFacebookController>();
}

}  // namespace plexo::lobby
