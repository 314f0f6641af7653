/*
 * Holds what the client knows of events in three models: the general state, the event of the room
 * being played and the event in the info popup. The last two each keep a ShownEvent, a list of
 * sizes with the index of the one on show. The room's index follows the bet, the popup's follows
 * its arrows, and both start at the largest size the player can afford. Pushed prizes replace the
 * list but keep the index where it fits. Changes reach the views as notifications.
 */
#include "events/presentation/event_models.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "events/presentation/event_info_model.h"
#include "events/presentation/event_notifications.h"
#include "events/presentation/event_popup_info_model.h"
#include "events/presentation/events_model.h"
#include "managers/scenes/task_manager.h"

namespace plexo::events {
namespace {

// A colour is locked when a prize of that colour asks for more than maxUserBet; a colour the size
// lacks is not locked. With red at 100, blue at 50, green at 10 and a maximum of 50, only red is
// locked. The order of the result is that of BetsLockedPoco: high, medium, low.
BetsLockedPoco LocksOf(const EventPrizesResponseVo& size, Long maxUserBet) {
    const auto isLocked = [&](EventPrizeType colour) {
        return std::ranges::any_of(size.prizes,
                                   [&](const auto& prize) { return prize.type == colour && maxUserBet < prize.bet; });
    };
    return {isLocked(EventPrizeType::RED), isLocked(EventPrizeType::BLUE), isLocked(EventPrizeType::GREEN)};
}

// The size must have at least one prize, as std::ranges::min needs a range that is not empty.
Long LowestBetOf(const EventPrizesResponseVo& size) {
    return std::ranges::min(size.prizes, {}, &EventPrizeInfoResponseVo::bet).bet;
}

/// The index of the last size that qualifies, or of the first when none does.
template <class Predicate>
std::size_t LastSizeWhere(const EventSizes& sizes, Predicate qualifies) {
    // An empty list gives 0 as well, so a caller must know that there are sizes before it uses the
    // index.
    std::size_t last = 0;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        // Goes on past sizes that do not qualify, so the list need not be sorted: yes, no, yes
        // gives 2.
        if (qualifies(sizes[i])) last = i;
    }
    return last;
}

// A size is playable while one of its three colours is not locked. If the cheapest coloured bets
// of two sizes are 10 and 100, a maximum of 150 gives index 1 and one of 50 gives 0. A maximum of
// 5 gives 0 too, though nothing is playable then.
std::size_t LargestPlayableSize(const EventSizes& sizes, Long maxUserBet) {
    return LastSizeWhere(
        sizes, [&](const auto& size) { return LocksOf(size, maxUserBet) != BetsLockedPoco{true, true, true}; });
}

/// An event, and the one of its sizes that is shown.
struct ShownEvent : EventInfoResponseVo {
    ShownEvent() = default;
    // The base is initialised first, so the index is worked out from this object's own copy of the
    // prizes and maxUserBet.
    explicit ShownEvent(const EventInfoResponseVo& info)
        : EventInfoResponseVo(info), sizeIndex(LargestPlayableSize(prizes, maxUserBet)) {}

    // Throws std::out_of_range when there are no sizes.
    const EventPrizesResponseVo& Size() const { return prizes.at(sizeIndex); }

    bool ReplaceSizes(EventSizes sizes) {
        if (sizes.empty()) return false;
        prizes = std::move(sizes);
        // A shorter list may no longer reach the old index: index 2 with two new sizes becomes 1.
        // The subtraction cannot wrap, because an empty list has already been turned away.
        sizeIndex = std::min(sizeIndex, prizes.size() - 1);
        return true;
    }

