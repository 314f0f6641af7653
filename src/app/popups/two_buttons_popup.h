/*
 * A popup whose accept button and close path both end in Answer, with the yes and the no signal
 * respectively.
 */
#pragma once

#include "app/popups/generic_popups.h"
#include "app/popups/message_popup.h"

namespace plexo::app {

/// Asks the question of a GeneralTwoButtonsPoco.
class GeneralTwoButtonsPopUpView : public MessagePopup {
public:
    void Describe(Fields& fields) override;

protected:
    void OnConstructed() override;
    virtual void OnYes() { Answer(Question().yesSignal); }
    // Closing counts as a no; the poco's cancelSignal is kept for a removal without any answer.
    void OnClosePopup() override { Answer(Question().noSignal); }

private:
    const GeneralTwoButtonsPoco& Question() const { return GetPoco<GeneralTwoButtonsPoco>(); }
    void Answer(const SignalContainer& signal);
    void OnDeInstanciated() override;

    Handle<Text> _subDescription;
    Handle<Button> _yes;
    Handle<Text> _yesLabel;
    Handle<Text> _noLabel;
    // Tells OnDeInstanciated that a signal has already been sent.
    bool _answered = false;
};

}  // namespace plexo::app
