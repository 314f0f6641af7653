#pragma once

#include "engine/graphics/stage.h"

namespace plexo::engine {

/// The graphics on and below its node are sorted among themselves, and take one place in the order around them.
class SortingGroup final : public StageComponent, public Sortable {
public:
    SortingGroup() : StageComponent(Role::SortingGroup) {}
    void Describe(Fields& fields) override { DescribeSorting(fields); }
};

/// Fades everything on and below its node, on a canvas or not, and decides whether it takes touches.
class CanvasGroup final : public StageComponent {
public:
    CanvasGroup() : StageComponent(Role::CanvasGroup) {}
    void Describe(Fields& fields) override;

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
};

struct Look {
    /// About the middle of the node's rectangle.
    float scale = 1;
    Color tint;
    bool grey = false;
};

/// The base of a widget that shows its state on all that is drawn on and below its node. Only the picture changes, so
/// the nodes' scales and the graphics' colours stay free for views and animators.
class Accent : public StageComponent {
public:
    const Look& GetLook() const { return _look; }

protected:
    Accent() : StageComponent(Role::Accent) {}

    void SetLook(const Look& look) { _look = look; }

private:
    Look _look;
};

/// Cuts everything on and below its node to the upright rectangle around the node's own.
class RectMask final : public StageComponent {
public:
    RectMask() : StageComponent(Role::RectMask) {}
};

}  // namespace plexo::engine
