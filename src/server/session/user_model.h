#pragma once

#include "platform/base/function_ref.h"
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
    /// server granted before it ran that copy. For a push's balance, the last copy sent before it came.
    virtual std::optional<Long> CreditsAnswered() const = 0;
    /// Where the balance that the credits were last set from stands, if they were set from one.
    virtual std::optional<BalanceOrder> CreditsOrder() const = 0;
    /// Where the last push that told a balance stands (`HearPush`), if one has been heard.
    virtual std::optional<BalanceOrder> LastPushHeard() const = 0;

    // The counters follow one rule, whichever operation sets them. Set while an answer is read, within `StoreAt`, or
    // with an order, they come from a balance that stands there, and one that stands before the balance that they were
    // set from changes nothing, as that one holds what it granted. A balance told by a request that only reads (a user
    // detail) may have been run before a copy that was out at the same time, so it changes nothing that such a copy
    // told, and such a copy's balance, told after it was sent, is taken over it. What has been added to the credits
    // since (`AddCredits`) by copies sent after the new balance's stays added. An answer to a copy that was out when a
    // push came may hold what the push told or not, as the server may have run the copy before or after it: the model
    // asks the server for its balance, and until it tells, keeps the higher of the two, which the bar shows, as a count
    // never takes it down. Set outside an answer without an order, they are the game's own figure and taken as they
    // are.

    /// Where a balance that a push brings now stands. `granted` is what the push says that it added to the credits,
    /// where it says.
    virtual BalanceOrder HearPush(std::optional<Long> granted = std::nullopt) = 0;
    /// What the pushes heard since the copies numbered above `sent` went out say that they added to the credits, all of
    /// them: none where one did not say, or where the balance of an answer has been stored since, as it holds what its
    /// request granted, or what was granted untold that made the game ask it, which it does not tell.
    virtual std::optional<Long> GrantedByPushesSince(Long sent) const = 0;
    /// What the pushes whose balance the credits do not hold yet say that they added: none where one of them did not
    /// say. The credits hold a push's balance once it is set or outdated, and once that of a copy sent after it came is
    /// stored.
    virtual std::optional<Long> GrantedByPushesNotHeld() const = 0;
    /// Runs `store`, in which the counters are set as told at `at`, wherever and whenever that was: a balance held past
    /// its answer is stored where that answer told it. Without a place, as anywhere else.
    virtual void StoreAt(const std::optional<ToldAt>& at, FunctionRef<void()> store) = 0;
    /// Stores, silently, the credits of a balance heard before, which stands at `order`, with what has been added since
    /// by copies sent after it. The credits that it stored, or none when they hold a later balance, or a higher one
    /// that cannot be ordered against it.
    virtual std::optional<Long> SetCreditsAt(Long credits, BalanceOrder order) = 0;
    /// Adds, silently, what the answer being read granted, unless the balance that the credits were set from holds it,
    /// or may: an answer to a copy that was out when a push came adds nothing to the push's balance, and the balance
    /// asked tells. Outside an answer, what the game counts itself is added. Whether it has asked the server for the
    /// balance, so that a caller that would ask too need not.
    virtual bool AddCredits(Long credits) = 0;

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
    /// Each counter that an answer told, as told where the balance says (or else in the answer being read); the others
    /// keep what they hold.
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
