// The inventory window and its button, and the popups of an activation and of free plays.
#include <charconv>

#include "app/popups/dynamic_game_object.h"
#include "app/popups/popup_signals.h"
#include "engine/animation/animator.h"
#include "engine/scene/methods.h"
#include "engine/scene/template.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "foundation/error_report.h"
#include "foundation/zur_parser.h"
#include "lobby/settings/settings_menu_configuration.h"
#include "managers/assetbundles/asset_bundle_manager.h"
#include "managers/sound/sound.h"
#include "marketing/marketing_signals.h"
#include "push/presentation/acknowledgeable.h"
#include "rewards/powerups/free_play.h"
#include "rewards/powerups/power_up_item_view.h"
#include "rewards/powerups/presentation/power_up_flows.h"
#include "server/session/user_signals.h"

namespace plexo::rewards {
namespace {

using marketing::EventsNames;
using push::MessageBrokerType;

// One cell of the inventory: a power-up, how many of it there are, and a mark that goes away at
// the first press.
class InventoryPowerUpItemView final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("item", _item);
        fields.Required("button", _button);
        fields.Required("amount", _amount);
        fields.Required("exclamation", _exclamation);
    }

    void Construct(const InventoryPowerUpItemPresentationPoco& poco) {
        _item->Show(poco);
        _zur->SetFormattedText(*_amount, poco.amount, _zur->Types().common.powerUps.inventoryNumber);
        _exclamation->SetActive(poco.hasExclamation);
        // The item is copied into the handler, since the reference to the cell's data need not
        // outlive this call. The mark goes as soon as the question is asked, whatever the player
        // then answers.
        _button->OnClick.Add(this, [this, item = poco.item] {
            _confirm->Fire(item);
            _exclamation->SetActive(false);
        });
    }

private:
    Inject<ZurParser> _zur;
    Inject<OpenConfirmActivePowerUpPopupAction> _confirm;
    Handle<PowerUpItemView> _item;
    Handle<Button> _button;
    Handle<Text> _amount;
    Handle<Node> _exclamation;
};
PLEXO_COMPONENT(InventoryPowerUpItemView);

// Opens without its items and waits for the notification that brings them. The help button works
// in the meantime, as it is bound along with that subscription.
class PowerUpInventoryView final : public DynamicWindow {
public:
    void Describe(Fields& fields) override {
        DynamicWindow::Describe(fields);
        fields.Required("list", _list);
        fields.Required("help", _help);
        fields.Required("empty", _empty);
        fields.Required("animator", _animator);
    }

private:
    void OnConstructed() override {
        _received->Add(this, &PowerUpInventoryView::CreatePowerUpItems);
        _help->OnClick.Add(this, [this] { _openHelp->Fire(); });
    }

    void CreatePowerUpItems(const std::vector<InventoryPowerUpItemPresentationPoco>& items) {
        // The list is filled once for each opening. Without this a second notification would add
        // its cells below the first ones.
        _received->RemoveAll(this);
        // Set before the checks below, so the animator hears of the arrival also when the list is
        // empty or the cell's template is missing.
        _animator->SetBool("IsDownloaded", true);
        _empty->SetActive(items.empty());
        const Asset<Template> cell = _packages->GetAssetFromCommonAssetBundle<Template>(
            AssetBundleTypes::WithoutVariant, ModuleType::CommonApplication,
            _configuration->GetInventoryPowerUpItemPrefabUrl());
        // A missing template is reported and leaves the window open with no cells. The event of
        // entering is then not sent, although closing still sends that of leaving.
        if (!cell) {
            _report->Fire({ReportErrorExceptionTypes::kInventoryError,
                           "There is no template " + _configuration->GetInventoryPowerUpItemPrefabUrl()});
            return;
        }
        for (const auto& item : items) Instantiate<InventoryPowerUpItemView>(GetContainer(), *cell, _list.Peek(), item);
        _sendEvent->Fire(EventsNames::PowerUpEnter);
    }

    void OnClosePopup() override {
        _sendEvent->Fire(EventsNames::PowerUpExit);
        ClosePopup();
    }

