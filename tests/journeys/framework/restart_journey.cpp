#include "app/application_model.h"
#include "app/system_actions.h"
#include "tests/journeys/account/account_journey.h"

namespace plexo::test {
namespace {

using RestartJourney = AccountJourney;

// While a login runs, requests carry a marker instead of the token and are not sent. A restart then must not pass the
// marker on, or the new start-up would wait for ever.
TEST_F(RestartJourney, ARestartInTheMiddleOfALoginStartsAfreshWithNothingOfTheOldRun) {
    ConnectAsAna();
    Control("fail login times 1 delay 5");
    Tap("LeaveFacebook");
    Until([&] { return !Requests("login").empty() && User().BearerToken() == "IsRefreshingToken"; }, "the new login");
    Server().ClearRequests();

    Get<RestartAppAction>().Fire();
    EXPECT_FALSE(Get<IApplicationModel>().IsInitialized());
    ReachLobby();
    EXPECT_TRUE(Get<IApplicationModel>().IsInitialized());
    EXPECT_FALSE(IsLogged());
    // A request with the marker never leaves the game, so these were sent with the new run's token.
    EXPECT_FALSE(Requests("lobby").empty());
    EXPECT_NE(User().BearerToken(), "IsRefreshingToken");
}

}  // namespace
}  // namespace plexo::test
