// What the Facebook popups are given.
#pragma once

#include <optional>

#include "server/session/balance.h"
#include "server/session/login_response.h"

namespace plexo::account {

/// The face that the connect popup shows.
enum class ConnectState { Connected, Connecting, Connect, Close };

struct FacebookConnectPoco {
    ConnectState state = ConnectState::Connect;
    std::optional<BalanceResponseVo> reward;
};

/// The account playing on this device, or the one that the Facebook user already has.
enum class AccountTypes { CurrentAccount, CloudAccount };

/// Two accounts, of which the player keeps one.
struct FacebookMergePoco {
    FacebookAccountResponseVo currentAccount;
    FacebookAccountResponseVo cloudAccount;
    /// Offered at start-up: it cannot be dismissed, and either choice restarts the application.
    bool restartOnCloudAccount = false;
};

}  // namespace plexo::account