    // The inventory's messages are acknowledged as the window goes away, where the popup that asks
    // about a single power-up does it on opening.
    void OnDeInstanciated() override { _acknowledge->Fire(FastToString(MessageBrokerType::Inventory)); }

    Inject<OnInventoryPowerupsReceivedNotification> _received;
    Inject<OpenPowerupsHelpAction> _openHelp;
    Inject<push::SendAckAction> _acknowledge;
    Inject<marketing::SendDataEventAction> _sendEvent;
    Inject<PowerUpsConfiguration> _configuration;
    Inject<IAssetBundleManager> _packages;
    Inject<DoAnErrorReportSignal> _report;
    Handle<Node> _list;
    Handle<Button> _help;
    Handle<Node> _empty;
    Handle<Animator> _animator;
};
PLEXO_COMPONENT(PowerUpInventoryView);

/// Asks whether to use a power-up from the inventory.
class ActiveInventoryPowerUpView final : public DynamicPopup {
public:
    void Describe(Fields& fields) override {
        DynamicPopup::Describe(fields);
        fields.Required("item", _item);
        fields.Required("useButton", _use);
    }

private:
    void OnInstanciated() override {
        _acknowledge->Fire(FastToString(MessageBrokerType::Inventory));
        ShowItem(GetPoco<PowerUpItemData>());
        _use->OnClick.Add(this, [this] {
            _sendEvent->Fire(EventsNames::PowerUpUse);
            Answer(true);
        });
    }

    // Closing the popup counts as a refusal, so whoever asked gets an answer either way.
    void OnClosePopup() override { Answer(false); }

    /// Its medal is that of the rarity itself, counted from 1, where the inventory's follows the level table.
    void ShowItem(const PowerUpItemData& item) {
        // Present throws for a type, rarity or level that the configuration does not list. The
        // error is logged and the picture cleared, but the popup stays and can still be answered.
        PowerUpItemPresentationPoco poco;
        try {
            poco = _configuration->Present(item);
        } catch (const PresentationLayerException& unknown) {
            Log::Error("{}", unknown.what());
            return _item->Clear();
        }
        int rarity = 0;
        // The whole name must be a number. "3" gives the place 2, while "3a" stops before its end
        // and an empty name fails to parse: both count as 0 and give the place -1.
        const auto [end, error] = std::from_chars(item.rarity.data(), item.rarity.data() + item.rarity.size(), rarity);
        if (error != std::errc{} || end != item.rarity.data() + item.rarity.size()) rarity = 0;
        poco.indexOfPowerUpLevelToActivate = rarity - 1;
        _item->Show(poco);
    }

    void Answer(bool use) {
        // Once the popup is closed a further press sends nothing. The answer itself does not close
        // the popup here; it carries the item along, so that the receiver knows which power-up was
        // meant.
        if (!IsClosed()) _answer->Fire({{GetPoco<PowerUpItemData>()}, use});
    }

    Inject<PowerUpsConfiguration> _configuration;
    Inject<CloseConfirmActivePowerUpPopupAction> _answer;
    Inject<push::SendAckAction> _acknowledge;
    Inject<marketing::SendDataEventAction> _sendEvent;
    Handle<PowerUpItemView> _item;
    Handle<Button> _use;
};
PLEXO_COMPONENT(ActiveInventoryPowerUpView);

/// Closes itself as its animation ends.
/// Each level has a look of its own. False, and logged, for a level that the animator does not know.
bool ShowLevel(Animator& animator, Int rarity) {
    // A rarity of 2 asks for the trigger "Level2". Its presence is checked first so that the
    // caller can react to a missing look, as the activation's popup does by closing.
    const std::string trigger = fmt::format("Level{}", rarity);
    if (!animator.HasParameter(trigger)) {
        Log::Warning("The power-up's animation has no level {}", rarity);
        return false;
    }
    animator.SetTrigger(trigger);
    return true;
}

class ActivePowerUpAnimationView final : public DynamicPopup {
public:
    void Describe(Fields& fields) override {
        DynamicPopup::Describe(fields);
        fields.Required("item", _item);
    }

