// The least that a bonus can be: a selection with no items to see, which picks by itself between two screens.
#include "engine/scene/installer.h"
#include "games/videobingo/bonus/base_bonus_mediator.h"
#include "games/videobingo/bonus/selection/selection_bonus_model.h"

namespace plexo::games::videobingo {

class SlotsBonusInstaller final : public Installer {
public:
    // With no item views to count, the number of places on the board is given directly.
    void Describe(Fields& fields) override { fields.Required("items", _board.itemCount); }

    void InstallBindings(Container& container) override {
        BindSelectionBonus(container, _board);
        container.Bind<SelectionBonusModel, BaseBonusModel>();
    }

private:
    SelectionBoard _board;
};
PLEXO_COMPONENT(SlotsBonusInstaller);

// Answers the notifications of the bonus with screens and waits. The intro shows its screen,
// starts the music and reports its end after a fixed time; the summary does the same with its own
// screen. Between them, each reveal is reported as ended as soon as it arrives, since nothing is
// animated.
class SlotsBonusMediator final : public BaseBonusMediator {
public:
    void Describe(Fields& fields) override {
        fields.Required("intro", _intro);
        fields.Required("resume", _resume);
        fields.Required("balance", _balanceResume);
        fields.Required("totalWon", _gameTotalWonResume);
        fields.Required("autoselection", _autoselection);
        fields.Required("music", _musicClip);
    }

    void Initialize() override {
        BaseBonusMediator::Initialize();
        _startIntro->Add(this, &SlotsBonusMediator::LaunchIntro);
        // The second flag is ignored: the first countdown and the later ones last equally long.
        _setTimeoutState->Add(this, [this](Bool isActive, Bool) { SetCountdown(isActive, _autoselection); });
        _updateItem->Add(this, &SlotsBonusMediator::UpdateItem);
        _updatedBalance->Add(this, &SlotsBonusMediator::UpdateBalance);
        _updatedTotalWon->Add(this, &SlotsBonusMediator::UpdateTotalWonCredits);
        _updatedBonusWon->Add(this, &SlotsBonusMediator::UpdateTotalWonCredits);
        _startSummary->Add(this, &SlotsBonusMediator::LaunchResume);
        // The manager told it before this bonus was made.
        UpdateBalance(_user->Credits());
    }

private:
    static constexpr Float kIntroSeconds = 3;
    static constexpr Float kResumeSeconds = 10;

    void LaunchIntro() {
        _intro->SetActive(true);
        _music.Loop(_musicClip);
        // The screen is hidden before the end is reported, so whatever follows the intro does not
        // start beneath it.
        StartRoutine(CallAfter(kIntroSeconds, [this] {
            _intro->SetActive(false);
            _introEnded->Fire();
        }));
    }

    void UpdateItem(const ItemViewValue& item) {
        // A win, an exit or a ghost is answered from within its own update. Idle items and prizes
        // already won are only shown, with no end to report, just as SelectionItemBonusView drops
        // their callback.
        if (item.itemState != ItemState::Idle && item.itemState != ItemState::AlreadyWon) _itemAnimationEnded->Fire();
    }

    void LaunchResume() {
        _resume->SetActive(true);
        // The screen is left up when the summary ends; nothing here hides it.
        StartRoutine(CallAfter(kResumeSeconds, [this] { _summaryEnded->Fire(); }));
    }

    void UpdateBalance(Long credits) { _balanceResume->SetText(std::to_string(credits)); }
    void UpdateTotalWonCredits(Long won) { _gameTotalWonResume->SetText(std::to_string(won)); }

    void OnDispose() override {
        // The music loops from the intro on, and this is the one place here that stops it.
        _music.Stop();
        BaseBonusMediator::OnDispose();
    }

    Inject<IUserModel> _user;
    Inject<StartBonusIntroNotification> _startIntro;
    Inject<SetTimeoutStateNotification> _setTimeoutState;
    Inject<UpdateBonusItemNotification<ItemViewValue>> _updateItem;
    Inject<UpdatedBalanceNotification> _updatedBalance;
    Inject<UpdatedGameTotalWonNotification> _updatedTotalWon;
    Inject<UpdatedBonusWonNotification> _updatedBonusWon;
    Inject<StartBonusSummaryNotification> _startSummary;
    Inject<BonusIntroEndedAction> _introEnded;
    Inject<BonusSummaryEndedAction> _summaryEnded;
    ViewSound _music;
    Asset<Sound> _musicClip;
    Handle<Node> _intro;
    Handle<Node> _resume;
    Handle<Text> _balanceResume;
    Handle<Text> _gameTotalWonResume;
    // In seconds, passed as it is to each countdown.
    Float _autoselection = 0;
};
PLEXO_COMPONENT(SlotsBonusMediator);

}  // namespace plexo::games::videobingo
