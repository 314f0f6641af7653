#include "engine/graphics/screen.h"
#include "foundation/aspect_ratio.h"

namespace plexo::lobby {
namespace {

/// Keeps one of two arrangements of a tutorial page: one for 4:3 screens, one for the wide ones (3:2 included), and
/// takes the other when the window is resized to the other kind.
class VariableResolutionView final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("W4H3", _w4h3);
        fields.Required("W16H9", _w16h9);
    }

private:
    void Start() override {
        // The getter, injected before this, hears of a resize first.
        _screen->OnResized.Add(this, &VariableResolutionView::Arrange);
        Arrange();
    }

    void Arrange() {
        const bool square = _aspectRatio->Get() == foundation::AspectRatioType::W4H3;
        _w4h3->SetActive(square);
        _w16h9->SetActive(!square);
    }

    Inject<Screen> _screen;
    Inject<foundation::IAspectRatioGetter> _aspectRatio;
    Handle<Node> _w4h3;
    Handle<Node> _w16h9;
};
PLEXO_COMPONENT(VariableResolutionView);

}  // namespace
}  // namespace plexo::lobby
