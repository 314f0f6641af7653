/*
 * Fires the help action on a click and lets a notification switch the button on and off.
 */
#include "engine/ui/button.h"
#include "games/common/bets_model.h"
#include "games/common/room_signals.h"

namespace plexo::games::videobingo {

/// Opens the help between games.
class HelpButtonView final : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("button", _button); }

private:
    void OnInjected() override {
        _button->OnClick.Add(this, [this] { _show->Fire(); });
        // Despite the signal's name, the value means enabled: true makes the button clickable,
        // false blocks it.
        _buttonsEnabled->Add(this, [this](Bool enabled) { _button->SetInteractable(enabled); });
    }

    Inject<ShowHelpAction> _show;
    Inject<BlockButtonsWhilePlayingNotification> _buttonsEnabled;
    Handle<Button> _button;
};
PLEXO_COMPONENT(HelpButtonView);

}  // namespace plexo::games::videobingo
