/*
 * Asks the player to confirm an unlock and turns the answer into a signal. The poco given to the
 * popup supplies the header, the price and the kind of item. A yes fires the purchase action for
 * that kind and closes; closing without a yes reports a cancel instead. Both paths check IsClosed
 * first, so one popup gives one answer.
 */
#include "userzone/unlock_item_popup.h"

#include "app/popups/dynamic_game_object.h"
#include "app/popups/generic_popups.h"
#include "app/texts/multi_language_text_ui.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "foundation/zur_parser.h"
#include "lobby/launch/launch_signals.h"
#include "managers/sound/sound.h"
#include "marketing/marketing_signals.h"
#include "userzone/user_zone_configuration.h"

namespace plexo::userzone {
namespace {

class UnlockItemPopupView final : public DynamicPopup {
public:
    void Describe(Fields& fields) override {
        DynamicPopup::Describe(fields);
        fields.Required("header", _header);
        fields.Required("price", _price);
        fields.Required("yes", _yes);
    }

private:
    const UnlockItemPopupPoco& Item() const { return GetPoco<UnlockItemPopupPoco>(); }

    void OnConstructed() override {
        _header->SetTextId(Item().textId);
        _zur->SetFormattedText(*_price, Item().price, _zur->Types().common.unlockGamePopUpTickets);
        _yes->OnClick.Add(this, &UnlockItemPopupView::OnYes);
    }

    void OnYes() {
        // A second press on a popup that has already closed must not buy again.
        if (IsClosed()) return;
        const SoundPtr last = _sounds->GetReference(_userZone->audiosConfiguration.popUpOk, SoundType::Fx, 0);
        if (!last || !last->IsPlaying()) _sounds->PlayOnce(_userZone->audiosConfiguration.popUpOk);
        // The purchase is fired before the popup closes, while the poco that Item() reads still
        // belongs to an open popup.
        Buy();
        ClosePopup();
    }

    // The action carries no item, so its handler has to know what is being unlocked. For a game,
    // an empty eventNameToOpen picks the lobby's plain purchase and a filled one the purchase from
    // events. A new kind needs its own case, or a yes would only close the popup.
    void Buy() {
        switch (Item().popupType) {
            case UnlockPopupType::Avatar: return _unlockAvatar->Fire();
            case UnlockPopupType::Skin: return _unlockSkin->Fire();
            case UnlockPopupType::Frame: return _unlockFrame->Fire();
            case UnlockPopupType::Game:
                return Item().eventNameToOpen.empty() ? _buyGame->Fire() : _buyEventGame->Fire();
        }
    }

    void OnClosePopup() override {
        if (IsClosed()) return;
        ClosePopup();
        _sounds->PlayOnce(_interfaceSounds->buttonPressed);
        // The flag tells games from the user zone's items: Game sends true, while Avatar, Skin and
        // Frame send false.
        _cancelled->Fire(Item().popupType == UnlockPopupType::Game);
    }

    Inject<ZurParser> _zur;
    Inject<ISoundManagerForViews> _sounds;
    Inject<ApplicationSoundsConfiguration> _interfaceSounds;
    Inject<UserZoneConfiguration> _userZone;
    Inject<UnlockAvatarAction> _unlockAvatar;
    Inject<NewUnlockSkinAction> _unlockSkin;
    Inject<UnlockFrameAction> _unlockFrame;
    Inject<lobby::BuyGameAction> _buyGame;
    Inject<lobby::BuyGameFromEventsAction> _buyEventGame;
    Inject<marketing::SendCancelUnlockEventAction> _cancelled;
    Handle<MultiLanguageTextUi> _header;
    Handle<Text> _price;
    Handle<Button> _yes;
};
PLEXO_COMPONENT(UnlockItemPopupView);

}  // namespace
}  // namespace plexo::userzone
