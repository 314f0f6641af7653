/*
 * Turns clicks on the settings button into opening or closing the menu, and shows or hides its
 * news mark as notifications arrive.
 */
#include "lobby/settings/settings_open_button_view.h"

namespace plexo::lobby {

PLEXO_COMPONENT(SettingsOpenButtonView);

void SettingsOpenButtonView::Describe(Fields& fields) {
    fields.Required("button", _button);
    fields.Required("exclamation", _exclamation);
    fields.Optional("opensMenu", _opensMenu);
}

void SettingsOpenButtonView::Start() {
    _button->OnClick.Add(this, [this] {
        // The field is tested first: where a bar calls the toggle itself, a second call from here
        // would repeat the sound and the signals.
        if (_opensMenu && ToggleButtonMenuVisibility()) _open->Fire();
    });
    // The state follows the notification and not the click, so it stays right when the menu is
    // closed by other means.
    _menuToggled->Add(this, [this](Bool opened) { _isOpened = opened; });
    _interactableChanged->Add(this, [this](Bool interactable) { _button->SetInteractable(interactable); });

    _showIcon->Add(this, &SettingsOpenButtonView::ShowExclamation);
    _dailyBonusPushed->Add(this, &SettingsOpenButtonView::ShowExclamation);
    _eventStarted->Add(this, &SettingsOpenButtonView::ShowExclamation);
    _disableIcons->Add(this, &SettingsOpenButtonView::HideExclamation);
    _cleanNotifications->Add(this, &SettingsOpenButtonView::HideExclamation);
    // Asked last, when the listeners are in place to hear the answer.
    _setIcon->Fire();
}

bool SettingsOpenButtonView::ToggleButtonMenuVisibility() {
    _sounds->PlayOnce(_configuration->openSettingsButtonPressFx, SoundType::UnPausable);
    if (_isOpened) {
        _close->Fire();
        return false;
    }
    HideExclamation();
    _setInsideIcons->Fire();
    return true;
}

}  // namespace plexo::lobby
