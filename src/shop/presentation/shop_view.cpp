// The frame of the shop's window. It is there at once, and builds its content when the loading has ended.
#include "app/popups/dynamic_game_object.h"
#include "app/popups/popup_configuration.h"
#include "app/popups/window_to_window.h"
#include "engine/animation/animator.h"
#include "engine/scene/methods.h"
#include "engine/ui/button.h"
#include "foundation/errors/error_signals.h"
#include "managers/sound/sound.h"
#include "marketing/marketing_signals.h"
#include "push/push_signals.h"
#include "shop/presentation/shop_scroll_area_view.h"
#include "shop/presentation/window_signals.h"

namespace plexo::shop {
namespace {

using enum ShopPositionPreset;

/// A tab scrolls the list, and a drag of the list moves the highlight.
class ShopNavigationBarView final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("close", _close);
        fields.Required("credits", _credits);
        // A bar may lack this tab, so Awake tests the handle before it listens.
        fields.Optional("offers", _offers);
        fields.Required("animator", _animator);
    }

    // Both bars hear the same position notification; the test lets only one that is switched on
    // move the list.
    void SetPositionPreset(ShopPositionPreset preset) {
        if (!GetNode().IsActiveSelf()) return;
        if (_area) _area->ScrollTo(preset);
        Highlight(preset);
    }

private:
    // A bar that is switched on by a later refresh must know the list too.
    void OnInjected() override {
        _changePosition->Add(this, &ShopNavigationBarView::SetPositionPreset);
        _areaReady->Add(this, [this](const Handle<ShopScrollAreaView>& area) {
            // The bar can be there before the list. An active bar now applies its remembered
            // section to the list; an inactive one just keeps the handle.
            _area = area;
            SetPositionPreset(_positionPreset);
        });
    }

    void Awake() override {
        _close->OnClick.Add(this, &ShopNavigationBarView::Close);
        _credits->OnClick.Add(this, [this] { Press(Credits); });
        if (_offers) _offers->OnClick.Add(this, [this] { Press(Offers); });
    }

    void Update() override {
        // During an automatic scroll the list already names its target section, so the highlight
        // does not flicker back to the one it leaves.
        if (_area) Highlight(_area->PositionPreset());
    }

    void Press(ShopPositionPreset preset) {
        _sounds->PlayOnce(_configuration->shopMenuPress);
        SetPositionPreset(preset);
    }

    // Update calls this every frame once there is a list, so only a change may play anything. For
    // a press on Credits while Offers is lit, the exchange returns Offers, the pair picks the
    // animation and the snap sounds; the next frame finds Credits twice and returns.
    void Highlight(ShopPositionPreset preset) {
        const ShopPositionPreset previous = std::exchange(_positionPreset, preset);
        if (previous == preset) return;
        _animator->Play(_configuration->SectionChange(previous, preset));
        // The list clicks into its new section.
        if (_area) _sounds->PlayOnce(_configuration->shopMenuSnap);
    }

    void Close() {
        // A second press while the window is leaving would otherwise fire the return and the event
        // again.
        _close->OnClick.RemoveAll(this);
        _returnToOrigin->Fire();
        _sendEvents->Fire({marketing::EventsTokens::StoreExit, marketing::EventsNames::StoreExit});
    }

    Inject<ShopConfiguration> _configuration;
    Inject<ISoundManagerForViews> _sounds;
    Inject<ChangeShopPositionNotification> _changePosition;
    Inject<ScrollAreaReadySignal> _areaReady;
    Inject<ReturnToOriginAction> _returnToOrigin;
    Inject<marketing::SendDataAndMarketingDefaultEventsAction> _sendEvents;

    Handle<Button> _close;
    Handle<Button> _credits;
    Handle<Button> _offers;
    Handle<Animator> _animator;
    Handle<ShopScrollAreaView> _area;
    ShopPositionPreset _positionPreset = Offers;
};
PLEXO_COMPONENT(ShopNavigationBarView);

/// Plays when it is switched on, and switches itself off again.
class ShopCollectAnimationView final : public Component {
public:
    void Expose(Methods& methods) override {
        // Registered by name, so whatever calls it by that name has to change along with it.
        methods.Add("OnAnimationEnded", [this] { GetNode().SetActive(false); });
    }
};
PLEXO_COMPONENT(ShopCollectAnimationView);

class ShopView final : public DynamicWindow {
public:
    void Describe(Fields& fields) override {
        DynamicWindow::Describe(fields);
        fields.Required("spinner", _spinner);
        fields.Required("megapackBar", _megapackBar);
        fields.Required("standardBar", _standardBar);
        fields.Required("contentTemplate", _contentTemplate);
        fields.Required("contentParent", _contentParent);
        fields.Required("ticketsCollect", _ticketsCollect);
        fields.Required("creditsCollect", _creditsCollect);
    }

