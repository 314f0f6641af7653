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
        return _creditsAt ? std::optional(_creditsAt->order.copy) : std::nullopt;
    }
    std::optional<BalanceOrder> CreditsOrder() const override {
        return _creditsAt ? std::optional(_creditsAt->order) : std::nullopt;
    }
    std::optional<BalanceOrder> LastPushHeard() const override {
        return _pushes.empty() ? std::nullopt : std::optional(_pushes.back().order);
    }

    BalanceOrder HearPush(std::optional<Long> granted) override {
        const BalanceOrder order{LastSent(), ++_pushesHeard};
        _pushes.push_back({.order = order, .before = AnswerBehindTheCredits(), .granted = granted});
        if (_pushes.size() > kMostPushesKept) _pushes.pop_front();
        return order;
    }

    std::optional<Long> GrantedByPushesSince(Long sent) const override {
        if (_grantStoredWhile > sent) return std::nullopt;
        // Those no longer kept may have come since as well.
        const bool allKept = _pushes.size() == static_cast<std::size_t>(_pushesHeard);
        if (!allKept && (_pushes.empty() || _pushes.front().order.copy > sent)) return std::nullopt;
        Long granted = 0;
        for (const Push& push : _pushes) {
            if (push.order.copy <= sent) continue;
            if (!push.granted) return std::nullopt;
            granted = CheckedAdd(granted, *push.granted);
        }
        return granted;
    }

    std::optional<Long> GrantedByPushesNotHeld() const override {
        Long granted = 0;
        for (const Push& push : _pushes) {
            if (push.held) continue;
            if (!push.granted) return std::nullopt;
            granted = CheckedAdd(granted, *push.granted);
        }
        return granted;
    }

    void StoreAt(const std::optional<ToldAt>& at, FunctionRef<void()> store) override {
        if (!at) return store();
        const std::optional<ToldAt> outer = std::exchange(_storingAt, at);
        try {
            store();
        } catch (...) {
            _storingAt = outer;
            throw;
        }
        _storingAt = outer;
    }

    std::optional<Long> SetCreditsAt(Long credits, BalanceOrder order) override {
        // Set or not, the credits hold it: one that is not set is outdated by the balance that they stand at.
        for (Push& push : _pushes) {
            if (push.order == order) push.held = true;
        }
        if (!StoreCredits(credits, ToldAt{order, order.copy})) return std::nullopt;
        return Credits();
    }

    bool AddCredits(Long credits) override {
        const std::optional<ToldAt> told = Reading();
        const Order order = told ? Follows(*told) : Order::After;
        if (order == Order::Before) return false;
        // The push's balance may hold it: added on top, the bar would show more than the server held. Follows has
        // asked for the balance, which tells.
        if (told && OutAsThePushCame(told->order)) {
            _grantStoredWhile = LastSent();
            return order == Order::Unknown;
        }
        _balance.credits = CheckedAdd(_balance.credits, credits);
        if (told) {
            _added.push_back({told->order.copy, told->heardAfter, credits});
            _grantStoredWhile = LastSent();
        }
        _creditsStored->Fire();
        return order == Order::Unknown;
    }

    void SetCredits(Long credits) override {
        if (StoreCredits(credits, Reading())) _updateCredits->Fire(Credits());
    }

    void SetTickets(Long tickets) override {
        if (Takes(_ticketsAt, Reading())) _updateTickets->Fire(_balance.tickets = tickets);
    }
    void SetVips(Long vips) override {
        if (Takes(_vipsAt, Reading())) _updateVips->Fire(_balance.vips = vips);
    }

    // What is added is no balance told: only the credits follow the answer that adds them.
    void AddBalance(Long credits, Long tickets, Long xps, Long vips) override {
        const BalanceDomainLayerPoco sum{CheckedAdd(Credits(), credits), CheckedAdd(Tickets(), tickets),
                                         CheckedAdd(Xps(), xps), CheckedAdd(Vips(), vips)};
        _balance.xps = sum.xps;
        _updateVips->Fire(_balance.vips = sum.vips);
        AddCredits(credits);
        _updateCredits->Fire(Credits());
        _updateTickets->Fire(_balance.tickets = sum.tickets);
    }

    void SetCreditsWithAnimation(Long credits) override {
        const Long from = Credits();
        if (!StoreCredits(credits, Reading())) return;
        _playCollectSound->Fire();
        _updateCreditsAnimation->Fire(from, Credits());
    }

    void SetTicketsWithAnimation(Long tickets) override {
        if (!Takes(_ticketsAt, Reading())) return;
        _playCollectSound->Fire();
        _updateTicketsAnimation->Fire(Tickets(), tickets);
        _balance.tickets = tickets;
    }

    // A counter given as the model holds it is often only passed on, and is left where it was told.
    void SetBalance(const BalanceDomainLayerPoco& balance) override {
        const auto changed = [](Long given, Long held) { return given == held ? std::nullopt : std::optional(given); };
        TakeBalance({balance.credits, changed(balance.tickets, Tickets()), changed(balance.xps, Xps()),
                     changed(balance.vips, Vips())});
    }

    void TakeBalance(const ToldBalance& balance) override {
        const std::optional<ToldAt> told = balance.at ? balance.at : Reading();
        if (balance.tickets && Takes(_ticketsAt, told)) _balance.tickets = *balance.tickets;
        if (balance.xps && Takes(_xpsAt, told)) _balance.xps = *balance.xps;
        if (balance.vips && Takes(_vipsAt, told)) _balance.vips = *balance.vips;
        if (balance.credits) StoreCredits(*balance.credits, told);
    }

    void SetLevel(Long level) override { _level = level; }

    void SetExperienceValues(Long xps, Long xpsNeededToNextLevel, Long level) override {
        if (Takes(_xpsAt, Reading())) _balance.xps = xps;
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
        /// What it says that it added to the credits.
        std::optional<Long> granted;
        /// The credits hold its balance.
        bool held = false;
    };
    /// What the answer being read added to the credits.
    struct Addition {
        Long copy = 0;
        Long heardAfter = 0;
        Long credits = 0;
    };
    static constexpr std::size_t kMostPushesKept = 64;
    /// Where a balance told stands against the one that the credits were set from: the server ran its copy before
    /// that one, after it, or either, and the server is asked.
    enum class Order { Before, After, Unknown };

    /// Where what is stored now was told: the balance being stored, or else the answer being read.
    std::optional<ToldAt> Reading() const {
        if (_storingAt) return _storingAt;
        const std::optional<AnswerCopy> answer = _requests ? _requests->CopyBeingRead() : std::nullopt;
        if (!answer) return std::nullopt;
        return ToldAt{{answer->copy}, answer->heardAfter, answer->readsOnly};
    }

    /// Whether a figure told at `told` may replace one told at `held`. A request that only reads may have been run
    /// before a copy that was out at the same time, so its figure is newer only when it was sent after that copy's
    /// answer came; for the same reason, a copy that was out as it was sent may outdate what it read.
    static bool MayOutdate(const ToldAt& told, const ToldAt& held) {
        if (told.readsOnly && !held.readsOnly) return told.order.copy > held.heardAfter;
        if (!told.readsOnly && held.readsOnly && told.order < held.order) {
            return held.order.copy <= told.heardAfter;
        }
        return told.order >= held.order;
    }

    /// Whether a counter other than the credits takes a figure told at `told`, and if so, notes where it was told.
    /// Without a place, the figure is the game's own and taken as it is.
    static bool Takes(std::optional<ToldAt>& held, const std::optional<ToldAt>& told) {
        if (!told) return true;
        if (held && !MayOutdate(*told, *held)) return false;
        if (!held || told->order > held->order || told->readsOnly != held->readsOnly) held = told;
        return true;
    }

    /// A prize added by an answer to a copy that was sent before one that only reads, and heard after it was sent,
    /// may or may not be held by what that one read.
    bool AddedInDoubt(const ToldAt& told) const {
        return std::ranges::any_of(_added, [&](const Addition& each) {
            return each.copy < told.order.copy && each.heardAfter >= told.order.copy;
        });
    }

    const Push* FindPush(Long number) const {
        const auto found = std::ranges::find(_pushes, number, [](const Push& push) { return push.order.push; });
        return found == _pushes.end() ? nullptr : &*found;
    }

    /// The answer that the credits stand at. Set from a push, they stand at the one that they stood at as it came: the
    /// server may have run a copy sent since after the push, as after any that comes later.
    BalanceOrder AnswerBehindTheCredits() const {
        if (!_creditsAt || _creditsAt->order.push == 0) return CreditsOrder().value_or(BalanceOrder());
        const Push* const held = FindPush(_creditsAt->order.push);
        return held ? held->before : _creditsAt->order;
    }

    /// Whether what an answer told may change the credits; where that cannot be told, the server is asked.
    Order Follows(const ToldAt& told) {
        const Long copy = told.order.copy;
        for (Push& push : _pushes) {
            if (copy > push.before.copy && copy <= push.order.copy) push.crossed = true;
        }
        if (told.readsOnly && AddedInDoubt(told)) return Order::Before;
        if (!_creditsAt || MayOutdate(told, *_creditsAt)) return Order::After;
        // What only reads never outdates a push.
        if (told.readsOnly) return Order::Before;
        const Push* const held = FindPush(_creditsAt->order.push);
        // The server ran the copy before one whose answer came before the push, and so before it published the push.
        if (!held || copy <= held->before.copy) return Order::Before;
        _askBalance->Fire();
        return Order::Unknown;
    }

    /// Whether the answer being read is to a copy that was out when the push whose balance the credits come from came:
    /// the server may have run it before the push or after.
    bool OutAsThePushCame(BalanceOrder order) const {
        if (!_creditsAt || order >= _creditsAt->order) return false;
        const Push* const held = FindPush(_creditsAt->order.push);
        return held && order.copy > held->before.copy;
    }

    /// Stores credits told at `told`, if they may change them. Without a place, they are taken as they are.
    bool StoreCredits(Long credits, const std::optional<ToldAt>& told) {
        const Order order =
            !told ? Order::After : (told->order.push == 0 ? Follows(*told) : FollowsAsPush(told->order));
        if (order == Order::Before) return false;
        if (told) {
            const Long copy = told->order.copy;
            for (const Addition& each : _added) {
                if (each.copy > copy) credits = CheckedAdd(credits, each.credits);
            }
            // Of two balances that cannot be ordered, the bar shows the higher, as a count never takes it down: the
            // credits do not go under it until the balance asked tells. The lower holds what its request granted all
            // the same, so what the pushes since said that they added no longer tells what else the server holds.
            if (order == Order::Unknown && credits < Credits()) {
                _grantStoredWhile = LastSent();
                return false;
            }
            // What only reads holds what was added before it was sent, and what was added since is kept for the
            // balance that a later copy tells.
            if (!told->readsOnly) std::erase_if(_added, [&](const Addition& each) { return each.copy <= copy; });
            if (!_creditsAt || told->order > _creditsAt->order || told->readsOnly != _creditsAt->readsOnly) {
                _creditsAt = told;
            }
            if (told->order.push == 0) _grantStoredWhile = LastSent();
            for (Push& push : _pushes) {
                if (push.order < told->order) push.held = true;
            }
        }
        _balance.credits = credits;
        _creditsStored->Fire();
        return true;
    }

    /// The same for a push's balance, set when it is shown.
    Order FollowsAsPush(BalanceOrder order) {
        if (_creditsAt && order < _creditsAt->order) return Order::Before;
        const Push* const push = FindPush(order.push);
        if (!push || !push->crossed) return Order::After;
        _askBalance->Fire();
        return Order::Unknown;
    }

    Long LastSent() const { return _requests ? _requests->LastSent() : 0; }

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
    /// Where the figure of each counter was told, where an answer told it.
    std::optional<ToldAt> _creditsAt;
    std::optional<ToldAt> _ticketsAt;
    std::optional<ToldAt> _xpsAt;
    std::optional<ToldAt> _vipsAt;
    /// Set while a balance told before is stored.
    std::optional<ToldAt> _storingAt;
    std::vector<Addition> _added;
    std::deque<Push> _pushes;
    Long _pushesHeard = 0;
    /// The last copy sent as the credits last took the balance of an answer, or an addition, or heard one that they
    /// may not hold, as that of a copy out when a push came.
    Long _grantStoredWhile = 0;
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
