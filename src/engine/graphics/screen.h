#pragma once

#include "engine/core/event.h"
#include "engine/core/math.h"

namespace plexo::engine {

/// Art and lettering are measured in design pixels, this many to the world unit.
inline constexpr float kPixelsPerUnit = 100;

/// The size of the picture, with or without a window. Screen points are pixels from the bottom left corner.
class Screen final : public Object {
public:
    int Width() const { return _width; }
    int Height() const { return _height; }
    Vec2 Size() const { return {static_cast<float>(_width), static_cast<float>(_height)}; }
    Rect Bounds() const { return {{}, Size()}; }
    float Aspect() const { return Size().x / Size().y; }

    void SetSize(int width, int height) {
        if (width < 1 || height < 1) throw EngineError("A screen is at least one pixel wide and high");
        if (width == _width && height == _height) return;
        _width = width;
        _height = height;
        OnResized.Fire();
    }
    Event<> OnResized;

private:
    int _width = 1280;
    int _height = 720;
};

}  // namespace plexo::engine
