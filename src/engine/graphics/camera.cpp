/*
 * Fills a camera from its fields, and lists it with the stage only while it is enabled.
 */
#include "engine/graphics/camera.h"

namespace plexo::engine {

PLEXO_COMPONENT(Camera);

void Camera::Describe(Fields& fields) {
    fields.Optional("size", _framing.halfHeight);
    fields.Optional("minWidth", _framing.minWidth);
    if (_framing.halfHeight <= 0) fields.Fail("a camera needs a size");
    fields.Optional("depth", _depth);
    fields.Optional("clearColor", _clearColor);
    // Read after the colour, so that false drops even one that was given.
    if (bool clear = true; fields.Optional("clear", clear) && !clear) _clearColor.reset();

    if (std::vector<int> layers; fields.Optional("layers", layers)) {
        // Listed layers replace the default of all: 0 and 3 give 0b1001.
        _cullingMask = 0;
        for (const int layer : layers) {
            if (layer < 0 || layer > 31) fields.Fail("a layer is a number from 0 to 31");
            _cullingMask |= 1u << layer;
        }
    }
}

void Camera::OnEnable() {
    _stage->_cameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(_stage->_cameras, this);
}

}  // namespace plexo::engine
