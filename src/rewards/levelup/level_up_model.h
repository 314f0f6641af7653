#pragma once

#include <optional>

#include "server/session/gamification.h"

namespace plexo::rewards {

struct LevelUpPopupPresentationPoco {
    Long level = 0;
    Long credits = 0;
    Long tickets = 0;
    Long vipPoints = 0;
    /// The level changes a highest bet, and with it the bonuses that can be won.
    bool maxBet = false;
    /// The experience that the next level after this one needs.
    Long xpsToNextLevel = 0;
};

/// A room fires it after every answer of play, with that answer's level-up or with none.
struct SetLevelUpDataAction : Signal<std::optional<LevelUpDomainLayerPoco>> {};
/// Does nothing while no level-up is held.
struct EnqueueLevelUpPopupAction : Signal<> {};
/// The same, but only on the first visit to the lobby.
struct EnqueueLevelUpPopupOnLobbyAction : Signal<> {};
struct RedeemLevelUpAction : Signal<> {};
struct ToggleShareLevelUpAction : Signal<> {};
struct LevelUpUpdateShareToggleNotification : Signal<Bool> {};

/// Holds a level-up from the answer that brought it until it is redeemed.
class ILevelUpModel {
public:
    virtual const std::optional<LevelUpPopupPresentationPoco>& Data() const = 0;
    bool HasLevelUpData() const { return Data().has_value(); }
    /// Takes the highest bets as they are before it. With no data, nothing changes.
    virtual void SetData(const std::optional<LevelUpDomainLayerPoco>& data, Long maxBetSlots,
                         Long maxBetVideoBingo) = 0;
    virtual void ResetData() = 0;

    /// Those of the latest level-up, also after it has been redeemed.
    virtual Long MaxBetSlots() const = 0;
    virtual Long MaxBetVideoBingo() const = 0;

    virtual bool Share() const = 0;
    virtual void SetShare(bool share) = 0;

protected:
    ~ILevelUpModel() = default;
};

}  // namespace plexo::rewards
