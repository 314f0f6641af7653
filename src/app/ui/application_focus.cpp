/*
 * Translates the loop's pause events into signals. Going to the background sends one data event
 * and nothing else; coming back sends the matching end event, announces the resume and then has
 * the token's expiration checked.
 */
#include "app/ui/application_focus.h"

#include "engine/core/loop.h"
#include "managers/scenes/task_manager.h"
#include "marketing/marketing_signals.h"
#include "server/session/refresh_token.h"

namespace plexo::app {

class ApplicationFocusView final : public Component {
    void Awake() override { _loop->OnPause.Add(this, &ApplicationFocusView::OnApplicationPause); }

    void OnApplicationPause(bool paused) {
        if (paused) return _sendDataEvent->Fire(marketing::EventsNames::UserBackgroundGameStart);
        _sendDataEvent->Fire(marketing::EventsNames::UserBackgroundGameEnd);
        _updateOnResume->Fire();
        // Goes through the task manager, wrapped as a task, rather than being fired directly like
        // the two signals above.
        _tasks->ExecuteTaskInmediately(SignalContainer(_checkToken), true);
    }

    Inject<Loop> _loop;
    Inject<ITaskManager> _tasks;
    Inject<marketing::SendDataEventAction> _sendDataEvent;
    Inject<UpdateOnApplicationResumeAction> _updateOnResume;
    Inject<CheckTokenExpirationAction> _checkToken;
};
PLEXO_COMPONENT(ApplicationFocusView);

}  // namespace plexo::app
