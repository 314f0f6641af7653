#include "server/session/user_model.h"

#include <deque>

#include "platform/base/numbers.h"
#include "server/rest/headers_info.h"
#include "server/rest/rest_service_manager.h"
#include "server/session/session_bindings.h"
#include "server/session/user_signals.h"

namespace plexo::server {
namespace {

class UserModel final : public Object, public IUserModel {
public:
    const std::string& BearerToken() const override { return _headers->bearerToken; }
    void SetBearerToken(std::string token) override { _headers->bearerToken = std::move(token); }
    const std::string& GameSession() const override { return _gameSession; }
    void SetGameSession(std::string session) override { _gameSession = std::move(session); }
    const std::string& GameOperation() const override { return _gameOperation; }
    void SetGameOperation(std::string operation) override { _gameOperation = std::move(operation); }

    Long Credits() const override { return _balance.credits; }
    Long Tickets() const override { return _balance.tickets; }
    Long Vips() const override { return _balance.vips; }
    Long Xps() const override { return _balance.xps; }
    Long Level() const override { return _level; }
    Long XpsToNextLevel() const override { return _xpsToNextLevel; }
    BalanceDomainLayerPoco Balance() const override { return _balance; }
    std::optional<Long> CreditsAnswered() const override {
        return _creditsOrder ? std::optional(_creditsOrder->copy) : std::nullopt;
    }
    std::optional<BalanceOrder> CreditsOrder() const override { return _creditsOrder; }

    BalanceOrder HearPush() override {
        const BalanceOrder order{_requests ? _requests->LastSent() : 0, ++_pushesHeard};
        _pushes.push_back({order, AnswerBehindTheCredits()});
        if (_pushes.size() > kMostPushesKept) _pushes.pop_front();
        return order;
    }

    std::optional<Long> SetCreditsAt(Long credits, BalanceOrder order) override {
        if (!StoreCredits(credits, order)) return std::nullopt;
        return Credits();
    }

    void AddCredits(Long credits) override {
        const std::optional<BalanceOrder> order = Reading();
        if (order && !Follows(*order)) return;
        // The push's balance may hold it: added on top, the bar would show more than the server held. Follows has
        // asked for the balance, which tells.
        if (order && OutAsThePushCame(*order)) return;
        _balance.credits = CheckedAdd(_balance.credits, credits);
        if (order) _added.push_back({order->copy, credits});
        _creditsStored->Fire();
    }

    void SetCredits(Long credits) override {
        if (StoreCredits(credits, Reading())) _updateCredits->Fire(Credits());
    }

    void SetTickets(Long tickets) override { _updateTickets->Fire(_balance.tickets = tickets); }
    void SetVips(Long vips) override { _updateVips->Fire(_balance.vips = vips); }

    void AddBalance(Long credits, Long tickets, Long xps, Long vips) override {
        const BalanceDomainLayerPoco sum{CheckedAdd(Credits(), credits), CheckedAdd(Tickets(), tickets),
                                         CheckedAdd(Xps(), xps), CheckedAdd(Vips(), vips)};
        _balance.xps = sum.xps;
        SetVips(sum.vips);
        AddCredits(credits);
        _updateCredits->Fire(Credits());
        SetTickets(sum.tickets);
    }

    void SetCreditsWithAnimation(Long credits) override {
        const Long from = Credits();
        if (!StoreCredits(credits, Reading())) return;
        _playCollectSound->Fire();
        _updateCreditsAnimation->Fire(from, Credits());
    }

    void SetTicketsWithAnimation(Long tickets) override {
        _playCollectSound->Fire();
        _updateTicketsAnimation->Fire(Tickets(), tickets);
        _balance.tickets = tickets;
    }

    void SetBalance(const BalanceDomainLayerPoco& balance) override {
        const Long credits = _balance.credits;
        _balance = balance;
        _balance.credits = credits;
        StoreCredits(balance.credits, Reading());
    }

    void TakeBalance(const ToldBalance& balance) override {
        const Long credits = _balance.credits;
        _balance = balance.Over(_balance);
        _balance.credits = credits;
        if (balance.credits) StoreCredits(*balance.credits, Reading());
    }

    void SetLevel(Long level) override { _level = level; }

    void SetExperienceValues(Long xps, Long xpsNeededToNextLevel, Long level) override {
        _balance.xps = xps;
        _xpsToNextLevel = xpsNeededToNextLevel;
        _level = level;
    }

