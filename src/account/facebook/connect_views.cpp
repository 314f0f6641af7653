// The connect popup and its faces, the reminder's timer and the lobby's button.
#include "account/facebook/facebook_configuration.h"
#include "account/facebook/facebook_signals.h"
#include "account/facebook/facebook_user_info.h"
#include "app/popups/dynamic_game_object.h"
#include "app/popups/popup_signals.h"
#include "engine/animation/animator.h"
#include "engine/core/clock.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "foundation/culture.h"
#include "foundation/zur_parser.h"
#include "managers/sound/sound.h"

namespace plexo::account {
namespace {

/// One face of the connect popup. The error variant's has no amount.
class FacebookFaceView : public Component {
public:
    // A face asks to be closed through this event and never closes the popup itself;
    // PopupFacebookView passes the wish on.
    Event<> OnClosePopup;

    // Both are optional because a variant may lack them, which is why ShowReward tests each handle
    // before using it.
    void Describe(Fields& fields) override {
        fields.Optional("reward", _reward);
        fields.Optional("value", _value);
    }

protected:
    // Without a reward the node is hidden and the text keeps its last value, which then doesn't
    // show. With one, its credits are written in the player's number format.
    void ShowReward(const FacebookConnectPoco& poco) {
        if (_reward) _reward->SetActive(poco.reward.has_value());
        if (_value && poco.reward) _value->SetText(_culture->Get().Integer(poco.reward->credits));
    }

private:
    Inject<Culture> _culture;
    Handle<Node> _reward;
    Handle<Text> _value;
};

// The face that offers the connection. Its connect button doesn't change the face; the connect
// flow does that by moving the popup to another state.
class FacebookConnectView final : public FacebookFaceView {
public:
    void Describe(Fields& fields) override {
        FacebookFaceView::Describe(fields);
        fields.Required("connect", _connectButton);
        fields.Required("closeButtons", _closeButtons);
    }

    void Show(const FacebookConnectPoco& poco) { ShowReward(poco); }

private:
    // Subscribed here and not in Show, because Show runs each time the popup enters the Connect
    // state and would stack up handlers, so that one press would connect several times.
    void Start() override {
        _connectButton->OnClick.Add(this, [this] { _connect->Fire(); });
        for (const Handle<Button>& button : _closeButtons) button->OnClick.Add(this, [this] { OnClosePopup.Fire(); });
    }

    Inject<FacebookConnectAction> _connect;
    Handle<Button> _connectButton;
    std::vector<Handle<Button>> _closeButtons;
};
PLEXO_COMPONENT(FacebookConnectView);

// The success face. It has no button of its own: a timer raises the close event.
class FacebookConnectedView final : public FacebookFaceView {
public:
    void Show(const FacebookConnectPoco& poco) {
        // Not the component's own routine: the animator has yet to activate this face.
        _routines->Start(this, CloseLater());
        ShowReward(poco);
        _sounds->PlayOnce(_interfaceSounds->popupSuccess);
    }

private:
    // Counts real time, so a paused or slowed game doesn't keep the popup on screen. With the
    // default configuration it closes after 3 seconds.
    Routine CloseLater() {
        co_await Wait::RealSeconds(_configuration->secondsToCloseAnimationReward);
        OnClosePopup.Fire();
    }

    Inject<FacebookConfiguration> _configuration;
    Inject<Routines> _routines;
    Inject<ISoundManagerForViews> _sounds;
    Inject<ApplicationSoundsConfiguration> _interfaceSounds;
};
PLEXO_COMPONENT(FacebookConnectedView);

// One popup for the whole connect flow, whose face follows ConnectState. The state it was opened
// with and each later notification go through DisplayObjectByState, so both are treated alike.
class PopupFacebookView final : public DynamicPopup {
public:
    void Describe(Fields& fields) override {
        DynamicPopup::Describe(fields);
        fields.Required("faces", _faces);
        fields.Required("connectView", _connectView);
        fields.Required("connectedView", _connectedView);
    }

private:
    // Not once it has started: a flow may close it in the frame in which it was opened.
    void OnConstructed() override {
        // The faces' wishes to close go out as an action instead of closing the popup here;
        // ClosePopup is called for the Close state.
        _stateChanged->Add(this, &PopupFacebookView::DisplayObjectByState);
        _connectView->OnClosePopup.Add(this, [this] { _close->Fire(); });
        _connectedView->OnClosePopup.Add(this, [this] { _close->Fire(); });
        DisplayObjectByState(GetPoco<FacebookConnectPoco>());
    }

