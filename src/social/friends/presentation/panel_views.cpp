// The panel that slides up in the worlds, its button, and what it shows beside the leaderboard.
#include "app/texts/text_manager.h"
#include "app/ui_blocker/ui_blocker_model.h"
#include "engine/animation/animator.h"
#include "engine/scene/methods.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/picker.h"
#include "foundation/dynamic_mono.h"
#include "foundation/view_factory.h"
#include "managers/sound/sound.h"
#include "push/presentation/acknowledgeable.h"
#include "server/session/user_signals.h"
#include "social/friends/friends_zone_configuration.h"
#include "social/friends_zone_model.h"
#include "social/friends_zone_signals.h"

namespace plexo::social {
namespace {

/// The root of the panel's content, which lives for one opening.
class FriendsZoneMediator final : public DynamicMono<AbDynamicSceneInfo> {
public:
    void Describe(Fields& fields) override { fields.Required("background", _background); }

private:
    void OnInitialize() override {
        // Comes from FriendsZoneView once the panel has slid out, and ends this opening's content.
        _destroyContent->Add(this, [this] { GetNode().Destroy(); });
        _background->OnClick.Add(this, [this] { _hideMenu->Fire(); });
        // Each opening asks for its first list here, with the default sorter.
        // LeaderboardFilterPickerMediator skips its own first selection, so the two do not both
        // ask.
        _loadFriends->Fire(_zone->DefaultSorter());
    }

    Inject<FriendsZoneConfiguration> _zone;
    Inject<LoadFriendsListAction> _loadFriends;
    Inject<HideFriendMenuAction> _hideMenu;
    Inject<DestroyFriendsContentViewNotification> _destroyContent;
    Handle<Button> _background;
};
PLEXO_COMPONENT(FriendsZoneMediator);

// Slides the panel in and out. The close buttons only fire the toggle; the slide itself starts
// with the show and hide notifications. The content is created at each opening and destroyed only
// when the end of the slide out is reported, so it stays in sight while the panel moves.
class FriendsZoneView final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("animator", _animator);
        fields.Required("content", _content);
        fields.Required("closeButtons", _closeButtons);
        fields.Required("slideSound", _slideSound);
    }

private:
    void Awake() override {
        // The last scene may have gone with its panel out.
        if (_model->IsShowed()) _model->ToggleVisibility();

        // The handlers are added after the reset above, so a notification that the reset causes
        // starts no slide here.
        _show->Add(this, &FriendsZoneView::Open);
        _hide->Add(this, &FriendsZoneView::Close);
        _hidden->Add(this, [this] { _destroyContent->Fire(); });
        for (const Handle<Button>& button : _closeButtons) button->OnClick.Add(this, [this] { _toggle->Fire(); });
    }

    void Open() {
        // The input is blocked from here until GamificationBarDynamicLobbyWorldsView hears that
        // the slide has ended. A slide that never reports its end would leave it blocked.
        _disableUi->Fire(false);
        Slide("ShowFriends");
        _contents.Create(_configuration->friendsContent, _content);
    }

    void Close() {
        _disableUi->Fire(false);
        // Closes an open friend menu at the start of the slide, not at its end.
        _hideMenu->Fire();
        Slide("HideFriends");
    }

    // The trigger has to match a name in the animator. Both directions play the same sound.
    void Slide(const char* trigger) {
        _animator->SetTrigger(trigger);
        _sounds->PlayOnce(_slideSound);
    }

    Inject<IFriendsZoneModel> _model;
    Inject<FriendsZoneConfiguration> _configuration;
    Inject<ISoundManagerForViews> _sounds;
    Inject<DisableUiAction> _disableUi;
    Inject<ToggleFriendsZoneVisibilityAction> _toggle;
    Inject<HideFriendMenuAction> _hideMenu;
    Inject<ShowFriendsZoneNotification> _show;
    Inject<HideFriendsZoneNotification> _hide;
    Inject<HideFriendsZoneAnimationEndedNotification> _hidden;
    Inject<DestroyFriendsContentViewNotification> _destroyContent;
    FromCommonAssetBundles<FriendsZoneMediator> _contents;
    Handle<Animator> _animator;
    Handle<Node> _content;
    std::vector<Handle<Button>> _closeButtons;
    Asset<Sound> _slideSound;
};
PLEXO_COMPONENT(FriendsZoneView);

