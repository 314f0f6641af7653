#pragma once

#include "engine/core/clock.h"
#include "engine/ui/button.h"
#include "managers/routines/coroutine_manager.h"
#include "social/gifts/domain/gifts.h"
#include "social/gifts/gift_zone_configuration.h"

namespace plexo::social {

class BlockedSlotTimerStateView;
class GiftSlotStateView;

/// One slot of the window: empty, counting down, or holding a gift that can be opened.
class GiftSlotView final : public Component {
public:
    Event<GiftSlotPoco> OnTouchHandler;

    void Describe(Fields& fields) override;

    void Show(const GiftSlotPoco& gift);
    void SetInteractable(bool interactable) { _button->SetInteractable(interactable); }

private:
    void OnLoaded() override;
    Routine ShowCountdown();

    Inject<GiftZoneConfiguration> _configuration;
    Inject<Clock> _clock;
    Inject<ICoroutineManager> _routines;
    Handle<Button> _button;
    Handle<Node> _empty;
    Handle<BlockedSlotTimerStateView> _blocked;
    Handle<GiftSlotStateView> _normal;
    Handle<GiftSlotStateView> _plus;
    GiftSlotPoco _gift;
    /// It goes on while the help hides the slots.
    RoutineHandle _delay;
};

}  // namespace plexo::social
