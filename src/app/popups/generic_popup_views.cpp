/*
 * Views for the general message popups, each of which reads its own payload type and puts the
 * texts on screen. Filling in happens in OnConstructed, so a payload of the wrong type makes the
 * build fail instead of showing an empty popup. The one-button view also reports its press through
 * the signal in the payload.
 */
#include "app/popups/generic_popups.h"
#include "app/popups/message_popup.h"
#include "foundation/scenes_properties.h"
#include "platform/text/strings.h"

namespace plexo::app {
namespace {

class GeneralNonButtonPopupView final : public MessagePopup {
    void OnConstructed() override {
        const auto& poco = GetPoco<GeneralNonButtonPoco>();
        ShowTexts(poco.titleKey, poco.descriptionKey);
    }
    // Uses the fixed lobby colour, whatever scene is current.
    void Awake() override { Tint(ColorConfigurations::kLobbyColor); }
};
PLEXO_COMPONENT(GeneralNonButtonPopupView);

class InfoPopupView final : public MessagePopup {
    void OnConstructed() override {
        const auto& poco = GetPoco<InfoPopupPoco>();
        ShowTexts(poco.title, poco.text);
    }
};
PLEXO_COMPONENT(InfoPopupView);

class LabelledButtonPopup : public MessagePopup {
public:
    void Describe(Fields& fields) override {
        MessagePopup::Describe(fields);
        fields.Required("buttonLabel", _buttonLabel);
    }

protected:
    Handle<Text> _buttonLabel;
};

class GenericMessagePopUpView final : public LabelledButtonPopup {
    void OnConstructed() override {
        const auto& poco = GetPoco<GeneralMessagePopupPoco>();
        ShowTexts(poco.titleKey, poco.messageKey);
        Translate(_buttonLabel, poco.buttonTextKey);
    }
};
PLEXO_COMPONENT(GenericMessagePopUpView);

class GeneralOneButtonPopupView : public LabelledButtonPopup {
protected:
    // The signal is read from the view's own copy of the request, so it is still there after
    // ClosePopup.
    void FireOk() const { GetPoco<GeneralOneButtonPoco>().okSignal.Fire(); }

private:
    void OnConstructed() override {
        const auto& poco = GetPoco<GeneralOneButtonPoco>();
        ShowTexts(poco.titleKey, poco.descriptionKey);
        Translate(_buttonLabel, poco.okKey);
        // Must follow ShowTexts, whose message it replaces. With the text "Level {0}" and the
        // value 7 the popup reads "Level 7"; each "{0}" is filled in.
        if (poco.text) _message->SetPlainText(ReplaceAll(_texts->GetText(poco.descriptionKey), "{0}", *poco.text));
    }

    void OnClosePopup() override {
        // The close is requested first, so anything the signal opens comes after it.
        ClosePopup();
        FireOk();
    }
    // Its one button acts as soon as it is pressed.
    bool ClosesOnPress() const override { return true; }
};
PLEXO_COMPONENT(GeneralOneButtonPopupView);

/// It cannot be dismissed: its button leads to the store and the popup stays.
class ForceUpdateApplicationPopupView final : public GeneralOneButtonPopupView {
    // Without a ClosePopup call the view stays usable, and each further press fires the signal
    // again.
    void OnClosePopup() override { FireOk(); }
};
PLEXO_COMPONENT(ForceUpdateApplicationPopupView);

}  // namespace
}  // namespace plexo::app
