/*
 * Keeps the bet ladder, the player's bet and the highest allowed index, and announces changes
 * through signals. The ladder has to be in ascending order, because both the limit and the index
 * of a bet are found by comparing neighbours from one end. The limit is set before any index is
 * worked out, since that search starts from the highest allowed one. Selecting goes through BetAt,
 * which bends a bad index to the nearest end, and then derives the index from the bet.
 */
#include "games/common/bets_model.h"

#include <algorithm>

#include "events/presentation/event_notifications.h"
#include "foundation/exceptions.h"
#include "games/common/room_bindings.h"
#include "platform/base/numbers.h"

namespace plexo::games {
namespace {

/// The first prize that the stake plays for, in the last size that has one.
std::optional<BetSizeInfoPoco> SizeReachedBy(Long stake, const events::EventSizes& sizes) {
    using enum events::EventPrizeType;
    std::optional<BetSizeInfoPoco> reached;
    // Later sizes overwrite earlier ones, and a size without a reachable prize leaves the result
    // alone. For a stake of 500, a first size asking 100 and a second asking 1000 give the first;
    // if the second asked 400, it would win.
    for (const events::EventPrizesResponseVo& size : sizes) {
        const auto prize = std::ranges::find_if(size.prizes, [&](const auto& each) { return each.bet <= stake; });
        if (prize != size.prizes.end()) reached = {size.eventSize, prize->type == GREEN ? YELLOW : prize->type};
    }
    return reached;
}

class BetsModel final : public Object, public IBetsModel {
public:
    void Initialize(std::vector<Long> bets, Long currentBetValue, Long maxBetValue, Int multiplier) override {
        if (bets.empty()) throw PresentationLayerException("The room has no bets");
        _bets = std::move(bets);
        _multiplier = multiplier;
        AllowUpTo(maxBetValue);

        // With bets of 10, 20 and 50 and a limit of 20, a bet of 5 becomes 10 and one of 30
        // becomes 20. A bet of 15 is kept as it is, off the ladder, with index 0.
        if (currentBetValue < _bets.front()) {
            _currentBet = _bets.front();
        } else {
            _currentBet = currentBetValue > _maxBet ? BetAt(_maxBetAllowedIndex) : currentBetValue;
        }
        _currentBetIndex = GetCurrentBetIndex(_currentBet);

        UpdateBetItemsWithSizes({});
        _isOpened = false;
        // Comes after the list, because filling makes the bar forget its bet, and a bet off the
        // ladder is marked in no entry of that list.
        AnnounceBet();
    }

    Long CurrentBet() const override { return _currentBet; }
    // An off-ladder bet is caught by its index: 15 has index 0, whose bet is 10.
    bool IsCurrentBetOnLadder() const override { return _currentBet == BetAt(_currentBetIndex); }
    Int CurrentBetIndex() const override { return _currentBetIndex; }
    void SetCurrentBetIndex(Int index) override { _currentBetIndex = index; }
    Int Multiplier() const override { return _multiplier; }
    void SetMultiplier(Int multiplier) override { _multiplier = multiplier; }
    Long Stake() const override { return CheckedMultiply(_currentBet, _multiplier); }

    void SetBet(Int betIndex) override {
        Select(betIndex);
        AnnounceBet();
    }

    void SetMaxBet() override { SetBet(_maxBetAllowedIndex); }

    Int GetCurrentBetIndex(Long bet) const override {
        // Starting from the highest allowed index means that the result never exceeds the limit,
        // however high the bet is.
        Int index = _maxBetAllowedIndex;
        while (index > 0 && BetAt(index) > bet) --index;
        return index;
    }

    Long GetMaxBetAllowed() const override { return _maxBet; }
    Int GetMaxBetAllowedIndex() const override { return _maxBetAllowedIndex; }

    void UpdateMaxBet(Long maxBet, const events::EventSizes& eventPrizes) override {
        if (maxBet == _maxBet) return;
        AllowUpTo(maxBet);
        // Moves a bet that was off the ladder down to its step: 15 at index 0 becomes 10. The new
        // list then marks it as selected.
        Select(_currentBetIndex);
        UpdateBetItemsWithSizes(eventPrizes);
    }

    void SetBetEnabled(bool enabled) override { _buttonsEnabled->Fire(enabled); }
    bool IsOpened() const override { return _isOpened; }

    void SetOpened(bool opened) override {
        _isOpened = opened;
        opened ? _opened->Fire() : _closed->Fire();
    }

    void UpdateBetItemsWithSizes(const events::EventSizes& eventPrizes) override {
        // Before the login there is no ladder, and the bar could not take an empty list, since it
        // reads the first entry.
        if (_bets.empty()) return;
        BetListPoco list{.selectedBetValue = _currentBet};
        for (Int index = _maxBetAllowedIndex; index >= 0; --index) {
            const Long bet = BetAt(index);
            list.betsList.push_back(
                {bet, index, bet == _currentBet, SizeReachedBy(CheckedMultiply(bet, _multiplier), eventPrizes)});
        }
        _filled->Fire(std::move(list));
    }

    void AcceptedBet() override { _accepted->Fire(); }
    bool HasPendingEventsBet() const override { return _pendingEventsBet; }
    void SetHasPendingEventsBet(bool pending) override { _pendingEventsBet = pending; }

private:
    // Accepts every index: on a ladder of three bets, -1 gives the first and 7 the last, and with
    // no ladder the bet is 0.
    Long BetAt(Int index) const {
        return _bets.empty() ? 0 : _bets[std::clamp<std::ptrdiff_t>(index, 0, std::ssize(_bets) - 1)];
    }

    void AllowUpTo(Long maxBet) {
        _maxBet = maxBet;
        const auto tooHigh = std::ranges::find_if(_bets, [&](Long bet) { return bet > maxBet; });
        // The step before the first bet that is too high. With 10, 20 and 50, a limit of 30 gives
        // index 1 and a limit of 100 gives 2; a limit of 5 would give -1 and is raised to 0.
        _maxBetAllowedIndex = std::max(static_cast<Int>(tooHigh - _bets.begin()) - 1, 0);
    }

    void Select(Int index) {
        _currentBet = BetAt(index);
        // Derived from the bet and not copied, so an index outside the ladder is never stored.
        _currentBetIndex = GetCurrentBetIndex(_currentBet);
    }

    void AnnounceBet() const { _updated->Fire({_currentBet, _currentBetIndex, true}); }

    Inject<UpdatedBetNotification> _updated;
    Inject<FillBetsNotification> _filled;
    Inject<BlockButtonsWhilePlayingNotification> _buttonsEnabled;
    Inject<OpenMaxBetScrollNotification> _opened;
    Inject<CloseMaxBetScrollNotification> _closed;
    Inject<events::EventMarkerAcceptedBetNotification> _accepted;

    std::vector<Long> _bets;
    Long _currentBet = 0;
    Int _currentBetIndex = 0;
    Long _maxBet = 0;
    Int _maxBetAllowedIndex = 0;
    Int _multiplier = 0;
    bool _isOpened = false;
    bool _pendingEventsBet = false;
};

}  // namespace

void BindBetsModel(Container& room) {
    room.Bind<BetsModel, IBetsModel>();
}

}  // namespace plexo::games
