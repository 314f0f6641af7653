/*
 * Sends event requests straight through their interactors, without any screen, and notes in one
 * list which callback each of them ends in. It covers requests caught by an abort, a description
 * without sizes, and the exact body of a login.
 */
#include "app/system_actions.h"
#include "events/domain/event_interactors.h"
#include "server/session/end_points.h"
#include "tests/journeys/journey.h"

namespace plexo::test {
namespace {

using EventProtocol = Journey;

TEST_F(EventProtocol, LoginAndLogoutOutliveAnAbortAndADescriptionMustHaveSizes) {
    ReachLobby();
    Control("fail /api/Events delay 1 body {}");
    const CommonEventsEndPointsPoco& urls = Get<IEndPointsModel>().Common().events;
    std::vector<std::string> heard;
    // The name is copied into each callback because the answers come after this call has returned;
    // the list is shared by reference and outlives the wait below.
    const auto send = [&](const auto& interactor, const auto& request, std::string name) {
        interactor->Call(
            this, request, [&heard, name] { heard.push_back(name); }, [&heard, name] { heard.push_back("no " + name); },
            [&heard, name] { heard.push_back("no " + name); });
    };

    const auto login = SceneContainer().Create<events::EventLoginInteractor>();
    const auto logout = SceneContainer().Create<events::DoEventLogoutInteractor>();
    const auto info = SceneContainer().Create<events::DoEventInfoInteractor>();
    send(login, events::EventLoginRestRequestVo{{HttpRequestMethod::Post, urls.eventsLogin}, "E1", 500}, "login");
    send(logout, RestRequestVo(HttpRequestMethod::Get, urls.eventsLogout), "logout");
    Get<AbortAllServicesAction>().Fire(ServiceManagerAction::AbortAll);
    // Sent after the abort, so only the empty body can be what turns it down.
    send(info, RestRequestVo(HttpRequestMethod::Get, urls.eventsInfo, {"E1"}), "info");
    Wait(2);

    EXPECT_THAT(heard, testing::UnorderedElementsAre("login", "logout", "no info"));
    EXPECT_EQ(Json::Parse(Requests("/api/EventsLogin").at(0).request.body),
              Json::Parse(R"({"name": "E1", "bet": 500, "Headers": null, "Body": null})"));
}

}  // namespace
}  // namespace plexo::test
