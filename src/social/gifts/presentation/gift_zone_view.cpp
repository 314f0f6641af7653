/*
 * Shows the gift window and turns its touches into signals. A received gift asks for the gifts
 * again, and the zone that comes back through the notification redraws slots, panels and the
 * button that opens all gifts. Touching a slot locks the slots until a refresh or the enabling
 * notification frees them. The window and its help share one flag, which decides which panel shows
 * and what a press on the background does.
 */
#include "app/popups/dynamic_game_object.h"
#include "app/ui_blocker/ui_blocker_model.h"
#include "engine/graphics/image.h"
#include "engine/text/text.h"
#include "marketing/marketing_signals.h"
#include "push/push_signals.h"
#include "social/friends_zone_signals.h"
#include "social/gifts/presentation/gift_signals.h"
#include "social/gifts/presentation/gift_slot_view.h"

namespace plexo::social {
namespace {

class GiftZoneOpenAllButtonView final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("button", _button);
        fields.Required("count", _count);
        fields.Required("price", _price);
        fields.Required("icon", _icon);
    }

    void UpdateRedeemAllGiftsButton(const GiftZonePoco& zone) {
        const Int count = zone.giftCount;
        const Int most = zone.maxNumberOfGifts;
        if (count > most)
            Log::Warning("ERROR: The number of gifts are bigger than the max gifts allowed: {} > {}", count, most);
        // The help quotes this number, so it is raised to the count when more gifts wait than the
        // maximum: with 12 of 10 the configuration gets 12, while the label still reads 12/10.
        _configuration->maxNumOfGifts = std::max(count, most);
        _configuration->redeemAllGiftsPrice = zone.unlockAllProductPrice;

        const bool isOnSale = count > 1;
        // A single gift never counts as full, even with a maximum of 1, because opening all is
        // offered from two gifts on. With a maximum of 10, 2 gifts give the usual look and 10 give
        // the full one.
        const bool isFull = isOnSale && count >= most;
        _count->SetText(fmt::format("{}/{}", count, most));
        _count->SetColor(isFull ? _configuration->maxNumOfGiftsTextColor : _configuration->redeemAllGiftsTextColor);
        _icon->SetSprite((isFull ? _configuration->redeemAllGiftsIconMax : _configuration->redeemAllGiftsIcon).Get());
        _price->SetText("$" + zone.unlockAllProductPrice);
        _button->SetInteractable(isOnSale);
    }

private:
    void Awake() override {
        _button->OnClick.Add(this, [this] { _buy->Fire(); });
    }

    Inject<GiftZoneConfiguration> _configuration;
    Inject<GiftZonePurchaseOpenAllGiftsAction> _buy;
    Handle<Button> _button;
    Handle<Text> _count;
    Handle<Text> _price;
    Handle<Image> _icon;
};
PLEXO_COMPONENT(GiftZoneOpenAllButtonView);

/// Its template shows the charging look, which the first answer ends.
class GiftZoneView final : public DynamicWindow {
public:
    void Describe(Fields& fields) override {
        fields.Required("background", _background);
        fields.Required("help", _help);
        fields.Required("closeHelp", _closeHelp);
        fields.Required("send", _send);
        fields.Required("slots", _slots);
        fields.Required("charging", _charging);
        fields.Required("presentsPanel", _presentsPanel);
        fields.Required("helpPanel", _helpPanel);
        fields.Required("openAll", _openAll);
    }

private:
    void OnConstructed() override {
        _zoneChanged->Add(this, &GiftZoneView::Refresh);
        // The new gift itself is not drawn here: the fetched zone reaches Refresh through the
        // model's notification.
        _giftReceived->Add(this, [this] { _getGifts->Fire(); });
        _slotsEnabled->Add(this, [this] { SetSlotsInteractable(true); });

        for (const Handle<GiftSlotView>& slot : _slots) slot->OnTouchHandler.Add(this, &GiftZoneView::OpenGift);
        // With the help open, the first press only goes back to the presents; a second one closes
        // the window.
        _background->OnClick.Add(this, [this] { _isHelpOpen ? CloseHelp() : ClosePopup(); });
        _help->OnClick.Add(this, [this] { ShowPanel(true); });
        _closeHelp->OnClick.Add(this, &GiftZoneView::CloseHelp);
        _send->OnClick.Add(this, [this] {
            // This window is closed before the invite window is asked for.
            ClosePopup();
            _openInviteWindow->Fire({InitializeSendAndInviteWindowPoco::InhitialTab::SendTab});
        });
    }

