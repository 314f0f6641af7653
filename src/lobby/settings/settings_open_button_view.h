#pragma once

#include "engine/ui/button.h"
#include "lobby/settings/settings_menu_configuration.h"
#include "lobby/settings/settings_signals.h"
#include "push/push_signals.h"
#include "server/session/user_signals.h"

namespace plexo::lobby {

/// The button that opens and closes the scene's settings menu, with its mark for news.
///
/// A bar that has something to do before the menu opens sets the field `opensMenu` to false, listens to the button,
/// and fires OpenUserSettingsAction when ToggleButtonMenuVisibility says so.
class SettingsOpenButtonView final : public Component {
public:
    void Describe(Fields& fields) override;

    Button& GetSettingsMenuOpenButton() const { return *_button; }
    /// Closes an open menu; true when the menu is closed and should now open.
    bool ToggleButtonMenuVisibility();

private:
    void Start() override;
    void ShowExclamation() { _exclamation->SetActive(true); }
    void HideExclamation() { _exclamation->SetActive(false); }

    Inject<ISoundManagerForViews> _sounds;
    Inject<SettingsMenuConfiguration> _configuration;
    Inject<OpenUserSettingsAction> _open;
    Inject<CloseUserSettingsAction> _close;
    Inject<SetSettingsIconAction> _setIcon;
    Inject<SetInsideSettingsIconsAction> _setInsideIcons;
    Inject<SettingsPopupMenuNotification> _menuToggled;
    Inject<UserSettingsButtonInteractableNotification> _interactableChanged;
    Inject<ShowSettingsIconNotification> _showIcon;
    Inject<DisableSettingsIconsNotification> _disableIcons;
    Inject<CleanNotificationsNotification> _cleanNotifications;
    Inject<push::DailyBonusNotification> _dailyBonusPushed;
    Inject<push::EventStartNotification> _eventStarted;

    Handle<Button> _button;
    Handle<Node> _exclamation;
    bool _opensMenu = true;
    bool _isOpened = false;
};

}  // namespace plexo::lobby
