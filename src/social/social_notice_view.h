#pragma once

#include "engine/text/text.h"
#include "foundation/animation_events.h"
#include "foundation/dynamic_mono.h"

namespace plexo::social {

/// Shows its words, if its template has a place for them, and goes at its animation's first event.
class SocialNoticeView final : public DynamicMono<std::string, AbDynamicSceneInfo> {
public:
    void Describe(Fields& fields) override;

private:
    void OnInitialize() override;

    Handle<Text> _text;
    Handle<AnimatorEventsListenerComponent> _events;
};

}  // namespace plexo::social
