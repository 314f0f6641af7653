// The popup in which the player keeps one of two accounts.
#include "account/facebook/facebook_signals.h"
#include "app/popups/dynamic_game_object.h"
#include "engine/animation/animator.h"
#include "engine/graphics/image.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "foundation/zur_parser.h"
#include "push/push_signals.h"

namespace plexo::account {
namespace {

/// One total of an account, with a bar that compares it to the other account's.
class FacebookAccountInfoItemView final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("text", _text);
        fields.Required("bar", _barLevel);
    }

    // The larger account fills 0.8 of its bar and the other a proportional part. For 500 against
    // 1000 the share is 0.5 and the fill 0.4, while the other account's bar shows 0.8. Equal
    // totals both show 0.8.
    void SetData(Long value, Long otherValue) {
        constexpr float kFillOfTheLarger = 0.8f;

        _zur->SetFormattedText(*_text, value, _zur->Types().common.facebook.merge);
        // Two zeros take the first branch, so they are not divided. The casts keep the division
        // from being a whole-number one, which would give 0 for every smaller total.
        const float share = value >= otherValue ? 1 : static_cast<float>(value) / static_cast<float>(otherValue);
        _barLevel->SetFillAmount(share * kFillOfTheLarger);
    }

private:
    Inject<ZurParser> _zur;
    Handle<Text> _text;
    Handle<Image> _barLevel;
};
PLEXO_COMPONENT(FacebookAccountInfoItemView);

// One of the two accounts on offer, with its totals and the toggle that picks it. The popup reads
// the choice from the toggles and keeps no copy of it.
class MergeAccountToggleView final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("level", _levelItem);
        fields.Required("credits", _creditsItem);
        fields.Required("tickets", _ticketsItem);
        fields.Required("powerUps", _powerUpsItem);
        fields.Required("animator", _animator);
        fields.Required("toggle", _toggle);
    }

    // Each total comes with its counterpart from the other account, so the bars of the two views
    // can be compared by eye.
    void SetData(const FacebookAccountResponseVo& account, const FacebookAccountResponseVo& other) {
        _levelItem->SetData(account.level, other.level);
        _creditsItem->SetData(account.credits, other.credits);
        _ticketsItem->SetData(account.tickets, other.tickets);
        _powerUpsItem->SetData(account.powerUps, other.powerUps);
    }

    bool IsSelected() const { return _toggle->IsOn(); }
    void Select() { _toggle->SetOn(true); }

private:
    void Awake() override {
        _toggle->OnValueChanged.Add(this, [this](bool isSelected) { _animator->SetBool("Selected", isSelected); });
    }

    Handle<FacebookAccountInfoItemView> _levelItem, _creditsItem, _ticketsItem, _powerUpsItem;
    Handle<Animator> _animator;
    Handle<Toggle> _toggle;
};
PLEXO_COMPONENT(MergeAccountToggleView);

// Shows both accounts side by side, preselects the one with the higher level and fires the merge
// with the player's choice. Confirming and dismissing are separate ways out, and only confirming
// merges.
class FacebookMergeAccountPopUpView final : public DynamicPopup {
public:
    void Describe(Fields& fields) override {
        DynamicPopup::Describe(fields);
        fields.Required("cloud", _cloudAccountView);
        fields.Required("current", _currentAccountView);
        fields.Required("confirm", _confirmButton);
        fields.Required("close", _closeButton);
        fields.Required("animator", _animator);
    }

private:
    const FacebookMergePoco& Offer() const { return GetPoco<FacebookMergePoco>(); }

    void OnInstanciated() override {
        // The names bind by position, so changing the order of the members in FacebookMergePoco
        // changes which account each view shows.
        const auto& [current, cloud, cannotBeDismissed] = Offer();
        _confirmButton->OnClick.Add(this, &FacebookMergeAccountPopUpView::OnConfirmButton);
        _closeButton->SetActive(!cannotBeDismissed);
        _cloudAccountView->SetData(cloud, current);
        _currentAccountView->SetData(current, cloud);
        // With the cloud at level 12 and the current account at 7, the cloud is preselected. At
        // equal levels neither is, and the player has to pick.
        if (cloud.level != current.level)
            StartRoutine(PreselectOnceOpen(cloud.level > current.level ? _cloudAccountView : _currentAccountView));
    }

    // Waits in real time for the length of the animator's current state. A choice the player makes
    // meanwhile is kept. The handle is taken by value because the routine outlives the call that
    // starts it.
    Routine PreselectOnceOpen(Handle<MergeAccountToggleView> account) {
        co_await Wait::RealSeconds(_animator->CurrentState().length);
        if (!Choice()) account->Select();
    }

    // The cloud is asked first, so it would win if both toggles were on. No value means that
    // nothing is picked yet.
    std::optional<AccountTypes> Choice() const {
        if (_cloudAccountView->IsSelected()) return AccountTypes::CloudAccount;
        if (_currentAccountView->IsSelected()) return AccountTypes::CurrentAccount;
        return std::nullopt;
    }

    void OnConfirmButton() {
        // Read before the popup closes, as the answer comes from the popup's own toggles. Without
        // a choice the button does nothing and the popup stays open.
        const std::optional<AccountTypes> choice = Choice();
        if (!choice) return;
        ClosePopup();
        _merge->Fire(*choice);
    }

    void OnClosePopup() override {
        // When this is set, a request to close is ignored and confirming is the way out. Otherwise
        // the popup closes without a merge, and the message broker, which the confirm path does
        // not start here, is started first.
        if (Offer().restartOnCloudAccount) return;
        _startBroker->Fire();
        ClosePopup();
    }

    Inject<FacebookMergeAccountAction> _merge;
    Inject<push::InitializeMessageBrokerAction> _startBroker;
    Handle<MergeAccountToggleView> _cloudAccountView;
    Handle<MergeAccountToggleView> _currentAccountView;
    Handle<Button> _confirmButton;
    Handle<Node> _closeButton;
    Handle<Animator> _animator;
};
PLEXO_COMPONENT(FacebookMergeAccountPopUpView);

}  // namespace
}  // namespace plexo::account
