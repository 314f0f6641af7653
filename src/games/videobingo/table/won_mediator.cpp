/*
 * Shows the win either at once or as a count, depending on the incoming value. Each number passes
 * through Show, which also remembers it as the starting point of the next count. The length of a
 * count comes from the prize's sound.
 */
#include "engine/animation/tweens.h"
#include "engine/text/text.h"
#include "foundation/zur_parser.h"
#include "games/videobingo/round/presentation/bingo_configuration.h"
#include "games/videobingo/round/presentation/round_signals.h"

namespace plexo::games::videobingo {

/// The win of the current game, which counts up for as long as its prize sounds. Nothing won shows no zero.
class WonMediator final : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("text", _text); }

private:
    static constexpr float kUnknownPrizeSeconds = 0.5f;

    void Awake() override {
        Show(0);
        _animate->Add(this, &WonMediator::AnimateWonText);
        _cancel->Add(this, &WonMediator::KillLerp);
    }

    void AnimateWonText(const WonViewValue& won) {
        // The old count must not go on writing over the new value.
        _count.Kill();
        _text->SetEnabled(won.isVisible);
        if (!won.isVisible || !won.hasLerp) return Show(won.to);
        // Starts from the number last shown: a count cut off at 35 goes on from 35.
        _count = _tweens->Count(this, _won, won.to, GetSoundDuration(won.prizeId), [this](Long value) { Show(value); })
                     .SetUnscaled();
    }

    // Completes the count, so the text ends on the full win.
    void KillLerp() { _count.Kill(true); }

    void Show(Long won) {
        _won = won;
        _text->SetText(won == 0 ? "" : _zur->GetFormattedText(won, _zur->Types().videoBingo.game.gamificationWin));
    }

    float GetSoundDuration(const std::string& prizeId) const {
        const PrizeConfiguration* const prize = _prizes->FindPrize(prizeId);
        // A prize found without a sound falls through to the checks below, like an unknown one.
        if (prize && prize->sound) return prize->sound->Length();
        if (prizeId == _prizes->oneToJackpotId || prizeId == _prizes->oneToBingoId) return 0;
        Log::Error("WonMediator Unable to find a suitable PrizeId from: VideoBingoPrizesConfiguration");
        return kUnknownPrizeSeconds;
    }

    Inject<Tweens> _tweens;
    Inject<ZurParser> _zur;
    Inject<VideoBingoPrizesConfiguration> _prizes;
    Inject<AnimateWonValueNotification> _animate;
    Inject<CancelPrizesAnimationsNotification> _cancel;
    Handle<Text> _text;
    Tween _count;
    Long _won = 0;
};
PLEXO_COMPONENT(WonMediator);

}  // namespace plexo::games::videobingo
