#pragma once

#include "engine/text/text.h"
#include "foundation/animation_events.h"
#include "foundation/dynamic_mono.h"

namespace plexo::social {

/// Shows its words until its animation ends.
class FriendsNoticeView final : public DynamicMono<std::string, AbDynamicSceneInfo> {
public:
    void Describe(Fields& fields) override {
        fields.Required("text", _text);
        fields.Required("animation", _animation);
    }

private:
    void OnInitialize() override {
        _text->SetPlainText(Params());
        _animation->OnAnimationEvent.Add(this, [this] { GetNode().Destroy(); });
    }

    Handle<Text> _text;
    Handle<AnimatorEventsListenerComponent> _animation;
};

}  // namespace plexo::social
