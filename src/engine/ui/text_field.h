#pragma once

#include "engine/input/pointer_system.h"
#include "engine/ui/control.h"

namespace plexo::engine {

class Text;

/// One line that the player types. Enter, the back key or a press elsewhere ends the edit.
class TextField final : public Control {
public:
    enum class Accepts { Anything, Integer, Alphanumeric };

    TextField() : Control(1) {}
    void Describe(Fields& fields) override;

    std::string Value() const;
    /// Filtered and cut as if it had been typed.
    void SetValue(std::string_view value);
    /// 0 for no limit.
    void SetCharacterLimit(std::size_t limit) { _characterLimit = limit; }
    /// What is typed from now on; the text already there stays as it is.
    void SetAccepts(Accepts accepts) { _accepts = accepts; }
    Event<std::string> OnValueChanged;
    /// The field lost the focus. The back key first restores the text that the edit began with.
    Event<std::string> OnEndEdit;

    bool IsFocused() const { return _focused; }
    void Focus();
    void EndEdit();

private:
    void OnLoaded() override { Show(); }
    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnClicked(const PointerEvent& event) override;
    void OnText(const std::string& typed);
    void OnKey(Key key);
    /// Puts in what is accepted and has room, moving the cursor on.
    void Insert(std::u32string& text, std::size_t& cursor, std::string_view typed) const;
    void Change(std::u32string text, std::size_t cursor);
    Rect CaretAt(std::size_t cursor) const;
    void Show();
    void ShowCaret();

    Inject<Input> _input;
    Inject<PointerSystem> _pointers;
    Handle<Text> _label;
    Handle<Node> _placeholder;
    Handle<Node> _caret;
    std::size_t _characterLimit = 0;
    Accepts _accepts = Accepts::Anything;

    std::u32string _text;
    std::u32string _textBeforeEdit;
    std::size_t _cursor = 0;
    bool _focused = false;
    double _lastEditTime = 0;
};

}  // namespace plexo::engine
