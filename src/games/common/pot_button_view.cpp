/*
 * Shows a callout for five seconds when the pot button is clicked, and takes it down early at the
 * next touch. A notification shows or hides the button itself, and the callout is closed whenever
 * that changes.
 */
#include "engine/ui/button.h"
#include "foundation/count_down_popup.h"
#include "games/common/room_signals.h"
#include "managers/input/input_manager.h"

namespace plexo::games {

/// A pot that explains itself in a callout when it is tapped.
class TavrinPotGameBarButtonView final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("button", _button);
        fields.Required("callOut", _callOut);
    }

private:
    static constexpr double kCallOutSeconds = 5;

    void OnInjected() override {
        _button->OnClick.Add(this, &TavrinPotGameBarButtonView::ShowCallOut);
        _input->OnTouchDown.Add(this, &TavrinPotGameBarButtonView::HideCallOut);
        _stateUpdated->Add(this, &TavrinPotGameBarButtonView::SetShown);
    }

    // The helper is given the moment to end at, not a duration: at clock time 100 it gets 105.
    void ShowCallOut() { _display.DisplayCountDownPopup(_callOut, _button, _clock->Time() + kCallOutSeconds); }
    void HideCallOut() { _display.DestroyCoroutine(); }

    void SetShown(Bool shown) {
        // A notification that repeats the present state leaves an open callout alone.
        if (shown != _button->GetNode().IsActiveSelf()) HideCallOut();
        _button->GetNode().SetActive(shown);
    }

    CountDownPopupDisplayHelperView _display;
    Inject<Clock> _clock;
    Inject<InputManager> _input;
    Inject<UpdatedTavrinButtonStateNotification> _stateUpdated;
    Handle<Button> _button;
    Handle<Node> _callOut;
};
PLEXO_COMPONENT(TavrinPotGameBarButtonView);

}  // namespace plexo::games
