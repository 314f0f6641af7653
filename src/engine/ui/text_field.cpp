/*
 * Edits one line of text kept as UTF-32, with a cursor counted in code points, and copies it to a
 * label as UTF-8. Typing, keys, clicks and SetValue each work out a new text and cursor and pass
 * them to Change, which stores them and redraws and fires only when the text differs. Awake
 * subscribes to input once, so the handlers themselves check for focus. The caret is a child of
 * the label and is placed again in each LateUpdate while the field has the focus.
 */
#include "engine/ui/text_field.h"

#include "engine/graphics/image.h"
#include "engine/scene/tree.h"
#include "engine/text/text.h"
#include "platform/text/strings.h"

namespace plexo::engine {
namespace {

constexpr float kCaretWidth = 3;
constexpr double kBlinkSeconds = 1;

bool IsDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}

/// Unaccented only: 0-9, a-z and A-Z make the whole of an alphanumeric text.
bool IsLetter(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
}

// For integers the cursor matters: a minus fits only at the front, and nothing may go before an
// existing one. With "-5" and the cursor at 0, both 7 and a minus are refused; with "5" a minus
// gives "-5".
bool IsAccepted(TextField::Accepts accepts, char32_t c, std::u32string_view text, std::size_t cursor) {
    switch (accepts) {
        case TextField::Accepts::Anything: return c >= U' ' && c != U'\x7f';
        case TextField::Accepts::Alphanumeric: return IsDigit(c) || IsLetter(c);
        case TextField::Accepts::Integer:
            return cursor > 0 ? IsDigit(c) : !text.starts_with(U'-') && (IsDigit(c) || c == U'-');
    }
    return false;
}

}  // namespace

PLEXO_COMPONENT(TextField);

void TextField::Describe(Fields& fields) {
    Control::Describe(fields);
    fields.Required("label", _label);
    fields.Optional("placeholder", _placeholder);
    fields.Optional("characterLimit", _characterLimit);
    fields.Optional("accepts", _accepts);
}

void TextField::Awake() {
    TextFormat format = _label->Format();
    format.wrap = false;
    _label->SetFormat(format);

    _caret = _label->GetNode().CreateChild("Caret");
    _caret->SetActive(false);
    Image& bar = _caret->AddComponent<Image>();
    bar.SetColor(_label->GetColor());
    bar.SetRaycastTarget(false);

    _input->OnText.Add(this, &TextField::OnText);
    _input->OnKey.Add(this, &TextField::OnKey);
    // Stays subscribed while the field is not being edited, which does no harm because EndEdit
    // then does nothing. A press on no node at all also ends the edit.
    _pointers->OnPress.Add(this, [this](const PointerEvent& event) {
        if (!event.over || !event.over->IsInside(GetNode())) EndEdit();
    });
}

// Nothing is reported: a window that closes has not confirmed what was typed in it.
void TextField::OnDisable() {
    Control::OnDisable();
    _focused = false;
    if (_caret) _caret->SetActive(false);
}

void TextField::LateUpdate() {
    Control::LateUpdate();
    ShowCaret();
}

std::string TextField::Value() const {
    return EncodeUtf8(_text);
}

// Starts from an empty text, so the filter and the limit apply to the whole value and the cursor
// ends behind the last accepted character. An integer field turns "12-3" into "123".
void TextField::SetValue(std::string_view value) {
    std::u32string text;
    std::size_t cursor = 0;
    Insert(text, cursor, value);
    Change(std::move(text), cursor);
}

void TextField::Focus() {
    if (_focused || !CanReact()) return;
    // At most one field should take the typing, so the others end their edits, and their listeners
    // run, before this one takes the focus.
    for (const Handle<TextField>& other : GetNode().GetTree().Root().GetComponentsInChildren<TextField>()) {
        if (other) other->EndEdit();
    }
    _focused = true;
    _textBeforeEdit = _text;
    Change(_text, _text.size());
}

void TextField::EndEdit() {
    // The flag is cleared before the event fires, so a listener that calls EndEdit again does not
    // raise it twice.
    if (std::exchange(_focused, false)) OnEndEdit.Fire(Value());
}

void TextField::OnClicked(const PointerEvent& event) {
    Focus();
    const float x = event.PositionIn(_label->GetNode()).x;
    const auto distance = [&](std::size_t cursor) { return std::abs(CaretAt(cursor).min.x - x); };
    // Tries each cursor place from before the first character to after the last, hence size + 1,
    // and takes the one whose caret is nearest to the press.
    Change(_text, std::ranges::min(std::views::iota(std::size_t{0}, _text.size() + 1), {}, distance));
}

void TextField::OnText(const std::string& typed) {
    if (!_focused || !IsInteractable()) return;
    std::u32string text = _text;
    std::size_t cursor = _cursor;
    Insert(text, cursor, typed);
    Change(std::move(text), cursor);
}

void TextField::OnKey(Key key) {
    if (!_focused || !IsInteractable()) return;
    _input->ConsumeKey();
    // At the start this equals the cursor, so Backspace erases zero characters. In "abcd" with the
    // cursor at 3 it is 2, which leaves "abd" and the cursor at 2.
    const std::size_t left = _cursor > 0 ? _cursor - 1 : 0;
    switch (key) {
        case Key::Backspace: return Change(std::u32string(_text).erase(left, _cursor - left), left);
        case Key::Delete: return Change(std::u32string(_text).erase(_cursor, 1), _cursor);
        case Key::Left: return Change(_text, left);
        case Key::Right: return Change(_text, _cursor + 1);
        case Key::Home: return Change(_text, 0);
        case Key::End: return Change(_text, _text.size());
        // Restoring comes first so that OnEndEdit carries the old text; OnValueChanged fires
        // before it if the text had changed.
        case Key::Back: Change(_textBeforeEdit, _textBeforeEdit.size()); return EndEdit();
        case Key::Enter: return EndEdit();
    }
}

void TextField::Insert(std::u32string& text, std::size_t& cursor, std::string_view typed) const {
    for (const char32_t character : DecodeUtf8(typed)) {
        // Refused characters use up no room: with a limit of 3, an integer field takes "1a2b3" as
        // "123".
        if (_characterLimit > 0 && text.size() >= _characterLimit) return;
        if (IsAccepted(_accepts, character, text, cursor)) text.insert(cursor++, 1, character);
    }
}

void TextField::Change(std::u32string text, std::size_t cursor) {
    _cursor = std::min(cursor, text.size());
    // Set even when the text is the same, so that the caret is lit right after a mere cursor move.
    _lastEditTime = _clock->UnscaledTime();
    if (text == _text) return;
    _text = std::move(text);
    Show();
    OnValueChanged.Fire(Value());
}

void TextField::Show() {
    _label->SetPlainText(Value());
    if (_placeholder) _placeholder->SetActive(_text.empty());
}

Rect TextField::CaretAt(std::size_t cursor) const {
    // The label is given a UTF-8 byte count, not a code point count: behind a single "é" the
    // cursor is 1 but the count is 2.
    return _label->CaretRect(EncodeUtf8(std::u32string_view(_text).substr(0, cursor)).size());
}

void TextField::ShowCaret() {
    const bool lit = std::fmod(_clock->UnscaledTime() - _lastEditTime, kBlinkSeconds) < kBlinkSeconds / 2;
    _caret->SetActive(_focused && lit);
    if (!_focused) return;
    const Rect line = CaretAt(_cursor);
    _caret->SetSize({kCaretWidth, line.Size().y});
    _caret->SetLocalPosition(line.Centre());
}

}  // namespace plexo::engine
