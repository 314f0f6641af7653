// The menu's panel: its slide, its look in each scene, and the hint that it scrolls.
#include "engine/animation/animator.h"
#include "engine/animation/tweens.h"
#include "engine/graphics/graphic.h"
#include "engine/scene/methods.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "foundation/global_constants.h"
#include "foundation/scenes_properties.h"
#include "lobby/settings/settings_signals.h"
#include "managers/scenes/scenes_manager.h"

namespace plexo::lobby {
namespace {

/// Slides the panel in from where the template puts it, just off the screen's right edge.
class SettingsOpenAnimationView final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("panel", _panel);
        fields.Required("background", _background);
    }

private:
    static constexpr float kSlideSeconds = 1;

    void Start() override {
        _closedX = _panel->Position().x;
        _menuToggled->Add(this, &SettingsOpenAnimationView::Slide);
        _background->OnClick.Add(this, [this] { _close->Fire(); });
    }

    void Slide(Bool opened) {
        _background->SetInteractable(false);
        _background->GetNode().SetActive(opened);
        if (opened) _panel->SetActive(true);

        _slide.Kill();
        _slide = _tweens->MoveX(this, *_panel, opened ? _closedX - _panel->Size().x : _closedX, kSlideSeconds)
                     .SetEase(Ease::OutExpo)
                     .SetUnscaled()
                     .OnComplete([this, opened] {
                         _background->SetInteractable(opened);
                         _panel->SetActive(opened);
                     });
    }

    Inject<Tweens> _tweens;
    Inject<SettingsPopupMenuNotification> _menuToggled;
    Inject<CloseUserSettingsAction> _close;
    Handle<Node> _panel;
    Handle<Button> _background;
    Tween _slide;
    float _closedX = 0;
};
PLEXO_COMPONENT(SettingsOpenAnimationView);

/// Keeps the entries that the scene lists, and gives the scene's colour to the tagged graphics.
class SetupSettingsView final : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("entries", _entries); }

private:
    void Start() override {
        const SceneProperties& scene = _properties->GetScenePropertiesByName(_scenes->GetTargetScene());
        for (const Handle<Node>& entry : _entries->Children()) {
            entry->SetActive(std::ranges::count(scene.settingsMenuItems, entry->Name()) != 0);
        }
        for (const Handle<Graphic>& graphic : GetNode().GetComponentsInChildren<Graphic>(true)) {
            if (TakesSceneColor(graphic->GetNode().Tag())) graphic->SetColor(scene.graphicColor);
        }
    }

    static bool TakesSceneColor(std::string_view tag) {
        using namespace SettingsMenuPathsConfiguration;
        return tag == kHighlightSettings || tag == kHighlightLanguagePopup || tag == kHighlightConfirmPopup ||
               tag == kSettingsButtonBg || tag == kSettingsButtonBorder || tag == kSettingsText;
    }

    Inject<IScenesManager> _scenes;
    Inject<ScenesPropertiesConfiguration> _properties;
    Handle<Node> _entries;
};
PLEXO_COMPONENT(SetupSettingsView);

/// Beside the menu's scroll view: the language list does not follow its entry, so scrolling closes it.
class SettingsScrollRectComponent final : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("scrollView", _scrollView); }

private:
    static constexpr float kLeastMove = 0.01f;

    void Start() override {
        _scrollView->OnValueChanged.Add(this, [this](float value) {
            if (std::abs(value - std::exchange(_lastValue, value)) > kLeastMove) _closeLanguages->Fire();
        });
    }

    Inject<CloseSettingsLanguagePopupAction> _closeLanguages;
    Handle<ScrollView> _scrollView;
    float _lastValue = 0;
};
PLEXO_COMPONENT(SettingsScrollRectComponent);

/// Sits above the hint's node, whose closing animation calls OnHintHidden.
class ScrollTutorialSettingsView final : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("hint", _hint); }
    void Expose(Methods& methods) override {
        methods.Add("OnHintHidden", [this] { _hint->GetNode().SetActive(false); });
    }

private:
    void Start() override {
        _toggled->Add(this, &ScrollTutorialSettingsView::Show);
        // A menu closed before the hint's time is up takes the hint with it: hidden with the panel, it could not fade,
        // and would loop over every later opening.
        _menuToggled->Add(this, [this](Bool opened) {
            if (!opened && _hint->GetNode().IsActiveSelf()) _hide->Fire();
        });
    }

    void Show(Bool shown) {
        StopAllRoutines();
        _hint->SetBool("DisableTutorial", !shown);
        if (!shown) return;
        _hint->GetNode().SetActive(true);
        StartRoutine(HideLater());
    }

    Routine HideLater() {
        // In a room the open menu has stopped the game's time.
        co_await Wait::RealSeconds(GlobalConstants::SettingsSideBar::kScrollTutorialDuration);
        _hide->Fire();
    }

    Inject<ShowSettingsTutorialNotification> _toggled;
    Inject<SettingsPopupMenuNotification> _menuToggled;
    Inject<HideSettingsTutorialAction> _hide;
    Handle<Animator> _hint;
};
PLEXO_COMPONENT(ScrollTutorialSettingsView);

}  // namespace
}  // namespace plexo::lobby
