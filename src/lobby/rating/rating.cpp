// When a player is asked for a rating, and what each answer changes.
#include "app/popups/popup_signals.h"
#include "engine/scene/installer.h"
#include "lobby/rating/rate_our_app_configuration.h"
#include "lobby/rating/rating_signals.h"
#include "marketing/marketing_signals.h"
#include "server/storage/local_storage.h"

namespace plexo::lobby {
namespace {

using marketing::EventsNames;

// Keeps the rating state in local storage, under keys that the configuration names: a launch
// counter, the last score, and the two flags for "later" and for never again. Nothing is cached
// here, so each decision reads what was last written.
class RatePopupStorageRules final : public Object, public IInitializable {
public:
    /// Each launch is a session.
    void Initialize() override { _storage->SetInt(_rules->numberOfSessionsField, Sessions() + 1); }

    // The order of the checks matters: the never-again flag beats everything, a postponement then
    // decides alone whatever the score, and only after both does the score count. With
    // sessionsToPostPone at 3, "later" puts the counter at 0, and the third launch after it brings
    // it to 3, which lets the popup show again.
    bool HaveToShow() const {
        if (_storage->GetBool(_rules->dontShowAgainRatePopupField)) return false;
        if (_storage->GetBool(_rules->postPoneField)) return Sessions() >= _rules->sessionsToPostPone;
        const Int score = _storage->GetInt(_rules->scoreField, kNeverRated);
        if (score == kNeverRated) return true;
        // A low score is not final. The counter goes back to 0 when the low rating popup goes
        // away, so the launches are counted from then.
        return score <= _rules->minimumScoreToNotShowPopupAgain && Sessions() >= _rules->maxSessionsToShowPopoup;
    }

    // The flag is written both ways: with a threshold of 4, 4 stars store true and 3 store false.
    void SetScore(Int stars) {
        _storage->SetInt(_rules->scoreField, stars);
        SetDontShowAgain(stars >= _rules->minimumScoreToNotShowPopupAgain);
    }

    void SetDontShowAgain(bool never) { _storage->SetBool(_rules->dontShowAgainRatePopupField, never); }
    void SetPostponed(bool postponed) { _storage->SetBool(_rules->postPoneField, postponed); }
    void ResetSessions() { _storage->SetInt(_rules->numberOfSessionsField, 0); }

private:
    // Read when no score is stored. Being below zero, it cannot be taken for a number of stars.
    static constexpr Int kNeverRated = -1;

    Int Sessions() const { return _storage->GetInt(_rules->numberOfSessionsField); }

    Inject<RateOurAppConfiguration> _rules;
    Inject<PlayerPrefStorageInteractor> _storage;
};

// Turns the signals of the rating popups into storage changes, further popups and marketing
// events, so that the popups themselves never touch the storage.
class RateAppController final : public Object, public IInitializable {
public:
    void Initialize() override {
        _show->Add(this, &RateAppController::Show);
        _showLowRate->Add(this, &RateAppController::ShowLowRate);
        _rated->Add(this, &RateAppController::Rate);
        _postponed->Add(this, &RateAppController::Postpone);
        _notPostponed->Add(this, [this] { _rules->SetPostponed(false); });
        _refused->Add(this, [this] { _rules->SetDontShowAgain(true); });
        _resetSessions->Add(this, [this] { _rules->ResetSessions(); });
    }

private:
    // When the rules say no, nothing opens and no start event is sent.
    void Show() {
        if (!_rules->HaveToShow()) return;
        Open(_configuration->popupPrefabName, _configuration->popupSortingLayer,
             DynamicObjectsConfiguration::kRateAppPopup);
        _track->Fire(EventsNames::PopupReviewStoresStart);
    }

    // Does not ask HaveToShow, since this popup follows a rating just given.
    void ShowLowRate() {
        Open(_configuration->lowRatingPopupName, _configuration->lowRatingpopupSortingLayer,
             DynamicObjectsConfiguration::kLowRatePopup);
        _track->Fire(EventsNames::PopupReviewStoresNegativeStart);
    }

    void Rate(Int stars) {
        _trackRating->Fire(stars);
        _rules->SetScore(stars);
    }

    // Both writes are needed: the flag makes HaveToShow compare with sessionsToPostPone, and the
    // reset starts that count at this answer. Without the reset, a counter already past the limit
    // would let the popup return at once.
    void Postpone() {
        _track->Fire(EventsNames::PopupReviewStoresClose);
        _rules->SetPostponed(true);
        _rules->ResetSessions();
    }

    void Open(const std::string& popup, SortingLayer layer, const DynamicObjectOptions& options) {
        _openPopup->Fire({.prefabUrl = popup,
                          .moduleType = ModuleType::CommonApplication,
                          .dynamicType = DynamicObjectType::Dispatchable,
                          .options = options,
                          .sortingLayer = layer});
    }

    Inject<RateOurAppConfiguration> _configuration;
    Inject<RatePopupStorageRules> _rules;
    Inject<OpenPriorizedPopupAction> _openPopup;
    Inject<marketing::SendDataEventAction> _track;
    Inject<marketing::SendPopupReviewStoresEndEventAction> _trackRating;

    Inject<ShowRateAppPopupAction> _show;
    Inject<ShowLowRatePopupAction> _showLowRate;
    Inject<SetRatingScoreToPlayerPrefsAction> _rated;
    Inject<SetPostponeRateAction> _postponed;
    Inject<SetNoPostponeRateAction> _notPostponed;
    Inject<SetDontShowAgainRatePopupToLocalStorageAction> _refused;
    Inject<ResetRateSessionsAction> _resetSessions;
};

class RateAppInstaller final : public Installer {
public:
    void Describe(Fields& fields) override { fields.Required("configuration", _configuration); }

    void InstallBindings(Container& container) override {
        container.BindValue(_configuration);
        container.Bind<RatePopupStorageRules>();
        container.Bind<RateAppController>();
    }

private:
    RateOurAppConfiguration _configuration;
};
PLEXO_COMPONENT(RateAppInstaller);

}  // namespace
}  // namespace plexo::lobby
