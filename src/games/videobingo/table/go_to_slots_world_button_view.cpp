#include "app/popups/popup_signals.h"
#include "engine/ui/button.h"
#include "events/presentation/event_signals.h"
#include "games/videobingo/table/slide.h"
#include "lobby/worlds/world_signals.h"
#include "managers/scenes/pause_manager.h"

namespace plexo::games::videobingo {

class GoToSlotsWorldButtonView final : public PaytableDodgingView {
public:
    void Describe(Fields& fields) override {
        PaytableDodgingView::Describe(fields);
        fields.Required("button", _button);
    }

private:
    void Start() override { _button->OnClick.Add(this, &GoToSlotsWorldButtonView::GoToSlotsWorld); }

    void GoToSlotsWorld() {
        _cleanAllPopups->Fire();
        _eventLogout->Fire();
        _pauseGame->Fire(PauseAgent::GO_TO_WORLD_BUTTON);
        _sounds->Stop(SoundType::Music, true);
        _goToWorld->Fire(SceneName::SlotsWorld);
    }

    Inject<ISoundManagerForViews> _sounds;
    Inject<CleanAllPopupsAction> _cleanAllPopups;
    Inject<events::EventLogoutAction> _eventLogout;
    Inject<PauseGameAction> _pauseGame;
    Inject<lobby::GoToWorldAction> _goToWorld;
    Handle<Button> _button;
};
PLEXO_COMPONENT(GoToSlotsWorldButtonView);

}  // namespace plexo::games::videobingo