    void OnInstanciated() override { _sendEvent->Fire(marketing::EventsNames::PopupGiftsOpen); }

    // The lobby's button must come back whoever closes the window.
    void OnDeInstanciated() override {
        _sendEvent->Fire(marketing::EventsNames::PopupGiftsClosed);
        // The handler also closes the help, which sets its page back to 0, and then sends the
        // notification that makes the lobby's button active again.
        _closeZone->Fire();
    }

    void Refresh(const GiftZonePoco& zone) {
        SetSlotsInteractable(true);
        if (_slots.size() != zone.gifts.size()) Log::Error("ERROR: Different sizes of Slots in server and client");
        // Goes by the window's own slots, so a different number of gifts is harmless to the
        // indexing: with 6 slots and 4 gifts the last two are shown a default slot, and with 8
        // gifts the last two are not drawn.
        for (std::size_t i = 0; i < _slots.size(); ++i)
            _slots[i]->Show(i < zone.gifts.size() ? zone.gifts[i] : GiftSlotPoco());
        _acknowledge->Fire(push::FastToString(push::MessageBrokerType::GiftReceived));
        _charging->SetActive(false);
        // Keeps the panel the player is on, so a gift that arrives during the help does not close
        // it.
        ShowPanel(_isHelpOpen);
        _openAll->UpdateRedeemAllGiftsButton(zone);
    }

    // The interface and the slots are blocked before anything is sent, so a second touch cannot
    // redeem another gift meanwhile. The popup is asked for first, by the gift's type, and the
    // redeeming by its id comes after.
    void OpenGift(const GiftSlotPoco& gift) {
        _disableUi->Fire(true);
        SetSlotsInteractable(false);
        _openPopup->Fire(gift.type);
        _redeem->Fire(gift.giftId);
    }

    void SetSlotsInteractable(bool interactable) {
        for (const Handle<GiftSlotView>& slot : _slots) slot->SetInteractable(interactable);
    }

    // The only place that changes the flag, so the flag and the two panels always agree.
    void ShowPanel(bool help) {
        _isHelpOpen = help;
        _helpPanel->SetActive(help);
        _presentsPanel->SetActive(!help);
    }

    void CloseHelp() {
        ShowPanel(false);
        // Resets the page number in the help's model, which does not know about the panels.
        _helpClosed->Fire();
    }

    Inject<OpenedGiftZoneNotification> _zoneChanged;
    Inject<push::NewGiftReceivedNotification> _giftReceived;
    Inject<EnableGiftSlotsViewsNotification> _slotsEnabled;
    Inject<GetGiftsAction> _getGifts;
    Inject<CloseGiftZoneAction> _closeZone;
    Inject<OpenGiftContentPopupAction> _openPopup;
    Inject<RedeemSelectedGiftAction> _redeem;
    Inject<GiftZoneHelpCloseAction> _helpClosed;
    Inject<OpenInviteWindowAction> _openInviteWindow;
    Inject<DisableUiAction> _disableUi;
    Inject<push::SendAckAction> _acknowledge;
    Inject<marketing::SendDataEventAction> _sendEvent;

    Handle<Button> _background;
    Handle<Button> _help;
    Handle<Button> _closeHelp;
    Handle<Button> _send;
    // Order matters: the slot at an index shows the gift at the same index of the zone.
    std::vector<Handle<GiftSlotView>> _slots;
    Handle<Node> _charging;
    Handle<Node> _presentsPanel;
    Handle<Node> _helpPanel;
    Handle<GiftZoneOpenAllButtonView> _openAll;
    bool _isHelpOpen = false;
};
PLEXO_COMPONENT(GiftZoneView);

}  // namespace
}  // namespace plexo::social