/// Starts the panel's slide from the social button, and gives the input back when a slide has ended.
class GamificationBarDynamicLobbyWorldsView final : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("socialButton", _socialButton); }

    void Expose(Methods& methods) override {
        // The methods are registered under these strings, so whatever calls them by name depends
        // on the exact spelling.
        methods.Add("OnShowEnded", this, &GamificationBarDynamicLobbyWorldsView::OnShowEnded);
        methods.Add("OnHideEnded", this, &GamificationBarDynamicLobbyWorldsView::OnHideEnded);
    }

private:
    void Start() override {
        _socialButton->OnClick.Add(this, [this] { _toggle->Fire(); });
    }

    void OnShowEnded() { _enableUi->Fire(); }

    // In this order, since the bar's delayed action may block the input itself.
    void OnHideEnded() {
        _enableUi->Fire();
        // FriendsZoneView answers this by having the content destroyed, so it must not be fired
        // while the panel is still moving.
        _hidden->Fire();
    }

    Inject<ToggleFriendsZoneVisibilityAction> _toggle;
    Inject<EnableUiAction> _enableUi;
    Inject<HideFriendsZoneAnimationEndedNotification> _hidden;
    Handle<Button> _socialButton;
};
PLEXO_COMPONENT(GamificationBarDynamicLobbyWorldsView);

// A click only sends the acknowledgement. OnAckReceived runs when the notification of it arrives,
// or when the notifications are cleaned.
class SocialButtonMediator final : public push::AcknowledgeableButton {
    void Awake() override {
        _button->OnClick.Add(this, [this] { SendAck(); });
        _invited->Add(this, &SocialButtonMediator::OnMessageReceived);
        _acknowledged->Add(this, &SocialButtonMediator::OnAckReceived);
        _cleanNotifications->Add(this, &SocialButtonMediator::OnAckReceived);
    }

    Inject<push::NewFriendInvitationReceivedNotification> _invited;
    Inject<push::FriendInvitationAckNotification> _acknowledged;
    Inject<CleanNotificationsNotification> _cleanNotifications;
};
PLEXO_COMPONENT(SocialButtonMediator);

/// The number of friends, the invite button and the alert of pending invitations.
class LeftSideMediator final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("count", _count);
        fields.Required("number", _number);
        fields.Required("label", _label);
        fields.Required("loader", _loader);
        fields.Required("finger", _finger);
        fields.Required("invite", _invite);
        fields.Required("alert", _alert);
    }

private:
    void Start() override {
        // The tab is named because the window's value would otherwise start on SendTab.
        _invite->OnClick.Add(
            this, [this] { _openInvite->Fire({InitializeSendAndInviteWindowPoco::InhitialTab::InviteTab}); });
        _alert->OnClick.Add(this, [this] { _openPending->Fire(); });
        _showTotal->Add(this, &LeftSideMediator::ShowTotal);
        // A player without friends who has been invited still gets the look with the count, not
        // the finger.
        _showAlone->Add(this, [this] { ShowLook(_hasBeenInvited); });
        _listSettled->Add(this, [this] { _loader->SetActive(false); });
        _showAlert->Add(this, &LeftSideMediator::ShowAlert);
        _invited->Add(this, &LeftSideMediator::ShowAlert);
        // Only the alert goes: _hasBeenInvited stays set, so the look does not fall back to the
        // finger.
        _hideAlert->Add(this, [this] { _alert->GetNode().SetActive(false); });
        // Fired last, when the handlers are in place, so that even an immediate answer is heard.
        _countInvitations->Fire();
    }

    void ShowTotal(Int total) {
        _number->SetText(std::to_string(total));
        // Totals of 0 and 1 take the singular text, 2 and above the plural.
        _label->SetText(_texts->GetText(total < 2 ? "FRIEND" : "FRIENDS"));
        ShowLook(true);
    }

    void ShowAlert() {
        _hasBeenInvited = true;
        _alert->GetNode().SetActive(true);
        ShowLook(true);
    }

    // The count and the finger exclude each other, so one flag sets both. The loader goes in
    // either case, since there is now something to show.
    void ShowLook(bool withFriends) {
        _loader->SetActive(false);
        _count->SetActive(withFriends);
        _finger->SetActive(!withFriends);
    }

    Inject<ITextManager> _texts;
    Inject<OpenInviteWindowAction> _openInvite;
    Inject<OpenPendingInvitationsWindowAction> _openPending;
    Inject<ShowPendingInvitationsAlertAction> _countInvitations;
    Inject<InitializeNumberOfFriendsNotification> _showTotal;
    Inject<InitializeForeverAloneViewsNotification> _showAlone;
    Inject<LeaderboardStopSpinningNotification> _listSettled;
    Inject<ShowPendingInvitationsAlertNotification> _showAlert;
    Inject<HidePendingInvitationsAlertNotification> _hideAlert;
    Inject<push::NewFriendInvitationReceivedNotification> _invited;
    Handle<Node> _count;
    Handle<Text> _number;
    Handle<Text> _label;
    Handle<Node> _loader;
    Handle<Node> _finger;
    Handle<Button> _invite;
    Handle<Button> _alert;
    // Set by ShowAlert and not cleared for as long as this view lives.
    bool _hasBeenInvited = false;
};
PLEXO_COMPONENT(LeftSideMediator);