    // A counter that no answer has told yet is shown as nothing rather than as -1.
    void NotifyBalanceUpdate() override {
        if (Credits() != kValueNotInitialized) _updateCredits->Fire(Credits());
        if (Tickets() != kValueNotInitialized) _updateTickets->Fire(Tickets());
        if (Vips() != kValueNotInitialized) _updateVips->Fire(Vips());
    }

    void StopCollectAnimation() override {
        _stopCreditsAnimation->Fire(Credits());
        _stopTicketsAnimation->Fire(Tickets());
    }

    void NotifyModelCredits() override { _setCreditsFromModel->Fire(Credits()); }
    void RefreshExperienceValues() override { _experienceViewValues->Fire(Profile()); }
    void AnimateExperienceBar() override { _animateExperience->Fire(Profile()); }
    void NotifyAnimateLevelUpExperienceBlink() override { _animateLevelUpBlink->Fire(Profile()); }
    void NotifyNormalizedXps() override { _updateNormalizedXps->Fire(Profile()); }
    void CleanNotifications() override { _cleanNotifications->Fire(); }
    void TarvoPolicyGDPRSetted() override { _tarvoPolicyAccepted->Fire(); }
    void ThirdPartyAccepted() override { _thirdPartyPolicySetted->Fire(); }

    void TarvoPolicyGDPRError() override {
        _tarvoPolicyAccepted->Fire();
        Log::Error("Error seting Tarvo GDPR Policy");
    }

    void ErrorOnThirdPartyAcceptation() override {
        _thirdPartyPolicySetted->Fire();
        Log::Error("Error seting Third Party GDPR Policy");
    }

    bool HasEnoughCredits(Long discountedPrice, Long price) const override {
        return HasEnoughBalanceToBorrow(discountedPrice, 0, price);
    }

    bool HasEnoughBalanceToBorrow(Long discountedPrice, Long won, Long price) const override {
        Long available = 0;
        if (__builtin_add_overflow(Credits(), won, &available)) return won > 0;
        return available >= (discountedPrice > 0 ? discountedPrice : price);
    }

    Long StartRecountCredits() const override { return _startRecountCredits; }
    Long EndRecountCredits() const override { return _endRecountCredits; }

    void UpdateRecountValues(Long startCredits, Long endCredits) override {
        _startRecountCredits = startCredits;
        _endRecountCredits = endCredits;
    }

    Long MaxBetSlots() const override { return _maxBetSlots; }
    void SetMaxBetSlots(Long bet) override { _maxBetSlots = bet; }
    Long MaxBetVideoBingo() const override { return _maxBetVideoBingo; }
    void SetMaxBetVideoBingo(Long bet) override { _maxBetVideoBingo = bet; }

    const std::string& Country() const override { return _country; }
    void SetCountry(std::string country) override { _country = std::move(country); }
    const std::string& Ip() const override { return _ip; }
    void SetIp(std::string ip) override { _ip = std::move(ip); }

private:
    /// A push is kept as long as its balance may yet be set from, with the answer that the credits stood at as it came.
    struct Push {
        BalanceOrder order;
        BalanceOrder before;
        /// An answer to a copy sent before it has set the credits since it came.
        bool crossed = false;
    };
    /// What the answer being read, or the game itself, added to the credits.
    struct Addition {
        Long copy = 0;
        Long credits = 0;
    };
    static constexpr std::size_t kMostPushesKept = 64;

    std::optional<BalanceOrder> Reading() const {
        const std::optional<Long> answer = _requests ? _requests->AnswerBeingRead() : std::nullopt;
        return answer ? std::optional(BalanceOrder{*answer}) : std::nullopt;
    }

    const Push* FindPush(Long number) const {
        const auto found = std::ranges::find(_pushes, number, [](const Push& push) { return push.order.push; });
        return found == _pushes.end() ? nullptr : &*found;
    }

    /// The answer that the credits stand at. Set from a push, they stand at the one that they stood at as it came: the
    /// server may have run a copy sent since after the push, as after any that comes later.
    BalanceOrder AnswerBehindTheCredits() const {
        if (!_creditsOrder || _creditsOrder->push == 0) return _creditsOrder.value_or(BalanceOrder());
        const Push* const held = FindPush(_creditsOrder->push);
        return held ? held->before : *_creditsOrder;
    }

    /// Whether what the answer being read brings may change the credits; where that cannot be told, the server is
    /// asked.
    bool Follows(BalanceOrder order) {
        for (Push& push : _pushes) {
            if (order.copy > push.before.copy && order.copy <= push.order.copy) push.crossed = true;
        }
        if (!_creditsOrder || order >= *_creditsOrder) return true;
        const Push* const held = FindPush(_creditsOrder->push);
        // The server ran the copy before one whose answer came before the push, and so before it published the push.
        if (!held || order.copy <= held->before.copy) return false;
        _askBalance->Fire();
        return true;
    }

