// The window for inviting and for sending gifts, and that of the invitations received.
#include "app/popups/dynamic_game_object.h"
#include "app/texts/text_manager.h"
#include "engine/ui/text_field.h"
#include "push/push_signals.h"
#include "social/friends/friends_zone_configuration.h"
#include "social/friends/invite_item_row_cell.h"
#include "social/gifts/send_gifts_window_mediator.h"
#include "social/social_notice_view.h"
#include "userzone/user_zone_configuration.h"

namespace plexo::social {
namespace {

using FriendsZoneEnums::InviteFilter;

class SearchFriendsView final : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("field", _field); }

    void Reset() { _field->SetValue(""); }

private:
    void Awake() override {
        _field->OnEndEdit.Add(this, [this](const std::string& nick) {
            nick.empty() ? _searchByFilter->Fire(_configuration->inviteWindowDefaultFilter) : _searchByNick->Fire(nick);
        });
    }

    Inject<FriendsZoneConfiguration> _configuration;
    Inject<userzone::UserZoneConfiguration> _userZone;
    Inject<SearchFriendsToInviteAction> _searchByFilter;
    Inject<SearchUsersByNickAction> _searchByNick;
    Handle<TextField> _field;
};
PLEXO_COMPONENT(SearchFriendsView);

class InviteFriendsWindowMediator final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("filters", _filters);
        fields.Required("search", _searchBox);
        fields.Required("list", _list);
        fields.Required("loader", _loader);
        fields.Required("noResults", _noResults);
        fields.Required("failure", _failure);
        fields.Required("invite", _inviteButton);
        fields.Required("unblock", _unblockButton);
    }

    void Show() {
        GetNode().SetActive(true);
        if (!_activeFilter) Search(_configuration->inviteWindowDefaultFilter);
    }
    void Hide() { GetNode().SetActive(false); }

    /// An invitation or an unblock has gone through.
    Event<> OnDone;