    void Expose(Methods& methods) override {
        // Published under this name to be called from outside the code. The string must stay in
        // step with its caller, for nothing else closes the popup once its level's animation has
        // started.
        methods.Add("OnAnimationEnded", this, &ActivePowerUpAnimationView::OnAnimationEnded);
    }

private:
    void OnInstanciated() override {
        const auto& powerUp = GetPoco<PowerUpResponseVo>();
        _item->Show(powerUp);
        // Without a look of its level the animation could never end and close it.
        if (!ShowLevel(*GetNode().GetComponent<Animator>(), powerUp.rarity)) return ClosePopup();
        // A level without a clip plays none.
        if (const Asset<Sound> clip =
                _configuration->GetPowerUpPopupAudioConfiguration(powerUp.type).ClipOfRarity(powerUp.rarity))
            _sounds->PlayOnce(clip);
    }

    void OnAnimationEnded() { ClosePopup(); }

    Inject<PowerUpsConfiguration> _configuration;
    Inject<ISoundManagerForViews> _sounds;
    Handle<PowerUpItemView> _item;
};
PLEXO_COMPONENT(ActivePowerUpAnimationView);

// Tells how many free plays were won and waits for the player to close it.
class FreePlayPopUpView final : public DynamicPopup {
public:
    void Describe(Fields& fields) override {
        DynamicPopup::Describe(fields);
        fields.Required("item", _item);
        fields.Required("number", _number);
        fields.Required("animator", _animator);
    }

private:
    void OnInstanciated() override {
        const auto& poco = GetPoco<FreePlayPopUpPoco>();
        _zur->SetFormattedText(*_number, poco.freeSpins, _zur->Types().slots.freeSpins);
        // Built just for the picture: the scope and type are fixed, the rarity comes from the
        // popup's data, and the remaining fields keep their defaults, so no times should be read
        // from it.
        _item->Show(PowerUpResponseVo{PowerUpEnums::Scope::slots, PowerUpEnums::Type::freeplays, poco.rarity});
        // The animator is enabled before the trigger is set on it.
        _animator->SetEnabled(true);
        // The result can be ignored here: the player closes this popup, so a missing look does not
        // leave it waiting for an animation's end.
        ShowLevel(*_animator, poco.rarity);
        // Rarities count from 1 and the clips from 0, so rarity 1 takes the clip at 0. Without a
        // clip the popup stays silent.
        if (const Asset<Sound> clip = _configuration->GetAudio(static_cast<int>(poco.rarity) - 1))
            _sounds->PlayOnce(clip);
    }

    void OnClosePopup() override {
        // A second press must not get through, because each closing action starts a spin.
        if (IsClosed()) return;
        _press.Play();
        _closed->Fire();
        ClosePopup();
    }

    Inject<ZurParser> _zur;
    Inject<ISoundManagerForViews> _sounds;
    lobby::SettingsButtonSound _press;
    Inject<CloseFreePlayPopupAction> _closed;
    Inject<PowerUpFreePlayPopUpConfiguration> _configuration;
    Handle<PowerUpItemView> _item;
    Handle<Text> _number;
    Handle<Animator> _animator;
};
PLEXO_COMPONENT(FreePlayPopUpView);

// Shows whether the inventory has news. An arriving message goes to the base class's handler for
// messages; an acknowledgement, a general cleaning of notifications and a press of the button all
// go to its handler for acknowledgements.
class InventoryButtonMediator final : public push::AcknowledgeableButton {
    void Awake() override {
        _arrived->Add(this, &InventoryButtonMediator::OnMessageReceived);
        _acknowledged->Add(this, &InventoryButtonMediator::OnAckReceived);
        _clean->Add(this, &InventoryButtonMediator::OnAckReceived);
        _button->OnClick.Add(this, &InventoryButtonMediator::OnAckReceived);
    }

    Inject<push::NewPowerUpInventoryNotification> _arrived;
    Inject<push::InventoryAckNotification> _acknowledged;
    Inject<CleanNotificationsNotification> _clean;
};
PLEXO_COMPONENT(InventoryButtonMediator);

}  // namespace
}  // namespace plexo::rewards
