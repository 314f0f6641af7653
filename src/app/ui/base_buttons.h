// The small buttons that views hold in their fields. They know nothing of the views.
#pragma once

#include "engine/graphics/groups.h"
#include "engine/graphics/image.h"
#include "engine/input/pointer_handlers.h"
#include "plexo.h"

namespace plexo::app {

/// A sprite button in the world: a node with an Image and a BoxCollider. It sinks, and may swap its picture, while
/// held.
class BaseButtonMonobehaviour : public Accent, public IColliderHandler {
public:
    void Describe(Fields& fields) override;

    Event<> OnButtonPressed;
    /// Wherever the press ends.
    Event<> OnButtonReleased;

    void SetColliderActive(bool isEnabled);

protected:
    void OnLoaded() override;
    void OnEnable() override { Show(_defaultSprite, {}); }

private:
    void OnColliderDown(const PointerEvent& event) override;
    void OnColliderUp(const PointerEvent& event) override;
    bool CanReact(const Handle<Node>& ui) const override;
    void Show(const Asset<Sprite>& sprite, const Look& look);
    Image& Renderer() const;

    Asset<Sprite> _onPressSprite;
    Asset<Sprite> _defaultSprite;
    /// It reports presses even through UI that covers it.
    bool _stopRaycastOnCanvas = false;
};

/// Reports the presses on the BoxCollider of its node, whatever UI covers it.
class BaseButton : public Component, public IColliderHandler {
public:
    Event<> OnButtonPressed;
    /// Wherever the press ends.
    Event<> OnButtonReleased;

private:
    void OnColliderDown(const PointerEvent&) override { OnButtonPressed.Fire(); }
    void OnColliderUp(const PointerEvent&) override { OnButtonReleased.Fire(); }
    bool CanReact(const Handle<Node>&) const override { return true; }
};

/// A check box on a sprite button. Its owner hears the button and sets the mark.
class BaseToggleMonobehaviour final : public Component {
public:
    void Describe(Fields& fields) override;

    void SetChecked(bool checked) { _checkMark->SetActive(checked); }
    BaseButtonMonobehaviour& GetButton() const { return *_button; }

private:
    Handle<Node> _checkMark;
    Handle<BaseButtonMonobehaviour> _button;
};

/// A UI button that acts as the pointer goes down. It is an error to press it while nobody listens.
class BaseUIButtonMonobehaviour : public Component, public IPressHandler {
public:
    Event<> ButtonPressed;

private:
    void OnPointerDown(const PointerEvent& event) override;
};

}  // namespace plexo::app
