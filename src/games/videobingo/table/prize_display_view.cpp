/*
 * Plays one prize's sound and starts its pattern's animations together, then waits for the sound
 * to end, or for the full screen to go, before reporting the end after a delay. Play is meant to
 * be called once, by the owner that listens to OnEnd.
 */
#include "games/videobingo/table/prize_display_view.h"

namespace plexo::games::videobingo {

PLEXO_COMPONENT(AnimationView);

void PrizeDisplayView::Play() {
    _sound = _sounds->Create(_parameters.configuration.sound, SoundType::Music, false);
    _sound->OnEnd.Add(this, [this] { _hasSoundEnded = true; });
    _sound->Play();
    StartRoutine(WaitForEnd());
    // The index must be valid, as at() throws otherwise. The prizes view checks it before it makes
    // a display.
    Animate(_parameters.configuration.patterns.at(_parameters.prize.patternIndex));
}

void PrizeDisplayView::Animate(const PrizePattern& pattern) {
    using enum PrizeAnimationType;
    const PrizeAnimationType type = pattern.prizeAnimation;

    // The combined types pass two of these tests: CardAndBigBall creates the card's and the big
    // ball's animation.
    if (type == Card || type == CardAndBigBall || type == CardAndFullScreen) {
        _cardAnimation = _animations.Create(pattern.cardPrizeAnimation, _parameters.card);
    }
    if (type == BigBall || type == CardAndBigBall) {
        _bigBallAnimation = _animations.Create(pattern.bigBallPrizeAnimation, _parameters.bigBall);
    }
    if (type == FullScreen || type == CardAndFullScreen) {
        const PrizeFullScreenAnimationParameters count{_parameters.prize.startingPrize, _parameters.prize.endingPrize,
                                                       _sound};
        _fullScreenAnimation = _fullScreenAnimations.Create(count, pattern.fullScreenPrizeAnimation);
    }
}

// The optional separates a full screen that was never made from one that has closed: only the
// latter ends the wait early.
Routine PrizeDisplayView::WaitForEnd() {
    // A closing full screen stops the sound, but one that found no free channel stops without a word.
    co_await Wait::Until([this] { return _hasSoundEnded || (_fullScreenAnimation && !*_fullScreenAnimation); });
    co_await Wait::Seconds(_parameters.configuration.endDelay);
    OnEnd.Fire();
}

void PrizeDisplayView::OnDestroy() {
    Discard(_cardAnimation);
    Discard(_bigBallAnimation);
    if (_sound) _sound->Dispose();
}

}  // namespace plexo::games::videobingo
