/*
 * Runs the send tab between its widgets and the gift signals. Show asks for the friends, Fill
 * builds the rows from the answer, and taps go out as actions whose results come back as
 * notifications. The tab itself counts no ticks; it only shows what it is told about the button
 * and the toggle.
 */
#include "social/gifts/send_gifts_window_mediator.h"

#include "social/friends/invite_item_row_cell.h"

namespace plexo::social {
namespace {

class SendItemRowCell final : public InviteItemRowCell {
    void SetWindowButton(bool ticked) override { ticked ? _enableSend->Fire() : _disableSend->Fire(); }

    Inject<EnableSendButtonAction> _enableSend;
    Inject<DisableSendButtonAction> _disableSend;
};
PLEXO_COMPONENT(SendItemRowCell);

}  // namespace

void SendGiftsWindowMediator::Describe(Fields& fields) {
    fields.Required("list", _list);
    fields.Required("scroll", _scroll);
    fields.Required("send", _send);
    fields.Required("selectAll", _selectAll);
    fields.Required("selectAllGroup", _selectAllGroup);
    fields.Required("loader", _loader);
    fields.Required("noResults", _noResults);
}

void SendGiftsWindowMediator::Awake() {
    _send->OnClick.Add(this, [this] { _sendToSelected->Fire(); });
    _selectAll->OnValueChanged.Add(this, [this](bool all) { _selectAllFriends->Fire(all); });

    _listed->Add(this, &SendGiftsWindowMediator::Fill);
    _listFailed->Add(this, [this] { _loader->SetActive(false); });
    _sendEnabled->Add(this, [this] { _send->SetInteractable(true); });
    _sendDisabled->Add(this, [this] { _send->SetInteractable(false); });
    // Set without notifying, or the change would return as a select-all: with 4 of 5 ticked, the
    // false would untick the other four.
    _allTicked->Add(this, [this](Bool all) { _selectAll->SetOnWithoutNotify(all); });
    _sent->Add(this, [this](Int total) {
        _notices.ShowSent(total);
        _closeWindow->Fire();
    });
}

void SendGiftsWindowMediator::Show() {
    GetNode().SetActive(true);
    // After a failed request _isBuilt is still false, so the next Show asks again.
    _loader->SetActive(!_isBuilt);
    if (!_isBuilt) _getFriends->Fire();
}

void SendGiftsWindowMediator::Fill(const std::vector<TickableUser>& friends) {
    DynamicScrollManager::Items items;
    for (const TickableUser& user : friends) items.push_back(UserItem(_userZone->mediumAvatar, *user, user));
    _list->Configure(_configuration->sendGiftsCellItemConfig, std::move(items));
    // An empty list counts as built too, and is not asked for again.
    _isBuilt = true;
    _scrollActivator.SetScrollRectActive(*_scroll, static_cast<int>(friends.size()),
                                         _configuration->minItemsInSendPresentsWindow);
    _loader->SetActive(false);
    _noResults->SetActive(friends.empty());
    _selectAllGroup->SetActive(!friends.empty());
    _selectAll->SetOnWithoutNotify(false);
    _send->SetInteractable(false);
}
PLEXO_COMPONENT(SendGiftsWindowMediator);

}  // namespace plexo::social
