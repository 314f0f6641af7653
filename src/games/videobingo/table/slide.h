#pragma once

#include "engine/animation/tweens.h"
#include "games/videobingo/round/presentation/round_signals.h"

namespace plexo::games::videobingo {

/// Slides a node between its place and a hiding place, where it is inactive. Each slide starts from its far end,
/// wherever the last had got to, and ends with the node.
class Slide {
public:
    /// The node is at its place now.
    void Attach(Node& node, Vec2 hiddenOffset, Float seconds);

    void In();
    void Out();

private:
    Tween Move(Vec2 from, Vec2 to);

    Inject<Tweens> _tweens;
    Handle<Node> _node;
    Vec2 _shown;
    Vec2 _hidden;
    Float _seconds = 0;
    Tween _tween;
};

/// Gets its node out of the way while the paytable is open.
class PaytableDodgingView : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void Awake() override;

private:
    Slide _slide;
    Inject<PaytableVisibleNotification> _paytableShown;
    Inject<PaytableHiddenNotification> _paytableHidden;
    /// From its place.
    Vec2 _hidePosition;
    Float _showAnimationTime = 0.4f;
};

}  // namespace plexo::games::videobingo
