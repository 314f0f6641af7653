/*
 * Connects the entries of the settings menu to the signals they fire, and draws what the
 * notifications bring back. A press on one of the four settings switches reads the model and sends
 * a change of one field; the switch itself moves when the updated settings come round to
 * ShowSettings. Logging out of Facebook and hiding a news mark are drawn at once instead. On start
 * the view subscribes first and then draws the model's present state, so it does not matter
 * whether the settings were refreshed before or after it appeared.
 */
#include "account/ads/ad_signals.h"
#include "account/facebook/facebook_signals.h"
#include "app/popups/popup_signals.h"
#include "engine/graphics/image.h"
#include "engine/ui/button.h"
#include "events/presentation/event_signals.h"
#include "foundation/scenes_properties.h"
#include "games/common/room_signals.h"
#include "lobby/settings/settings_menu_configuration.h"
#include "lobby/settings/settings_signals.h"
#include "lobby/settings/user_settings_model.h"
#include "lobby/support/support_signals.h"
#include "managers/scenes/scenes_manager.h"
#include "rewards/daily_bonus/daily_bonus_signals.h"
#include "server/session/user_signals.h"
#include "shop/shop_signals.h"

namespace plexo::lobby {
namespace {

/// An entry that shows a state. A press only asks for the change: the model says when it has happened.
class SwitchButtonComponent final : public Button {
public:
    void Describe(Fields& fields) override {
        Button::Describe(fields);
        fields.Required("whenOn", _whenOn);
        fields.Required("whenOff", _whenOff);
    }

    // Sets both nodes on each call, so exactly one of them is switched on whatever the state was
    // before.
    void Show(bool on) const {
        _whenOn->SetActive(on);
        _whenOff->SetActive(!on);
    }

private:
    Handle<Node> _whenOn;
    Handle<Node> _whenOff;
};
PLEXO_COMPONENT(SwitchButtonComponent);

/// The entries of the settings menu.
class UserSettingsView final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    using Setting = std::optional<bool> UserSettings::*;

    void Start() override;
    void WireSwitches();
    void WireButtons();
    void OnPress(const Handle<Button>& button, std::function<void()> action);

    void Flip(Setting setting);
    void ToggleFacebook();
    void GoToOtherWorld();

    void ShowSettings(const UserSettings& settings);
    void ShowFacebookUser(const account::FacebookUserInfoPoco& user);
    void ShowFacebookConnected(bool connected);
    void ShowIcons(const InsideSettingsIconsPoco& icons);

    Inject<IUserSettingsModel> _settings;
    Inject<IScenesManager> _scenes;
    Inject<ScenesPropertiesConfiguration> _properties;
    Inject<ISoundManagerForViews> _sounds;
    Inject<SettingsMenuConfiguration> _configuration;
    SettingsButtonSound _buttonSound;

    Inject<UserSettingsUpdatedNotification> _settingsUpdated;
    Inject<SetInsideSettingsIconsNotification> _iconsChanged;
    Inject<CleanNotificationsNotification> _cleanNotifications;
    Inject<account::UpdateFacebookUserInfoNotification> _facebookUserChanged;

    Inject<SaveSettingsAction> _save;
    Inject<OpenSettingsLanguagePopupAction> _openLanguages;
    Inject<CloseSettingsLanguagePopupAction> _closeLanguages;
    Inject<OpenSupportPopupAction> _openSupport;
    Inject<SettingsGoToWorldButtonAction> _goToWorld;
    Inject<CleanAllPopupsAction> _cleanPopups;
    Inject<games::ShowHelpAction> _showHelp;
    Inject<games::StopGameAnimationsAction> _stopGameAnimations;
    Inject<shop::OpenShopAction> _openShop;
    Inject<rewards::DailyBonusForceLoginAction> _openDailyBonus;
    Inject<events::GetEventsRoomInfoAction> _openEvents;
    Inject<events::EventLogoutAction> _leaveEvent;
    Inject<account::SetFacebookStateAction> _askFacebookState;
    Inject<account::FacebookConnectAction> _connectFacebook;
    Inject<account::LogOutFacebookAction> _logOutFacebook;
    Inject<account::DestroyAdAnimationImmediatelyAction> _destroyAd;