    void DisplayObjectByState(const FacebookConnectPoco& poco) {
        // A notification can still arrive between closing and destruction. Without this check a
        // late Connected would ask for the reward from a popup that is already closed.
        if (IsClosed()) return;
        switch (poco.state) {
            case ConnectState::Connected:
                // Entering this state is also what asks for the reward to be redeemed, so each
                // Connected notification that reaches an open popup sends that request.
                _faces->SetTrigger("Connected");
                _redeem->Fire();
                return _connectedView->Show(poco);
            case ConnectState::Connecting: return _faces->SetTrigger("Connecting");
            case ConnectState::Connect: _faces->SetTrigger("Connect"); return _connectView->Show(poco);
            case ConnectState::Close: return ClosePopup();
        }
    }

    // At the frame's end, so that it also finds a popup that was queued just after this one closed.
    void OnDestroy() override {
        // A popup that is destroyed without having been closed, for instance together with its
        // scene, doesn't move the queue on.
        if (IsClosed()) _dequeue->Fire();
    }

    Inject<PopupFacebookNotification> _stateChanged;
    Inject<ClosePopupFacebookAction> _close;
    Inject<OpenFacebookRewardRedeemPopupAction> _redeem;
    Inject<DequeueApplicationPopupAction> _dequeue;
    Handle<Animator> _faces;
    Handle<FacebookConnectView> _connectView;
    Handle<FacebookConnectedView> _connectedView;
};
PLEXO_COMPONENT(PopupFacebookView);

// Holds the wait for the reminder. The notification gives the moment it is due, and a routine on
// this component opens the connect popup then.
class FacebookRemindConnectView final : public Component {
    void Awake() override {
        // A player who connects while the wait is running must not be reminded afterwards.
        _connected->Add(this, [this] { _routines->StopAll(this); });
        // The notification carries a point on the clock and not a duration: due at 180 with the
        // clock at 50 waits 130 seconds.
        _reminderDue->Add(this, [this](Float time) { _routines->Start(this, RemindIn(time - _clock->Time())); });
    }

    Routine RemindIn(double seconds) {
        co_await Wait::Seconds(seconds);
        _openPopup->Fire(ConnectState::Connect);
    }

    // The popup is asked to close when this component goes, whether or not the reminder was what
    // opened it.
    void OnDestroy() override { _closePopup->Fire(); }

    Inject<Clock> _clock;
    Inject<Routines> _routines;
    Inject<OnFacebookConnectedNotification> _connected;
    Inject<OnFacebookRefreshRemindConnectNotification> _reminderDue;
    Inject<OpenFacebookRewardPopupAction> _openPopup;
    Inject<ClosePopupFacebookAction> _closePopup;
};
PLEXO_COMPONENT(FacebookRemindConnectView);

// Shows either the connect or the disconnect button, and the prize for connecting. It holds no
// state of its own and follows the notifications.
class FacebookDirevaButtonView final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("connect", _connectButton);
        fields.Required("disconnect", _disconnectButton);
        fields.Required("prizeMark", _prizeMark);
        fields.Required("prize", _prize);
    }

private:
    void Awake() override {
        // New user info counts as being connected too, so whichever of the two notifications comes
        // first switches the buttons.
        _userChanged->Add(this, [this] { ShowConnected(true); });
        _connected->Add(this, [this] { ShowConnected(true); });
        _loggedOut->Add(this, [this] { ShowConnected(false); });
        // The mark has its own notification and doesn't follow the connected state, so
        // ShowConnected leaves it alone.
        _prizeForConnectChanged->Add(this, [this](Bool visible) { _prizeMark->SetActive(visible); });
        _rewardChanged->Add(this, [this](const BalanceResponseVo& reward) {
            _zur->SetFormattedText(*_prize, reward.credits, _zur->Types().common.facebook.reward, "+");
        });
        _connectButton->OnClick.Add(this, [this] { _connect->Fire(); });
        _disconnectButton->OnClick.Add(this, [this] { _logOut->Fire(); });
        // Offers connecting until a notification says otherwise.
        ShowConnected(false);
    }

    void ShowConnected(bool connected) {
        _connectButton->GetNode().SetActive(!connected);
        _disconnectButton->GetNode().SetActive(connected);
    }

    Inject<ZurParser> _zur;
    Inject<UpdateFacebookUserInfoNotification> _userChanged;
    Inject<OnFacebookConnectedNotification> _connected;
    Inject<LogOutFacebookNotification> _loggedOut;
    Inject<UpdatePrizeForConnectFacebookNotification> _prizeForConnectChanged;
    Inject<UpdateFacebookRewardNotification> _rewardChanged;
    Inject<FacebookConnectAction> _connect;
    Inject<LogOutFacebookAction> _logOut;
    Handle<Button> _connectButton;
    Handle<Button> _disconnectButton;
    Handle<Node> _prizeMark;
    Handle<Text> _prize;
};
PLEXO_COMPONENT(FacebookDirevaButtonView);

}  // namespace
}  // namespace plexo::account
