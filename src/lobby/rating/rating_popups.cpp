/*
 * Shows the popup that asks for stars and the one that follows a low rating. Both share a base
 * that accepts a single answer and can play a hiding animation before closing. An answer leaves as
 * a signal at once, while what follows a rating, the store page or the low rating popup, waits
 * until the animation has ended. The choice between those two uses the same threshold as the
 * stored never-again flag, so the two must stay in step.
 */
#include "app/configuration/deployment_settings.h"
#include "app/popups/dynamic_game_object.h"
#include "app/texts/multi_language_text_ui.h"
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
    bool Answered() const { return _answered; }
    // Returns at once; the closing happens later in the routine, so callers send their signals
    // before or right after this call and must not count on the popup being gone.
    void HideAndClose() { StartRoutine(Hide()); }
    virtual void OnHidden() {}

private:
    Routine Hide() {
        const Handle<Animator> animator = GetNode().GetComponent<Animator>();
        animator->SetTrigger("Hide");
        co_await Wait::RealSeconds(animator->StateLength("Hide"));
        // Runs before ClosePopup, while the popup's own members can still be used to start what
        // comes next.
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
        fields.Required("rate", _rateButton);
        fields.Required("stars", _stars);
        fields.Required("emptyColor", _emptyColor);
        fields.Required("filledColor", _filledColor);
        fields.Required("title", _title);
        fields.Required("message", _message);
    }

private:
    void OnConstructed() override {
        _title->SetTextId(_configuration->titleTextId);
        _message->SetTextId(_configuration->messageTextId);
        // Showing the popup ends an earlier postponement. Only a new "later" sets it again, so if
        // the game ends with the popup open, the score decides next time.
        _notPostponed->Fire();
    }

    void OnInstanciated() override {
        GetNode().GetComponent<Animator>()->SetTrigger("Show");
        Light(0);
        _later->OnClick.Add(this, &RateAppPopupView::OnClosePopup);
        _rateButton->OnClick.Add(this, &RateAppPopupView::Rate);
        for (const Handle<Button>& button : _never) button->OnClick.Add(this, &RateAppPopupView::Never);
        for (Int stars = 1; const Handle<Button>& star : _stars) {
            // The number is captured by value, so each star keeps its own place, counted from 1,
            // while the loop's variable moves on.
            star->OnClick.Add(this, [this, stars] { Stars(stars); });
            ++stars;
        }
    }

    // Closing the popup in any way that leads here counts as "later", just as the button does.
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

    void Stars(Int stars) {
        // Only looks at the answer and does not take it: Rate takes it below, and would return
        // early if it were taken here, losing the rating.
        if (Answered()) return;
        _rating = stars;
        _rateButton->SetInteractable(stars > 0);
        Light(stars);
        Rate();
    }

    void Light(Int stars) const {
        for (Int place = 1; const Handle<Button>& star : _stars) {
            // Places count from 1: Light(3) fills places 1 to 3 and empties the rest, and Light(0)
            // empties them all.
            star->GetNode().GetComponent<Image>()->SetColor(place++ <= stars ? _filledColor : _emptyColor);
        }
    }

    void Rate() {
        if (!TakeAnswer()) return;
        _rated = true;
        _rate->Fire(_rating);
        // Matched by the enabling signal in OnDeInstanciated, which is sent only after a rating.
        _disableUi->Fire(false);
        HideAndClose();
    }

    void OnHidden() override {
        if (!_rated) return;
        // With a threshold of 4, 3 stars open the low rating popup, while 4 lead to the store.
        if (_rating < _configuration->minimumScoreToNotShowPopupAgain) return _showLowRate->Fire();
        _opener->Open(fmt::format("{}/store/apps/details?id={}", _deployment->storeWebHost, _deployment->packageId));
    }

    void OnDeInstanciated() override {
        // The guard keeps "later" and "never" from enabling an interface that they did not
        // disable.
        if (_rated) _enableUi->Fire();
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

    Handle<MultiLanguageTextUi> _title;
    Handle<MultiLanguageTextUi> _message;
    Handle<Button> _later;
    std::vector<Handle<Button>> _never;
    Handle<Button> _rateButton;
    std::vector<Handle<Button>> _stars;
    Color _emptyColor;
    Color _filledColor;
    /// Stars chosen; none until the player chooses.
    Int _rating = 0;
    /// By a star or the rate button.
    bool _rated = false;
};
PLEXO_COMPONENT(RateAppPopupView);

class LowRatePopupView final : public EasingPopup {
public:
    void Describe(Fields& fields) override {
        DynamicPopup::Describe(fields);
        fields.Required("contactUs", _contactUs);
        fields.Required("title", _title);
        fields.Required("message", _message);
        fields.Required("contactUsLabel", _contactUsLabel);
    }

private:
    void OnConstructed() override {
        _title->SetTextId(_configuration->lowRateTitleTextId);
        _message->SetTextId(_configuration->lowRateMessageTextId);
        _contactUsLabel->SetTextId(_configuration->contactUsButtonTextId);
    }

    void OnInstanciated() override { _contactUs->OnClick.Add(this, &LowRatePopupView::ContactUs); }
    // Runs whichever answer closed the popup, so the wait before the next request starts from
    // here.
    void OnDeInstanciated() override { _resetSessions->Fire(); }

    void OnClosePopup() override {
        if (!TakeAnswer()) return;
        _track->Fire(marketing::EventsNames::PopupReviewStoresNegativeEnd);
        HideAndClose();
    }

    // Closes without the hiding animation, unlike OnClosePopup, so the popup does not linger once
    // support has been asked for.
    void ContactUs() {
        if (!TakeAnswer()) return;
        _track->Fire(marketing::EventsNames::PopupReviewStoresNegativeContact);
        _openSupport->Fire();
        ClosePopup();
    }

    Inject<ResetRateSessionsAction> _resetSessions;
    Inject<SupportPopupSubmitAction> _openSupport;
    Inject<marketing::SendDataEventAction> _track;
    Inject<RateOurAppConfiguration> _configuration;
    Handle<Button> _contactUs;
    Handle<MultiLanguageTextUi> _title;
    Handle<MultiLanguageTextUi> _message;
    Handle<MultiLanguageTextUi> _contactUsLabel;
};
PLEXO_COMPONENT(LowRatePopupView);

}  // namespace
}  // namespace plexo::lobby
