#include "engine/graphics/image.h"

#include <numbers>

#include "engine/graphics/painter.h"

namespace plexo::engine {
namespace {

/// The part of a rectangle that a straight fill covers.
Rect Filled(Rect rect, ImageFill fill, float amount) {
    const Vec2 empty = rect.Size() * (1 - amount);
    if (fill == ImageFill::Left) rect.max.x -= empty.x;
    if (fill == ImageFill::Right) rect.min.x += empty.x;
    if (fill == ImageFill::Bottom) rect.max.y -= empty.y;
    if (fill == ImageFill::Top) rect.min.y += empty.y;
    return rect;
}

/// The part of a convex polygon on the side of a line that `normal` points to.
std::vector<Vec2> KeepSide(const std::vector<Vec2>& polygon, Vec2 onLine, Vec2 normal) {
    const auto distance = [&](Vec2 point) { return (point.x - onLine.x) * normal.x + (point.y - onLine.y) * normal.y; };
    std::vector<Vec2> kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 from = polygon[i];
        const Vec2 to = polygon[(i + 1) % polygon.size()];
        const float a = distance(from);
        const float b = distance(to);
        if (a >= 0) kept.push_back(from);
        if ((a >= 0) != (b >= 0)) kept.push_back(Lerp(from, to, a / (a - b)));
    }
    return kept;
}

/// Fills what a hand sweeps over as it turns about `centre`, from the top. A positive `turns` is clockwise.
void FillSweep(Painter& painter, const Patch& patch, Vec2 centre, float turns, Color color) {
    const Rect& place = patch.place;
    if (place.IsEmpty()) return;
    const auto ahead = [&](float turned) {
        const float angle = turned * 2 * std::numbers::pi_v<float>;
        return Vec2{std::cos(angle) * std::copysign(1.0f, turns), -std::sin(angle)};
    };
    // Half a turn at a time, since only that much is convex.
    for (float from = 0; from < std::abs(turns); from += 0.5f) {
        std::vector<Vec2> polygon{place.min, {place.max.x, place.min.y}, place.max, {place.min.x, place.max.y}};
        polygon = KeepSide(polygon, centre, ahead(from));
        if (std::abs(turns) < from + 0.5f) polygon = KeepSide(polygon, centre, -ahead(std::abs(turns)));
        painter.Fill(patch, polygon, color);
    }
}

/// Where the three slices of one axis begin and end, in the rectangle and in the texture.
struct Slices {
    std::array<float, 4> place;
    std::array<float, 4> uv;

    /// `low` and `high` are the borders as fractions of the sprite, which is drawn `length` long where it is not
    /// stretched. Flipping shows the sprite's low end at the rectangle's high end.
    Slices(float min, float max, float low, float high, float length, bool flip) {
        if (flip) std::swap(low, high);
        place = {min, min + low * length, max - high * length, max};
        uv = {0, low, 1 - high, 1};
        if (flip) uv = {1, 1 - low, high, 0};
    }
};

}  // namespace

PLEXO_COMPONENT(Image);

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Optional("sprite", _sprite);
    fields.Optional("borderScale", _borderScale);
    fields.Optional("fit", _fit);
    fields.Optional("fill", _fill);
    if (float amount = 1; fields.Optional("fillAmount", amount)) SetFillAmount(amount);
    fields.Optional("flipX", _flipX);
    fields.Optional("flipY", _flipY);
    fields.Optional("grey", _grey);
    fields.Optional("additive", _additive);
}

Rect Image::LocalBounds() const {
    return HasSize() || !_sprite ? Graphic::LocalBounds() : BoundsAt(PixelSize());
}

Rect Image::BoundsAt(float pixelSize) const {
    if (HasSize() || !_sprite) return Graphic::LocalBounds();
    const Vec2 size = _sprite->Size() * pixelSize;
    const Vec2 min = -(_sprite->Pivot().value_or(GetNode().Pivot()) * size);
    return {min, min + size};
}

Vec2 Image::PreferredSize(std::optional<float>) const {
    return _sprite ? _sprite->Size() * PixelSize() : Vec2();
}

void Image::Draw(Painter& painter) const {
    const Rect bounds = BoundsAt(painter.PixelSize());
    if (_fillAmount <= 0 || !painter.IsVisible(bounds)) return;

    const Vec2 size = _sprite ? _sprite->Size() : bounds.Size();
    const Sprite::Border border = _sprite && _fit == ImageFit::Stretch ? _sprite->GetBorder() : Sprite::Border();
    const Vec2 stretch{bounds.Size().x / size.x, bounds.Size().y / size.y};
    // The node's units to one of the sprite's pixels.
    float scale = _fit == ImageFit::Contain ? std::min(stretch.x, stretch.y) : std::max(stretch.x, stretch.y);
    Rect place = _fit == ImageFit::Stretch ? bounds : Rect::Around(bounds.Centre(), size * scale);
    const Rect shown = Filled(place.Intersection(bounds), _fill, _fillAmount);
    if (shown.IsEmpty()) return;

    if (border != Sprite::Border()) {
        // A bar keeps both its ends as it fills, and corners shrink evenly so as to stay round.
        place = shown;
        scale = painter.PixelSize() * _borderScale;
        if (const float sides = border.left + border.right; sides > 0) scale = std::min(scale, place.Size().x / sides);
        if (const float ends = border.top + border.bottom; ends > 0) scale = std::min(scale, place.Size().y / ends);
    }
    if (!painter.UseSprite(_sprite, size.x * scale, _grey)) return;
    painter.SetAdditive(_additive);

    const Slices x(place.min.x, place.max.x, border.left / size.x, border.right / size.x, size.x * scale, _flipX);
    const Slices y(place.min.y, place.max.y, border.bottom / size.y, border.top / size.y, size.y * scale, _flipY);
    const bool sweeps = _fillAmount < 1 && (_fill == ImageFill::Clockwise || _fill == ImageFill::Anticlockwise);
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const Patch slice{{{x.place[column], y.place[row]}, {x.place[column + 1], y.place[row + 1]}},
                              {{x.uv[column], 1 - y.uv[row]}, {x.uv[column + 1], 1 - y.uv[row + 1]}}};
            if (slice.place.IsEmpty()) continue;
            if (sweeps) {
                const float turns = _fill == ImageFill::Clockwise ? _fillAmount : -_fillAmount;
                FillSweep(painter, slice.Cut(shown), bounds.Centre(), turns, GetColor());
            } else {
                painter.Fill(slice.Cut(shown), GetColor());
            }
        }
    }
}

}  // namespace plexo::engine
