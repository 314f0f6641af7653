#pragma once

#include "server/session/balance.h"

namespace plexo::server {

/// The signed-in player. Its notifications are in user_signals.h.
class IUserModel {
public:
    /// What the balance and the level read as until the first answer.
    static constexpr Long kValueNotInitialized = -1;

    /// Every request built afterwards carries it.
    virtual const std::string& BearerToken() const = 0;
    virtual void SetBearerToken(std::string token) = 0;
    virtual const std::string& GameSession() const = 0;
    virtual void SetGameSession(std::string session) = 0;
    virtual const std::string& GameOperation() const = 0;
    virtual void SetGameOperation(std::string operation) = 0;

    virtual Long Credits() const = 0;
    virtual Long Tickets() const = 0;
    virtual Long Vips() const = 0;
    virtual Long Xps() const = 0;
    virtual Long Level() const = 0;
    virtual Long XpsToNextLevel() const = 0;
    /// The four counters together.
    virtual BalanceDomainLayerPoco Balance() const = 0;
    /// The number of the latest copy of a request from whose answer the credits were set, if any: they hold what the
    /// server granted before it ran that copy.
    virtual std::optional<Long> CreditsAnswered() const = 0;

    // These store and notify.
    virtual void SetCredits(Long credits) = 0;
    virtual void SetTickets(Long tickets) = 0;
    virtual void SetVips(Long vips) = 0;
    /// The experience alone is added silently. Throws, changing nothing, if a counter would overflow.
    virtual void AddBalance(Long credits, Long tickets, Long xps, Long vips) = 0;
    /// With the collect sound and a count-up in place of the plain notification.
    virtual void SetCreditsWithAnimation(Long credits) = 0;
    virtual void SetTicketsWithAnimation(Long tickets) = 0;

    // These only store.
    virtual void SetBalance(const BalanceDomainLayerPoco& balance) = 0;
    /// Each counter that an answer told; the others keep what they hold.
    virtual void TakeBalance(const ToldBalance& balance) = 0;
    virtual void SetExperienceValues(Long xps, Long xpsNeededToNextLevel, Long level) = 0;
    virtual void SetLevel(Long level) = 0;

    // These only notify.
    virtual void NotifyBalanceUpdate() = 0;
    virtual void NotifyModelCredits() = 0;
    virtual void StopCollectAnimation() = 0;
    virtual void RefreshExperienceValues() = 0;
    virtual void AnimateExperienceBar() = 0;
    virtual void NotifyAnimateLevelUpExperienceBlink() = 0;
    virtual void NotifyNormalizedXps() = 0;
    virtual void CleanNotifications() = 0;
    virtual void TarvoPolicyGDPRSetted() = 0;
    virtual void TarvoPolicyGDPRError() = 0;
    virtual void ThirdPartyAccepted() = 0;
    virtual void ErrorOnThirdPartyAcceptation() = 0;

    /// Whether the next extra ball can be paid. A discounted price counts only when it is above zero.
    virtual bool HasEnoughCredits(Long discountedPrice, Long price) const = 0;
    /// Likewise, counting what the running game has won.
    virtual bool HasEnoughBalanceToBorrow(Long discountedPrice, Long won, Long price) const = 0;

    /// The two ends of the running win count-up.
    virtual Long StartRecountCredits() const = 0;
    virtual Long EndRecountCredits() const = 0;
    virtual void UpdateRecountValues(Long startCredits, Long endCredits) = 0;

    virtual Long MaxBetSlots() const = 0;
    virtual void SetMaxBetSlots(Long bet) = 0;
    virtual Long MaxBetVideoBingo() const = 0;
    virtual void SetMaxBetVideoBingo(Long bet) = 0;

    /// Both are empty until the country lookup has ended.
    virtual const std::string& Country() const = 0;
    virtual void SetCountry(std::string country) = 0;
    virtual const std::string& Ip() const = 0;
    virtual void SetIp(std::string ip) = 0;

protected:
    ~IUserModel() = default;
};

}  // namespace plexo::server
