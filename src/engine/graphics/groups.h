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

/// Cuts everything on and below its node to the upright rectangle around the node's own.
class RectMask final : public StageComponent {
public:
    RectMask() : StageComponent(Role::RectMask) {}
};

}  // namespace plexo::engine
