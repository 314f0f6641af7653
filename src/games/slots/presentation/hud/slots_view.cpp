// Into the room, and straight out of it to the other world.
#include "engine/ui/button.h"
#include "games/common/room_signals.h"
#include "games/common/world_shortcut.h"
#include "games/slots/presentation/display_bindings.h"
#include "games/slots/presentation/slots_signals.h"
#include "marketing/funnels.h"

namespace plexo::games::slots {
namespace {

// Starts the room: the login action goes out first, and its handler restores the game and releases
// the loader. The funnel event follows without waiting for an answer, so it marks the entry and
// not a successful login.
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

    // Asks for the change of world first and then has the running game animations stopped, both
    // within the same click.
    void Leave() const {
        _shortcut.LeaveFor(SceneName::VideoBingoWorld);
        _stopAnimations->Fire();
    }

    WorldShortcut _shortcut;
    Inject<StopGameAnimationsAction> _stopAnimations;
    Handle<Button> _button;
};

}  // namespace

PLEXO_COMPONENT(GoToVideoBingoWorldButtonView);

// Binds only the starter; the world button is a component and is registered above.
void BindSlotsView(Container& room) {
    room.Bind<SlotsView>();
}

}  // namespace plexo::games::slots