    std::size_t sizeIndex = 0;
};

class EventsModel final : public Object, public IEventsModel {
public:
    bool ActiveEvent() const override { return _activeEvent; }
    void SetActiveEvent(bool active) override { _activeEvent = active; }
    BetSizeType CurrentBetSizeType() const override { return _currentBetSizeType; }
    void SetCurrentBetSizeType(BetSizeType tier) override { _currentBetSizeType = tier; }
    BetSizeType PreviousBetSizeType() const override { return _previousBetSizeType; }
    void SetPreviousBetSizeType(BetSizeType tier) override { _previousBetSizeType = tier; }
    const lobby::RoomsResponseVo& EventGames() const override { return _eventGames; }
    void SetEventGames(lobby::RoomsResponseVo games) override { _eventGames = std::move(games); }
    bool PreventBet() const override { return _preventBet; }
    void SetPreventBet(bool prevent) override { _preventBet = prevent; }
    bool IsNewEventNotSeen() const override { return _isNewEventNotSeen; }
    void SetNewEventNotSeen(bool notSeen) override { _isNewEventNotSeen = notSeen; }
    bool IsSkyluneShow() const override { return _shows > 0; }
    void BeginSkyluneShow() override { ++_shows; }
    // Only queues. The caller checks IsSkyluneShow first, since nothing but EndSkyluneShow fires
    // what waits here.
    void DelayEventEnd(SignalContainer end) override { _delayedEnds.push_back(std::move(end)); }

    lobby::RoomsResponseVo GetActiveEvents() const override {
        lobby::RoomsResponseVo active = _eventGames;
        // Filters a copy, so EventGames still lists the inactive rooms.
        std::erase_if(active.roomInfo, [](const auto& room) { return room.gameState == lobby::GameState::INACTIVE; });
        return active;
    }

    void EndSkyluneShow() override {
        // Shows are counted because they may overlap: after two begins, the first end leaves one
        // and the delayed ends go on waiting. The floor of zero keeps an end without a begin from
        // cancelling a later show.
        _shows = std::max(_shows - 1, 0);
        if (IsSkyluneShow()) return;
        // The list is emptied before anything fires, so a handler that delays another end adds to
        // a fresh list and not to the one being walked.
        for (const SignalContainer& end : std::exchange(_delayedEnds, {})) end.Fire();
    }

private:
    lobby::RoomsResponseVo _eventGames;
    std::vector<SignalContainer> _delayedEnds;
    int _shows = 0;
    BetSizeType _currentBetSizeType = BetSizeType::High;
    BetSizeType _previousBetSizeType = BetSizeType::High;
    bool _activeEvent = false;
    bool _preventBet = false;
    bool _isNewEventNotSeen = false;
};

class EventInfoModel final : public Object, public IEventInfoModel {
public:
    void Initialize(const EventInfoResponseVo& info) override {
        _event = ShownEvent(info);
        _lastUnlockedSize = _event.sizeIndex;
        // UpdateMaxBet sets the flag, and the next Initialize announces it once, through a task
        // due one DeltaTime from now and not within this call.
        if (std::exchange(_newSizeUnlocked, false)) {
            _tasks->EnqueueTask(SignalContainer(_newSize), _clock->Time() + _clock->DeltaTime());
        }
    }

    // With no sizes left HasEvent is false, which silences the marker until the next Initialize.
    // An unlock not yet announced is forgotten.
    void Reset() override {
        _event = {};
        _lastUnlockedSize = 0;
        _newSizeUnlocked = false;
    }

    const std::string& Name() const override { return _event.name; }
    const std::string& RoomName() const override { return _event.roomName; }
    const EventSizes& PrizesInfo() const override { return _event.prizes; }
    bool IsNewSizeUnlocked() const override { return _newSizeUnlocked; }
    Long InitialBet() const override { return _initialBet; }
    void SetInitialBet(Long bet) override { _initialBet = bet; }
    SceneName EventWorld() const override { return _eventWorld; }
    void SetEventWorld(SceneName world) override { _eventWorld = world; }
    void CloseMarkerInfo() override { _closeMarkerInfo->Fire(); }
    void EndEvent() override { _closeMarker->Fire(); }

    std::vector<EventPrizeInfoResponseVo> GetPrizes() const override {
        return HasEvent() ? _event.Size().prizes : std::vector<EventPrizeInfoResponseVo>();
    }

    std::string GetSkyluneSize() const override {
        const bool hasSize = HasEvent() && _betSizeType != BetSizeType::NoSize;
        // The answer comes from one of two enums: the name of the event's size, or NoSize from the
        // bet tiers.
        return hasSize ? EnumName(_event.Size().eventSize) : EnumName(BetSizeType::NoSize);
    }

