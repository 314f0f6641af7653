/*
 * Plays a slot machine over each card with a mystery prize and tells the bonus when the last has
 * finished. The mediator makes the selection by itself as it starts, then creates one view for
 * each card it is sent. Each view spins for a set time, and from there its animator's triggers and
 * events lead it to the Exit event, which ends it after a delay. The mediator counts these ends
 * and fires the shared end signal once they equal its views.
 */
#include "foundation/exceptions.h"
#include "games/videobingo/bonus/base_bonus_mediator.h"
#include "games/videobingo/bonus/bonus_request.h"
#include "games/videobingo/bonus/minislots/mini_slots_configuration.h"
#include "games/videobingo/bonus/minislots/mini_slots_view_value.h"

namespace plexo::games::videobingo {

/// The machine over one card: it spins, stops on the multiplier and then shows the sum.
class MiniSlotsAnimationView final : public DynamicMono<MiniSlotsViewValue, MiniSlotsAnimationConfig> {
public:
    Event<> OnEnd;

    void Describe(Fields& fields) override {
        fields.Required("multiplier", _multiplier);
        fields.Required("cardWin", _cardWin);
        fields.Required("bonusWin", _bonusWin);
        fields.Required("animator", _animator);
        fields.Required("events", _events);
    }

private:
    // The multipliers with an animation of their own: the view sends the trigger named x2, x3 and
    // so on. A value added here needs that trigger in the animator.
    static constexpr Int kMultipliers[] = {2, 3, 5, 8, 10};

    std::string MultiplierName() const { return fmt::format("x{}", Params().multiplier); }

    void OnInitialize() override {
        const auto& types = _zur->Types().videoBingo.bonus.miniSlots;
        _events->OnAnimationEvent.Add(this, &MiniSlotsAnimationView::OnAnimationEvent);
        _music.Loop(Configuration().music);
        _slotsLoop.Loop(Configuration().slotsLoop, SoundType::Fx);
        StartRoutine(Spin());
        _multiplier->SetText(MultiplierName());
        _zur->SetFormattedText(*_cardWin, Params().CardStartingPrize(), types.cardWin);
        _zur->SetFormattedText(*_bonusWin, Params().StartingPrizeAddedBonusWin(), types.bonusWin);
    }

    void OnDispose() override { StopLoops(); }

    void StopLoops() {
        _music.Stop();
        _slotsLoop.Stop();
    }

    Routine Spin() {
        co_await Wait::Seconds(Configuration().loopAnimationDuration);
        StopLoops();
        _sounds->PlayOnce(Configuration().loopFadeout);
        // A multiplier of 1 goes straight to Exit without a report. One of 4 is not in the list,
        // so it is reported and then leaves the same way, which keeps a bad value from holding up
        // the bonus.
        if (std::ranges::count(kMultipliers, Params().multiplier) == 0) {
            if (Params().multiplier != 1) _errors.Report("Wrong Minislots Multiplier recived");
            _animator->SetTrigger("Exit");
            co_return;
        }
        _animator->SetTrigger(MultiplierName());
        co_await Wait::Seconds(Configuration().resumeStartDelay);
        _animator->SetTrigger("Resume");
    }

    void OnAnimationEvent(const std::string& event) {
        const MiniSlotsAnimationConfig& config = Configuration();
        Log::Debug("Animator reached: {}", event);
        if (event == "Exit") {
            // Both ways through Spin rely on this event: without it OnEnd does not fire, and the
            // mediator goes on waiting.
            StartRoutine(CallAfter(config.resumeEndDelay, [this] { OnEnd.Fire(); }));
        } else if (event == "Resume") {
            _sounds->PlayOnce(config.resumeMusic, SoundType::Music);
        } else if (config.eventSounds.contains(event)) {
            // The names known here are those that MiniSlotsAnimationConfig fills in: SlotStop,
            // CardWin, Multiplier and BonusWin. Another name throws below.
            _sounds->PlayOnce(config.eventSounds.at(event));
        } else {
            throw PresentationLayerException("Animator wrong configuraiton at: MiniSlotsAnimationView");
        }
    }

    Inject<ISoundManagerForViews> _sounds;
    Inject<ZurParser> _zur;
    BonusErrors _errors;
    ViewSound _music;
    ViewSound _slotsLoop;
    Handle<Text> _multiplier;
    Handle<Text> _cardWin;
    Handle<Text> _bonusWin;
    Handle<Animator> _animator;
    Handle<AnimatorEventsListenerComponent> _events;
};
PLEXO_COMPONENT(MiniSlotsAnimationView);

class MiniSlotsBonusMediator final : public BaseBonusMediator {
public:
    void Initialize() override {
        BaseBonusMediator::Initialize();
        // Listening starts before the selection goes out, so the cards can't arrive unheard.
        _updateItems->Add(this, &MiniSlotsBonusMediator::UpdateItems);
        _selectedItem->Fire(kTimeoutItem);
    }

private:
    void UpdateItems(const std::vector<MiniSlotsViewValue>& cards) {
        for (const MiniSlotsViewValue& card : cards) {
            _views.push_back(_factory.Create(card, *_machine, GetCardTransform(card.cardId)));
            _views.back()->OnEnd.Add(this, &MiniSlotsBonusMediator::AnimationEnded);
        }
        if (!cards.empty()) return;
        _errors.Report("The mini-slots have no card with a mystery prize");
        // No view will report an end, so the signal is fired here; otherwise the bonus would wait
        // for one that can't come.
        _itemAnimationEnded->Fire();
    }

    void AnimationEnded() {
        if (++_animationsEnded == _views.size()) _itemAnimationEnded->Fire();
    }

    /// The machines are under the cards.
    void Dispose() override {
        for (const Handle<MiniSlotsAnimationView>& view : _views) view->GetNode().Destroy();
        BaseBonusMediator::Dispose();
    }

    FromSceneAssetBundles<MiniSlotsAnimationView> _factory;
    Inject<UpdateBonusItemNotification<std::vector<MiniSlotsViewValue>>> _updateItems;
    BonusErrors _errors;
    Inject<MiniSlotsAnimationConfig> _machine;
    std::vector<Handle<MiniSlotsAnimationView>> _views;
    std::size_t _animationsEnded = 0;
};
PLEXO_COMPONENT(MiniSlotsBonusMediator);

}  // namespace plexo::games::videobingo
