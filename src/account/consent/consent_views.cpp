/*
 * Two consent popups share a base that turns a press of the accept button into one answer signal.
 * The press blocks input before the answer goes out, and the popup stays open until the matching
 * notification closes it. Teardown then lifts the block.
 */
#include "account/consent/consent_signals.h"
#include "app/popups/dynamic_game_object.h"
#include "app/ui_blocker/ui_blocker_model.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "server/session/user_signals.h"

namespace plexo::account {
namespace {

/// Its one button sends the answer, and input is blocked until the notification says that the request has ended.
template <class EndedNotification>
class ConsentPopupView : public DynamicPopup {
public:
    void Describe(Fields& fields) override { fields.Required("accept", _acceptButton); }

private:
    virtual void SendAnswer() = 0;

    void OnInstanciated() override {
        _ended->Add(this, [this] { ClosePopup(); });
        _acceptButton->OnClick.Add(this, [this] {
            _hasBlockedInput = true;
            _disableUi->Fire(true);
            SendAnswer();
        });
    }

    // A popup that goes away without a press has blocked nothing, so it leaves the blocker as it
    // found it.
    void OnDeInstanciated() override {
        if (_hasBlockedInput) _enableUi->Fire();
    }

    Inject<EndedNotification> _ended;
    Inject<DisableUiAction> _disableUi;
    Inject<EnableUiAction> _enableUi;
    Handle<Button> _acceptButton;
    bool _hasBlockedInput = false;
};

class TarvoPolicyGDPRPopupView final : public ConsentPopupView<TarvoPolicyAcceptedNotification> {
    void SendAnswer() override { _accept->Fire(); }

    Inject<AcceptTarvoPoliciesAction> _accept;
};
PLEXO_COMPONENT(TarvoPolicyGDPRPopupView);

class CommercialGDPRPopupView final : public ConsentPopupView<ThirdPartyPolicySettedNotification> {
public:
    void Describe(Fields& fields) override {
        // The base declares the accept button here; without this call OnInstanciated would have no
        // button to subscribe to.
        ConsentPopupView::Describe(fields);
        fields.Required("commercialPolicy", _commercialPolicy);
        fields.Required("thirdPartyPolicy", _thirdPartyPolicy);
    }

private:
    // The toggles are read at the press, in the field order of ThirdPartyAcceptationPoco:
    // commercial on and third party off sends {true, false}.
    void SendAnswer() override { _answer->Fire({_commercialPolicy->IsOn(), _thirdPartyPolicy->IsOn()}); }

    Inject<ThirdPartyPolicyAccepteationAction> _answer;
    Handle<Toggle> _commercialPolicy;
    Handle<Toggle> _thirdPartyPolicy;
};
PLEXO_COMPONENT(CommercialGDPRPopupView);

}  // namespace
}  // namespace plexo::account
