/*
 * Shows one user of a list with a tick that is written back to the user itself. A tap on the row,
 * a tap on the box and the "select all" signal all work through the check box, so that OnTicked is
 * the one place that records a change and tells the window.
 */
#include "social/friends/invite_item_row_cell.h"

namespace plexo::social {

CellInitializationData UserItem(const userzone::PictureSet& pictures, const PlexoUserPoco& user, std::any payload) {
    return {.imageName = pictures.prefix + user.PictureId(), .moduleType = pictures.module, .poco = std::move(payload)};
}

void InviteItemRowCell::Describe(Fields& fields) {
    DynamicScrollRowCell::Describe(fields);
    fields.Required("nick", _nick);
    fields.Required("background", _background);
    fields.Required("checkBox", _checkBox);
}

void InviteItemRowCell::Awake() {
    // Turns the box instead of the user's flag, which leaves the rest to OnTicked.
    _button->OnClick.Add(this, [this] { _checkBox->SetOn(!_checkBox->IsOn()); });
    _checkBox->OnValueChanged.Add(this, &InviteItemRowCell::OnTicked);
    _selectAll->Add(this, [this](Bool ticked) { _checkBox->SetOn(ticked); });
}

void InviteItemRowCell::OnDataSetted() {
    const TickableUser* const user = GetData() ? GetData()->GetPoco<TickableUser>() : nullptr;
    // The payload is itself a pointer, so the row and its list share one user and a tick outlives
    // the row.
    _user = user ? *user : nullptr;
    GetNode().SetActive(_user != nullptr);
    if (!_user) return;
    _nick->SetPlainText(_user->nick);
    // Without notifying: filling a row is not a tick by the player and must not switch the
    // window's buttons.
    _checkBox->SetOnWithoutNotify(_user->isSelected);
    _background->SetGrey(_user->isBlocked);
    _image->SetGrey(_user->isBlocked);
}

void InviteItemRowCell::OnTicked(bool ticked) {
    // A row without a user still hears "select all".
    if (!_user) return;
    _user->isSelected = ticked;
    SetWindowButton(ticked);
    _enableSelectAll->Fire();
}

PLEXO_COMPONENT(InviteItemRowCell);

}  // namespace plexo::social
