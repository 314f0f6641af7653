// What the player sees after buying a pack or a power-up, and the popup that offers the shop.
#include "app/popups/two_buttons_popup.h"
#include "app/ui/base_buttons.h"
#include "app/ui_blocker/ui_blocker_model.h"
#include "engine/ui/button.h"
#include "foundation/zur_parser.h"
#include "managers/sound/sound.h"
#include "marketing/marketing_signals.h"
#include "platform/text/strings.h"
#include "push/push_signals.h"
#include "rewards/powerups/power_up_item_view.h"
#include "rewards/powerups/power_up_signals.h"
#include "shop/presentation/purchase_signals.h"
#include "shop/shop_configuration.h"
#include "shop/shop_signals.h"

namespace plexo::shop {
namespace {

using marketing::EventsNames;

// The part shared by the confirmations of a pack and of a power-up. Each calls Celebrate from its
// own OnInstanciated.
class ShopConfirmPopup : public DynamicPopup {
protected:
    void Celebrate() {
        _enableUi->Fire();
        _sounds->PlayOnce(_configuration->openSuccess);
    }

private:
    Inject<ShopConfiguration> _configuration;
    Inject<ISoundManagerForViews> _sounds;
    Inject<EnableUiAction> _enableUi;
};

// Shows what the pack held and changes no balance itself: the collect button fires the purchase,
// and CollectShopPopUpController stores the new counters.
class ShopConfirmCreditsPopupView final : public ShopConfirmPopup {
public:
    void Describe(Fields& fields) override {
        fields.Required("credits", _credits);
        fields.Required("tickets", _tickets);
        fields.Required("vips", _vips);
        fields.Required("collect", _collectButton);
    }

private:
    void OnConstructed() override {
        // These are the contents of the pack, not the balance after it: a pack of 500 credits
        // shows 500, whatever the player had.
        const PackProductContentPoco& pack = GetPoco<ShopPopupCreditsPurchasePoco>().pack;
        _zur->SetFormattedText(*_credits, pack.credits, TextType::None);
        _zur->SetFormattedText(*_tickets, pack.tickets, TextType::None);
        _zur->SetFormattedText(*_vips, pack.vips, TextType::None);
    }

    void OnInstanciated() override {
        _closeShop->Fire();
        Celebrate();
        _collectButton->OnClick.Add(this, [this] {
            // A copy, so that the mark can be set without touching the popup's own data. It tells
            // the collector to close this popup once the balance is stored, if it is still the
            // current one by then; in a room, the announcement of new games may come in between.
            // That is why the handler does not close the popup itself.
            ShopPopupCreditsPurchasePoco purchase = GetPoco<ShopPopupCreditsPurchasePoco>();
            purchase.closesPopup = true;
            _collect->Fire(purchase);
        });
        _sendDataEvent->Fire(EventsNames::PopupPurchaseCompletedOpen);
    }

    Inject<ZurParser> _zur;
    Inject<CloseShopAction> _closeShop;
    Inject<CollectShopPopUpAction> _collect;
    Inject<marketing::SendDataEventAction> _sendDataEvent;
    Handle<Text> _credits;
    Handle<Text> _tickets;
    Handle<Text> _vips;
    Handle<Button> _collectButton;
};
PLEXO_COMPONENT(ShopConfirmCreditsPopupView);

// Offers two ways out, saving the power-up or activating it. Both buttons and the picture take the
// item from Item(), so what is fired is what was shown.
class ShopConfirmPowerUpsPopupView final : public ShopConfirmPopup {
public:
    void Describe(Fields& fields) override {
        fields.Required("activate", _useButton);
        fields.Required("save", _saveButton);
        fields.Required("item", _item);
    }

private:
    const ShopPopupPowerUpsPurchasePoco& Bought() const { return GetPoco<ShopPopupPowerUpsPurchasePoco>(); }

    void OnInstanciated() override {
        Celebrate();
        _saveButton->OnButtonReleased.Add(this, [this] {
            // Fired before the popup closes, as Item() reads the purchase that the popup holds.
            _save->Fire(Item());
            ClosePopup();
        });
        _useButton->OnButtonReleased.Add(this, [this] {
            _activate->Fire({Item(), false});
            _sendAck->Fire("inventory");
            ClosePopup();
        });
        _item->Show(Item());
    }

    rewards::PowerUpItemData Item() const { return PowerUpItemOf(Bought(), *_powerUps); }

    Inject<rewards::PowerUpsConfiguration> _powerUps;
    Inject<rewards::SavePowerUpAction> _save;
    Inject<rewards::ActivatePowerUpAction> _activate;
    Inject<push::SendAckAction> _sendAck;
    Handle<BaseButtonMonobehaviour> _useButton;
    Handle<BaseButtonMonobehaviour> _saveButton;
    Handle<rewards::PowerUpItemView> _item;
};
PLEXO_COMPONENT(ShopConfirmPowerUpsPopupView);

/// Offers the shop to a player who cannot pay, and tells marketing how it was answered.
class ShopInsuficientBalancePopup final : public GeneralTwoButtonsPopUpView {
public:
    void Describe(Fields& fields) override {
        // The base class describes its own fields first; without this call they would be left out.
        GeneralTwoButtonsPopUpView::Describe(fields);
        fields.Required("background", _background);
    }

private:
    void OnInstanciated() override {
        // A tap on the background declines like the no button, but under an event of its own.
        _background->OnClick.Add(this, [this] { Decline(EventsNames::PopupNoBalanceClosedCancel); });
    }

    void OnYes() override {
        _sendDataEvent->Fire(EventsNames::PopupNoBalanceClosedYes);
        GeneralTwoButtonsPopUpView::OnYes();
    }

    void OnClosePopup() override { Decline(EventsNames::PopupNoBalanceClosedNo); }

    void Decline(EventsNames how) {
        _sendDataEvent->Fire(how);
        // The qualified name matters: a plain OnClosePopup() would call the override above, which
        // calls Decline again without end.
        GeneralTwoButtonsPopUpView::OnClosePopup();
    }

    Inject<marketing::SendDataEventAction> _sendDataEvent;
    Handle<Button> _background;
};
PLEXO_COMPONENT(ShopInsuficientBalancePopup);

}  // namespace

// Names a bought power-up the way the server does: scope and type are the enumerators' names in
// lower case, so renaming an enumerator changes the text.
rewards::PowerUpItemData PowerUpItemOf(const PowerUpProductContentPoco& bought,
                                       const rewards::PowerUpsConfiguration& powerUps) {
    const bool isFreeSpins = bought.type == ProductContentType::FreeSpins;
    // Free spins are the exception. The general rule would make "freespins" of the enumerator, so
    // the configuration's name takes its place.
    return {ToLower(EnumName(bought.scope)),
            isFreeSpins ? powerUps.GetFreePlaysServerType() : ToLower(EnumName(bought.type)), bought.rarity};
}

}  // namespace plexo::shop
