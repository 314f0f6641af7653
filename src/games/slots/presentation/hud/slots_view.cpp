// Into the room, and straight out of it to the other world.
#include "app/popups/popup_signals.h"
#include "engine/ui/button.h"
#include "events/presentation/event_signals.h"
#include "games/common/room_signals.h"
#include "games/slots/presentation/display_bindings.h"
#include "games/slots/presentation/slots_signals.h"
#include "lobby/worlds/world_signals.h"
#include "managers/scenes/pause_manager.h"
#include "managers/sound/sound.h"
#include "marketing/funnels.h"

namespace plexo::games::slots {
namespace {

class SlotsView final : public Object, public IInitializable {
public:
    void Initialize() override {
        _login->Fire();
        _trackFunnel->Fire({marketing::FreshInstallFunnelEventValue::kFirstAccessToSlotGame});
    }

private:
    Inject<SlotsLoginAction> _login;
    Inject<marketing::TrackFreshInstallEventAction> _trackFunnel;
};

class GoToVideoBingoWorldButtonView final : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("button", _button); }

private:
    void Start() override { _button->OnClick.Add(this, &GoToVideoBingoWorldButtonView::Leave); }

    void Leave() const {
        _cleanAllPopups->Fire();
        _eventLogout->Fire();
        _pauseGame->Fire(PauseAgent::GO_TO_WORLD_BUTTON);
        _sounds->Stop(SoundType::Music, true);
        _goToWorld->Fire(SceneName::VideoBingoWorld);
        _stopAnimations->Fire();
    }

    Inject<ISoundManagerForViews> _sounds;
    Inject<CleanAllPopupsAction> _cleanAllPopups;
    Inject<events::EventLogoutAction> _eventLogout;
    Inject<PauseGameAction> _pauseGame;
    Inject<lobby::GoToWorldAction> _goToWorld;
    Inject<StopGameAnimationsAction> _stopAnimations;
    Handle<Button> _button;
};

}  // namespace

PLEXO_COMPONENT(GoToVideoBingoWorldButtonView);

void BindSlotsView(Container& room) {
    room.Bind<SlotsView>();
}

}  // namespace plexo::games::slots
