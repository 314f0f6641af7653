// What the popups about a bad connection hear and say.
#pragma once

#include "plexo.h"

namespace plexo::foundation {

struct HideDisconnectionIconNotification : Signal<> {};
/// After so many seconds of game time the disconnection icon gives way to the download's retry popup.
struct StartRetryPopupTimerNotification : Signal<Float> {};

/// A download that an open window waits for has timed out: the window builds its time-out notice.
struct OpenCustomWindowTimeoutErrorSignal : Signal<> {};
/// The player has accepted that notice, or the one about the store: the window closes.
struct CloseWindowOnCustomTimeoutErrorSignal : Signal<> {};

}  // namespace plexo::foundation
