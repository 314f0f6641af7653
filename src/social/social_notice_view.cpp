/*
 * Fills a notice with the text it was created with and removes its node when the animation raises
 * an event.
 */
#include "social/social_notice_view.h"

namespace plexo::social {

void SocialNoticeView::Describe(Fields& fields) {
    fields.Optional("text", _text);
    fields.Required("events", _events);
}

void SocialNoticeView::OnInitialize() {
    if (_text) _text->SetPlainText(Params());
    _events->OnAnimationEvent.Add(this, [this] { GetNode().Destroy(); });
}

PLEXO_COMPONENT(SocialNoticeView);

}  // namespace plexo::social
