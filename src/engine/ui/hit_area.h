#pragma once

#include "engine/graphics/graphic.h"

namespace plexo::engine {

/// Takes the presses on its node's rectangle and draws nothing.
class HitArea final : public Graphic {
public:
    HitArea() : Graphic(true) {}

    /// Adds one, unless a graphic of the node already takes presses.
    static void Ensure(Node& node);

    Vec2 PreferredSize(std::optional<float>) const override { return {}; }
    void Draw(Painter&) const override {}
};

}  // namespace plexo::engine
