#include "app/popups/generic_popups.h"
#include "app/popups/message_popup.h"
#include "engine/ui/button.h"
#include "foundation/scenes_properties.h"
#include "platform/text/strings.h"

namespace plexo::app {
namespace {

class GeneralNonButtonPopupView final : public MessagePopup {
    void OnConstructed() override {
        const auto& poco = GetPoco<GeneralNonButtonPoco>();
        ShowTexts(poco.titleKey, poco.descriptionKey);
    }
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
    void FireOk() const { GetPoco<GeneralOneButtonPoco>().okSignal.Fire(); }

private:
    void OnConstructed() override {
        const auto& poco = GetPoco<GeneralOneButtonPoco>();
        ShowTexts(poco.titleKey, poco.descriptionKey);
        Translate(_buttonLabel, poco.okKey);
        if (poco.text) _message->SetPlainText(ReplaceAll(_texts->GetText(poco.descriptionKey), "{0}", *poco.text));
    }

    void OnClosePopup() override {
        ClosePopup();
        FireOk();
    }
};
PLEXO_COMPONENT(GeneralOneButtonPopupView);

/// It cannot be dismissed: its button leads to the store and the popup stays.
class ForceUpdateApplicationPopupView final : public GeneralOneButtonPopupView {
    void OnClosePopup() override { FireOk(); }
};
PLEXO_COMPONENT(ForceUpdateApplicationPopupView);

class GeneralTwoButtonsPopUpView final : public MessagePopup {
public:
    void Describe(Fields& fields) override {
        MessagePopup::Describe(fields);
        fields.Required("subDescription", _subDescription);
        fields.Required("accept", _yes);
        fields.Required("yesLabel", _yesLabel);
        fields.Required("noLabel", _noLabel);
    }

private:
    const GeneralTwoButtonsPoco& Question() const { return GetPoco<GeneralTwoButtonsPoco>(); }

    void OnConstructed() override {
        const GeneralTwoButtonsPoco& poco = Question();
        ShowTexts(poco.titleKey, poco.descriptionKey);
        Translate(_yesLabel, poco.yesKey);
        Translate(_noLabel, poco.noKey);
        _subDescription->GetNode().SetActive(!poco.subDescriptionKey.empty());
        if (!poco.subDescriptionKey.empty()) Translate(_subDescription, poco.subDescriptionKey);
        _yes->OnClick.Add(this, [this] { Answer(Question().yesSignal); });
    }

    void OnClosePopup() override { Answer(Question().noSignal); }

    void Answer(const SignalContainer& signal) {
        _answered = true;
        signal.Fire();
        ClosePopup();
    }

    void OnDeInstanciated() override {
        if (!_answered) (Question().cancelSignal ? Question().cancelSignal : Question().noSignal).Fire();
    }

    Handle<Text> _subDescription;
    Handle<Button> _yes;
    Handle<Text> _yesLabel;
    Handle<Text> _noLabel;
    bool _answered = false;
};
PLEXO_COMPONENT(GeneralTwoButtonsPopUpView);

}  // namespace
}  // namespace plexo::app
