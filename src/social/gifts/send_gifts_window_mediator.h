/*
 * Declares the send tab's component, which its owner drives through Show and Hide. Awake connects
 * the signals, and Fill runs when a list of friends is announced. The handles are filled through
 * Describe, so they must be set before Awake uses them.
 */
#pragma once

#include "app/popups/popup_signals.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "managers/scroll/dynamic_scroll_manager.h"
#include "managers/scroll/scroll_rect_activator.h"
#include "social/friends/friends_zone_configuration.h"
#include "social/gifts/gift_notices.h"
#include "social/gifts/presentation/gift_signals.h"
#include "userzone/user_zone_configuration.h"

namespace plexo::social {

/// The send tab of the send-and-invite window. It is the fragment Gifts/SendTab, a node "SendTab" that fills its
/// parent.
class SendGiftsWindowMediator final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Asks for the friends until it has had a list.
    void Show();
    // The rows and their ticks are kept, so showing the tab again needs no request.
    void Hide() { GetNode().SetActive(false); }

private:
    void Awake() override;
    void Fill(const std::vector<TickableUser>& friends);

    Inject<FriendsZoneConfiguration> _configuration;
    Inject<userzone::UserZoneConfiguration> _userZone;
    Inject<GetFriendsWhomGiftAction> _getFriends;
    Inject<SelectAllGiftZoneAction> _selectAllFriends;
    Inject<SendGiftsToSelectedUsersAction> _sendToSelected;
    Inject<CloseWindowAction> _closeWindow;
    // Each new list that is announced rebuilds the rows, whoever asked for it.
    Inject<SetFriendsWhomGiftNotification> _listed;
    Inject<FriendsWhomGiftFailedNotification> _listFailed;
    Inject<EnableSendButtonNotification> _sendEnabled;
    Inject<DisableSendButtonNotification> _sendDisabled;
    Inject<EnableSelectAllToggleNotification> _allTicked;
    Inject<ShowNumberOfGiftsSentNotification> _sent;
    GiftNotices _notices;
    ScrollRectActivator _scrollActivator;
    Handle<DynamicScrollManager> _list;
    Handle<ScrollView> _scroll;
    Handle<Button> _send;
    Handle<Toggle> _selectAll;
    Handle<Node> _selectAllGroup;
    Handle<Node> _loader;
    Handle<Node> _noResults;
    // Set by Fill and never cleared, so Show stops asking after the first list.
    bool _isBuilt = false;
};

}  // namespace plexo::social
