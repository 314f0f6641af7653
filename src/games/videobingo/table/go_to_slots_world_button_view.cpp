/*
 * Sends the player to the slots world when its button is clicked, leaving the change of scene to
 * the shared shortcut.
 */
#include "engine/ui/button.h"
#include "games/common/world_shortcut.h"
#include "games/videobingo/table/slide.h"

namespace plexo::games::videobingo {

class GoToSlotsWorldButtonView final : public PaytableDodgingView {
public:
    void Describe(Fields& fields) override {
        // This override replaces the base's, so the base has to be called for its own fields to be
        // declared.
        PaytableDodgingView::Describe(fields);
        fields.Required("button", _button);
    }

private:
    void Start() override { _button->OnClick.Add(this, &GoToSlotsWorldButtonView::GoToSlotsWorld); }

    void GoToSlotsWorld() { _shortcut.LeaveFor(SceneName::SlotsWorld); }

    WorldShortcut _shortcut;
    Handle<Button> _button;
};
PLEXO_COMPONENT(GoToSlotsWorldButtonView);

}  // namespace plexo::games::videobingo
