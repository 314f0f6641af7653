/*
 * Lets the player type a nick, confirm it, or pick another from a list of suggestions. The edit
 * field offers its text when editing ends, and the confirmation popup shows that text with the
 * days to wait. Both popups send through NickPopup::Send, which fires an action and leaves the
 * request to its handler. Trying again closes the circle: a notification gives the focus back to
 * the field.
 */
#include "app/popups/dynamic_game_object.h"
#include "app/texts/text_manager.h"
#include "app/ui/base_buttons.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/text_field.h"
#include "foundation/conversions.h"
#include "foundation/exceptions.h"
#include "managers/sound/button_sound.h"
#include "userzone/nick_signals.h"
#include "userzone/user_detail_model.h"
#include "userzone/user_detail_signals.h"

namespace plexo::userzone {
namespace {

/// Whatever the field holds as it loses the focus is offered for confirmation. A nick is made of 0-9, a-z and A-Z
/// only, whatever the field's template lets through.
class EditNickButtonView final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("button", _button);
        fields.Required("field", _field);
    }

private:
    void Awake() override {
        _button->OnClick.Add(this, &EditNickButtonView::OnEditPressed);
        _field->SetAccepts(TextField::Accepts::Alphanumeric);
        _tryAgain->Add(this, [this] { _field->Focus(); });
        _field->OnEndEdit.Add(this, [this](const std::string& nick) {
            // Leaving the field empty counts as giving up, so no confirmation opens.
            if (!nick.empty()) _updateNick->Fire(nick);
        });
    }

    void OnDestroy() override { _pressSound.Dispose(); }

    void OnEditPressed() {
        // A press while the player is already typing neither repeats the sound nor takes the focus
        // again.
        if (_field->IsFocused()) return;
        _pressSound.Play();
        _field->Focus();
    }

    ButtonSound _pressSound;
    Inject<UpdateNickUserZoneAction> _updateNick;
    Inject<UserZoneTryAgainBckNotification> _tryAgain;
    Handle<Button> _button;
    Handle<TextField> _field;
};
PLEXO_COMPONENT(EditNickButtonView);

/// A popup that can send a nick.
class NickPopup : public DynamicPopup {
protected:
    // Worked out from the model on each call, so the period must be stored there before a popup is
    // built.
    Int DaysToWait() const { return DateOperations::GetDaysLeftFromMiliseconds(_userDetail->ChangeNickPeriod()); }

    void Send(const std::string& nick) {
        // Presses that arrive once the popup is closed are ignored, so a quick second press does
        // not send another nick.
        if (IsClosed()) return;
        // The days go into the model before the action fires, so its handlers can already read
        // them. Closing comes last, because the nick may be a reference into the popup's own data.
        _userDetail->SetDaysToChangeNick(DaysToWait());
        _changeNick->Fire(nick);
        ClosePopup();
    }

private:
    Inject<IUserDetailModel> _userDetail;
    Inject<UserZoneChangeNickAction> _changeNick;
};

/// Takes the nick.
class UserZoneNickChangeConfirmationPopup final : public NickPopup {
public:
    void Describe(Fields& fields) override {
        NickPopup::Describe(fields);
        fields.Required("nick", _nick);
        fields.Required("days", _days);
        fields.Required("yes", _yes);
    }

private:
    void OnConstructed() override {
        _nick->SetPlainText(GetPoco<std::string>());
        _days->SetText(fmt::format("{} {}", DaysToWait(), _texts->GetText("DAYS")));
    }

    void OnInstanciated() override {
        // Sends the nick that the popup was opened with, read from the poco again and not from the
        // label.
        _yes->OnButtonPressed.Add(this, [this] { Send(GetPoco<std::string>()); });
    }

    Inject<ITextManager> _texts;
    Handle<Text> _nick;
    Handle<Text> _days;
    Handle<BaseButtonMonobehaviour> _yes;
};
PLEXO_COMPONENT(UserZoneNickChangeConfirmationPopup);

/// Takes the suggestions, and shows as many as it has buttons for.
class UserZoneNickSuggestionsPopup final : public NickPopup {
public:
    void Describe(Fields& fields) override {
        NickPopup::Describe(fields);
        fields.Required("suggestions", _suggestions);
        fields.Required("invitation", _invitation);
        fields.Required("tryAgain", _tryAgainButton);
    }

private:
    void OnConstructed() override {
        const auto& nicks = GetPoco<std::vector<std::string>>();
        _invitation->SetActive(!nicks.empty());
        // Runs over the buttons, not the nicks. With three buttons and two nicks, buttons 0 and 1
        // are offered and button 2 is hidden; with five nicks, the last two are left out.
        for (std::size_t index = 0; index < _suggestions.size(); ++index) {
            BaseButtonMonobehaviour& button = *_suggestions[index];
            index < nicks.size() ? Offer(button, nicks[index]) : button.GetNode().SetActive(false);
        }
        // Leaves without sending anything: the focus goes back to the field and this popup closes.
        _tryAgainButton->OnClick.Add(this, [this] {
            _tryAgain->Fire();
            ClosePopup();
        });
    }

    // The nick sent is the one that the pressed button shows.
    void Offer(BaseButtonMonobehaviour& button, const std::string& nick) {
        const Handle<Text> label = button.GetNode().GetComponentInChildren<Text>(true);
        // A button without a text could show no nick and would have none to send, so a wrongly
        // built template stops here.
        if (!label) throw NullFieldException("Nick Field Not Found");
        label->SetPlainText(nick);
        button.OnButtonPressed.Add(this, [this, label] { Send(label->GetText()); });
    }

    Inject<UserZoneNickTryAgainAction> _tryAgain;
    std::vector<Handle<BaseButtonMonobehaviour>> _suggestions;
    Handle<Node> _invitation;
    Handle<Button> _tryAgainButton;
};
PLEXO_COMPONENT(UserZoneNickSuggestionsPopup);

}  // namespace
}  // namespace plexo::userzone
