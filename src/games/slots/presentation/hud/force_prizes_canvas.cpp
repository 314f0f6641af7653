// For demonstrations: a panel that stops the reels where its operator says. No button of the room leads to it.
#include "engine/ui/button.h"
#include "engine/ui/text_field.h"
#include "foundation/dynamic_mono.h"
#include "foundation/view_factory.h"
#include "games/slots/presentation/display_bindings.h"
#include "games/slots/presentation/slots_configuration.h"
#include "games/slots/presentation/slots_models.h"
#include "games/slots/presentation/slots_signals.h"

#include <charconv>

namespace plexo::games::slots {
namespace {

/// 0 for a text that is not a number.
Int ParsePosition(std::string_view text) {
    Int position = 0;
    // The whole text must be a number. "12" gives 12, but "12a" stops before its end and gives 0.
    // An empty text or a number too large for Int leaves the initial 0. A minus sign is accepted,
    // so the result can be negative.
    return std::from_chars(text.begin(), text.end(), position).ptr == text.end() ? position : 0;
}

class ForcePrizesCanvasView final : public DynamicMono<AssetBundleSceneInfo> {
public:
    void Describe(Fields& fields) override {
        fields.Required("panel", _panel);
        fields.Required("spin", _spin);
        fields.Required("toggle", _toggle);
        fields.Required("reels", _reels);
    }

private:
    void OnInitialize() override {
        _spin->OnClick.Add(this, &ForcePrizesCanvasView::ForceSpin);
        _toggle->OnClick.Add(this, [this] { _togglePanel->Fire(); });
        // The panel follows the notification instead of the click, so it also reacts when
        // something else toggles it.
        _panelToggled->Add(this, [this](bool shown) { _panel->SetActive(shown); });
    }

    void ForceSpin() const {
        // Presses outside Idle are ignored, so a forced spin cannot cut into one that is running
        // or being counted.
        if (_state->State() != GameStates::Idle) return;
        Log::Info("Touched!");
        std::vector<Int> positions;
        // Gives one position for each of the five fields, in their order. The positions are not
        // checked against the strips here.
        for (const Handle<TextField>& reel : _reels) positions.push_back(ParsePosition(reel->Value()));
        _demoSpin->Fire(positions);
    }

    Inject<ISlotsGameStateModel> _state;
    Inject<SlotsDemoSpinAction> _demoSpin;
    Inject<TogglePrizeForcerAction> _togglePanel;
    Inject<ToggleForcePrizesCanvasNotification> _panelToggled;

    Handle<Node> _panel;
    Handle<Button> _spin;
    Handle<Button> _toggle;
    std::array<Handle<TextField>, 5> _reels;
};

class ShowForcePrizesCanvasController final : public Object {
public:
    void Execute() {
        // The canvas is made at the first request and then kept, so repeated requests do not stack
        // a second one. Hiding it is left to the panel's toggle.
        if (!_canvas) _canvas = _canvases.Create(_configuration->forcePrizesCanvas);
    }

private:
    Inject<SlotsGeneralGameConfiguration> _configuration;
    FromSceneAssetBundles<ForcePrizesCanvasView> _canvases;
    Handle<ForcePrizesCanvasView> _canvas;
};

}  // namespace

PLEXO_COMPONENT(ForcePrizesCanvasView);

void BindPrizeForcerCanvas(Container& room) {
    room.BindHandler<ShowForcePrizesCanvasAction, ShowForcePrizesCanvasController>();
}

}  // namespace plexo::games::slots
