// What other features say to the gift zone, and hear from it.
#pragma once

#include "social/friends/domain/friends.h"

namespace plexo::social {

struct OpenGiftZoneAction : Signal<> {};
struct GetGiftsAction : Signal<> {};
struct GetGiftsAmountAction : Signal<> {};

// One gift to one friend. Whoever asks shows the outcome with GiftNotices.

struct SendGiftAction : Signal<PlexoUserPoco> {};

/// With the nick.
struct ShowGiftSentToNotification : Signal<std::string> {};
struct ShowGiftAlreadySentNotification : Signal<> {};
struct ShowSendGiftErrorNotification : Signal<> {};

// The ticks of the send-and-invite window.

struct SelectAllGiftZoneAction : Signal<Bool> {};
/// A row's tick has changed.
struct EnableSelectAllToggleAction : Signal<> {};

struct SelectAllGiftZoneNotification : Signal<Bool> {};

}  // namespace plexo::social
