// What carries an event from where the player meets it to the popup, the launch, the marker and the result.
#pragma once

#include <optional>

#include "events/domain/event_records.h"
#include "foundation/scene_name.h"
#include "server/session/balance.h"

namespace plexo::events {

/// A room's event as something to tap.
struct EventButtonPoco {
    std::string name;
    std::string world;
    SceneName sceneName = SceneName::Splash;
    SceneName loaderName = SceneName::Splash;
    bool isLocked = false;
    /// What unlocking the room costs.
    Long prizeInTickets = 0;
};

/// The tiers of a size that ask for more than the player may bet: red, blue and green.
struct BetsLockedPoco {
    bool highBetLocked = false;
    bool mediumBetLocked = false;
    bool lowBetLocked = false;

    bool operator==(const BetsLockedPoco&) const = default;
};

struct LaunchInfoPoco {
    SceneName sceneName = SceneName::Splash;
    SceneName loaderScene = SceneName::Splash;
};

/// All that the event popup draws.
struct EventInfoPoco {
    std::string eventName;
    Long noEventMaxBet = 0;
    Long maxUserBet = 0;
    BetsLockedPoco betsLockedPoco;
    bool previousArrowEnabled = false;
    bool nextArrowEnabled = false;
    bool eventsWindowVisible = false;
    EventPrizesResponseVo currentPrizeInfo;
    LaunchInfoPoco launchInfoPoco;
    Long gamePrice = 0;
    bool unlocked = false;
    std::string world;
    /// Set by whoever opens the popup.
    bool hasSeenPopupInfoEvents = false;
};

/// How a game is launched. Left as it is: outside any event.
struct EventLauncherData {
    Long minBet = 0;
    bool activeEvent = false;
    /// The tier chosen in the popup, or NoSize for none.
    BetSizeType betSizeType = BetSizeType::High;
    std::string world;
    SceneName gameName = SceneName::Splash;
};

struct EventLoginActionPoco {
    std::string eventName;
    Long bet = 0;
};

/// The outcome of a draw for the player.
struct EventRedeemPoco {
    /// Nothing was won, and only `prizes` says more.
    bool exit = false;
    /// Only its credits are read. None where the push told none.
    std::optional<BalanceResponseVo> balance;
    /// Where the balance stands among those that the server gave. None for one that is not to be counted in: the
    /// balance of a result missed long ago that the credits do not agree with.
    std::optional<BalanceOrder> balanceOrder;
    EventPrizeType eventPrizeType = EventPrizeType::RED;
    Long prize = 0;
    std::vector<EventPrizeInfoResponseVo> prizes;
};

struct EventPrizeInfoPoco {
    EventPrizeType type = EventPrizeType::RED;
    Long prize = 0;
    Long initialPrize = 0;
};

/// All that a room's marker and its popups show.
struct EventMarkerPoco {
    Float nextDraw = 0;
    Long eventDuration = 0;
    EventPrizeInfoPoco bluePrizeInfoPoco;
    EventPrizeInfoPoco yellowPrizeInfoPoco;
    EventPrizeInfoPoco redPrizeInfoPoco;
    EventPrizeInfoPoco greenPrizeInfoPoco;
    BetSizeType betSizeType = BetSizeType::NoSize;
    std::string name;
    Long lowestEventBet = 0;
    EventSize size = EventSize::XS;
};

}  // namespace plexo::events
