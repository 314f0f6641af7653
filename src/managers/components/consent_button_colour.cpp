#include "engine/graphics/image.h"
#include "engine/scene/methods.h"
#include "engine/text/text.h"
#include "engine/ui/toggle.h"
#include "plexo.h"

namespace plexo::managers {

/// Lights the consent popup's button only while both of its questions are answered yes. It changes colours alone:
/// the button can be pressed either way.
class ChangeColorBtnGDPR final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("button", _button);
        fields.Required("text", _text);
        fields.Required("toggle1", _toggle1);
        fields.Required("toggle2", _toggle2);
    }

    void Expose(Methods& methods) override { methods.Add("ChangeColor", this, &ChangeColorBtnGDPR::ChangeColor); }

    void ChangeColor() {
        static constexpr Color kLit{1, 1, 1};
        static constexpr Color kGrey{0.7f, 0.7f, 0.7f};
        const Color colour = _toggle1->IsOn() && _toggle2->IsOn() ? kLit : kGrey;
        _button->SetColor(colour);
        _text->SetColor(colour);
    }

private:
    void Start() override {
        for (const Handle<Toggle>& toggle : {_toggle1, _toggle2}) {
            toggle->OnValueChanged.Add(this, [this](bool) { ChangeColor(); });
        }
        ChangeColor();
    }

    Handle<Image> _button;
    Handle<Text> _text;
    Handle<Toggle> _toggle1;
    Handle<Toggle> _toggle2;
};
PLEXO_COMPONENT(ChangeColorBtnGDPR);

}  // namespace plexo::managers
