#pragma once

#include "engine/ui/control.h"

namespace plexo::engine {

class Toggle;

/// Keeps at most one of its toggles on.
class ToggleGroup final : public Component {
public:
    void Describe(Fields& fields) override { fields.Optional("allowSwitchOff", _allowSwitchOff); }

    /// The toggle that is on; empty when none is.
    Handle<Toggle> Current() const;

private:
    friend class Toggle;

    bool _allowSwitchOff = false;
    std::vector<Handle<Toggle>> _toggles;
};

/// A check box, a switch or, in a group, a tab.
class Toggle final : public Control {
public:
    Toggle() : Control(0.94f) {}
    void Describe(Fields& fields) override;

    bool IsOn() const { return _on; }
    /// In a group, the toggle that was on reports going off before this one reports going on.
    void SetOn(bool on) { Set(on, true); }
    void SetOnWithoutNotify(bool on) { Set(on, false); }
    void SetGroup(Handle<ToggleGroup> group);
    /// Raised for every change, the player's or the code's.
    Event<bool> OnValueChanged;

private:
    void OnLoaded() override;
    void OnClicked(const PointerEvent& event) override;
    void Set(bool on, bool notify);
    void ShowState();

    bool _on = false;
    Handle<Node> _whenOn;
    Handle<Node> _whenOff;
    Handle<ToggleGroup> _group;
};

}  // namespace plexo::engine