private:
    struct FilterToggle {
        InviteFilter filter = InviteFilter::Recommended;
        Handle<Toggle> toggle;

        void Describe(Fields& fields) {
            fields.Required("filter", filter);
            fields.Required("toggle", toggle);
        }
    };

    void Awake() override {
        for (const auto& [filter, toggle] : _filters) {
            toggle->OnValueChanged.Add(this, [this, filter](bool on) {
                if (on) Search(filter);
            });
        }
        _inviteButton->OnClick.Add(this, [this] { _invite->Fire(); });
        _unblockButton->OnClick.Add(this, [this] { _unblock->Fire(); });
        _filterChanged->Add(this, &InviteFriendsWindowMediator::ShowFilter);
        _found->Add(this, &InviteFriendsWindowMediator::Fill);
        _failed->Add(this, &InviteFriendsWindowMediator::OnSearchFailed);
        _showNobody->Add(this, [this] { _noResults->SetActive(true); });
        _hideNobody->Add(this, [this] { _noResults->SetActive(false); });
        _enableButtons->Add(this, [this] { SetButtonsInteractable(true); });
        _disableButtons->Add(this, [this] { SetButtonsInteractable(false); });
        _invited->Add(this, &InviteFriendsWindowMediator::OnInvited);
    }

    void Search(InviteFilter filter) {
        _loader->SetActive(true);
        _failure->SetActive(false);
        _searchBox->Reset();
        _search->Fire(filter);
    }

    // The button goes with the list on screen. A list of nicks keeps the one that it finds.
    void ShowFilter(InviteFilter active) {
        _activeFilter = active;
        for (const auto& [filter, toggle] : _filters) toggle->SetOnWithoutNotify(filter == active);
        if (active == InviteFilter::Nick) return;
        _inviteButton->GetNode().SetActive(active != InviteFilter::Blocked);
        _unblockButton->GetNode().SetActive(active == InviteFilter::Blocked);
    }

    void Fill(const std::vector<TickableUser>& users) {
        DynamicScrollManager::Items items;
        for (const TickableUser& user : users) items.push_back(UserItem(_userZone->mediumAvatar, *user, user));
        _list->Configure(_configuration->inviteCellItemConfig, std::move(items));
        _scrollActivator.SetScrollRectActive(_list->GetScroller().GetScrollView(), std::ssize(users),
                                             _configuration->minItemsInInviteWindow);
        _loader->SetActive(false);
        _failure->SetActive(false);
    }

    void OnSearchFailed() {
        _loader->SetActive(false);
        _failure->SetActive(!_activeFilter);
        for (const auto& [filter, toggle] : _filters) toggle->SetOnWithoutNotify(filter == _activeFilter);
    }

    void SetButtonsInteractable(bool interactable) {
        _inviteButton->SetInteractable(interactable);
        _unblockButton->SetInteractable(interactable);
    }

    void OnInvited(Int total) {
        _notices.Create(fmt::format("{} {}", total, _texts->GetText(total == 1 ? "FRIEND" : "FRIENDS")),
                        _configuration->friendsNotificationAssetBundleInfo);
        OnDone.Fire();
    }

    Inject<FriendsZoneConfiguration> _configuration;
    Inject<userzone::UserZoneConfiguration> _userZone;
    Inject<ITextManager> _texts;
    Inject<SearchFriendsToInviteAction> _search;
    Inject<InviteUsersAction> _invite;
    Inject<UnblockUserAction> _unblock;
    Inject<InviteFilterChangedNotification> _filterChanged;
    Inject<ReceivedFriendsToInviteNotification> _found;
    Inject<SearchFriendsFailedNotification> _failed;
    Inject<ShowNoFriendsToInviteNotification> _showNobody;
    Inject<HideNoFriendsToInviteNotification> _hideNobody;
    Inject<EnableInviteButtonNotification> _enableButtons;
    Inject<DisableInviteButtonNotification> _disableButtons;
    Inject<ShowNumberOfUsersInvitedNotification> _invited;
    FromCommonAssetBundles<SocialNoticeView> _notices;
    ScrollRectActivator _scrollActivator;
    std::vector<FilterToggle> _filters;
    Handle<SearchFriendsView> _searchBox;
    Handle<DynamicScrollManager> _list;
    Handle<Node> _loader;
    Handle<Node> _noResults;
    Handle<Node> _failure;
    Handle<Button> _inviteButton;
    Handle<Button> _unblockButton;
    /// That of the list on screen; none before the first.
    std::optional<InviteFilter> _activeFilter;
};
PLEXO_COMPONENT(InviteFriendsWindowMediator);

class SendAndInviteWindowMediator final : public DynamicWindow {
public:
    void Describe(Fields& fields) override {
        DynamicWindow::Describe(fields);
        fields.Required("inviteToggle", _inviteToggle);
        fields.Required("sendToggle", _sendToggle);
        fields.Required("inviteTab", _inviteTab);
        fields.Required("sendTab", _sendTab);
    }

private:
    void OnInstanciated() override {
        const auto tab = GetPoco<InitializeSendAndInviteWindowPoco>().tab;
        const bool invites = tab == InitializeSendAndInviteWindowPoco::InhitialTab::InviteTab;
        (invites ? _inviteToggle : _sendToggle)->SetOn(true);
        _inviteToggle->OnValueChanged.Add(this, &SendAndInviteWindowMediator::ShowTab);
        _inviteTab->OnDone.Add(this, &SendAndInviteWindowMediator::ClosePopup);
        ShowTab(invites);
    }

    void ShowTab(bool invites) {
        invites ? _inviteTab->Show() : _inviteTab->Hide();
        invites ? _sendTab->Hide() : _sendTab->Show();
        _selectAll->Fire(false);
    }

    Inject<SelectAllGiftZoneAction> _selectAll;
    Handle<Toggle> _inviteToggle;
    Handle<Toggle> _sendToggle;
    Handle<InviteFriendsWindowMediator> _inviteTab;
    Handle<SendGiftsWindowMediator> _sendTab;
};
PLEXO_COMPONENT(SendAndInviteWindowMediator);

