#include "engine/ui/button.h"
#include "push/presentation/acknowledgeable.h"

namespace plexo::rewards {

/// The daily bonus's entry in the settings menu.
class DailyBonusSettingsButtonView final : public push::AcknowledgeableButton {
    void Awake() override {
        _waiting->Add(this, &DailyBonusSettingsButtonView::OnMessageReceived);
        _button->OnClick.Add(this, [this] { SendAck(); });
    }

    Inject<push::DailyBonusNotification> _waiting;
};
PLEXO_COMPONENT(DailyBonusSettingsButtonView);

}  // namespace plexo::rewards
