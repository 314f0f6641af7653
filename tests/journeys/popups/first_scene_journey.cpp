/*
 * Queues one-button popups around the move into the lobby and checks when they appear: by
 * themselves on the first arrival, otherwise once DequeueApplicationPopupAction fires.
 */
#include "app/application_model.h"
#include "app/popups/generic_popups.h"
#include "app/popups/popup_signals.h"
#include "managers/scenes/scene_signals.h"
#include "tests/journeys/journey.h"

namespace plexo::test {
namespace {

/// What was queued while the lobby was on its way.
class FirstScenePopupsJourney : public Journey {
protected:
    void Queue(std::string text) {
        Get<InsertPopupAction>().Fire(
            {"SystemPopUpGeneralOneButton", ModuleType::SystemPopup, DynamicObjectType::Dispatchable,
             DynamicObjectsConfiguration::kLevelUpPopup,
             GeneralOneButtonPoco{"HEY", "POPUP_TEST_TEXT", "BUTTON_OK", {}, std::move(text)}});
    }
};

TEST_F(FirstScenePopupsJourney, ComeOnTheFirstArrivalButNotOnAChangeOfWorld) {
    Step();
    Queue("Waited for the lobby");
    ReachLobby();
    Until("Waited for the lobby", 1);
    EXPECT_FALSE(Get<IApplicationModel>().IsRestarting());
    TapWhenReady("Ok");

    Queue("Waits for a dispatch");
    Get<LoadSceneAction>().Fire(SceneName::VideoBingoWorld);
    UntilIn(SceneName::VideoBingoWorld);
    // An absence proves nothing until time has passed. The same popup must then come within a
    // second of the dispatch, which shows that it was kept and not lost.
    Wait(2);
    EXPECT_FALSE(Sees("Waits for a dispatch"));
    Get<DequeueApplicationPopupAction>().Fire();
    Until("Waits for a dispatch", 1);
}

TEST_F(FirstScenePopupsJourney, AfterARestartComeOnlyWithADispatch) {
    Step();
    // Set before the lobby is reached, because the arrival clears the flag, as the check further
    // down expects.
    Get<IApplicationModel>().SetRestarting(true);
    Queue("Held back");
    ReachLobby();
    Wait(2);
    EXPECT_FALSE(Sees("Held back"));
    EXPECT_FALSE(Get<IApplicationModel>().IsRestarting());
    Get<DequeueApplicationPopupAction>().Fire();
    Until("Held back", 1);
}

}  // namespace
}  // namespace plexo::test