class PendingItemRowCell final : public DynamicScrollRowCell {
public:
    void Describe(Fields& fields) override {
        DynamicScrollRowCell::Describe(fields);
        fields.Required("nick", _nick);
        fields.Required("level", _level);
        fields.Required("accept", _acceptButton);
        fields.Required("deny", _denyButton);
    }

private:
    const PendingInvitationPoco& Invitation() const { return *GetData()->GetPoco<PendingInvitationPoco>(); }

    void Awake() override {
        _acceptButton->OnClick.Add(this, [this] { _accept->Fire(Invitation().userId); });
        _denyButton->OnClick.Add(this, [this] { _deny->Fire(Invitation().userId); });
    }

    void OnDataSetted() override {
        _nick->SetPlainText(Invitation().nick);
        _level->SetText(fmt::format("{} {}", _texts->GetText("LEVEL"), Invitation().level));
    }

    Inject<ITextManager> _texts;
    Inject<AcceptInvitationAction> _accept;
    Inject<DenyInvitationAction> _deny;
    Handle<Text> _nick;
    Handle<Text> _level;
    Handle<Button> _acceptButton;
    Handle<Button> _denyButton;
};
PLEXO_COMPONENT(PendingItemRowCell);

class PendingInvitationsWindowMediator final : public DynamicWindow {
public:
    void Describe(Fields& fields) override {
        DynamicWindow::Describe(fields);
        fields.Required("list", _list);
        fields.Required("loader", _loader);
        fields.Required("heading", _heading);
        fields.Required("noPending", _noPending);
        fields.Required("failure", _failure);
    }

private:
    void OnInstanciated() override {
        _received->Add(this, &PendingInvitationsWindowMediator::Fill);
        _failed->Add(this, [this] {
            _loader->SetActive(false);
            _failure->SetActive(_list->GetItems().empty());
        });
        _sendAck->Fire(push::FastToString(push::MessageBrokerType::FriendInvitation));
        _request->Fire();
    }

    void OnClosePopup() override {
        _updateFriends->Fire();
        ClosePopup();
        _setDirty->Fire(false);
    }

    void Fill(const std::vector<PendingInvitationPoco>& invitations) {
        _noPending->SetActive(invitations.empty());
        _heading->SetActive(!invitations.empty());
        if (invitations.empty()) _hideAlert->Fire();

        DynamicScrollManager::Items items;
        for (const PendingInvitationPoco& invitation : invitations) {
            items.push_back(UserItem(_userZone->mediumAvatar, invitation, invitation));
        }
        _list->Configure(_configuration->pendingRequestCellItemConfig, std::move(items));
        _scrollActivator.SetScrollRectActive(_list->GetScroller().GetScrollView(), std::ssize(invitations),
                                             _configuration->minItemsInPendingInvitationsWindow);
        _loader->SetActive(false);
    }

    Inject<FriendsZoneConfiguration> _configuration;
    Inject<userzone::UserZoneConfiguration> _userZone;
    Inject<push::SendAckAction> _sendAck;
    Inject<RequestPendingInvitationsAction> _request;
    Inject<UpdateFriendsListAction> _updateFriends;
    Inject<SetFriendsListAsDirtyAction> _setDirty;
    Inject<InitializePendingInvitationsNotification> _received;
    Inject<PendingInvitationsFailedNotification> _failed;
    Inject<HidePendingInvitationsAlertNotification> _hideAlert;
    ScrollRectActivator _scrollActivator;
    Handle<DynamicScrollManager> _list;
    Handle<Node> _loader;
    Handle<Node> _heading;
    Handle<Node> _noPending;
    Handle<Node> _failure;
};
PLEXO_COMPONENT(PendingInvitationsWindowMediator);

}  // namespace
}  // namespace plexo::social
