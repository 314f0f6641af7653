#include "app/configuration/deployment_settings.h"
#include "app/popups/dynamic_game_object.h"
#include "app/ui_blocker/ui_blocker_model.h"
#include "engine/animation/animator.h"
#include "engine/graphics/image.h"
#include "engine/ui/button.h"
#include "lobby/rating/rate_our_app_configuration.h"
#include "lobby/rating/rating_signals.h"
#include "lobby/support/support_signals.h"
#include "marketing/marketing_signals.h"
#include "platform/device/url_opener.h"

namespace plexo::lobby {
namespace {

/// A popup that eases out before it closes, and takes one answer only.
class EasingPopup : public DynamicPopup {
protected:
    /// False when an answer has been given already.
    bool TakeAnswer() { return !std::exchange(_answered, true); }
    void HideAndClose() { StartRoutine(Hide()); }
    virtual void OnHidden() {}

private:
    Routine Hide() {
        const Handle<Animator> animator = GetNode().GetComponent<Animator>();
        animator->SetTrigger("Hide");
        co_await Wait::RealSeconds(animator->StateLength("Hide"));
        OnHidden();
        ClosePopup();
    }

    bool _answered = false;
};

class RateAppPopupView final : public EasingPopup {
public:
    void Describe(Fields& fields) override {
        DynamicPopup::Describe(fields);
        fields.Required("later", _later);
        fields.Required("never", _never);
        fields.Required("stars", _stars);
        fields.Required("filledStar", _filledStar);
    }

private:
    void OnConstructed() override {
        _notPostponed->Fire();
        _later->OnClick.Add(this, &RateAppPopupView::OnClosePopup);
        for (const Handle<Button>& button : _never) button->OnClick.Add(this, &RateAppPopupView::Never);
        for (Int rating = 1; const Handle<Button>& star : _stars) {
            star->OnClick.Add(this, [this, rating] { Rate(rating); });
            ++rating;
        }
    }

    void OnClosePopup() override {
        if (!TakeAnswer()) return;
        _postpone->Fire();
        HideAndClose();
    }

    void Never() {
        if (!TakeAnswer()) return;
        _refuse->Fire();
        HideAndClose();
    }

    void Rate(Int rating) {
        if (!TakeAnswer()) return;
        _rating = rating;
        for (const Handle<Button>& star : std::span(_stars).first(static_cast<std::size_t>(rating))) {
            star->GetNode().GetComponent<Image>()->SetSprite(_filledStar);
        }
        _rate->Fire(rating);
        _disableUi->Fire(false);
        HideAndClose();
    }

    void OnHidden() override {
        if (!_rating) return;
        if (*_rating < _configuration->minimumScoreToNotShowPopupAgain) return _showLowRate->Fire();
        _opener->Open(fmt::format("{}/store/apps/details?id={}", _deployment->storeWebHost, _deployment->packageId));
    }

    void OnDeInstanciated() override {
        if (_rating) _enableUi->Fire();
    }

    Inject<RateOurAppConfiguration> _configuration;
    Inject<SetNoPostponeRateAction> _notPostponed;
    Inject<SetPostponeRateAction> _postpone;
    Inject<SetDontShowAgainRatePopupToLocalStorageAction> _refuse;
    Inject<SetRatingScoreToPlayerPrefsAction> _rate;
    Inject<ShowLowRatePopupAction> _showLowRate;
    Inject<DisableUiAction> _disableUi;
    Inject<EnableUiAction> _enableUi;
    Inject<IUrlOpener> _opener;
    Inject<app::DeploymentSettings> _deployment;

    Handle<Button> _later;
    std::vector<Handle<Button>> _never;
    std::vector<Handle<Button>> _stars;
    Asset<Sprite> _filledStar;
    std::optional<Int> _rating;
};
PLEXO_COMPONENT(RateAppPopupView);

class LowRatePopupView final : public EasingPopup {
public:
    void Describe(Fields& fields) override {
        DynamicPopup::Describe(fields);
        fields.Required("contactUs", _contactUs);
    }

private:
    void OnInstanciated() override { _contactUs->OnClick.Add(this, &LowRatePopupView::ContactUs); }
    void OnDeInstanciated() override { _resetSessions->Fire(); }

    void OnClosePopup() override {
        if (!TakeAnswer()) return;
        _track->Fire(marketing::EventsNames::PopupReviewStoresNegativeEnd);
        HideAndClose();
    }

    void ContactUs() {
        if (!TakeAnswer()) return;
        _track->Fire(marketing::EventsNames::PopupReviewStoresNegativeContact);
        _openSupport->Fire();
        ClosePopup();
    }

    Inject<ResetRateSessionsAction> _resetSessions;
    Inject<SupportPopupSubmitAction> _openSupport;
    Inject<marketing::SendDataEventAction> _track;
    Handle<Button> _contactUs;
};
PLEXO_COMPONENT(LowRatePopupView);

}  // namespace
}  // namespace plexo::lobby
