/*
 * Maps a pointer position along the track to a value between two bounds, and shows that value as a
 * fill amount and as the handle's anchors. Drags, presses, code and range changes go through
 * SetValue, which constrains and stores the value, redraws, then fires the event. Loading
 * constrains and draws without firing.
 */
#include "engine/ui/slider.h"

#include "engine/graphics/image.h"

namespace plexo::engine {

PLEXO_COMPONENT(Slider);

void Slider::Describe(Fields& fields) {
    Control::Describe(fields);
    fields.Optional("min", _min);
    fields.Optional("max", _max);
    fields.Optional("value", _value);
    fields.Optional("wholeNumbers", _wholeNumbers);
    fields.Optional("fill", _fill);
    fields.Optional("handle", _handle);
}

void Slider::OnLoaded() {
    if (_max < _min) throw ContentError("max is below min");
    _value = Constrained(_value);
    ShowValue();
}

float Slider::Constrained(float value) const {
    // NaN would pass through std::clamp unchanged, so it becomes the minimum here.
    if (std::isnan(value)) return _min;
    return std::clamp(_wholeNumbers ? std::round(value) : value, _min, _max);
}

void Slider::SetValue(float value) {
    value = Constrained(value);
    if (std::exchange(_value, value) == value) return;
    ShowValue();
    OnValueChanged.Fire(value);
}

float Slider::NormalizedValue() const {
    return _max > _min ? (_value - _min) / (_max - _min) : 0;
}

void Slider::SetRange(float min, float max) {
    _min = min;
    _max = std::max(min, max);
    SetValue(_value);
    // SetValue returns early for an unchanged value, yet its fraction may differ: 5 sits at 0.5 in
    // 0 to 10 and at 0.25 in 0 to 20.
    ShowValue();
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    const Node& track = _handle ? *_handle->Parent() : GetNode();
    const Rect rect = track.LocalRect();
    if (!CanReact() || rect.Size().x <= 0) return;
    SetValue(Lerp(_min, _max, (event.PositionIn(track).x - rect.min.x) / rect.Size().x));
}

void Slider::ShowValue() {
    const float fraction = NormalizedValue();
    if (_fill) _fill->SetFillAmount(fraction);
    if (!_handle) return;
    const Rect anchors = _handle->Anchors();
    _handle->SetAnchors({{fraction, anchors.min.y}, {fraction, anchors.max.y}});
}

}  // namespace plexo::engine
