/*
 * Describes the fields that graphics share, and gives the default bounds and the pixel size that
 * images and particle emitters build on.
 */
#include "engine/graphics/graphic.h"

#include "engine/graphics/canvas.h"

namespace plexo::engine {

void Graphic::Describe(Fields& fields) {
    DescribeSorting(fields);
    fields.Optional("color", _color);
    fields.Optional("raycastTarget", _raycastTarget);
}

Rect Graphic::LocalBounds() const {
    return GetNode().LocalRect();
}

float Graphic::PixelSize() const {
    return GetNode().GetComponentInParent<Canvas>().Peek() ? 1 : 1 / kPixelsPerUnit;
}

}  // namespace plexo::engine
