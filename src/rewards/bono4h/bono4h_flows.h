// What the four-hour bonus's controllers and views say to one another.
#pragma once

#include "rewards/bono4h/bono4h_signals.h"
#include "rewards/powerups/power_ups_configuration.h"

namespace plexo::rewards {

/// What a play has won, in the server's words.
struct Bono4HPrizePresentationPoco {
    PowerUpItemData powerUp;
    Long credits = 0;
};

/// The prize as it is shown. A power-up that the configuration does not know has no places and no texts, and its
/// credits are shown all the same.
struct Bono4HPopupPresentationPoco {
    PowerUpItemData powerUp;
    std::optional<PowerUpItemPresentationPoco> powerUpItemPresentationPoco;
    std::optional<PowerUpPopupConfiguration> powerUpPopupConfiguration;
    Long credits = 0;
};

/// When the wait ends, on the real-time clock, and how long a whole one is.
struct UpdateBono4HTimerNotification : Signal<Double, Float> {};
struct PlayBono4hTouchAnimationNotification : Signal<> {};
struct ShowBono4hShakerNotification : Signal<> {};
struct CloseBono4HIntroPopupAction : Signal<> {};

struct Bono4HCollectPressedSignal : Signal<> {};
struct PlayBono4HAction : Signal<> {};
struct PlayBono4HAnimationNotification : Signal<Bono4HPopupPresentationPoco> {};
struct PlayBono4HFailedNotification : Signal<> {};
/// The prize has been seen, so the balance that came with it can be shown.
struct CheckBalanceUpdateAfterBono4HAction : Signal<> {};

void BindBono4H(Container& container);

}  // namespace plexo::rewards
