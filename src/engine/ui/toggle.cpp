/*
 * Holds an on or off state, shows it by switching two nodes, and lets a group keep at most one
 * toggle on. Clicks and setters meet in Set, which changes this toggle, switches off the group's
 * previous one and then fires.
 */
#include "engine/ui/toggle.h"

namespace plexo::engine {

PLEXO_COMPONENT(ToggleGroup);
PLEXO_COMPONENT(Toggle);

Handle<Toggle> ToggleGroup::Current() const {
    const auto on =
        std::ranges::find_if(_toggles, [](const Handle<Toggle>& toggle) { return toggle && toggle->IsOn(); });
    return on == _toggles.end() ? Handle<Toggle>() : *on;
}

void Toggle::Describe(Fields& fields) {
    Control::Describe(fields);
    fields.Optional("on", _on);
    fields.Optional("whenOn", _whenOn);
    fields.Optional("whenOff", _whenOff);
    fields.Optional("group", _group);
}

void Toggle::OnLoaded() {
    // The group read from the fields does not list this toggle yet, so it is taken out and joined
    // properly.
    SetGroup(std::exchange(_group, {}));
    ShowState();
}

void Toggle::SetGroup(Handle<ToggleGroup> group) {
    if (_group) std::erase(_group->_toggles, Handle<Toggle>(this));
    _group = std::move(group);
    if (!_group) return;
    // Asked before this toggle is listed, so a member already on stays on and the newcomer goes
    // off silently.
    if (_group->Current()) Set(false, false);
    std::erase_if(_group->_toggles, [](const Handle<Toggle>& toggle) { return !toggle; });
    _group->_toggles.emplace_back(this);
}

void Toggle::OnClicked(const PointerEvent&) {
    if (_on && _group && !_group->_allowSwitchOff) return;
    SetOn(!_on);
}

void Toggle::Set(bool on, bool notify) {
    if (_on == on) return;
    // Looked up before _on changes; afterwards Current could return this very toggle.
    const Handle<Toggle> previous = on && _group ? _group->Current() : Handle<Toggle>();
    _on = on;
    ShowState();
    if (previous) previous->Set(false, notify);
    // The other toggle's listener may have chosen differently.
    if (notify && _on == on) OnValueChanged.Fire(on);
}

void Toggle::ShowState() {
    if (_whenOn) _whenOn->SetActive(_on);
    if (_whenOff) _whenOff->SetActive(!_on);
}

}  // namespace plexo::engine
