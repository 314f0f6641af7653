#pragma once

#include "app/popups/generic_popups.h"
#include "app/popups/popup_models.h"
#include "app/popups/popup_signals.h"
#include "app/ui/ui_blocker.h"
#include "tests/journeys/journey.h"

namespace plexo::test {

/// The popup manager's own scene, with its first popups cleared away. "Terms" is a button of the scene behind them.
class PopupJourney : public Journey {
protected:
    using Lines = std::vector<std::string>;

    void SetUp() override {
        Options().firstScene = "PopupManagerTest";
        Until("FreePlayPopUp");
        Fire<CleanAllPopupsAction>();
        Step();
    }

    template <class S, class... Payload>
    void Fire(Payload... payload) {
        Get<S>().Fire(std::move(payload)...);
    }

    /// Writes `line` down each time the signal is fired.
    template <class S>
    void Record(std::string line) {
        Get<S>().Add(this, [this, line] { _heard.push_back(line); });
    }
    /// A packed signal that writes `line` down.
    SignalContainer Says(std::string line) {
        if (!_said.Contains(this, &PopupJourney::Hear)) _said.Add(this, &PopupJourney::Hear);
        return SignalContainer(Handle(&_said), std::move(line));
    }
    void Hear(const std::string& line) { _heard.push_back(line); }
    Lines TakeHeard() { return std::exchange(_heard, {}); }

    /// Whether doing this throws the project away.
    bool Restarts(const std::function<void()>& action) {
        const Handle<Container> before = SceneContainer();
        action();
        Step(2);
        return !before;
    }

    static ManagedDynamicObjectCreatorData Message(DynamicObjectType type, std::string text) {
        return {"SystemPopUpGeneralOneButton",
                ModuleType::SystemPopup,
                type,
                {},
                GeneralOneButtonPoco{"HEY", "POPUP_TEST_TEXT", "BUTTON_OK", {}, std::move(text)}};
    }

private:
    Signal<std::string> _said;
    Lines _heard;
};

}  // namespace plexo::test
