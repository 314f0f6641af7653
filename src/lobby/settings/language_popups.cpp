/*
 * Keeps whether the language list and its confirmation are open, and turns the signals about them
 * into changes of those two flags. The controllers touch only the model, and the model announces a
 * flag that really changed. The flags are independent: closing the list leaves the confirmation as
 * it is.
 */
#include "lobby/settings/settings_bindings.h"
#include "lobby/settings/settings_signals.h"
#include "lobby/settings/user_settings_model.h"

namespace plexo::lobby {
namespace {

class LanguagePopupsUserSettingsModel final : public ILanguagePopupsUserSettingsModel {
public:
    bool LanguagePopupOpen() const override { return _listOpen; }
    void SetLanguagePopupOpen(bool open) override {
        // The new value is stored before the comparison, so a listener that asks the model during
        // the notification reads the new state. Closing a list that is already closed tells
        // nobody.
        if (std::exchange(_listOpen, open) != open) _listToggled->Fire(open);
    }

    bool LanguagePopupConfirmationOpen() const override { return _confirmationOpen; }
    void SetLanguagePopupConfirmationOpen(bool open) override {
        if (std::exchange(_confirmationOpen, open) != open) _confirmationToggled->Fire(open);
    }

private:
    Inject<SettingsLanguagePopupToggleNotification> _listToggled;
    Inject<SettingsLanguagePopupConfirmationNotification> _confirmationToggled;
    bool _listOpen = false;
    bool _confirmationOpen = false;
};

class OpenLanguagePopupController final : public Object {
public:
    void Execute() { _popups->SetLanguagePopupOpen(!_popups->LanguagePopupOpen()); }

private:
    Inject<ILanguagePopupsUserSettingsModel> _popups;
};

class CloseLanguagePopupController final : public Object {
public:
    void Execute() { _popups->SetLanguagePopupOpen(false); }

private:
    Inject<ILanguagePopupsUserSettingsModel> _popups;
};

class ChangeLanguagePopupConfirmationVisibilityController final : public Object {
public:
    // One signal both opens and closes the confirmation, so a sender must know which state it is
    // in: fired once too often, it opens a closed one.
    void Execute() { _popups->SetLanguagePopupConfirmationOpen(!_popups->LanguagePopupConfirmationOpen()); }

private:
    Inject<ILanguagePopupsUserSettingsModel> _popups;
};

}  // namespace

void BindLanguagePopups(Container& container) {
    container.Bind<LanguagePopupsUserSettingsModel, ILanguagePopupsUserSettingsModel>();
    container.BindHandler<OpenSettingsLanguagePopupAction, OpenLanguagePopupController>();
    container.BindHandler<CloseSettingsLanguagePopupAction, CloseLanguagePopupController>();
    container
        .BindHandler<SettingsLanguagePopupConfirmationAction, ChangeLanguagePopupConfirmationVisibilityController>();
}

}  // namespace plexo::lobby
