/*
 * Shows the roulette and tells the state machine when each step has been seen. The mediator
 * creates the spinner and the presenter and subscribes both to the state updates, then opens the
 * full-screen multiplier when that signal comes. Within the spinner, a button press, the end of
 * the rotation and the end of each prize's count lead to the next-state action. Prizes are driven
 * by the animator: a trigger starts the clip, and its events play sounds, move the picture and
 * start the count. The machine waits for that action, so a path that never fires it would stall
 * the bonus.
 */
#include "engine/graphics/image.h"
#include "engine/ui/button.h"
#include "games/videobingo/bonus/bonus_request.h"
#include "games/videobingo/bonus/roulette/roulette_bonus.h"

#include "platform/base/numbers.h"

namespace plexo::games::videobingo {

/// The wheel with its selectors, the reveal of each prize and the counter of their sum.
class RouletteBonusSpinnerView final : public DynamicMono<AssetBundleSceneInfo> {
public:
    void Describe(Fields& fields) override {
        fields.Required("button", _button);
        fields.Required("spinner", _spinner);
        fields.Required("prizesAnimator", _prizesAnimator);
        fields.Required("events", _events);
        fields.Required("tutorial", _tutorial);
        fields.Required("prizeText", _prizeText);
        fields.Required("wonText", _wonText);
        fields.Required("multiplierText", _multiplierText);
        fields.Required("prize", _prizeImage);
        fields.Required("arrows", _arrows);
        fields.Required("wonPrizes", _wonPrizes);
    }

    // Called for Idle, Spin and Prize, the states that are sent through the model.
    void UpdateState(const RouletteViewValue& value) {
        _bets = value.bets;
        // Set on each update because the count may change when the answer comes. Selectors beyond
        // the arrows in the scene simply have none.
        for (Int i = 0; i < std::ssize(_arrows); ++i) _arrows[i]->SetActive(i < _bets);
        if (value.state == RouletteBonusStateType::Idle) Invite(value.multiplier);
        if (value.state == RouletteBonusStateType::Spin) Spin(value.spinDegrees);
        if (value.state == RouletteBonusStateType::Prize) Reveal(value.prize);
    }

private:
    // Inclusive: 1000 plays the maxPrize sound and 999 the ordinary one.
    static constexpr Long kMaxPrizeFrom = 1000;
    static constexpr Float kCountSeconds = 1;
    static constexpr std::string_view kPlaceholder = "{0}";

    const RouletteSounds& Sounds() const { return _configuration->sounds; }

    void Awake() override {
        _events->OnAnimationEvent.Add(this, &RouletteBonusSpinnerView::OnAnimatorEvent);
        _button->OnClick.Add(this, [this] {
            // Disabled before the action is fired. A second press would push the machine out of
            // Spin before the answer had come, and with no prizes queued it would skip to the
            // multiplier.
            _button->SetInteractable(false);
            _nextState->Fire();
        });
    }

    void Invite(Int multiplier) {
        _button->SetInteractable(true);
        // The pattern is read from the text itself and overwritten by the result, so the
        // placeholder is found only the first time. A text without it is left as it is.
        std::string text = _multiplierText->GetText();
        if (const std::size_t place = text.find(kPlaceholder); place != std::string::npos)
            text.replace(place, kPlaceholder.size(), _zur->GetFormattedText(multiplier, TextType::Small));
        _multiplierText->SetText(std::move(text));
        _sounds->PlayOnce(Sounds().tutorial);
    }

    void Spin(Float degrees) {
        _tutorial->SetActive(false);
        _sounds->PlayOnce(Sounds().startSpin);
        _sounds->PlayOnce(Sounds().spin);
        // The end of the turn, not of the sound, moves the machine to the first prize.
        _tweens->Rotate(this, *_spinner, degrees, Sounds().spin->Length()).OnComplete([this] { _nextState->Fire(); });
    }

    void Reveal(const PrizeViewValue& prize) {
        // Kept because the animator's events arrive later and carry only a name.
        _prize = prize;
        // With three picture slots, index 3 has nowhere to slide to. It skips the animation but is
        // still counted, so the sum stays complete and the machine still moves on.
        if (prize.index >= std::ssize(_wonPrizes)) return CountPrize();

        const auto picture = _configuration->prizes.find(prize.value);
        // A key that maps to an empty asset is treated like a missing one: it is reported, and the
        // reveal goes on without a picture.
        _picture = picture == _configuration->prizes.end() ? nullptr : picture->second;
        if (!_picture) _errors.Report("Roulette prize value not found. Check out roulette bonus spinner configuration");
        _prizeText->SetText(BuildPrizeString(prize.value));
        ShowPicture(*_prizeImage);
        // Triggers are numbered from 1, so index 0 sets "Prize1".
        _prizesAnimator->SetTrigger(fmt::format("Prize{}", prize.index + 1));
    }

    void ShowPicture(Image& image) const {
        image.SetSprite(_picture);
        // Disabled without a sprite, so a picture left from an earlier prize does not stay
        // visible.
        image.SetEnabled(_picture != nullptr);
    }

    // The names must match those in the animation clips; others are ignored. PrizeSlide and
    // MultiplierEnd carry the flow, and without them the bonus would stop there.
    void OnAnimatorEvent(const std::string& event) {
        if (event == "PrizeStart") {
            _sounds->PlayOnce(Sounds().highlight);
        } else if (event == "PrizeReveal") {
            _sounds->PlayOnce(_prize.value >= kMaxPrizeFrom ? Sounds().maxPrize : Sounds().prize);
        } else if (event == "PrizeSlide") {
            ShowPicture(*_wonPrizes.at(_prize.index));
            CountPrize();
        } else if (event == "MultiplierEnd") {
            WaitAndGoOn();
        }
    }

