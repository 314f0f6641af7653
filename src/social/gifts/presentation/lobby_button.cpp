// The gifts' button in the lobby, and what holds its place until the gift zone's packages have come.
#include "app/popups/dynamic_game_object.h"
#include "app/popups/popup_signals.h"
#include "engine/animation/animator.h"
#include "engine/scene/methods.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "foundation/configuration.h"
#include "managers/assetbundles/ab_download_manager.h"
#include "managers/scenes/scenes_manager.h"
#include "managers/scenes/task_manager.h"
#include "server/session/user_signals.h"
#include "social/gifts/presentation/gift_signals.h"

namespace plexo::social {
namespace {

class GiftIconInstantiator final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("button", _giftIconPrefab);
        fields.Required("sortingLayer", _giftIconSortingLayer);
        fields.Required("placeholder", _placeholder);
        fields.Optional("standIn", _standIn);
    }

    void Expose(Methods& methods) override {
        methods.Add("AnimationFinished", this, &GiftIconInstantiator::CreateButton);
    }

private:
    void Start() override {
        if (_standIn) _standIn->SetActive(false);
        if (_downloads->AreDependenciesDownloaded(ModuleType::GiftZone)) return CreateButton();
        // A hidden animator keeps the trigger until it is shown.
        _downloaded->Add(this, [this] { _placeholder->SetTrigger("Downloaded"); });
    }

    void CreateButton() {
        _downloaded->RemoveAll(this);
        _placeholder->GetNode().SetActive(false);
        _button = _creator->Create(
            {.prefabUrl = _giftIconPrefab, .moduleType = ModuleType::GiftZone, .sortingLayer = _giftIconSortingLayer},
            Handle(GetNode()));
    }

    // The button is hidden while its window is open: its place shows that it is in use, not a hole in the bar.
    void Update() override {
        if (_standIn) _standIn->SetActive(_button && !_button->GetNode().IsActiveSelf());
    }

    Inject<IAbDownloadManager> _downloads;
    Inject<IDynamicGameObjectCreator> _creator;
    Inject<AllAssetBundlesOnDemandDownloadedNotification> _downloaded;
    TemplateName _giftIconPrefab;
    SortingLayer _giftIconSortingLayer = SortingLayer::Default;
    Handle<Animator> _placeholder;
    Handle<Node> _standIn;
    Handle<DynamicGameObject> _button;
};
PLEXO_COMPONENT(GiftIconInstantiator);

/// It is hidden from its press until the window closes, and counts the gifts each time it appears. A popup that
/// clears the lobby's badges as it opens takes the count down only while it covers the button: gifts that still wait
/// are shown again once it has gone, without asking the server.
class GiftsButtonView final : public DynamicGameObject {
public:
    void Describe(Fields& fields) override {
        fields.Required("animator", _animator);
        fields.Required("button", _button);
        fields.Required("amount", _amountText);
    }

private:
    void OnInstanciated() override {
        _animator->SetBool("EnteredLobby", _scenes->GetTargetScene() == SceneName::SlotsWorld);
        _button->OnClick.Add(this, &GiftsButtonView::OpenGiftZone);
        _amountChanged->Add(this, &GiftsButtonView::ShowAmount);
        _cleaned->Add(this, [this] { _animator->SetBool("HasGift", false); });
        _closed->Add(this, [this] { GetNode().SetActive(true); });
        _popupRemoved->Add(this, [this] { ShowAmount(_amount); });
    }

    void OnEnable() override {
        _tasks->ExecuteTaskInmediately(SignalContainer(_getAmount));
        ShowAmount(_amount);
    }

    void ShowAmount(Int amount) {
        _amount = amount;
        _amountText->SetText(std::to_string(amount));
        if (amount > 0 && IsActiveAndEnabled()) _animator->SetBool("HasGift", true);
    }

    void OpenGiftZone() {
        _animator->SetBool("HasGift", false);
        GetNode().SetActive(false);
        _tasks->ExecuteTaskInmediately(SignalContainer(_open));
        _tasks->ExecuteTaskInmediately(SignalContainer(_getGifts), true);
    }

    Inject<ITaskManager> _tasks;
    Inject<IScenesManager> _scenes;
    Inject<OpenGiftZoneAction> _open;
    Inject<GetGiftsAction> _getGifts;
    Inject<GetGiftsAmountAction> _getAmount;
    Inject<GiftsAmountNotification> _amountChanged;
    Inject<ClosedGiftZoneNotification> _closed;
    Inject<CleanNotificationsNotification> _cleaned;
    Inject<ADynamicObjectClosesAction> _popupRemoved;
    Handle<Animator> _animator;
    Handle<Button> _button;
    Handle<Text> _amountText;
    Int _amount = 0;
};
PLEXO_COMPONENT(GiftsButtonView);

}  // namespace
}  // namespace plexo::social