    void RefreshPrizesValues(EventSizes sizes) override {
        if (_event.ReplaceSizes(std::move(sizes))) _marker->Fire(Marker());
    }

    void BetUpdated(Long bet, bool activeEvent) override {
        if (!activeEvent || !HasEvent()) return;
        // Picks the last size whose cheapest bet the stake covers. With cheapest bets of 10, 50
        // and 100, a stake of 60 shows index 1.
        _event.sizeIndex = LastSizeWhere(_event.prizes, [&](const auto& size) { return LowestBetOf(size) <= bet; });

        const auto& prizes = _event.Size().prizes;
        // Finds the first prize that the stake reaches, which is the best one only if a size lists
        // its prizes from the highest bet down.
        const auto reached = std::ranges::find_if(prizes, [&](const auto& prize) { return prize.bet <= bet; });
        // The prize's position is itself the tier, so the order of the prizes must match that of
        // BetSizeType. With bets of 100, 50 and 10, a stake of 60 gives position 1 and a stake of
        // 5 gives NoSize. Positions beyond Low count as Low.
        _betSizeType = reached == prizes.end() ? BetSizeType::NoSize
                                               : std::min(BetSizeType(reached - prizes.begin()), BetSizeType::Low);
        _marker->Fire(Marker());
    }

    void UpdateMaxBet(Long newMax) override {
        const Long oldMax = std::exchange(_event.maxUserBet, newMax);
        // The new maximum is kept in either case. An old one of 0 means that there is nothing to
        // compare with yet.
        if (oldMax == 0 || !HasEvent()) return;
        if (LargestPlayableSize(_event.prizes, newMax) > _lastUnlockedSize) {
            _newSizeUnlocked = true;
        } else if (_lastUnlockedSize == 0) {
            // Index 0 stands both for the first size and for none playable, so the comparison
            // above cannot see the first size open. Crossing its last prize's bet shows it: with a
            // bet of 10, going from 5 to 20 unlocks it and going from 10 to 20 does not.
            const Long entryBet = _event.prizes.front().prizes.back().bet;
            _newSizeUnlocked = oldMax < entryBet && entryBet <= newMax;
        }
    }

    void InstantiateAndOpenEventMarker() override {
        if (!HasEvent()) return;
        // The marker is created before its data is sent, so that it can be there to receive it.
        _createMarker->Fire();
        _marker->Fire(Marker());
    }

    void OpenMarkerInfo() override {
        if (HasEvent()) _openMarkerInfo->Fire(Marker());
    }

private:
    bool HasEvent() const { return !_event.prizes.empty(); }

    // Needs an event, as Size throws without one; its callers make sure of that first. The lowest
    // bet is that of the first size, whichever is shown.
    EventMarkerPoco Marker() const {
        using enum EventPrizeType;
        const EventPrizesResponseVo& size = _event.Size();
        const auto prizeOf = [&](EventPrizeType colour) { return PrizeOf(size, colour); };
        return {size.nextDraw,   size.eventDuration, prizeOf(BLUE),
                prizeOf(YELLOW), prizeOf(RED),       prizeOf(GREEN),
                _betSizeType,    _event.name,        LowestBetOf(_event.prizes.front()),
                size.eventSize};
    }

    Inject<Clock> _clock;
    Inject<ITaskManager> _tasks;
    Inject<CreateEventMarkerNotification> _createMarker;
    Inject<EventMarkerNotification> _marker;
    Inject<EventOpenMarkerInfoNotification> _openMarkerInfo;
    Inject<CloseMarkerInfoNotification> _closeMarkerInfo;
    Inject<CloseEventMarkerNotification> _closeMarker;
    Inject<NewSizeUnlockedNotification> _newSize;
    ShownEvent _event;
    Long _initialBet = 0;
    BetSizeType _betSizeType = BetSizeType::High;
    SceneName _eventWorld = SceneName::SlotsWorld;
    /// As of the last Initialize.
    std::size_t _lastUnlockedSize = 0;
    bool _newSizeUnlocked = false;
};

class EventPopupInfoModel final : public Object, public IEventPopupInfoModel {
public:
    void Initialize(const EventInfoResponseVo& info, const EventButtonPoco& button) override {
        _event = ShownEvent(info);
        _button = button;
        _endedWhileOpened = false;
        _opened = true;
    }

