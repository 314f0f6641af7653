/*
 * Shows one event of one room and turns its buttons into a launch, a purchase or a change of size.
 * The poco given at opening fills the view through SetInfo, and a change of size brings a new one
 * the same way, so the buttons act on the latest _info. Marking as seen, logging in to the event
 * and loading the room all leave as signals. A state behaviour on the animator reports when the
 * popup is open enough to give input back.
 */
#include "app/popups/dynamic_game_object.h"
#include "app/popups/popup_signals.h"
#include "app/ui_blocker/ui_blocker_model.h"
#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "events/presentation/event_actions.h"
#include "events/presentation/event_notifications.h"
#include "events/presentation/event_signals.h"
#include "events/presentation/prize_incrementator_view.h"
#include "foundation/scenes_properties.h"
#include "lobby/launch/launch_signals.h"
#include "managers/scenes/scenes_manager.h"
#include "server/session/user_signals.h"

namespace plexo::events {
namespace {

/// One of the three bets that the popup offers.
struct BetTier {
    BetSizeType type;
    Handle<Button> button;
    Handle<Text> amount;
    Handle<Node> padlock;
    // What the button launches with, set again for each size. It is 0 when the size has no prize
    // of the tier's colour.
    Long bet = 0;

    void Describe(Fields& fields) {
        fields.Required("button", button);
        fields.Required("amount", amount);
        fields.Required("padlock", padlock);
    }
};

/// One event of one room: its sizes, their prizes, and the bets with which to enter.
class EventInfoPopupMediator final : public DynamicPopup {
public:
    void Describe(Fields& fields) override {
        DynamicPopup::Describe(fields);
        _prizes.Describe(fields);
        fields.Required("animator", _animator);
        fields.Required("high", _high);
        fields.Required("medium", _medium);
        fields.Required("low", _low);
        fields.Required("playWithoutEvent", _playWithoutEvent);
        fields.Required("noEventBet", _noEventBet);
        fields.Required("buyGame", _buyGame);
        fields.Required("price", _price);
        fields.Required("help", _help);
        fields.Required("activeHelp", _activeHelp);
        fields.Required("previousSize", _previousSize);
        fields.Required("nextSize", _nextSize);
        fields.Required("size", _size);
        fields.Required("newSizeRibbon", _newSizeRibbon);
    }

    // Called by the state behaviour at the end of the file; this lifts the block taken when the
    // event was tapped.
    void OnInitAnimationEnded() { _enableUi->Fire(); }

private:
    // Fills _info, which OnInstanciated needs to pick the first layer.
    void OnConstructed() override { SetInfo(GetPoco<EventInfoPoco>()); }

    void OnInstanciated() override {
        _sizeChanged->Add(this, &EventInfoPopupMediator::SetInfo);
        _prizesRefreshed->Add(this, [this](const EventPrizesResponseVo& size) { _prizes.Start(size); });
        // The ribbon stays until the next SetInfo hides it, which a change of size brings about.
        _newSizeUnlocked->Add(this, [this] { _newSizeRibbon->SetActive(true); });
        // Nothing changes on screen; LaunchGame looks at the flag and then enters the room without
        // the event.
        _eventEnded->Add(this, [this] { _hasEnded = true; });
        AddButtonListeners();

        const char* const eventLayer = IsForSale() ? "BlockedEventVisible" : "EventVisible";
        // The help comes first for a player who has not seen the popup. A locked room priced at
        // 500 then opens on "HelpBlockedVisible", and once seen on "BlockedEventVisible"; an
        // unlocked room uses "HelpVisible" and "EventVisible".
        _animator->SetBool(_info.hasSeenPopupInfoEvents ? eventLayer : HelpLayer(), true);
        _cleanNotifications->Fire();
    }

