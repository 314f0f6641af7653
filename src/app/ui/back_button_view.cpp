/*
 * Connects a button to RoomExit, which both tells the current scene's type and performs the exit.
 */
#include "app/ui/room_exit.h"
#include "engine/ui/button.h"

namespace plexo::app {

/// Leaves a game room for the world it belongs to. It works once.
class BackButtonView final : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("backButton", _backButton); }

private:
    void Start() override { _backButton->OnClick.Add(this, &BackButtonView::OnBackButtonPressed); }

    void OnBackButtonPressed() {
        const SceneType type = _exit.CurrentSceneType();
        // From other scenes the press is only logged, and the button stays enabled.
        if (type != SceneType::SlotsGame && type != SceneType::VideobingoGame) {
            return Log::Error("Clicked Back button in {} scene", EnumName(type));
        }
        // Disabled before the exit begins, so a second tap can't request it again.
        _backButton->SetInteractable(false);
        _exit.BackToWorld();
    }

    RoomExit _exit;
    Handle<Button> _backButton;
};
PLEXO_COMPONENT(BackButtonView);

}  // namespace plexo::app