    const std::string& Name() const override { return _event.name; }
    bool EventEndedWhilePopupOpened() const override { return _endedWhileOpened; }
    void SetEventEndedWhilePopupOpened(bool ended) override { _endedWhileOpened = ended; }
    bool EventsWindowVisible() const override { return _eventsWindowVisible; }
    void SetEventsWindowVisible(bool visible) override { _eventsWindowVisible = visible; }
    void SetEventInfoPopupOpened(bool opened) override { _opened = opened; }
    void RefreshPopup(const lobby::RoomsResponseVo& rooms) override { _refreshEvents->Fire(rooms); }

    EventInfoPoco GetEventInfoPoco() const override {
        // The locks and arrows are worked out for the size on show, so they change with each step.
        // hasSeenPopupInfoEvents keeps its default here.
        return {.eventName = _event.name,
                .noEventMaxBet = _event.noEventBet,
                .maxUserBet = _event.maxUserBet,
                .betsLockedPoco = LocksOf(_event.Size(), _event.maxUserBet),
                .previousArrowEnabled = HasPreviousSize(),
                .nextArrowEnabled = HasNextSize(),
                .eventsWindowVisible = _eventsWindowVisible,
                .currentPrizeInfo = _event.Size(),
                .launchInfoPoco = {_button.sceneName, _button.loaderName},
                .gamePrice = _button.prizeInTickets,
                .unlocked = !_button.isLocked,
                .world = _button.world};
    }

    void RefreshPrizesValues(EventSizes sizes) override {
        if (_event.ReplaceSizes(std::move(sizes))) _refreshPrizes->Fire(_event.Size());
    }

    void SetPreviousSizeEventInfo() override {
        if (HasPreviousSize()) ShowSize(_event.sizeIndex - 1);
    }

    void SetNextSizeEventInfo() override {
        if (HasNextSize()) ShowSize(_event.sizeIndex + 1);
    }

    void CompareEventEndedWithEventPopupOpened(std::string_view eventName) override {
        // The check for an empty name keeps a popup without an event from matching an empty name.
        if (!_opened || _event.name.empty() || _event.name != eventName) return;
        // Set before the notification, so that a listener that asks already sees it.
        _endedWhileOpened = true;
        _ended->Fire();
    }

private:
    bool HasPreviousSize() const { return _event.sizeIndex > 0; }
    // Adding to the index, not subtracting from the size, keeps this false for an empty list,
    // where size() - 1 would wrap.
    bool HasNextSize() const { return _event.sizeIndex + 1 < _event.prizes.size(); }

    void ShowSize(std::size_t index) {
        _event.sizeIndex = index;
        _sizeChanged->Fire(GetEventInfoPoco());
    }

    Inject<EventsChangeSizeInfoNotification> _sizeChanged;
    Inject<RefreshPrizesNotification> _refreshPrizes;
    Inject<RefreshEventsNotification> _refreshEvents;
    Inject<OpenedEventPopupInfoHasEndedNotification> _ended;
    ShownEvent _event;
    EventButtonPoco _button;
    bool _eventsWindowVisible = false;
    bool _endedWhileOpened = false;
    bool _opened = false;
};

}  // namespace

EventPrizeInfoPoco PrizeOf(const EventPrizesResponseVo& size, EventPrizeType colour) {
    const auto found = std::ranges::find(size.prizes, colour, &EventPrizeInfoResponseVo::type);
    if (found == size.prizes.end()) return {colour};
    return {colour, found->prize, found->initialPrize};
}

void BindEventModels(Container& container) {
    container.Bind<EventsModel, IEventsModel>();
    container.Bind<EventInfoModel, IEventInfoModel>();
    container.Bind<EventPopupInfoModel, IEventPopupInfoModel>();
}

}  // namespace plexo::events
