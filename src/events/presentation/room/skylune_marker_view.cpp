// The marker of a room's event, and the node of the room that holds it.
#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "events/presentation/event_notifications.h"
#include "events/presentation/events_configuration.h"
#include "events/presentation/prize_incrementator_view.h"
#include "events/presentation/room/event_marker_info_view.h"
#include "foundation/aspect_ratio.h"
#include "foundation/dynamic_mono.h"
#include "foundation/view_factory.h"
#include "games/common/bets_model.h"
#include "managers/routines/coroutine_manager.h"
#include "push/push_signals.h"

namespace plexo::events {
namespace {

using SkyluneMarkerAssetBundleInfo = AbDynamicSceneInfo;

/// The four prizes of the size that the bet reaches. They blink until the server has taken that bet in a play.
class SkyluneMarkerView final : public DynamicMono<SkyluneMarkerAssetBundleInfo> {
public:
    void Describe(Fields& fields) override {
        _prizes.Describe(fields);
        fields.Required("animator", _animator);
        fields.Required("size", _currentSize);
        fields.Required("infoButton", _infoButton);
        fields.Required("info", _infoView);
        fields.Required("noBetInfo", _noBetView);
    }

    /// Made in another place for another shape of screen, a marker goes on as the one it replaces: the same prizes and
    /// tier, blinking if that one blinked, and with its note open if that one's was.
    void GoOnFrom(const SkyluneMarkerView& previous) {
        _currentBet = previous._currentBet;
        _lastAcceptedBet = previous._lastAcceptedBet;
        if (!previous._shown) return;
        const EventMarkerPoco& marker = *previous._shown;
        OnEventInfoNotification(marker);
        if (previous._blinkRoutine) StartBlinkState();
        if (previous.InfoFor(marker).GetNode().IsActiveSelf()) InfoFor(marker).ShowInfoMarker(marker);
    }

private:
    // The first record follows at once, before the view starts.
    void Awake() override {
        _marker->Add(this, &SkyluneMarkerView::OnEventInfoNotification);
        _betAccepted->Add(this, &SkyluneMarkerView::OnAcceptedBetNotification);
        _betUpdated->Add(this, &SkyluneMarkerView::OnUpdateBet);
        _infoOpened->Add(this, [this](const EventMarkerPoco& marker) { InfoFor(marker).ShowInfoMarker(marker); });
        _infoClosed->Add(this, &SkyluneMarkerView::CloseInfo);
        _eventEnded->Add(this, [this] { GetNode().Destroy(); });
        _infoButton->OnClick.Add(this, [this] { _openInfo->Fire(); });
    }

    // It is inactive while a paytable has pushed it off the table, and its animator forgets the tier then.
    void OnEnable() override {
        if (_colorRoutine) TriggerMarkerAnimator();
    }

    EventMarkerInfoView& InfoFor(const EventMarkerPoco& marker) const {
        return marker.betSizeType == BetSizeType::NoSize ? *_noBetView : *_infoView;
    }

    void CloseInfo() {
        _infoView->CloseEventInfoMarkerInformation();
        _noBetView->CloseEventInfoMarkerInformation();
    }

    void OnEventInfoNotification(const EventMarkerPoco& marker) {
        _shown = marker;
        _prizes.Start(marker);
        (marker.betSizeType == BetSizeType::NoSize ? _infoView : _noBetView)->CloseEventInfoMarkerInformation();
        InfoFor(marker).ShowEventMarkerInfo(marker);
        _currentSize->SetText(EnumName(marker.size));

        const bool isNewTier = std::exchange(_betSizeType, marker.betSizeType) != marker.betSizeType;
        if (isNewTier || !_colorRoutine) TriggerMarkerAnimator();
    }

    void OnUpdateBet(const games::BetItemPoco& bet) {
        _currentBet = bet.betValue;
        if (_currentBet == _lastAcceptedBet && _lastAcceptedBet != 0) return OnAcceptedBetNotification();
        StartBlinkState();
    }

    void StartBlinkState() {
        if (!_blinkRoutine) _blinkRoutine = _coroutines->StartCoroutine(this, BlinkColorTriggerer());
        TriggerMarkerAnimator();
    }

    void OnAcceptedBetNotification() {
        _lastAcceptedBet = _currentBet;
        if (_blinkRoutine) {
            _blinkRoutine.Stop();
            TriggerMarkerAnimator();
        }
        _prizes.SetVisible(true);
    }

