/*
 * Shows a held level-up with its rewards, plays its sound and passes the player's presses on as
 * actions. OnConstructed fills the texts from the popup's own data, and OnInstanciated then starts
 * the sound and connects the buttons. Pressing OK blocks the input and asks for the redeem, whose
 * controller closes the popup. OnDeInstanciated releases the sound and the input.
 */
#include "app/popups/dynamic_game_object.h"
#include "app/ui/base_buttons.h"
#include "app/ui_blocker/ui_blocker_model.h"
#include "engine/text/text.h"
#include "foundation/zur_parser.h"
#include "managers/sound/sound.h"
#include "rewards/levelup/level_up_configuration.h"
#include "rewards/levelup/level_up_model.h"

namespace plexo::rewards {

/// One reward. It is hidden when there is none of it.
class LevelUpPopupValueItemView final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("amount", _amount);
        fields.Optional("unit", _unit);
    }

    void SetValue(Long value) {
        // Only zero hides the item; the text below is set in either case.
        GetNode().SetActive(value != 0);
        // For the unit "VIP" the extra texts are "+" and " VIP"; another unit gets no plus, and
        // without a unit both are empty.
        _zur->SetFormattedText(*_amount, value, _zur->Types().common.levelUpPopUpItem, _unit == "VIP" ? "+" : "",
                               _unit.empty() ? "" : " " + _unit);
    }

private:
    Inject<ZurParser> _zur;
    Handle<Text> _amount;
    std::string _unit;
};
PLEXO_COMPONENT(LevelUpPopupValueItemView);

/// Its close buttons redeem the level-up, and only the redeem's answer closes it.
class LevelUpPopupView final : public DynamicPopup {
public:
    void Describe(Fields& fields) override {
        // The base describes its own fields, which would be lost without this call.
        DynamicPopup::Describe(fields);
        fields.Required("level", _level);
        fields.Required("credits", _credits);
        fields.Required("tickets", _tickets);
        fields.Required("vips", _vips);
        fields.Required("maxBet", _maxBet);
        fields.Required("bonus", _bonus);
        fields.Required("okButton", _okButton);
        fields.Required("shareCheckbox", _shareCheckbox);
    }

private:
    void OnConstructed() override {
        // The type must be the one that the enqueueing controller puts into the popup's poco.
        const auto& levelUp = GetPoco<LevelUpPopupPresentationPoco>();
        _level->SetText(std::to_string(levelUp.level));
        _credits->SetValue(levelUp.credits);
        _tickets->SetValue(levelUp.tickets);
        _vips->SetValue(levelUp.vipPoints);
        _maxBet->SetActive(levelUp.maxBet);
        // Follows the same flag as the node above, as a changed highest bet also changes the
        // bonuses.
        _bonus->SetActive(levelUp.maxBet);
    }

    void OnInstanciated() override {
        _enableUi->Fire();
        _sound = _sounds->Create(_configuration->sound.Get(), SoundType::Fx, false);
        _sound->Play();
        // The mark follows the model only: a press asks for the change, and the model's answer shows it.
        _shareUpdated->Add(this, [this](Bool share) { _shareCheckbox->SetChecked(share); });
        // The toggle controller flips the model's value, and SetShare then fires the notification
        // handled above.
        _shareCheckbox->GetButton().OnButtonPressed.Add(this, [this] { _toggleShare->Fire(); });
        // On the press: it blocks the input at once, so that a second tap cannot reach the popup.
        _okButton->OnButtonPressed.Add(this, &LevelUpPopupView::OnClosePopup);
    }

    // Closes nothing itself. After a first failure that is no refusal, the redeem controller
    // leaves the popup open and enables the input, so the player can press again.
    void OnClosePopup() override {
        // Comes before the redeem, so that the block is in place before any answer can lift it.
        _disableUi->Fire(false);
        _redeem->Fire();
    }

    void OnDeInstanciated() override {
        // Empty if the popup goes away without having been instanciated.
        if (_sound) {
            _sound->Stop(true);
            _sound->Dispose();
        }
        // Lifts the block set by OnClosePopup. The controller's methods that close the popup do
        // not fire this themselves.
        _enableUi->Fire();
    }

    Inject<LevelUpConfiguration> _configuration;
    Inject<ISoundManagerForViews> _sounds;
    Inject<DisableUiAction> _disableUi;
    Inject<EnableUiAction> _enableUi;
    Inject<RedeemLevelUpAction> _redeem;
    Inject<ToggleShareLevelUpAction> _toggleShare;
    Inject<LevelUpUpdateShareToggleNotification> _shareUpdated;

    Handle<Text> _level;
    Handle<LevelUpPopupValueItemView> _credits;
    Handle<LevelUpPopupValueItemView> _tickets;
    Handle<LevelUpPopupValueItemView> _vips;
    Handle<Node> _maxBet;
    Handle<Node> _bonus;
    Handle<BaseButtonMonobehaviour> _okButton;
    Handle<BaseToggleMonobehaviour> _shareCheckbox;
    // Held from OnInstanciated on, so that the sound can be cut off when the popup goes.
    SoundPtr _sound;
};
PLEXO_COMPONENT(LevelUpPopupView);

}  // namespace plexo::rewards
