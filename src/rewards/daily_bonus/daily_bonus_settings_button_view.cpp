#include "engine/ui/button.h"
#include "push/presentation/acknowledgeable.h"

namespace plexo::rewards {

/// The daily bonus's entry in the settings menu.
class DailyBonusSettingsButtonView final : public push::Acknowledgeable {
public:
    void Describe(Fields& fields) override {
        Acknowledgeable::Describe(fields);
        fields.Required("button", _button);
        fields.Required("exclamation", _exclamation);
    }

private:
    void Awake() override {
        _waiting->Add(this, &DailyBonusSettingsButtonView::OnMessageReceived);
        _button->OnClick.Add(this, [this] { SendAck(); });
    }

    void OnMessageReceived() override { _exclamation->SetActive(true); }
    void OnAckReceived() override { _exclamation->SetActive(false); }

    Inject<push::DailyBonusNotification> _waiting;
    Handle<Button> _button;
    Handle<Node> _exclamation;
};
PLEXO_COMPONENT(DailyBonusSettingsButtonView);

}  // namespace plexo::rewards