    void TriggerMarkerAnimator() {
        _colorRoutine.Stop();
        _animator->Rebind();
        _colorRoutine = _coroutines->StartCoroutineUnstoppable(this, ColorTriggerer());
    }

    Routine ColorTriggerer() {
        for (;;) {
            _animator->SetTrigger(EnumName(_betSizeType));
            co_await Wait::Seconds(_configuration->eventMakerDelayColorAnimation);
        }
    }

    Routine BlinkColorTriggerer() {
        for (bool visible = false;; visible = !visible) {
            _prizes.SetVisible(visible);
            co_await Wait::Seconds(_configuration->eventMakerDelayBlinkAnimation);
        }
    }

    Inject<EventsConfiguration> _configuration;
    Inject<ICoroutineManager> _coroutines;
    Inject<EventMarkerNotification> _marker;
    Inject<EventMarkerAcceptedBetNotification> _betAccepted;
    Inject<games::UpdatedBetNotification> _betUpdated;
    Inject<EventOpenMarkerInfoNotification> _infoOpened;
    Inject<CloseMarkerInfoNotification> _infoClosed;
    Inject<CloseEventMarkerNotification> _eventEnded;
    Inject<OpenEventMarkerInfoAction> _openInfo;

    PrizeCounters _prizes;
    Handle<Animator> _animator;
    Handle<Text> _currentSize;
    Handle<Button> _infoButton;
    Handle<EventMarkerInfoView> _infoView;
    Handle<EventMarkerInfoView> _noBetView;

    // Only for a marker made again elsewhere, which shows what this one showed.
    std::optional<EventMarkerPoco> _shown;
    RoutineHandle _colorRoutine;
    RoutineHandle _blinkRoutine;
    BetSizeType _betSizeType = BetSizeType::NoSize;
    // Bets of one line or card.
    Long _currentBet = 0;
    Long _lastAcceptedBet = 0;
};
PLEXO_COMPONENT(SkyluneMarkerView);

/// A place in a room may name the marker that fits it; else it has the configuration's. Where a room has a place for
/// each shape of screen, the one made for a new shape takes over from the one that goes: its markers are made again
/// here, each going on as it was, and from then on this one hears what that one heard.
class DynamicEventsInGameManager final : public Component, public IAspectRatioSuccessor {
public:
    void Describe(Fields& fields) override { fields.Optional("marker", _marker); }

    void TakeOver(Node& previous) override {
        const Handle<DynamicEventsInGameManager> host =
            previous.GetComponentInChildren<DynamicEventsInGameManager>(true);
        if (!host) return;
        for (const Handle<SkyluneMarkerView>& marker : host->_made) {
            if (marker) CreateMarker()->GoOnFrom(*marker);
        }
        for (SignalBase* signal : host->Heard()) signal->RemoveAll(&*host);
    }

private:
    void Awake() override {
        _createMarker->Add(this, [this] { CreateMarker(); });
        _started->Add(this,
                      [this](const push::EventStartMessageBrokerInfo& event) { _request->Fire(event.eventName); });
        _ended->Add(this, [this](const push::EventEndMessageBrokerInfo& event) { _end->Fire(event.eventName); });
    }

    Handle<SkyluneMarkerView> CreateMarker() {
        std::erase_if(_made, [](const Handle<SkyluneMarkerView>& marker) { return !marker; });
        return _made.emplace_back(
            _markers.Create(_marker ? *_marker : _configuration->skyluneMarkerAssetBundleInfo, GetNode()));
    }

    std::array<SignalBase*, 3> Heard() { return {&*_createMarker, &*_started, &*_ended}; }

    FromCommonAssetBundles<SkyluneMarkerView> _markers;
    // Those it made that the event has not ended yet.
    std::vector<Handle<SkyluneMarkerView>> _made;
    Inject<CreateEventMarkerNotification> _createMarker;
    Inject<push::EventStartNotification> _started;
    Inject<push::EventEndNotification> _ended;
    Inject<RequestEventInfoAction> _request;
    Inject<EventEndInGameAction> _end;
    Inject<EventsConfiguration> _configuration;
    std::optional<SkyluneMarkerAssetBundleInfo> _marker;
};
PLEXO_COMPONENT(DynamicEventsInGameManager);

}  // namespace
}  // namespace plexo::events