    void CountPrize() {
        _sounds->PlayOnce(Sounds().addPrize);
        // Takes the old sum as the start and stores the new one in the same step. With 100 on the
        // counter and a prize of 250, from is 100, _currentWon becomes 350 and the text runs
        // between them.
        const Long from = std::exchange(_currentWon, CheckedAdd(_currentWon, _prize.value));
        _tweens
            ->Count(this, from, _currentWon, kCountSeconds,
                    [this](Long won) { _wonText->SetText(std::to_string(won)); })
            .OnComplete([this] { PrizeCounted(); });
    }

    void PrizeCounted() {
        // With 3 selectors, indexes 0 and 1 wait and go on, while index 2 starts the multiplier
        // clip. There the wait begins only at the clip's MultiplierEnd event.
        if (_prize.index + 1 < _bets) return WaitAndGoOn();
        _prizesAnimator->SetTrigger("Multiplier");
        _sounds->PlayOnce(Sounds().multiplier);
    }

    // Leaves the finished sum on screen for prizeDelay before the machine moves on.
    void WaitAndGoOn() {
        StartRoutine(CallAfter(_configuration->prizeDelay, [this] { _nextState->Fire(); }));
    }

    Inject<VideoBingoRouletteBonusConfiguration> _configuration;
    Inject<ISoundManagerForViews> _sounds;
    Inject<Tweens> _tweens;
    Inject<ZurParser> _zur;
    Inject<RouletteBonusNextStateAction> _nextState;
    BonusErrors _errors;
    Handle<Button> _button;
    Handle<Node> _spinner;
    Handle<Animator> _prizesAnimator;
    Handle<AnimatorEventsListenerComponent> _events;
    Handle<Node> _tutorial;
    Handle<Text> _prizeText;
    Handle<Text> _wonText;
    /// Its text in the template is the pattern.
    Handle<Text> _multiplierText;
    Handle<Image> _prizeImage;
    std::vector<Handle<Node>> _arrows;
    std::vector<Handle<Image>> _wonPrizes;
    Int _bets = 0;
    PrizeViewValue _prize;
    // Chosen in Reveal and used again when the prize slides into its slot.
    Asset<Sprite> _picture;
    // The sum of the prizes counted so far, before the multiplier. It is for display only; the
    // amounts paid come from the model.
    Long _currentWon = 0;
};
PLEXO_COMPONENT(RouletteBonusSpinnerView);

class RouletteBonusPresenterView final : public DynamicMono<AssetBundleSceneInfo> {
public:
    void Describe(Fields& fields) override {
        fields.Required("animator", _animator);
        fields.Required("credits", _credits);
    }

    // Anything but Prize and Spin counts as idle, and only then are the credits written. They are
    // those from the start of the bonus, so prizes do not change them here.
    void UpdateState(const RouletteViewValue& value) {
        if (value.state == RouletteBonusStateType::Prize) return _animator->SetTrigger("ToPrize");
        if (value.state == RouletteBonusStateType::Spin) return _animator->SetTrigger("ToPress");
        _animator->SetTrigger("ToIdle");
        _zur->SetFormattedText(*_credits, value.credits, _zur->Types().videoBingo.bonus.won);
    }

private:
    Inject<ZurParser> _zur;
    Handle<Animator> _animator;
    Handle<Text> _credits;
};
PLEXO_COMPONENT(RouletteBonusPresenterView);

class RouletteBonusMultiplierView final : public PrizeFullScreenAnimationView {
    // Closing the full-screen prize is what takes the machine from Multiplier to Summary.
    void OnClose() override { _nextState->Fire(); }

    Inject<RouletteBonusNextStateAction> _nextState;
};
PLEXO_COMPONENT(RouletteBonusMultiplierView);

class RouletteBonusMediator final : public BoardBonusMediator {
    void CreateBoard() override {
        const Handle<RouletteBonusPresenterView> presenter = _presenters.Create(_config->presenter);
        // Both views listen to the same signal and must be subscribed before Idle is sent, or the
        // button would not be enabled.
        _updateState->Add(_spinners.Create(_config->spinner).Get(), &RouletteBonusSpinnerView::UpdateState);
        _updateState->Add(presenter.Get(), &RouletteBonusPresenterView::UpdateState);
        _startMultiplier->Add(this, &RouletteBonusMediator::PlayMultiplierAnimation);
        _music.Loop(_config->sounds.musicLoop);
    }

    void PlayMultiplierAnimation(const MultiplierViewValue& value) {
        // Everything is stopped first, because stopping later would also cut the multiplier's
        // music. The new sound is handed to the animation along with the amounts.
        _sounds->Stop(SoundType::Master, true);
        const SoundPtr music = _sounds->PlayOnce(_config->sounds.multiplierMusic, SoundType::Music);
        _multipliers.Create(PrizeFullScreenAnimationParameters{value.start, value.end, music}, _config->multiplier);
    }

    FromSceneAssetBundles<RouletteBonusSpinnerView> _spinners;
    FromSceneAssetBundles<RouletteBonusPresenterView> _presenters;
    FromSceneAssetBundles<BasePrizeFullScreenAnimationView> _multipliers;
    Inject<VideoBingoRouletteBonusConfiguration> _config;
    Inject<ISoundManagerForViews> _sounds;
    Inject<UpdateBonusStateNotification> _updateState;
    Inject<StartRouletteBonusMultiplierNotification> _startMultiplier;
};
PLEXO_COMPONENT(RouletteBonusMediator);

}  // namespace plexo::games::videobingo
