// The won counter of the game bar.
#include "engine/animation/tweens.h"
#include "engine/text/text.h"
#include "foundation/zur_parser.h"
#include "games/slots/presentation/recount/recount_sound.h"
#include "games/slots/presentation/slots_signals.h"

namespace plexo::games::slots {
namespace {

/// Counts for as long as the recount's clip lasts.
class RecountWonMedia final : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("text", _text); }

    /// A count has come to its end; one with nothing to count, inside the call that began it.
    Event<> OnStopAnimationState;

    void SetWonValueWithNoAnimation(Long won) {
        _newWon = won;
        EndWonAnimation();
    }

    void SlotsRecountWonAnimation(const SlotsWonRecountPoco& won) {
        _newWon = won.wonValue;
        if (!won.hasWonAnimation || !won.recountSound) return Finish();
        _count.Kill();
        _sound.Play(won.recountSound);
        _count = _tweens
                     ->Count(this, won.currentWonValue, _newWon, won.recountSound->Length(),
                             [this](Long value) { SetWon(value); })
                     .SetUnscaled();
    }

private:
    void Awake() override {
        _sound.OnEnd.Add(this, &RecountWonMedia::Finish);
        _blank->Add(this, [this] { SetWonValueWithNoAnimation(0); });
    }

    void OnDisable() override { EndWonAnimation(); }

    void Finish() {
        EndWonAnimation();
        OnStopAnimationState.Fire();
    }

    void EndWonAnimation() {
        _sound.Stop();
        _count.Kill();
        SetWon(_newWon);
    }

    void SetWon(Long won) const {
        _text->SetText(won == 0 ? "" : _zur->GetFormattedText(won, _zur->Types().common.won));
    }

    Inject<Tweens> _tweens;
    Inject<ZurParser> _zur;
    Inject<ForceWonValueToZeroNotification> _blank;
    RecountSound _sound;

    Handle<Text> _text;
    Tween _count;
    Long _newWon = 0;
};

/// Moves autoplay and the free games on when the counter has ended.
class RecountWonView final : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("media", _media); }

private:
    void Awake() override {
        _countWon->Add(this, &RecountWonView::Count);
        // A skip takes the end over, even when it leaves the counter running.
        _countCredits->Add(this, [this] { _endsRecount = false; });
        _media->OnStopAnimationState.Add(this, [this] {
            if (std::exchange(_endsRecount, false)) _endBonus->Fire();
        });
    }

    void Count(const SlotsWonRecountPoco& won) {
        if (won.resetWon) return _media->SetWonValueWithNoAnimation(won.wonValue);
        _endsRecount = won.endsRecount;
        _media->SlotsRecountWonAnimation(won);
    }

    Inject<SlotsRecountWonNotification> _countWon;
    Inject<SlotsRecountCreditsAnimationNotification> _countCredits;
    Inject<SlotsEndBonusAction> _endBonus;

    Handle<RecountWonMedia> _media;
    bool _endsRecount = false;
};

}  // namespace

PLEXO_COMPONENT(RecountWonMedia);
PLEXO_COMPONENT(RecountWonView);

}  // namespace plexo::games::slots
