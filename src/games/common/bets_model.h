#pragma once

#include <optional>
#include <vector>

#include "events/domain/event_records.h"
#include "plexo.h"

namespace plexo::games {

/// The prize of a timed event that a bet reaches.
struct BetSizeInfoPoco {
    events::EventSize size{};
    events::EventPrizeType color{};

    bool operator==(const BetSizeInfoPoco&) const = default;
};

struct BetItemPoco {
    Long betValue = 0;
    /// On the ladder.
    Int index = 0;
    bool selected = false;
    std::optional<BetSizeInfoPoco> betSizeInfoPoco;
};

struct BetListPoco {
    /// From the highest allowed bet down.
    std::vector<BetItemPoco> betsList;
    Long selectedBetValue = 0;
};

struct UpdatedBetNotification : Signal<BetItemPoco> {};
struct FillBetsNotification : Signal<BetListPoco> {};
/// Despite its name, true means that the bet buttons may be used.
struct BlockButtonsWhilePlayingNotification : Signal<Bool> {};
struct OpenMaxBetScrollNotification : Signal<> {};
struct CloseMaxBetScrollNotification : Signal<> {};

/// A room's ladder of bets and the player's place on it. A bet is that of one line or card; the stake is the bet
/// times the multiplier.
class IBetsModel {
public:
    /// At the room's login. Throws PresentationLayerException for an empty ladder, changing nothing.
    virtual void Initialize(std::vector<Long> bets, Long currentBetValue, Long maxBetValue, Int multiplier) = 0;

    /// 0 before the login. A restored game's bet need not be on the ladder.
    virtual Long CurrentBet() const = 0;
    virtual bool IsCurrentBetOnLadder() const = 0;
    virtual Int CurrentBetIndex() const = 0;
    /// Changes nothing else and tells nobody.
    virtual void SetCurrentBetIndex(Int index) = 0;
    virtual Int Multiplier() const = 0;
    virtual void SetMultiplier(Int multiplier) = 0;
    virtual Long Stake() const = 0;

    /// An index outside the ladder is taken as its nearest end.
    virtual void SetBet(Int betIndex) = 0;
    virtual void SetMaxBet() = 0;
    /// The highest allowed index whose bet is not above this one; 0 when there is none.
    virtual Int GetCurrentBetIndex(Long bet) const = 0;

    virtual Long GetMaxBetAllowed() const = 0;
    /// The first bet is always allowed.
    virtual Int GetMaxBetAllowedIndex() const = 0;
    /// After a level-up. `eventPrizes` is empty while no event is active.
    virtual void UpdateMaxBet(Long maxBet, const events::EventSizes& eventPrizes) = 0;

    virtual void SetBetEnabled(bool enabled) = 0;
    /// The selector.
    virtual bool IsOpened() const = 0;
    virtual void SetOpened(bool opened) = 0;

    /// Marks each row of the selector with the event prize that it reaches.
    virtual void UpdateBetItemsWithSizes(const events::EventSizes& eventPrizes) = 0;
    /// Tells the event's marker that the server took the bet.
    virtual void AcceptedBet() = 0;
    /// An event's initial bet has still to be applied.
    virtual bool HasPendingEventsBet() const = 0;
    virtual void SetHasPendingEventsBet(bool pending) = 0;

protected:
    ~IBetsModel() = default;
};

}  // namespace plexo::games
