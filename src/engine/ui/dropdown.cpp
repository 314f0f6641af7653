/*
 * Shows the chosen option in a caption and opens a list of toggles to pick another. The items
 * exist only while the list is open: Open creates one per option, and Close destroys them. Picking
 * one closes the list and goes through SetValue, which updates the caption and tells the
 * listeners. Whether it is open is read from the list node's active flag.
 */
#include "engine/ui/dropdown.h"

#include "engine/graphics/canvas.h"
#include "engine/text/text.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/toggle.h"

namespace plexo::engine {

PLEXO_COMPONENT(Dropdown);

void Dropdown::Describe(Fields& fields) {
    Control::Describe(fields);
    fields.Required("caption", _caption);
    fields.Required("list", _list);
    if (!fields.Optional("items", _items)) _items = _list;
    fields.Required("item", _item);
    fields.Optional("options", _options);
}

void Dropdown::OnLoaded() {
    _list->SetActive(false);
    ShowCaption();
}

void Dropdown::Awake() {
    _input->OnKey.Add(this, &Dropdown::OnKey);
    _pointers->OnPress.Add(this, [this](const PointerEvent& event) {
        // The list has to lie below the dropdown's node, or a press on one of its items would
        // count as outside and close it.
        if (!event.over || !event.over->IsInside(GetNode())) Close();
    });
}

void Dropdown::OnDisable() {
    Control::OnDisable();
    Close();
}

void Dropdown::SetOptions(std::vector<std::string> options) {
    // Open items hold indices into the old options, so they go before the options are replaced.
    Close();
    _options = std::move(options);
    if (_value >= std::ssize(_options)) _value = 0;
    ShowCaption();
}

void Dropdown::SetValue(int value) {
    // With no options, the upper bound of the clamp below would be -1, less than the lower one.
    if (value == _value || _options.empty()) return;
    _value = std::clamp(value, 0, static_cast<int>(_options.size()) - 1);
    ShowCaption();
    OnValueChanged.Fire(_value);
}

std::string Dropdown::Caption() const {
    return _options.empty() ? std::string() : _options.at(_value);
}

void Dropdown::ShowCaption() {
    _caption->SetPlainText(Caption());
}

bool Dropdown::IsOpen() const {
    return _list && _list->IsActiveSelf();
}

void Dropdown::Open() {
    if (IsOpen() || _options.empty()) return;
    for (int index = 0; index < std::ssize(_options); ++index) AddItem(index);
    _list->SetActive(true);
    RaiseList();
    // The scroll length read below depends on the items just added, so the layout is brought up to
    // date first.
    RebuildLayout(*_list);
    if (const Handle<ScrollView> view = _list->GetComponentInChildren<ScrollView>()) {
        // Scrolls in proportion to the chosen index: the fourth of seven options gives 3 / 6, half
        // the scroll length. A single option would divide by zero.
        const float share = _options.size() > 1 ? _value / (static_cast<float>(_options.size()) - 1) : 0;
        view->SetOffset(share * view->ScrollLength());
    }
}

void Dropdown::Close() {
    if (!IsOpen()) return;
    _list->SetActive(false);
    // Clears every child of the items node, so nothing that has to last may be kept there.
    for (const Handle<Node>& item : _items->Children()) item->Destroy();
}

// The list has to cover whatever follows the dropdown on its canvas, and escape the masks around it.
void Dropdown::RaiseList() {
    Handle<Canvas> outer = GetNode().GetComponentInParent<Canvas>();
    // Climbs past nested canvases without a sorting of their own to the one whose order the list
    // has to exceed.
    while (outer && !outer->IsRoot() && !outer->OverridesSorting()) {
        outer = outer->GetNode().Parent()->GetComponentInParent<Canvas>();
    }
    if (!outer) return;
    Handle<Canvas> own = _list->GetComponent<Canvas>();
    if (!own) own = _list->AddComponent<Canvas>();
    own->SetOverrideSorting(true);
    own->SetSortingLayer(outer->GetSortingLayer());
    own->SetSortingOrder(outer->SortingOrder() + 1);
}

void Dropdown::AddItem(int index) {
    const Handle<Toggle> toggle = Instantiate<Toggle>(GetContainer(), *_item, _items.Get());
    toggle->GetNode().GetComponentInChildren<Text>()->SetPlainText(_options.at(index));
    toggle->SetOnWithoutNotify(index == _value);
    toggle->OnValueChanged.Add(this, [this, index] {
        // Closing first means that listeners to the new value find the list already shut. Picking
        // the current option again just closes it, as SetValue ignores an equal value.
        Close();
        SetValue(index);
    });
}

void Dropdown::OnClicked(const PointerEvent&) {
    IsOpen() ? Close() : Open();
}

void Dropdown::OnKey(Key key) {
    if (key != Key::Back || !IsOpen()) return;
    // The key is consumed only when there was a list to close, so a closed dropdown leaves it to
    // others.
    _input->ConsumeKey();
    Close();
}

}  // namespace plexo::engine
