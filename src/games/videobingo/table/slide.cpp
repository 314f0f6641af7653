/*
 * Moves a node at constant speed between two positions fixed in Attach. The paytable view attaches
 * its own node in Awake, then slides it out when the paytable shows and in when it hides.
 */
#include "games/videobingo/table/slide.h"

namespace plexo::games::videobingo {

void Slide::Attach(Node& node, Vec2 hiddenOffset, Float seconds) {
    _node = node;
    _shown = node.Position();
    _hidden = _shown + hiddenOffset;
    _seconds = seconds;
}

void Slide::In() {
    _node->SetActive(true);
    Move(_hidden, _shown);
}

void Slide::Out() {
    // Switched off at the end, so that the way out is seen.
    Move(_shown, _hidden).OnComplete([node = _node] { node->SetActive(false); });
}

Tween Slide::Move(Vec2 from, Vec2 to) {
    // Two tweens would pull the node towards both ends.
    _tween.Kill();
    _node->SetPosition(from);
    return _tween = _tweens->Move(_node.Get(), *_node, to, _seconds).SetEase(Ease::Linear);
}

PLEXO_COMPONENT(PaytableDodgingView);

void PaytableDodgingView::Describe(Fields& fields) {
    fields.Required("hidePosition", _hidePosition);
    fields.Optional("showAnimationTime", _showAnimationTime);
}

void PaytableDodgingView::Awake() {
    _slide.Attach(GetNode(), _hidePosition, _showAnimationTime);
    _paytableShown->Add(this, [this] { _slide.Out(); });
    _paytableHidden->Add(this, [this] { _slide.In(); });
}

}  // namespace plexo::games::videobingo