    void AddButtonListeners() {
        for (const BetTier* tier : {&_high, &_medium, &_low}) {
            // Captures a pointer to the member and not the bet, so a click plays the bet of the
            // size on view at that moment, not of the one shown when the listener was added.
            tier->button->OnClick.Add(this, [this, tier] { LaunchGame(tier->bet, tier->type); });
        }
        // Reads _info at the click for the same reason. NoSize marks a launch outside the event's
        // tiers.
        _playWithoutEvent->OnClick.Add(this, [this] { LaunchGame(_info.noEventMaxBet, BetSizeType::NoSize); });
        _buyGame->OnClick.Add(this, &EventInfoPopupMediator::BuyGame);
        _previousSize->OnClick.Add(this, [this] { _showPreviousSize->Fire(); });
        _nextSize->OnClick.Add(this, [this] { _showNextSize->Fire(); });
        _help->OnClick.Add(this, [this] { _animator->SetBool(HelpLayer(), true); });
        _activeHelp->OnClick.Add(this, [this] { _animator->SetBool(HelpLayer(), false); });
    }

    void OnClosePopup() override {
        _markSeen->Fire();
        ClosePopup();
    }

    // Tied to the object's removal and not to the close button, so that a popup that goes because
    // of a launch or a purchase is reported as closed too.
    void OnDeInstanciated() override { _closed->Fire(); }

    /// A locked room without a price is unlocked as it is launched.
    bool IsForSale() const { return !_info.unlocked && _info.gamePrice != 0; }
    const char* HelpLayer() const { return IsForSale() ? "HelpBlockedVisible" : "HelpVisible"; }

    void SetInfo(const EventInfoPoco& info) {
        // Must come first: ShowTier and IsForSale read _info and not the parameter.
        _info = info;
        _previousSize->SetInteractable(info.previousArrowEnabled);
        _nextSize->SetInteractable(info.nextArrowEnabled);
        _zur->SetFormattedText(*_noEventBet, info.noEventMaxBet, _zur->Types().common.events.noBet);
        _zur->SetFormattedText(*_price, info.gamePrice, TextType::None);
        _prizes.Start(info.currentPrizeInfo);
        _newSizeRibbon->SetActive(false);
        _size->SetText(EnumName(info.currentPrizeInfo.eventSize));

        // Each tier stands for one colour of prize, and its amount and bet are taken from that
        // prize.
        ShowTier(_high, EventPrizeType::RED, info.betsLockedPoco.highBetLocked);
        ShowTier(_medium, EventPrizeType::BLUE, info.betsLockedPoco.mediumBetLocked);
        ShowTier(_low, EventPrizeType::GREEN, info.betsLockedPoco.lowBetLocked);
        // The low tier reads as green's bet, but plays that of whichever of its two colours comes last.
        for (const EventPrizeInfoResponseVo& prize : info.currentPrizeInfo.prizes) {
            // Runs after ShowTier, which has just set the bet to green's. With green at 100
            // followed by yellow at 50, the button reads 100 and launches with 50; in the other
            // order both are 100.
            if (prize.type == EventPrizeType::GREEN || prize.type == EventPrizeType::YELLOW) _low.bet = prize.bet;
        }
    }

    // Takes the first prize of the colour. If there is none, the amount reads as a bet of 0 and
    // the button is dead. A room for sale disables all three buttons, even where a tier has no
    // padlock.
    void ShowTier(BetTier& tier, EventPrizeType colour, bool isLocked) {
        const auto& prizes = _info.currentPrizeInfo.prizes;
        const auto prize = std::ranges::find(prizes, colour, &EventPrizeInfoResponseVo::type);
        const bool isOffered = prize != prizes.end();
        tier.bet = isOffered ? prize->bet : 0;
        _zur->SetFormattedText(*tier.amount, tier.bet, _zur->Types().common.events.bets);
        tier.padlock->SetActive(isLocked);
        tier.button->SetInteractable(isOffered && !isLocked && !IsForSale());
    }

    // Nothing is bought here. The window and this popup make way for the unlock popup, which wants
    // the room's name, so that is looked up from the scene's.
    void BuyGame() {
        if (_info.eventsWindowVisible) _closeWindow->Fire();
        ClosePopup();
        _markSeen->Fire();
        _openUnlockPopup->Fire({_sceneProperties->GetScenePropertiesByName(_info.launchInfoPoco.sceneName).roomName});
    }

