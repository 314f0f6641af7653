// Components that set a layout up by themselves. Those that go by the screen's shape choose when they start, and again
// whenever a window takes another shape.
#include "engine/graphics/canvas.h"
#include "engine/graphics/window.h"
#include "engine/text/text.h"
#include "foundation/aspect_ratio.h"
#include "platform/text/strings.h"
#include "plexo.h"

namespace plexo::managers {
namespace {

constexpr float kW16H10 = 1.6f;
constexpr float kW3H2 = 1.5f;

bool Approximately(float a, float b) {
    return std::abs(a - b) < 1e-6f * std::max(std::abs(a), std::abs(b));
}

}  // namespace

class CustomScaleMask final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Optional("aspectRatioThreshold", _threshold);
        fields.Optional("aspectRatioIphone4", _w3h2);
    }

private:
    void Start() override {
        _screen->OnResized.Add(this, &CustomScaleMask::Fit);
        Fit();
    }

    void Fit() { GetNode().SetScale(ScaleFor(_screen->Aspect())); }

    Vec2 ScaleFor(float aspect) const {
        if (Approximately(aspect, 1.3333334f) || Approximately(aspect, 1.333984f)) return {0.555f, 0.475f};
        if (aspect == _threshold) return {0.68f, 0.56f};
        if (aspect == _w3h2) return {0.62f, 0.54f};
        return {0.74f, 0.63f};
    }

    Inject<Screen> _screen;
    float _threshold = kW16H10;
    float _w3h2 = kW3H2;
};
PLEXO_COMPONENT(CustomScaleMask);

/// Shows one of three layouts. A node may stand for more than one shape.
class RatioSwapper final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("w16h9", _wide);
        fields.Required("w3h2", _medium);
        fields.Required("w4h3", _narrow);
        fields.Optional("aspectRatioThreshold", _threshold);
        fields.Optional("aspectRatioIphone4", _w3h2);
    }

private:
    void Start() override {
        _screen->OnResized.Add(this, &RatioSwapper::EnableItems);
        EnableItems();
    }

    void EnableItems() {
        const float aspect = _screen->Aspect();
        const Handle<Node>& chosen = aspect >= _threshold ? _wide : aspect == _w3h2 ? _medium : _narrow;
        for (const Handle<Node>& layout : {_wide, _medium, _narrow}) layout->SetActive(layout == chosen);
    }

    Inject<Screen> _screen;
    Handle<Node> _wide;
    Handle<Node> _medium;
    Handle<Node> _narrow;
    float _threshold = kW16H10;
    float _w3h2 = kW3H2;
};
PLEXO_COMPONENT(RatioSwapper);

/// Gives the ball channel one rail on a wide screen and two on one that counts as 4:3, and lays the balls, when given,
/// along the rails shown.
class CanalSizeSwapper final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("oneRiel", _oneRail);
        fields.Required("twoRiel", _twoRails);
        fields.Optional("aspectRatioThreshold", _threshold);
        fields.Optional("balls", _balls);
        fields.Optional("oneRielPlaces", _oneRailPlaces);
        fields.Optional("twoRielPlaces", _twoRailPlaces);
        if (_oneRailPlaces.size() != _balls.size() || _twoRailPlaces.size() != _balls.size()) {
            fields.Fail("each ball needs a place on each kind of rail");
        }
    }

private:
    void Start() override {
        _screen->OnResized.Add(this, &CanalSizeSwapper::EnableItems);
        EnableItems();
    }

    // Only the screens whose templates are the 4:3 ones have room below for the second rail, as when they start.
    void EnableItems() {
        const float aspect = _screen->Aspect();
        const bool oneRail = aspect >= _threshold || ClassifyAspectRatio(aspect) != AspectRatioType::W4H3;
        _oneRail->SetActive(oneRail);
        _twoRails->SetActive(!oneRail);
        const std::vector<Vec2>& places = oneRail ? _oneRailPlaces : _twoRailPlaces;
        for (std::size_t ball = 0; ball < _balls.size(); ++ball) _balls[ball]->SetPosition(places[ball]);
    }

    Inject<Screen> _screen;
    Handle<Node> _oneRail;
    Handle<Node> _twoRails;
    float _threshold = kW16H10;
    std::vector<Handle<Node>> _balls;
    std::vector<Vec2> _oneRailPlaces;
    std::vector<Vec2> _twoRailPlaces;
};
PLEXO_COMPONENT(CanalSizeSwapper);

/// Fits a label, and the frame on this node, to the length of the label's text each time it is shown. It waits for the
/// frame's end, when the label has its text for the language and the frame is about to be drawn.
class SetWidthSlicedSprite final : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("text", _text); }

private:
    void OnEnable() override { _isShown = true; }

    void LateUpdate() override {
        if (!std::exchange(_isShown, false)) return;
        // In design pixels; the label's widths are by number of characters.
        constexpr std::array<float, 8> kWidths{130, 130, 130, 130, 160, 160, 200, 230};
        constexpr float kFrame = 190;

        Node& label = _text->GetNode();
        const std::size_t characters = Utf8Length(_text->GetText());
        if (characters < kWidths.size()) label.SetSize({kWidths[characters] * _text->PixelSize(), label.Size().y});
        GetNode().SetSize({label.Size().x + kFrame * _text->PixelSize(), GetNode().Size().y});
    }

    Handle<Text> _text;
    bool _isShown = false;
};
PLEXO_COMPONENT(SetWidthSlicedSprite);

class FrameRates final : public Component {
public:
    void Describe(Fields& fields) override { fields.Optional("framesPerSecond", _framesPerSecond); }

private:
    void Awake() override { _window->SetFrameRate(_framesPerSecond); }

    Inject<Window> _window;
    int _framesPerSecond = 60;
};
PLEXO_COMPONENT(FrameRates);

/// Lifts a canvas out of its parent's drawing order.
class ChangeSorting final : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("canvas", _canvas); }

private:
    void Start() override { _canvas->SetOverrideSorting(true); }

    Handle<Canvas> _canvas;
};
PLEXO_COMPONENT(ChangeSorting);

}  // namespace plexo::managers
