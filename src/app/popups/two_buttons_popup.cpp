/*
 * Fills a question popup from its GeneralTwoButtonsPoco and turns however it ends into one signal.
 * Accepting and closing both go through Answer, while a popup removed with no answer is reported
 * by OnDeInstanciated.
 */
#include "app/popups/two_buttons_popup.h"

#include "engine/ui/button.h"

namespace plexo::app {

void GeneralTwoButtonsPopUpView::Describe(Fields& fields) {
    MessagePopup::Describe(fields);
    fields.Required("subDescription", _subDescription);
    fields.Required("accept", _yes);
    fields.Required("yesLabel", _yesLabel);
    fields.Required("noLabel", _noLabel);
}

void GeneralTwoButtonsPopUpView::OnConstructed() {
    const GeneralTwoButtonsPoco& poco = Question();
    ShowTexts(poco.titleKey, poco.descriptionKey);
    Translate(_yesLabel, poco.yesKey);
    Translate(_noLabel, poco.noKey);
    _subDescription->GetNode().SetActive(!poco.subDescriptionKey.empty());
    if (!poco.subDescriptionKey.empty()) Translate(_subDescription, poco.subDescriptionKey);
    _yes->OnClick.Add(this, &GeneralTwoButtonsPopUpView::OnYes);
}

void GeneralTwoButtonsPopUpView::Answer(const SignalContainer& signal) {
    // Set before firing, so that a removal caused by the signal or by ClosePopup is not taken for
    // an unanswered one.
    _answered = true;
    signal.Fire();
    ClosePopup();
}

void GeneralTwoButtonsPopUpView::OnDeInstanciated() {
    if (!_answered) (Question().cancelSignal ? Question().cancelSignal : Question().noSignal).Fire();
}

PLEXO_COMPONENT(GeneralTwoButtonsPopUpView);

}  // namespace plexo::app