    /// Whether the answer being read is to a copy that was out when the push whose balance the credits come from came:
    /// the server may have run it before the push or after.
    bool OutAsThePushCame(BalanceOrder order) const {
        if (!_creditsOrder || order >= *_creditsOrder) return false;
        const Push* const held = FindPush(_creditsOrder->push);
        return held && order.copy > held->before.copy;
    }

    /// Stores credits told at `order`, if they may change them. Without an order, they are taken as they are.
    bool StoreCredits(Long credits, std::optional<BalanceOrder> order) {
        if (order && order->push == 0 && !Follows(*order)) return false;
        if (order && order->push != 0 && !FollowsAsPush(*order)) return false;
        if (order) {
            std::erase_if(_added, [&](const Addition& each) { return each.copy <= order->copy; });
            for (const Addition& each : _added) credits = CheckedAdd(credits, each.credits);
            if (!_creditsOrder || *order > *_creditsOrder) _creditsOrder = *order;
        }
        _balance.credits = credits;
        _creditsStored->Fire();
        return true;
    }

    /// The same for a push's balance, set when it is shown.
    bool FollowsAsPush(BalanceOrder order) {
        if (_creditsOrder && order < *_creditsOrder) return false;
        const Push* const push = FindPush(order.push);
        if (push && push->crossed) _askBalance->Fire();
        return true;
    }

    DirEvaUserProfilePoco Profile() const { return {Xps(), _xpsToNextLevel, _level}; }

    Inject<HeadersInfo> _headers;
    Inject<CreditsStoredNotification> _creditsStored;
    Inject<AskUserBalanceAction> _askBalance;
    InjectOptional<IRestServiceManager> _requests;
    Inject<UpdateCreditsNotification> _updateCredits;
    Inject<UpdateTicketsNotification> _updateTickets;
    Inject<UpdateVipsNotification> _updateVips;
    Inject<SetCreditsFromModelNotification> _setCreditsFromModel;
    Inject<UpdateCreditsAnimationNotification> _updateCreditsAnimation;
    Inject<UpdateTicketsAnimationNotification> _updateTicketsAnimation;
    Inject<StopCreditsAnimationNotification> _stopCreditsAnimation;
    Inject<StopTicketsAnimationNotification> _stopTicketsAnimation;
    Inject<PlayCollectSoundNotification> _playCollectSound;
    Inject<ExperienceViewValuesNotification> _experienceViewValues;
    Inject<AnimateExperienceNotification> _animateExperience;
    Inject<AnimateLevelUpExperienceBlinkNotification> _animateLevelUpBlink;
    Inject<UpdateNormalizedXpsNotification> _updateNormalizedXps;
    Inject<CleanNotificationsNotification> _cleanNotifications;
    Inject<TarvoPolicyAcceptedNotification> _tarvoPolicyAccepted;
    Inject<ThirdPartyPolicySettedNotification> _thirdPartyPolicySetted;

    BalanceDomainLayerPoco _balance{kValueNotInitialized, kValueNotInitialized, kValueNotInitialized,
                                    kValueNotInitialized};
    Long _level = kValueNotInitialized;
    Long _xpsToNextLevel = 0;
    Long _maxBetSlots = 0;
    Long _maxBetVideoBingo = 0;
    Long _startRecountCredits = 0;
    Long _endRecountCredits = 0;
    std::string _gameSession;
    std::string _gameOperation;
    std::optional<BalanceOrder> _creditsOrder;
    std::vector<Addition> _added;
    std::deque<Push> _pushes;
    Long _pushesHeard = 0;
    std::string _country;
    std::string _ip;
};

}  // namespace

float DirEvaUserProfilePoco::GetNormalizedXp(bool isDoubleXp) const {
    // No points to go: a full bar, or an empty one rather than one that is not a number.
    const float part = nextLevelXpsValue <= 0
                           ? (xps > 0 ? 1.0f : 0.0f)
                           : std::clamp(static_cast<float>(xps) / static_cast<float>(nextLevelXpsValue), 0.0f, 1.0f);
    return kMinExperienceFillAmount + part * (isDoubleXp ? kMaxExperienceFillAmountDoubleXp : kMaxExperienceFillAmount);
}

void BindUserModel(Container& container) {
    container.Bind<UserModel, IUserModel>();
}

}  // namespace plexo::server