    Handle<SwitchButtonComponent> _fx, _music, _notifications, _privacy, _facebook;
    Handle<Button> _language, _support, _help, _dailyBonus, _shop, _events, _vip, _otherWorld;
    Handle<Node> _toSlots, _toVideoBingo;
    Handle<Node> _dailyBonusIcon, _eventsIcon;
    Handle<Node> _facebookLogo;
    Handle<Image> _facebookPicture;
};
PLEXO_COMPONENT(UserSettingsView);

// All of these are required, and the rest of the view uses the handles without testing them. A new
// entry needs its line here before Start touches it.
void UserSettingsView::Describe(Fields& fields) {
    fields.Required("fx", _fx);
    fields.Required("music", _music);
    fields.Required("notifications", _notifications);
    fields.Required("privacy", _privacy);
    fields.Required("facebook", _facebook);
    fields.Required("language", _language);
    fields.Required("support", _support);
    fields.Required("help", _help);
    fields.Required("dailyBonus", _dailyBonus);
    fields.Required("shop", _shop);
    fields.Required("events", _events);
    fields.Required("vip", _vip);
    fields.Required("otherWorld", _otherWorld);
    fields.Required("toSlots", _toSlots);
    fields.Required("toVideoBingo", _toVideoBingo);
    fields.Required("dailyBonusIcon", _dailyBonusIcon);
    fields.Required("eventsIcon", _eventsIcon);
    fields.Required("facebookLogo", _facebookLogo);
    fields.Required("facebookPicture", _facebookPicture);
}

void UserSettingsView::Start() {
    WireSwitches();
    WireButtons();
    _settingsUpdated->Add(this, &UserSettingsView::ShowSettings);
    _facebookUserChanged->Add(this, &UserSettingsView::ShowFacebookUser);
    _iconsChanged->Add(this, &UserSettingsView::ShowIcons);
    // Both marks default to false, so an empty set of icons clears them.
    _cleanNotifications->Add(this, [this] { ShowIcons({}); });

    // One entry leads to the other world and carries two nodes. In the slots world or a slots game
    // it shows the way to video bingo; every other scene type shows the way to slots.
    const SceneType type = _properties->GetScenePropertiesByName(_scenes->GetTargetScene()).type;
    const bool inSlots = type == SceneType::SlotsWorld || type == SceneType::SlotsGame;
    _toVideoBingo->SetActive(inSlots);
    _toSlots->SetActive(!inSlots);

    // A scene held back behind its loader starts after its data has refreshed the settings.
    ShowSettings(_settings->Settings());
    // Comes last, so an answer given at once finds its listener in place and is not drawn over by
    // the first ShowSettings.
    _askFacebookState->Fire();
}

// The four settings switches attach directly, because Flip plays its own on or off sound. Facebook
// is no stored setting and goes through OnPress, with the common button sound.
void UserSettingsView::WireSwitches() {
    _fx->OnClick.Add(this, [this] { Flip(&UserSettings::fxEnabled); });
    _music->OnClick.Add(this, [this] { Flip(&UserSettings::musicEnabled); });
    _privacy->OnClick.Add(this, [this] { Flip(&UserSettings::privacyEnabled); });
    // A press in either direction also takes away the events mark, before the change is sent.
    _notifications->OnClick.Add(this, [this] {
        _eventsIcon->SetActive(false);
        Flip(&UserSettings::notificationsEnabled);
    });
    OnPress(_facebook, [this] { ToggleFacebook(); });
}

void UserSettingsView::WireButtons() {
    OnPress(_language, [this] { _openLanguages->Fire(); });
    OnPress(_support, [this] { _openSupport->Fire(); });
    OnPress(_help, [this] { _showHelp->Fire(); });
    OnPress(_shop,
            [this] { _openShop->Fire({shop::ShopPositionPreset::Offers, shop::ShopAccessZones::SettingsMenu}); });
    // The mark goes at the press, without waiting for the outcome; a later icons notification can
    // bring it back. The events entry does the same.
    OnPress(_dailyBonus, [this] {
        _dailyBonusIcon->SetActive(false);
        _openDailyBonus->Fire();
    });
    OnPress(_events, [this] {
        _openEvents->Fire();
        _eventsIcon->SetActive(false);
    });
    OnPress(_otherWorld, [this] { GoToOtherWorld(); });
    // This entry makes the button sound and fires no signal from here, so it needs no action for
    // OnPress.
    _vip->OnClick.Add(this, [this] { _buttonSound.Play(); });
}

// The listener owns the moved action, since the parameter is gone by the time of the first press.
// The sound is started before the action, which may lead away from the menu.
void UserSettingsView::OnPress(const Handle<Button>& button, std::function<void()> action) {
    button->OnClick.Add(this, [this, action = std::move(action)] {
        _buttonSound.Play();
        action();
    });
}

// value() throws on a switch without a value, so this counts on start-up having completed the
// settings. With music on, it plays the sound configured for the on state, that is, the state
// before the press, and sends {musicEnabled: false}. The other fields stay empty, so saving leaves
// them alone.
void UserSettingsView::Flip(Setting setting) {
    const bool wasOn = (_settings->Settings().*setting).value();
    _sounds->PlayOnce(wasOn ? _configuration->switchButtonOnStateFx : _configuration->switchButtonOffStateFx);
    _closeLanguages->Fire();

    UserSettings change;
    change.*setting = !wasOn;
    _save->Fire(change);
}

// The user info in the model decides the direction, not what the switch shows. Connecting draws
// nothing here, as the picture arrives through ShowFacebookUser; logging out shows the
// disconnected state straight away.
void UserSettingsView::ToggleFacebook() {
    if (!_settings->FacebookUserInfo()) return _connectFacebook->Fire();
    _destroyAd->Fire();
    _logOutFacebook->Fire();
    ShowFacebookConnected(false);
}

// The popups are cleaned and the event is left before the change of world is asked for, so keep
// the signals in this order.
void UserSettingsView::GoToOtherWorld() {
    _cleanPopups->Fire();
    _leaveEvent->Fire();
    _goToWorld->Fire();
    _stopGameAnimations->Fire();
}

// Comparing with true shows a missing value as off, so drawing works even before the settings are
// complete, where value() would throw.
void UserSettingsView::ShowSettings(const UserSettings& settings) {
    _music->Show(settings.musicEnabled == true);
    _fx->Show(settings.fxEnabled == true);
    _notifications->Show(settings.notificationsEnabled == true);
    _privacy->Show(settings.privacyEnabled == true);
    // The Facebook state is no part of `settings`, so each refresh takes it from the model.
    if (const auto& user = _settings->FacebookUserInfo()) {
        ShowFacebookUser(*user);
    } else {
        ShowFacebookConnected(false);
    }
}

// Without a picture the entry stays as it was, connected or not. The sprite is set before its node
// is switched on, so the previous one does not show.
void UserSettingsView::ShowFacebookUser(const account::FacebookUserInfoPoco& user) {
    if (!user.picture) return;
    _facebookPicture->SetSprite(user.picture);
    ShowFacebookConnected(true);
}

// The picture and the logo take turns: connected shows the picture, disconnected the logo.
void UserSettingsView::ShowFacebookConnected(bool connected) {
    _facebook->Show(connected);
    _facebookPicture->GetNode().SetActive(connected);
    _facebookLogo->SetActive(!connected);
}

// Sets both marks on each call, so a notification about one has to carry the present state of the
// other too.
void UserSettingsView::ShowIcons(const InsideSettingsIconsPoco& icons) {
    _dailyBonusIcon->SetActive(icons.isPinoraPending);
    _eventsIcon->SetActive(icons.isNewEventNotSeen);
}

}  // namespace
}  // namespace plexo::lobby
