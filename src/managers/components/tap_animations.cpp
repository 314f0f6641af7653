/*
 * Builds the tap effect as one tween sequence and offers it in two variants: one measures the node
 * anew at each tap, the other also recolours an image until the sequence ends. A tap arrives
 * through OnTap, which asks CanAnimate first and only then builds the sequence from the recorded
 * rest scale.
 */
#include "engine/animation/tweens.h"
#include "engine/core/random.h"
#include "engine/graphics/image.h"
#include "managers/components/tappable.h"

namespace plexo::managers {

/// Shakes, grows, holds and shrinks back when tapped, but only while no tween at all is playing.
class TapAnimation : public Tappable {
public:
    void Describe(Fields& fields) override {
        fields.Optional("scalePercentage", _scalePercentage);
        fields.Optional("strength", _strength);
        fields.Optional("shakeDuration", _shakeDuration);
        fields.Optional("scaleDuration", _scaleDuration);
        fields.Optional("timeToReset", _timeToReset);
    }

protected:
    void Start() override { RecordRestScale(); }
    void RecordRestScale() { _defaultScale = GetNode().Scale(); }
    bool CanAnimate() const { return !_tweens->IsAnyPlaying(); }

    // With the defaults, a node at rest scale 1 shakes for 0.3 seconds, grows to 1.25 in 0.2,
    // holds for 2 and shrinks back in 0.2, 2.7 seconds in all. The rest scale must have been
    // recorded before.
    Tween AnimateItem() {
        return _tweens->Sequence(this)
            .Append(_tweens->ShakeScale(this, GetNode(), _strength, _shakeDuration))
            .Append(_tweens->Scale(this, GetNode(), _defaultScale * (1 + _scalePercentage), _scaleDuration))
            .AppendInterval(_timeToReset)
            .Append(_tweens->Scale(this, GetNode(), _defaultScale, _scaleDuration));
    }

private:
    Inject<Tweens> _tweens;
    float _scalePercentage = 0.25f;
    float _strength = 0.25f;
    float _shakeDuration = 0.3f;
    float _scaleDuration = 0.2f;
    float _timeToReset = 2;
    Vec2 _defaultScale;
};

class AnimateCard final : public TapAnimation {
    void OnTap() override {
        if (!CanAnimate()) return;
        // No tween is playing at this point, so the current scale is not one caught halfway
        // through the effect.
        RecordRestScale();
        AnimateItem();
    }
};
PLEXO_COMPONENT(AnimateCard);

/// Also flashes one of the two near-win colours.
class AnimateCell final : public TapAnimation {
public:
    void Describe(Fields& fields) override {
        TapAnimation::Describe(fields);
        fields.Required("cellNum", _background);
        fields.Optional("cellSpriteDefault", _default);
        fields.Optional("cellSpriteNearPrize", _nearPrize);
        fields.Optional("cellSpriteNearBingo", _nearBingo);
    }

private:
    void Start() override {
        // This override replaces the base Start, which records the rest scale that the sequence
        // returns to.
        TapAnimation::Start();
        _background->SetColor(_default);
    }

    void OnTap() override {
        if (!CanAnimate()) return;
        // An odd number such as 7 picks the bingo colour, an even one such as 4 the prize colour.
        _background->SetColor(_random->Range(0, 10) % 2 ? _nearBingo : _nearPrize);
        // Appended at the end of the sequence, so the default colour returns only after the node
        // has shrunk back.
        AnimateItem().AppendCallback([this] { _background->SetColor(_default); });
    }

    Inject<Random> _random;
    Handle<Image> _background;
    Color _default;
    Color _nearPrize{0, 0, 1};
    Color _nearBingo{1, 0, 0};
};
PLEXO_COMPONENT(AnimateCell);

}  // namespace plexo::managers
