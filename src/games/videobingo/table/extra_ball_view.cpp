/*
 * Runs one slot of the extra-ball chute, showing either its ball or the empty background. A touch
 * asks to buy for the slot's position, and the ball is hidden while the wild ball is being played.
 */
#include "games/videobingo/table/extra_ball_view.h"

namespace plexo::games::videobingo {

void ExtraBallView::Describe(Fields& fields) {
    BallView::Describe(fields);
    fields.Required("position", _position);
    fields.Required("background", _background);
    fields.Required("touch", _touch);
}

void ExtraBallView::OnInjected() {
    _touch.OnTouch().Add(this, &ExtraBallView::ExtraPlayRequest);
    _kwikBallStarted->Add(this, [this] { ShowBall(false); });
    _kwikBallStopped->Add(this, [this] { ShowBall(true); });
}

void ExtraBallView::ShowBall(bool status) {
    // A slot without a sprite stays empty even when the wild ball's end asks for its ball.
    const bool shown = status && HasBallSprite();
    _ballRenderer->GetNode().SetActive(shown);
    _background->SetActive(!shown);
}

void ExtraBallView::Reset() {
    _ballNumber->SetText("");
    _ballRenderer->SetSprite(nullptr);
    SetAlpha(1);
    SetColliderEnabled(true);
    ShowBall(false);
}

void ExtraBallView::SetAlpha(float alpha) const {
    _ballNumber->SetAlpha(alpha);
    _ballRenderer->SetAlpha(alpha);
}

void ExtraBallView::ExtraPlayRequest() {
    // Blocks a second purchase from a repeated touch; Reset enables touch again.
    SetColliderEnabled(false);
    _buy->Fire(_position);
}

PLEXO_COMPONENT(ExtraBallView);

}  // namespace plexo::games::videobingo