    void LaunchGame(Long bet, BetSizeType tier) {
        const auto [game, loader] = _info.launchInfoPoco;
        _markSeen->Fire();
        if (_info.eventsWindowVisible) _closeWindow->Fire();
        // The player is already in this room, so nothing is loaded: the stake is passed on, and
        // the tier is not used.
        if (_scenes->GetCurrentScene() == game) {
            _setBet->Fire(bet);
            return ClosePopup();
        }

        // The event ended while the popup was open, so the chosen tier no longer holds. A tap on
        // the high tier at 500, with a limit of 200 outside events, launches at 200 with NoSize.
        if (_hasEnded) {
            bet = _info.noEventMaxBet;
            tier = BetSizeType::NoSize;
        }
        const lobby::LoadGamePoco launch{game, loader, {bet, !_hasEnded, tier, _info.world, game}};
        // Comes after the correction above, so that the login and the launch carry the same bet.
        _logIn->Fire({_info.eventName, bet});
        _cleanAllPopups->Fire();
        _info.gamePrice == 0 && !_info.unlocked ? _unlockAndLoad->Fire(launch) : _load->Fire(launch);
    }

    Inject<IScenesManager> _scenes;
    Inject<ScenesPropertiesConfiguration> _sceneProperties;
    Inject<ZurParser> _zur;
    Inject<EventsChangeSizeInfoNotification> _sizeChanged;
    Inject<RefreshPrizesNotification> _prizesRefreshed;
    Inject<NewSizeUnlockedNotification> _newSizeUnlocked;
    Inject<OpenedEventPopupInfoHasEndedNotification> _eventEnded;
    Inject<CleanNotificationsNotification> _cleanNotifications;
    Inject<EventsPreviousSizeInfoAction> _showPreviousSize;
    Inject<EventsNextSizeInfoAction> _showNextSize;
    Inject<CloseEventInfoAction> _markSeen;
    Inject<EventOnClosePopupInfoAction> _closed;
    Inject<CloseEventsAction> _closeWindow;
    Inject<EventLoginAction> _logIn;
    Inject<EventSetBetValueAction> _setBet;
    Inject<lobby::LoadGameAction> _load;
    Inject<lobby::UnlockGameBeforeLaunchAction> _unlockAndLoad;
    Inject<lobby::OpenUnlockGamePopupAction> _openUnlockPopup;
    Inject<CleanAllPopupsAction> _cleanAllPopups;
    Inject<EnableUiAction> _enableUi;

    Handle<Animator> _animator;
    PrizeCounters _prizes;
    BetTier _high{BetSizeType::High};
    BetTier _medium{BetSizeType::Medium};
    BetTier _low{BetSizeType::Low};
    Handle<Button> _playWithoutEvent;
    Handle<Text> _noEventBet;
    Handle<Button> _buyGame;
    Handle<Text> _price;
    Handle<Button> _help;
    Handle<Button> _activeHelp;
    Handle<Button> _previousSize;
    Handle<Button> _nextSize;
    Handle<Text> _size;
    Handle<Node> _newSizeRibbon;

    EventInfoPoco _info;
    // Never set back, so it holds through changes of size until the popup is gone.
    bool _hasEnded = false;
};
PLEXO_COMPONENT(EventInfoPopupMediator);

// Tells the popup, once for each entry into the opening state, that 0.3 of the animation has
// played. With updates at 0.28, 0.31 and 0.34, only the second one calls.
class ShowEventInfoAnimatorStateMachineBehaviour final : public StateBehaviour {
    static constexpr float kOpenEnough = 0.3f;

    void OnStateEnter(Animator&, const AnimatorStateInfo&) override { _isOpening = true; }

    void OnStateUpdate(Animator&, const AnimatorStateInfo& state) override {
        // The time is tested first, because exchange clears the flag. The other way round, the
        // first update would use it up before the popup was open enough.
        if (state.normalizedTime >= kOpenEnough && std::exchange(_isOpening, false)) {
            // The mediator must sit on the same node as the animator, for the result is used
            // without a check.
            GetNode().GetComponent<EventInfoPopupMediator>()->OnInitAnimationEnded();
        }
    }

    bool _isOpening = false;
};
PLEXO_COMPONENT(ShowEventInfoAnimatorStateMachineBehaviour);

}  // namespace
}  // namespace plexo::events
