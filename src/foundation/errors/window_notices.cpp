// Notices that a window builds over itself, outside the popup manager, and closes again.
#include "app/popups/message_popup.h"
#include "engine/ui/button.h"
#include "engine/ui/text_field.h"
#include "foundation/errors/error_signals.h"
#include "lobby/tutorials/tutorial_signals.h"
#include "userzone/user_detail_signals.h"

namespace plexo::foundation {
namespace {

/// Accepting it closes the window that built it.
/// Says, in the text that it is given, why the window waits.
class ShopInitializingPopup : public MessagePopup {
    void OnConstructed() override { Translate(_message, GetPoco<std::string>()); }

    void OnClosePopup() override {
        if (!std::exchange(_accepted, true)) _closeWindow->Fire();
    }

    Inject<CloseWindowOnCustomTimeoutErrorSignal> _closeWindow;
    bool _accepted = false;
};
PLEXO_COMPONENT(ShopInitializingPopup);

class CustomTimeoutErrorPopupView final : public ShopInitializingPopup {};
PLEXO_COMPONENT(CustomTimeoutErrorPopupView);

/// The tutorial's way to choose a nick without the user zone's packages. Either way out moves the tutorial on.
class ChangeNickLowInternetView final : public ColoredPopup {
public:
    void Describe(Fields& fields) override {
        ColoredPopup::Describe(fields);
        fields.Required("nick", _nick);
        fields.Required("change", _change);
    }

private:
    void OnInstanciated() override {
        _nick->SetValue(GetPoco<std::string>());
        _nickUpdated->Add(this, &ChangeNickLowInternetView::OnNickUpdated);
    }

    void OnNickUpdated(const std::string& nick) {
        _nick->SetValue(nick);
        _change->SetInteractable(false);
        _nextStep->Fire();
    }

    void OnClosePopup() override { _nextStep->Fire(); }
    void OnDeInstanciated() override { _nickUpdated->RemoveAll(this); }

    Inject<userzone::UpdatedUserZoneNickNotification> _nickUpdated;
    Inject<lobby::TutorialGoToNextStepAndCloseCurrentAction> _nextStep;
    Handle<TextField> _nick;
    Handle<Button> _change;
};
PLEXO_COMPONENT(ChangeNickLowInternetView);

}  // namespace
}  // namespace plexo::foundation
