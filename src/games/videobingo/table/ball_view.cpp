/*
 * Writes a ball's number and gives it the sprite and text colour configured for that number.
 */
#include "games/videobingo/table/ball_view.h"

namespace plexo::games::videobingo {

void BallView::Describe(Fields& fields) {
    fields.Required("ballRenderer", _ballRenderer);
    fields.Required("ballNumber", _ballNumber);
}

void BallView::SetBall(Int number) {
    _ballNumber->SetText(std::to_string(number));
    if (const BallColorConfiguration* const look = _balls->FindBallColor(number)) {
        // The colour's enum value is the index, so a sprite list that is too short throws here.
        _ballRenderer->SetSprite(GetBallSprites().at(static_cast<std::size_t>(look->backgroundBallColor)));
        _ballNumber->SetColor(look->textColor);
    }
}

PLEXO_COMPONENT(SmallBallView);

}  // namespace plexo::games::videobingo
