#pragma once

#include <optional>

#include "plexo.h"

namespace plexo::account {

struct FacebookConnectAction : Signal<> {};
struct LogOutFacebookAction : Signal<> {};
/// Has the model tell the views whether, and as whom, the player is connected.
struct SetFacebookStateAction : Signal<> {};
/// A good moment to remind the player to connect.
struct FacebookRefreshRemindConnectAction : Signal<> {};
struct GetUserLoggedIntoFacebookAction : Signal<> {};
struct UserLoggedIntoFacebookNotification : Signal<Bool> {};

/// Whether the reward for connecting is still on offer. With no value, what is stored is read.
struct SetPrizeForConnectAction : Signal<std::optional<Bool>> {};

}  // namespace plexo::account
