#pragma once

#include "engine/ui/control.h"

namespace plexo::engine {

class Image;

/// A value along a horizontal track. Not interactable, it is a progress bar and keeps its colours.
class Slider final : public Control, public IDragHandler {
public:
    Slider() : Control(1) { KeepColours(); }
    void Describe(Fields& fields) override;

    float Value() const { return _value; }
    /// Kept inside the range.
    void SetValue(float value);
    float NormalizedValue() const;
    float Min() const { return _min; }
    float Max() const { return _max; }
    void SetRange(float min, float max);
    Event<float> OnValueChanged;

private:
    void OnLoaded() override;
    void OnPointerDown(const PointerEvent& event) override;
    bool WantsDrag(Vec2) const override { return CanReact(); }
    void OnDrag(const PointerEvent& event) override;
    float Constrained(float value) const;
    void ShowValue();

    float _value = 0;
    float _min = 0;
    float _max = 1;
    bool _wholeNumbers = false;
    Handle<Image> _fill;
    Handle<Node> _handle;
};

}  // namespace plexo::engine
