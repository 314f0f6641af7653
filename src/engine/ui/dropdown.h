#pragma once

#include "engine/input/pointer_system.h"
#include "engine/scene/template.h"
#include "engine/ui/control.h"

namespace plexo::engine {

class Text;

/// One choice among texts, from a list that opens on a click.
class Dropdown final : public Control {
public:
    Dropdown() : Control(0.98f) {}
    void Describe(Fields& fields) override;

    const std::vector<std::string>& Options() const { return _options; }
    /// Keeps the value where it can, and raises nothing.
    void SetOptions(std::vector<std::string> options);
    int Value() const { return _value; }
    /// Does nothing when asked for the current value or without options. Any other request is brought into range and
    /// raises the event, even if that leads back to the current value.
    void SetValue(int value);
    /// The chosen option; empty without options.
    std::string Caption() const;
    Event<int> OnValueChanged;

    bool IsOpen() const;
    void Open();
    void Close();

private:
    void OnLoaded() override;
    void Awake() override;
    void OnDisable() override;
    void OnClicked(const PointerEvent& event) override;
    void OnKey(Key key);
    void RaiseList();
    void AddItem(int index);
    void ShowCaption();

    Inject<Input> _input;
    Inject<PointerSystem> _pointers;
    Handle<Text> _caption;
    Handle<Node> _list;
    Handle<Node> _items;
    Asset<Template> _item;
    std::vector<std::string> _options;
    int _value = 0;
};

}  // namespace plexo::engine