// One filter of the picker. Its sorter name goes unchanged into the load request and comes back
// with each row, where SortedValue knows "level", "balance" and "won"; another name gives rows
// without a value.
class FilterPickerItemView final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("sorterName", _sorterName);
        fields.Required("text", _text);
        fields.Required("normalColor", _normalColor);
        fields.Required("selectedColor", _selectedColor);
    }

    const std::string& SorterName() const { return _sorterName; }
    void SetSelected(bool selected) { _text->SetColor(selected ? _selectedColor : _normalColor); }

private:
    std::string _sorterName;
    Handle<Text> _text;
    Color _normalColor;
    Color _selectedColor;
};
PLEXO_COMPONENT(FilterPickerItemView);

// Turns a selection in the picker into a load of the list. The load waits a moment, so that
// running quickly through the filters sends one request and not one for each filter passed.
class LeaderboardFilterPickerMediator final : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("picker", _picker); }

private:
    // In seconds, counted from the last selection. With selections at 0 and 0.5 the first wait is
    // stopped and a single load goes out at 1.4, with the second sorter.
    static constexpr double kRefreshDelay = 0.9;

    void Start() override { _picker->OnItemSelected.Add(this, &LeaderboardFilterPickerMediator::OnSelected); }

    void OnSelected(const Handle<Node>& item) {
        _hideMenu->Fire();
        // Stores the new item and yields the former one in a single step. The former is null only
        // at the first selection, which is how that one is recognised below.
        const Handle<FilterPickerItemView> previous =
            std::exchange(_current, item->GetComponent<FilterPickerItemView>());
        // The first list is the content's to ask for.
        if (previous) {
            previous->SetSelected(false);
            // The rows spin from the moment of the selection, though the request leaves only after
            // the delay. The spinning ends when the list comes or its request fails.
            _startSpinning->Fire();
            // Drops a wait still running, so that it cannot fire a second load. At the second
            // selection no wait has been started yet, and the handle is still empty.
            _refresh.Stop();
            _refresh = StartRoutine(RefreshLater());
        }
        // Comes after the former item is deselected: when the same item is selected twice, the two
        // are one and it must end up selected.
        _current->SetSelected(true);
    }

    Routine RefreshLater() {
        co_await Wait::Seconds(kRefreshDelay);
        // Reading the current item after the wait is sound because a newer selection would have
        // stopped this routine and started another.
        _loadFriends->Fire(_current->SorterName());
    }

    Inject<HideFriendMenuAction> _hideMenu;
    Inject<StartLeaderboardSpinningAction> _startSpinning;
    Inject<LoadFriendsListAction> _loadFriends;
    Handle<Picker> _picker;
    Handle<FilterPickerItemView> _current;
    RoutineHandle _refresh;
};
PLEXO_COMPONENT(LeaderboardFilterPickerMediator);

}  // namespace
}  // namespace plexo::social
