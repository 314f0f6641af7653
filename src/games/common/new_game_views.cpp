// The player's tickets have reached the price of another game.
#include "app/popups/dynamic_game_object.h"
#include "app/ui/room_exit.h"
#include "app/ui_blocker/ui_blocker_model.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "games/common/new_game_available_configuration.h"
#include "games/common/room_signals.h"

namespace plexo::games {

// While it is up, the bar's tickets are shown large: it fires the enable action on opening and the
// disable action on closing, which reach PopUpNewGameTicketsView as notifications through the
// controllers in in_game_model.cpp.
class NewGameAvailablePopUpView final : public DynamicPopup {
public:
    void Describe(Fields& fields) override {
        DynamicPopup::Describe(fields);
        fields.Required("tryNow", _tryNow);
    }

private:
    void OnInstanciated() override {
        _enableUi->Fire();
        // Kept so that closing the popup can end the sound.
        _sound = _sounds->PlayOnce(_configuration->sound.Get());
        _enableBigTickets->Fire();
        _tryNow->OnClick.Add(this, [this] { _exit.BackToWorld(); });
    }

    void OnDeInstanciated() override {
        // The pointer is empty until OnInstanciated has run, so it is tested first.
        if (_sound) _sound->Dispose();
        _disableBigTickets->Fire();
    }

    RoomExit _exit;
    Inject<NewGameAvailableConfiguration> _configuration;
    Inject<ISoundManagerForViews> _sounds;
    Inject<EnableUiAction> _enableUi;
    Inject<EnableDirevaBigTicketsAction> _enableBigTickets;
    Inject<DisableDirevaBigTicketsAction> _disableBigTickets;
    Handle<Button> _tryNow;
    SoundPtr _sound;
};
PLEXO_COMPONENT(NewGameAvailablePopUpView);

/// On the bar's tickets: shows them large, and in front of that popup, while it is open.
class PopUpNewGameTicketsView final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("ticketsText", _ticketsText);
        fields.Required("bigTickets", _bigTickets);
        fields.Required("bigTicketsText", _bigTicketsText);
    }

private:
    void Awake() override {
        // The amount comes with the notification and is written before the node is shown, so an
        // earlier number does not appear. It is a snapshot: the text stays as it is until the next
        // notification.
        _enabled->Add(this, [this](Long tickets) {
            _bigTicketsText->SetText(std::to_string(tickets));
            ShowBig(true);
        });
        _disabled->Add(this, [this] { ShowBig(false); });
    }

    // The small text and the large display swap places, so one is active whenever the other is
    // not.
    void ShowBig(bool big) const {
        _bigTickets->SetActive(big);
        _ticketsText->SetActive(!big);
    }

    Inject<EnableDirevaBigTicketsNotification> _enabled;
    Inject<DisableDirevaBigTicketsNotification> _disabled;
    Handle<Node> _ticketsText;
    Handle<Node> _bigTickets;
    Handle<Text> _bigTicketsText;
};
PLEXO_COMPONENT(PopUpNewGameTicketsView);

}  // namespace plexo::games
