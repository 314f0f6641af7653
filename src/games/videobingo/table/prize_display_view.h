#pragma once

#include "games/videobingo/round/presentation/bingo_configuration.h"
#include "games/videobingo/round/presentation/view_values.h"
#include "games/videobingo/table/animation_view.h"

namespace plexo::games::videobingo {

/// Shows one prize: its sound, and the animations that its pattern names. It ends a delay after the sound does.
class PrizeDisplayView final : public Component {
public:
    struct Parameters {
        PrizeAnimationViewValue prize;
        /// It has a sound, and the prize's pattern.
        PrizeConfiguration configuration;
        Handle<Node> card;
        Handle<Node> bigBall;
    };

    explicit PrizeDisplayView(Parameters parameters) : _parameters(std::move(parameters)) {}

    Event<> OnEnd;

    void Play();
    void DeactivateCardPrizeAnimation() { Discard(_cardAnimation); }

private:
    void OnDestroy() override;
    void Animate(const PrizePattern& pattern);
    Routine WaitForEnd();

    FromSceneAssetBundles<AnimationView> _animations;
    FromSceneAssetBundles<BasePrizeFullScreenAnimationView> _fullScreenAnimations;
    Inject<ISoundManagerForViews> _sounds;
    Parameters _parameters;
    SoundPtr _sound;
    bool _hasSoundEnded = false;
    Handle<AnimationView> _cardAnimation;
    Handle<AnimationView> _bigBallAnimation;
    /// It closes itself, and may outlive this.
    std::optional<Handle<BasePrizeFullScreenAnimationView>> _fullScreenAnimation;
};

}  // namespace plexo::games::videobingo
