/*
 * Wires the bar's buttons to the actions of other features and keeps the player's picture and its
 * badge up to date. A press goes through Press, which ends the running counts and then calls the
 * virtual FireButtonClickedAction. The base bar fires the action there at once. The worlds' bar
 * overrides it to hold the action while the friends zone is out, and fires it when the hiding
 * animation has ended.
 */
#include "rewards/bar/gamification_bar_view.h"

#include "events/presentation/event_signals.h"
#include "rewards/bono4h/bono4h_signals.h"
#include "shop/shop_signals.h"
#include "social/friends_zone_signals.h"
#include "userzone/user_zone_configuration.h"

namespace plexo::rewards {

void GamificationBarView::Describe(Fields& fields) {
    fields.Required("avatarImage", _avatarImage);
    fields.Required("frameImage", _frameImage);
    fields.Required("levelImage", _levelImage);
    fields.Required("photoBadge", _photoBadge);
    fields.Required("settings", _settings);
    // A scene may leave out the buttons from here on, as Wire passes over an empty handle. The
    // fields above must be there, because they are used without a check.
    fields.Optional("userPhotoButton", _userPhotoButton);
    fields.Optional("creditsButton", _creditsButton);
    fields.Optional("ticketsButton", _ticketsButton);
    fields.Optional("inventoryButton", _inventoryButton);
    fields.Optional("powerUpsButton", _powerUpsButton);
}

void GamificationBarView::Awake() {
    AddButtonListeners();
    SetNotificationHandlers();
    // Asked last, so that the handlers are in place even if the picture is answered while this
    // call is still running.
    _getPicture->Fire();
}

void GamificationBarView::Press(const SignalContainer& action) {
    _stopCollecting->Fire();
    FireButtonClickedAction(action);
}

void GamificationBarView::AddButtonListeners() {
    const auto offers = [](shop::ShopAccessZones from) {
        return shop::ShopPositionPresetPoco{shop::ShopPositionPreset::Offers, from, shop::UserZoneProductType::None};
    };
    _settings->GetSettingsMenuOpenButton().OnClick.Add(this, &GamificationBarView::OnSettingsPressed);
    // This listener is added without Wire and so needs its own check for a missing button. Opening
    // the user zone is wired separately below.
    if (_userPhotoButton) _userPhotoButton->OnClick.Add(this, [this] { _photoBadge->SetActive(false); });
    Wire<userzone::OpenUserZoneAction>(_userPhotoButton);
    Wire<shop::OpenShopAction>(_creditsButton, offers(shop::ShopAccessZones::CreditsIcon));
    Wire<shop::OpenShopAction>(_ticketsButton, offers(shop::ShopAccessZones::TicketsIcon));
    Wire<OpenPowerUpsInventoryAction>(_inventoryButton);
    Wire<PowerUpGamificationBarButtonAction>(_powerUpsButton);
}

void GamificationBarView::OnSettingsPressed() {
    _stopCollecting->Fire();
    // Each press ends the counts and toggles the menu, but the open action fires only when the
    // toggle returns true.
    if (_settings->ToggleButtonMenuVisibility()) FireButtonClickedAction(SignalContainer(_openSettings));
}

void GamificationBarView::SetNotificationHandlers() {
    _pictureRefreshed->Add(this, &GamificationBarView::ShowPicture);
    _pictureAnswered->Add(this, &GamificationBarView::ShowPicture);
    _userZoneChanged->Add(this, [this] { _photoBadge->SetActive(true); });
    _cleanNotifications->Add(this, [this] { _photoBadge->SetActive(false); });
    _input->OnTouchDown.Add(this, [this] { _closePowerUpHelp->Fire(); });
}

void GamificationBarView::ShowPicture(const userzone::CurrentAvatarImagePoco& picture) {
    const userzone::AvatarOnGamificationBarConfiguration& sets = *_pictures;
    // The three images are drawn in order, and the first Show that returns false ends the method.
    // The images after it then keep what they showed before.
    if (!sets.levelFrames.Show(*_packages, picture.currentFrame, *_levelImage)) return;
    if (!sets.userFrames.Show(*_packages, picture.currentFrame, *_frameImage)) return;
    const std::string& skin = picture.currentSkin;
    // A skin takes the place of the avatar. With skin "s2" and avatar "a7" the image asked for is
    // "s2", and with an empty skin it is "a7".
    sets.LookOf(skin).Show(*_packages, skin.empty() ? picture.currentAvatar : skin, *_avatarImage);
}

PLEXO_COMPONENT(GamificationBarView);

/// The worlds' bar. While the friends zone is out, a button first sends that away.
class GamificationBarLobbyWorldsView final : public GamificationBarView {
public:
    void Describe(Fields& fields) override {
        GamificationBarView::Describe(fields);
        fields.Optional("eventsButton", _eventsButton);
        fields.Optional("discoBallButton", _discoBallButton);
    }

private:
    void Awake() override {
        GamificationBarView::Awake();
        Wire<events::GetEventsRoomInfoAction>(_eventsButton);
        Wire<OpenBono4HCollectorWindowAction>(_discoBallButton);
        _friendsZoneShown->Add(this, [this] { _isFriendsZoneVisible = true; });
        _friendsZoneHidden->Add(this, [this] { _isFriendsZoneVisible = false; });
        // The held action is taken out before it fires. It thus runs once, and an action that is
        // held anew while it fires is not wiped afterwards.
        _friendsZoneGone->Add(this, [this] { std::exchange(_delayedAction, {}).Fire(); });
    }

    void FireButtonClickedAction(const SignalContainer& action) override {
        if (!_isFriendsZoneVisible) return action.Fire();
        // Held before the toggle fires, so that it is there whenever the end of the hiding is
        // told. There is room for one action, and a later press replaces it.
        _delayedAction = action;
        _toggleFriendsZone->Fire();
    }

    Inject<social::ToggleFriendsZoneVisibilityAction> _toggleFriendsZone;
    Inject<social::ShowFriendsZoneNotification> _friendsZoneShown;
    Inject<social::HideFriendsZoneNotification> _friendsZoneHidden;
    Inject<social::HideFriendsZoneAnimationEndedNotification> _friendsZoneGone;
    Handle<Button> _eventsButton;
    Handle<Button> _discoBallButton;
    // Follows the show and hide notifications. The end of the animation, which releases the held
    // action, is a separate signal.
    bool _isFriendsZoneVisible = false;
    SignalContainer _delayedAction;
};
PLEXO_COMPONENT(GamificationBarLobbyWorldsView);

}  // namespace plexo::rewards