    void Expose(Methods& methods) override {
        methods.Add("ShowShopAnimationEnded", [this] { _closeTransitionScreen->Fire(); });
    }

private:
    // The listeners are added before the last line starts the loading, because its first step
    // raises the notification that shows the spinner.
    void OnInstanciated() override {
        // LoadShopSequence sends false only after a success; its failure arrives as
        // ShopLoadFailedNotification and closes the window without building content.
        Hear<ShopLoadingVisibleNotification, Bool>(
            [this](bool visible) { visible ? _spinner->SetActive(true) : OnLoadEnded(); });
        Hear<ShopLoadFailedNotification>([this] { ClosePopup(); });
        Hear<OpenCustomWindowTimeoutErrorSignal>([this] { OpenTimeoutPopup(); });
        Hear<SetMegaPackNavigationarNotification>([this] { ShowBar(*_megapackBar, *_standardBar); });
        Hear<SetStandardNavigationBarNotification>([this] {
            ShowBar(*_standardBar, *_megapackBar);
            // No offers means no backgrounds to wait for, so the spinner can go now. The offers'
            // bar leaves it on until ShopMegapacksLoadedSignal.
            OnMegapacksLoaded();
        });
        Hear<ShopMegapacksLoadedSignal>([this] { OnMegapacksLoaded(); });
        // A refresh while the window is open: the content stays, and the spinner shows until one
        // of the two handlers above takes it away.
        Hear<push::MegapackNotification>([this] {
            _spinner->SetActive(true);
            _updateMegapacks->Fire();
        });
        Hear<ShopBonusRedeemNotification>([this] { _ticketsCollect->SetActive(true); });
        Hear<ShowCollectCreditsShopAnimationNotification>([this] { _creditsCollect->SetActive(true); });
        _initializeShop->Fire();
    }

    /// Until the window is closed.
    template <class Notification, class... Payload, class Listener>
    void Hear(Listener listener) {
        // Payload cannot be deduced from the listener, so a call names its types, as with Bool
        // above, and names none when the listener takes nothing. The guard sits in this wrapper,
        // so the listeners need no test of their own.
        GetContainer().Resolve<Notification>().Add(this, [this, listener](Payload... payload) {
            if (!IsClosed()) listener(payload...);
        });
    }

    // Builds the content but leaves the spinner on: the catalogue's notifications follow, and
    // OnMegapacksLoaded removes it when there is something to see.
    void OnLoadEnded() {
        if (_timeoutPopup) _timeoutPopup->Close();
        _content = _creator->Create({_contentTemplate, ModuleType::Shop}, _contentParent);
        _sounds->PlayOnce(_configuration->openSection);
    }

    void OnMegapacksLoaded() {
        // Without content there is nothing to show behind the spinner yet, so it stays.
        if (_content) _spinner->SetActive(false);
    }

    // The bar must be active before it gets the position, which it would ignore otherwise. A
    // refresh comes through here too, so it scrolls back to the section the window was opened
    // with: opened on Credits and dragged to Offers, it returns to Credits.
    void ShowBar(ShopNavigationBarView& shown, ShopNavigationBarView& hidden) {
        hidden.GetNode().SetActive(false);
        shown.GetNode().SetActive(true);
        shown.SetPositionPreset(GetPoco<WindowShopPoco>().initialShopPosition);
    }

    void OpenTimeoutPopup() {
        if (_timeoutPopup) return;
        _timeoutPopup =
            _creator->Create(SystemPopupCreatorData(_popUps->customTimeoutErrorPopup, _popUps->customTimeoutErrorTitle,
                                                    ModuleType::SystemPopup, _popUps->popupErrorSortingLayer),
                             GetNode().Parent());
    }

    void OnDeInstanciated() override {
        if (_content) _content->Close();
        // The popup was created under the window's parent, beside the window and not inside it, so
        // it is closed separately.
        if (_timeoutPopup) _timeoutPopup->Close();
    }

    Inject<app::PopUpConfiguration> _popUps;
    Inject<IDynamicGameObjectCreator> _creator;
    Inject<ShopConfiguration> _configuration;
    Inject<ISoundManagerForViews> _sounds;
    Inject<InitializeShopAction> _initializeShop;
    Inject<UpdateNewMegapackAction> _updateMegapacks;
    Inject<CloseTransitionScreenBetweenWindowsAction> _closeTransitionScreen;

    Handle<Node> _spinner;
    Handle<ShopNavigationBarView> _megapackBar;
    Handle<ShopNavigationBarView> _standardBar;
    TemplateName _contentTemplate;
    Handle<Node> _contentParent;
    Handle<Node> _ticketsCollect;
    Handle<Node> _creditsCollect;

    Handle<DynamicGameObject> _content;
    Handle<DynamicGameObject> _timeoutPopup;
};
PLEXO_COMPONENT(ShopView);

}  // namespace
}  // namespace plexo::shop
