// A scene that makes the input layer visible: plexo --scene InputSample
#include "engine/graphics/camera.h"
#include "engine/graphics/image.h"
#include "engine/scene/template.h"
#include "engine/text/text.h"
#include "managers/input/input_manager.h"
#include "managers/input/raycaster.h"
#include "managers/input/ui_receiver.h"

namespace plexo::devtools {
namespace {

/// One finger's read-out, which follows it.
class TouchInfoSpawner final : public Component {
public:
    // Rewrites the whole read-out from one touch and moves it along; OutputToCanvas calls it for a
    // finger's down, moving and up events alike.
    void UpdateData(const TouchInfo& touch) {
        // The default rounding takes halves to the even neighbour; adding zero turns -0 into 0.
        const auto pair = [](Vec2 v) {
            return fmt::format("X {} Y {}", std::nearbyint(v.x) + 0.0f, std::nearbyint(v.y) + 0.0f);
        };
        // Scaling before and after the rounding keeps five decimals: 0.016667 becomes 1666.7, then
        // 1667, and shows as 0.01667.
        _deltaTime->SetText(fmt::format("{}", std::nearbyint(touch.deltaTime * 1e5) / 1e5));
        _deltaPosition->SetText(pair(touch.deltaPosition));
        _fingerId->SetText(std::to_string(touch.fingerId));
        _isFake->SetText(touch.isFake ? "True" : "False");
        _isOverUi->SetText(touch.isOverUi ? "True" : "False");
        _touchPosition->SetText(pair(touch.touchPosition));
        GetNode().SetLocalPosition(_stage->ScreenToWorld(touch.touchPosition));
        // Each finger gets a depth of its own, finger 0 at -1 and finger 1 at -2, so overlapping
        // read-outs do not share one.
        GetNode().SetZ(static_cast<float>(-(touch.fingerId + 1)));
        _touchPhase->SetText(EnumName(touch.touchPhase));
    }

private:
    void Describe(Fields& fields) override {
        fields.Required("touchPhase", _touchPhase);
        fields.Required("touchPosition", _touchPosition);
        fields.Required("deltaPosition", _deltaPosition);
        fields.Required("deltaTime", _deltaTime);
        fields.Required("isOverUi", _isOverUi);
        fields.Required("isFake", _isFake);
        fields.Required("fingerId", _fingerId);
    }

    Inject<Stage> _stage;
    Handle<Text> _touchPhase, _touchPosition, _deltaPosition, _deltaTime, _isOverUi, _isFake, _fingerId;
};
PLEXO_COMPONENT(TouchInfoSpawner);

/// Keeps a read-out under its node for every finger seen, also after the finger has left.
class OutputToCanvas final : public Component {
public:
    void CleanTouchInfos() {
        // The map is emptied before the nodes go, so no handle to a destroyed panel stays in it. A
        // finger still down gets no new panel until it touches down again, because MoveTouch skips
        // fingers it does not find.
        for (const auto& [finger, panel] : std::exchange(_panels, {})) panel->GetNode().Destroy();
    }

private:
    void Describe(Fields& fields) override { fields.Required("touchInfoPrefab", _touchInfoPrefab); }

    void Start() override {
        _input->SetMultiTouchEnabled(true);
        _inputManager->OnTouchDown.Add(this, &OutputToCanvas::StartTouch);
        _inputManager->OnTouching.Add(this, &OutputToCanvas::MoveTouch);
        _inputManager->OnTouchUp.Add(this, &OutputToCanvas::MoveTouch);
    }

    void StartTouch(const TouchInfo& touch) {
        // A new finger gets an empty handle here, which the next line fills through the reference;
        // a finger id seen before reuses its panel.
        Handle<TouchInfoSpawner>& panel = _panels[touch.fingerId];
        if (!panel) panel = Instantiate<TouchInfoSpawner>(GetContainer(), *_touchInfoPrefab, &GetNode());
        panel->UpdateData(touch);
    }

    void MoveTouch(const TouchInfo& touch) {
        // Looks up without inserting: operator[] would add an empty handle for a finger cleaned
        // away, and the update would go through it.
        if (const auto panel = _panels.find(touch.fingerId); panel != _panels.end()) panel->second->UpdateData(touch);
    }

    Inject<Input> _input;
    Inject<InputManager> _inputManager;
    Asset<Template> _touchInfoPrefab;
    std::map<int, Handle<TouchInfoSpawner>> _panels;
};
PLEXO_COMPONENT(OutputToCanvas);

/// Tints the background differently for each kind of receiver event.
class InputSampleView final : public Component {
    void Describe(Fields& fields) override {
        fields.Required("cleanButton", _cleanButton);
        fields.Required("bigBottomButton", _bigBottomButton);
        fields.Required("changeColorButton", _changeColorButton);
        fields.Required("play", _play);
        fields.Required("auto", _auto);
        fields.Required("extra", _extra);
        fields.Required("exit", _exit);
        fields.Required("output", _output);
        fields.Required("background", _background);
    }

    void Start() override {
        constexpr Color kClear{0, 0, 0, 0}, kBlack{0, 0, 0, 1}, kCyan{0, 1, 1, 1}, kGreen{0, 1, 0, 1};
        constexpr Color kMagenta{1, 0, 1, 1}, kGrey{0.5f, 0.5f, 0.5f, 1}, kWhite;
        // Read before this view adds its handlers, so it is the colour from before any of their
        // tints.
        const Color resting = _background->GetColor();
        // Adds one handler to each event passed in. It takes the events as auto because both
        // receiver types go through it, and the handler copies the colour because it runs after
        // Start has returned.
        const auto tint = [this](Color color, auto&... events) {
            (events.Add(this, [this, color] { _background->SetColor(color); }), ...);
        };

        // May run many times during one press; once the map is empty, a further call does nothing.
        _cleanButton->OnTouching.Add(this, [this] { _output->CleanTouchInfos(); });
        tint(kClear, _bigBottomButton->OnTouch);
        tint(resting, _bigBottomButton->OnTouchAndRelease, _bigBottomButton->OnRelease,
             _bigBottomButton->OnReleaseAnywhere);
        // OnRelease tints cyan too, so for this button only OnReleaseAnywhere brings the resting
        // colour back.
        tint(kCyan, _changeColorButton->OnTouch, _changeColorButton->OnTouching, _changeColorButton->OnRelease);
        tint(resting, _changeColorButton->OnReleaseAnywhere);
        tint(kGreen, _play->OnTouch);
        tint(kMagenta, _auto->OnTouch);
        tint(kGrey, _extra->OnTouch, _extra->OnTouching);
        tint(kWhite, _exit->OnTouch);
        // Goes two percent of the remaining way to black at every event, so the fade depends on
        // how often the event fires, not on time: a channel at 1 drops to 0.98, then 0.9604.
        _exit->OnTouching.Add(this,
                              [this, kBlack] { _background->SetColor(Lerp(_background->GetColor(), kBlack, 0.02f)); });
        tint(resting, _extra->OnRelease, _extra->OnReleaseAnywhere, _exit->OnRelease, _exit->OnReleaseAnywhere);
    }

    Handle<RaycastReceiver> _cleanButton, _bigBottomButton, _changeColorButton;
    Handle<UiReceiver> _play, _auto, _extra, _exit;
    Handle<OutputToCanvas> _output;
    Handle<Image> _background;
};
PLEXO_COMPONENT(InputSampleView);

}  // namespace
}  // namespace plexo::devtools
