/*
 * Fills a one-button message popup from its poco, and keeps the game paused from the popup's
 * construction until it is taken down.
 */
#include "app/popups/generic_popups.h"
#include "app/popups/message_popup.h"
#include "managers/scenes/pause_manager.h"

namespace plexo::events {
namespace {

/// Tells that the room's event is over. The game waits meanwhile.
class SkyluneEventEndView final : public MessagePopup {
public:
    void Describe(Fields& fields) override {
        MessagePopup::Describe(fields);
        fields.Required("buttonLabel", _buttonLabel);
    }

private:
    void OnConstructed() override {
        const auto& poco = GetPoco<GeneralOneButtonPoco>();
        ShowTexts(poco.titleKey, poco.descriptionKey);
        Translate(_buttonLabel, poco.okKey);
        _pause->Fire(PauseAgent::END_EVENT_POPUP);
    }

    // Tied to the teardown and not to the button, so the pause ends with the popup whichever way
    // it goes. The agent must match the one in OnConstructed.
    void OnDeInstanciated() override { _resume->Fire(PauseAgent::END_EVENT_POPUP); }

    Inject<PauseGameAction> _pause;
    Inject<ResumeGameAction> _resume;
    Handle<Text> _buttonLabel;
};
PLEXO_COMPONENT(SkyluneEventEndView);

}  // namespace
}  // namespace plexo::events
