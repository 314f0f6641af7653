// The language list and its confirmation. Both sit on a node that stays active and switch a popup below it.
#include "app/system_actions.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "foundation/scenes_properties.h"
#include "lobby/settings/settings_menu_configuration.h"
#include "lobby/settings/settings_signals.h"
#include "lobby/settings/user_settings_model.h"
#include "managers/scenes/scenes_manager.h"

namespace plexo::lobby {
namespace {

// Asks before a language is saved. Ask opens the popup, Confirm saves the choice, and the
// notification of a changed language leads to Restart, which clears the screen and restarts the
// app.
class ConfirmLanguagePopupView final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("popup", _popup);
        fields.Required("ok", _ok);
        fields.Required("cancel", _cancel);
    }

    void Ask(LanguageType language) {
        // Kept until Confirm reads it; a later Ask replaces it.
        _language = language;
        _toggle->Fire();
    }

private:
    void Start() override {
        _toggled->Add(this, [this](Bool open) { _popup->SetActive(open); });
        _languageChanged->Add(this, &ConfirmLanguagePopupView::Restart);
        _ok->OnClick.Add(this, &ConfirmLanguagePopupView::Confirm);
        // Several buttons may cancel, and each of them gets the same handler.
        for (const Handle<Button>& button : _cancel) button->OnClick.Add(this, &ConfirmLanguagePopupView::Cancel);
    }

    void Cancel() {
        _sound.Play();
        _toggle->Fire();
    }

    void Confirm() {
        _sound.Play();
        // While the language list is open, this signal closes just the list and leaves the menu
        // open. The one in Restart then finds no list and closes the menu itself.
        _closeSettings->Fire();
        _save->Fire({.language = _language});
    }

    void Restart() {
        // A language change during a transition scene is passed over: no popup is toggled and no
        // restart follows.
        if (_properties->GetScenePropertiesByName(_scenes->GetCurrentScene()).type == SceneType::Transition) return;
        // Confirm leaves the confirmation open, so this toggle is what closes it.
        _toggle->Fire();
        _closeSettings->Fire();
        _restart->Fire();
    }

    Inject<IScenesManager> _scenes;
    Inject<ScenesPropertiesConfiguration> _properties;
    Inject<SettingsLanguagePopupConfirmationAction> _toggle;
    Inject<SettingsLanguagePopupConfirmationNotification> _toggled;
    Inject<LanguageSettingNotification> _languageChanged;
    Inject<CloseUserSettingsAction> _closeSettings;
    Inject<SaveSettingsAction> _save;
    Inject<RestartAppAction> _restart;
    SettingsButtonSound _sound;

    Handle<Node> _popup;
    Handle<Button> _ok;
    std::vector<Handle<Button>> _cancel;
    LanguageType _language = LanguageType::en_US;
};
PLEXO_COMPONENT(ConfirmLanguagePopupView);

// One row of the list. It knows its language and how to mark itself, while the view that holds the
// list decides what a click means.
class LanguageOptionComponent final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("language", _language);
        fields.Required("button", _button);
        fields.Required("label", _label);
        fields.Required("mark", _mark);
    }

    LanguageType Language() const { return _language; }
    Event<>& OnClick() const { return _button->OnClick; }

    void Highlight(LanguageType current, Color color) const {
        // The scene's own colour is too dark to read on a row.
        const Color pale{(1 + color.r) / 2, (1 + color.g) / 2, (1 + color.b) / 2, 1};
        // Each channel goes halfway to white: 0.2 becomes (1 + 0.2) / 2 = 0.6, and 1 stays 1. The
        // alpha of the given colour is not used. The other rows are set back to white, since the
        // row chosen earlier may still carry the pale colour.
        _label->SetColor(current == _language ? pale : Color{1, 1, 1, 1});
        _mark->SetActive(current == _language);
    }

private:
    LanguageType _language = LanguageType::en_US;
    Handle<Button> _button;
    Handle<Text> _label;
    Handle<Node> _mark;
};
PLEXO_COMPONENT(LanguageOptionComponent);

// Shows the list, marks the row of the current language and hands a click on another row to the
// confirmation. Its own visibility follows the model's notification, so a close from elsewhere in
// the menu reaches it too.
class ChangeLanguagePopupView final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("popup", _popup);
        fields.Required("entry", _entry);
        fields.Required("cover", _cover);
        fields.Required("confirmation", _confirmation);
    }

private:
    void Start() override {
        // The list may have been open when the last scene was left.
        _close->Fire();
        _toggled->Add(this, &ChangeLanguagePopupView::Show);
        _cover->OnClick.Add(this, [this] { _close->Fire(); });

        // The rows are collected once. Show marks this same set, so a row added later would get
        // neither a click handler nor a mark.
        _options = _popup->GetComponentsInChildren<LanguageOptionComponent>(true);
        for (const Handle<LanguageOptionComponent>& option : _options) {
            option->OnClick().Add(this, [this, language = option->Language()] {
                // A click on the language in use does nothing, and the list stays open. The
                // comparison is made at the click, against the setting of that moment.
                if (language != _settings->Language()) _confirmation->Ask(language);
            });
        }
    }

    void Show(Bool open) {
        _popup->SetActive(open);
        // The cover comes and goes with the list, so that a click beside the list closes it and a
        // closed list leaves the entries free.
        _cover->GetNode().SetActive(open);
        if (!open) return;

        const Color color = _properties->GetColorFromScene(_scenes->GetTargetScene());
        // Repeated at each opening, because the language may have changed since the last one.
        for (const auto& option : _options) option->Highlight(_settings->Language(), color);
        PlaceBesideEntry();
    }

    // Centres the list on its entry in height, but keeps it inside the parent's rectangle. The
    // horizontal position stays.
    void PlaceBesideEntry() const {
        const Rect room = _popup->Parent()->WorldRect();
        const Rect list = _popup->WorldRect();
        const float half = (list.max.y - list.min.y) / 2;
        // With a room from 0 to 1000 and a list 400 high, half is 200: an entry at 500 gives 500,
        // one at 950 gives 800, and one at 100 gives 200. For a list higher than the room the
        // outer max wins, so it is aligned to the room's min edge and sticks out beyond the max
        // edge.
        const float y = std::max(room.min.y + half, std::min(_entry->WorldPosition().y, room.max.y - half));
        _popup->SetWorldPosition({_popup->WorldPosition().x, y});
    }

    Inject<IUserSettingsModel> _settings;
    Inject<IScenesManager> _scenes;
    Inject<ScenesPropertiesConfiguration> _properties;
    Inject<SettingsLanguagePopupToggleNotification> _toggled;
    Inject<CloseSettingsLanguagePopupAction> _close;

    Handle<Node> _popup;
    Handle<Node> _entry;
    /// Lies over the menu's entries while the list is open.
    Handle<Button> _cover;
    Handle<ConfirmLanguagePopupView> _confirmation;
    std::vector<Handle<LanguageOptionComponent>> _options;
};
PLEXO_COMPONENT(ChangeLanguagePopupView);

}  // namespace
}  // namespace plexo::lobby
