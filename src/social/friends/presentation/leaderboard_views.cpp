/*
 * Draws the friends leaderboard as a scrolling list whose rows show a friend and open a menu of
 * buttons. LeaderboardMediator turns the users it is notified of into list items, and a row reads
 * its user back from the item it holds at that moment. A click travels from the list to the
 * mediator, which scrolls a row that is too far out into sight before toggling its menu. Menus
 * share one hide signal, so scrolling or opening another menu closes the one that is open.
 */
#include "app/texts/text_manager.h"
#include "engine/animation/animator.h"
#include "foundation/exceptions.h"
#include "foundation/zur_parser.h"
#include "managers/scroll/dynamic_scroll_manager.h"
#include "managers/scroll/scroll_rect_activator.h"
#include "social/friends/friends_zone_configuration.h"
#include "social/friends/invite_item_row_cell.h"
#include "social/gifts/gift_notices.h"
#include "social/social_notice_view.h"
#include "userzone/user_zone_configuration.h"

namespace plexo::social {
namespace {

using FriendsZoneEnums::UserType;

/// The buttons over a friend's row. Opening one menu closes every other.
class FriendMenuView final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("menu", _menu);
        fields.Required("profile", _profile);
        fields.Required("gift", _gift);
        fields.Required("block", _block);
    }

    void Toggle(const LeaderboardUserViewValue& user) {
        // Read before the hide is fired, because that signal reaches this menu as well. Read
        // afterwards, it could be false for a menu that was open, and a second click would open it
        // again instead of closing it.
        const bool wasOpen = _menu->IsActiveSelf();
        _hideMenus->Fire();
        if (wasOpen || user.userType == UserType::Self) return;
        // A copy, so that the buttons send the user for whom the menu was opened.
        _user = user;
        // A virtual user can be neither sent a gift nor blocked from here, which leaves the
        // profile button alone.
        _gift->GetNode().SetActive(user.userType != UserType::Virtual);
        _block->GetNode().SetActive(user.userType != UserType::Virtual);
        _menu->SetActive(true);
    }

    void Close() { _menu->SetActive(false); }

private:
    void Awake() override {
        _menusHidden->Add(this, &FriendMenuView::Close);
        Wire(*_profile, *_openProfile);
        Wire(*_gift, *_sendGift);
        Wire(*_block, *_askToBlock);
    }

    template <class Action>
    void Wire(Button& button, Action& action) {
        // The user is read at the click and not at the wiring, so wiring once in Awake serves each
        // user that Toggle sets later. The action is held by reference and must outlive the
        // handler.
        button.OnClick.Add(this, [this, &action] {
            action.Fire(_user);
            Close();
        });
    }

    Inject<HideFriendMenuAction> _hideMenus;
    Inject<HideFriendMenuNotification> _menusHidden;
    Inject<OpenFriendProfileAction> _openProfile;
    Inject<SendGiftAction> _sendGift;
    Inject<OpenBlockUserConfirmationPopupAction> _askToBlock;
    Handle<Node> _menu;
    Handle<Button> _profile;
    Handle<Button> _gift;
    Handle<Button> _block;
    // Set by Toggle before the menu is shown, so the buttons find the right user.
    LeaderboardUserViewValue _user;
};
PLEXO_COMPONENT(FriendMenuView);

// One row can be given a new user again and again. OnDataSetted therefore has to write everything
// that depends on the user, or something of the former one would stay in sight.
class FriendsZoneItemRowCell final : public DynamicScrollRowCell {
public:
    void Describe(Fields& fields) override {
        DynamicScrollRowCell::Describe(fields);
        fields.Required("position", _position);
        fields.Required("nick", _nick);
        fields.Required("value", _value);
        fields.Required("frame", _frame);
        fields.Required("goldenFrame", _goldenFrame);
        fields.Required("animator", _animator);
        fields.Required("menu", _menu);
    }

    // Needs a cell that already holds data, and refers to that data instead of copying it.
    const LeaderboardUserViewValue& User() const { return *GetData()->GetPoco<LeaderboardUserViewValue>(); }
    void ToggleMenu() { _menu->Toggle(User()); }

private:
    void Awake() override {
        _startSpinning->Add(this, [this] { _animator->SetBool("Spinning", true); });
        _stopSpinning->Add(this, [this] { _animator->SetBool("Spinning", false); });
    }

    void OnDataSetted() override {
        const LeaderboardUserViewValue& user = User();
        const bool isSelf = user.userType == UserType::Self;
        // A menu left open would otherwise stay over the row of a different friend.
        _menu->Close();
        _position->SetText(std::to_string(user.position));
        _nick->SetPlainText(isSelf ? _texts->GetText("YOU") : user.nick);
        _goldenFrame->SetActive(isSelf);
        // The result of Show switches the frame image, and it is taken again for each user, so the
        // row does not keep the setting of the one before.
        _frame->SetEnabled(_zone->userFrames.Show(*_packages, user.currentFrame, *_frame));
        _value->SetText(SortedValue(user));
    }

    // The sorter travels with each user, so the value shown matches the order the list was loaded
    // in. With "level" and a level of 12 the row shows the LEVEL text followed by 12; "balance"
    // shows the credits.
    std::string SortedValue(const LeaderboardUserViewValue& user) const {
        const auto& types = _zur->Types().common.friendsZone;
        if (user.sorter == "level") return fmt::format("{} {}", _texts->GetText("LEVEL"), user.level);
        if (user.sorter == "balance") return _zur->GetFormattedText(user.credits, types.credits);
        if (user.sorter == "won") return _zur->GetFormattedText(user.won, types.won);
        // The row is still shown, with no value, and the rest of the list is built.
        Log::Error("{}", PresentationLayerException("Sorting key '" + user.sorter + "' not found.").what());
        return "";
    }

    Inject<ITextManager> _texts;
    Inject<ZurParser> _zur;
    Inject<IAssetBundleManager> _packages;
    Inject<FriendsZoneConfiguration> _zone;
    Inject<LeaderboardStartSpinningNotification> _startSpinning;
    Inject<LeaderboardStopSpinningNotification> _stopSpinning;
    Handle<Text> _position;
    Handle<Text> _nick;
    Handle<Text> _value;
    Handle<Image> _frame;
    Handle<Node> _goldenFrame;
    Handle<Animator> _animator;
    Handle<FriendMenuView> _menu;
};
PLEXO_COMPONENT(FriendsZoneItemRowCell);

class LeaderboardMediator final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("list", _list);
        fields.Required("loader", _loader);
        fields.Required("inviteText", _inviteText);
        fields.Required("failure", _failure);
    }

private:
    // Where in the viewport a row that was partly out of sight comes to rest.
    static constexpr float kRightOffset = 0.861f;
    static constexpr float kLeftOffset = -0.004f;
    // The time of a jump is this base plus a share for the distance: a row 0.5 units beyond the
    // limit takes 0.5 * 0.1 + 0.1 = 0.15 seconds.
    static constexpr float kJumpSeconds = 0.1f;
    static constexpr float kJumpSecondsPerUnit = 0.1f;

    void Awake() override {
        _showRows->Add(this, &LeaderboardMediator::Fill);
        // Runs after a success and after a failure alike. The failure sign depends on the list
        // being empty, so a failed reload over rows already there leaves them without the sign.
        _listSettled->Add(this, [this] {
            _loader->SetActive(false);
            _failure->SetActive(_list->GetItems().empty());
        });
        _showTotal->Add(this, [this] { _inviteText->SetActive(false); });
        _showAlone->Add(this, [this] { _inviteText->SetActive(true); });
        _list->OnCellClickedHandler.Add(this, &LeaderboardMediator::OnRowClicked);
        _list->GetScroller().ScrollerScrollingChanged.Add(this, [this](bool scrolling) {
            if (scrolling) _hideMenu->Fire();
        });

        // The row menus only fire the gift and block requests; their outcome is shown from here.
        _giftSent->Add(this, [this](const std::string& nick) { _giftNotices.ShowSentTo(nick); });
        _giftAlreadySent->Add(this, [this] { _giftNotices.ShowAlreadySent(); });
        _giftFailed->Add(this, [this] { _giftNotices.ShowError(); });
        _blocked->Add(this, [this](const std::string& nick) {
            _notices.Create(nick, _configuration->blockedFriendsNotificationAssetBundleInfo);
        });
    }

    void Fill(const std::vector<LeaderboardUserViewValue>& users) {
        const Int inSight = _configuration->minItemsInLeaderboard;
        DynamicScrollManager::Items items;
        // Stays 0, the start of the list, when the player is not in it or when all rows fit in
        // sight.
        int first = 0;
        for (const LeaderboardUserViewValue& user : users) {
            items.push_back(UserItem(_userZone->miniAvatar, user, user));
            // The list opens with the player near its middle.
            if (user.userType == UserType::Self && inSight < std::ssize(users)) {
                // With 6 rows in sight and the player at position 10 this gives max(10, 4) - 3 - 1
                // = 6, so the player is the fourth row shown. At position 2 it gives 4 - 3 - 1 =
                // 0: the max keeps the result from going below the first row.
                first = std::max(user.position, inSight / 2 + 1) - inSight / 2 - 1;
            }
        }
        _list->Configure(_configuration->friendsZoneItemConfig, std::move(items), first);
        _scrollActivator.SetScrollRectActive(_list->GetScroller().GetScrollView(), std::ssize(users), inSight);
        // Takes away a failure sign left by an earlier request.
        _failure->SetActive(false);
    }

    void OnRowClicked(const Handle<DynamicScrollRowCell>& slot) {
        const Handle<FriendsZoneItemRowCell> row = slot.As<FriendsZoneItemRowCell>();
        const float x = row->GetNode().WorldPosition().x;
        // The limit is the same on both sides of world x 0. With a limit of 4, a row at -4.5 is
        // 0.5 beyond it, and a row at 3 gives -1, which counts as in reach.
        const float beyond = std::abs(x) - _configuration->leaderboardAutoscrollPosition;
        if (beyond <= 0) return row->ToggleMenu();

        // The item is remembered along with the row, since the scroller may have given the row
        // another user, or destroyed it, by the end of the jump. In both cases no menu is toggled.
        // Toggling waits for the end because scrolling hides the menus.
        const auto toggleMenu = [row, item = row->GetData()] {
            if (row && row->GetData() == item) row->ToggleMenu();
        };
        // A row too far to the right comes to rest at the right offset, one too far to the left at
        // the left offset.
        _list->GetScroller().JumpToDataIndex(row->User().index,
                                             {.scrollerOffset = x > 0 ? kRightOffset : kLeftOffset,
                                              .tweenType = TweenType::EaseOutSine,
                                              .tweenTime = beyond * kJumpSecondsPerUnit + kJumpSeconds,
                                              .jumpComplete = toggleMenu});
    }

    Inject<FriendsZoneConfiguration> _configuration;
    Inject<userzone::UserZoneConfiguration> _userZone;
    Inject<HideFriendMenuAction> _hideMenu;
    Inject<InitializeLeaderboardNotification> _showRows;
    Inject<LeaderboardStopSpinningNotification> _listSettled;
    Inject<InitializeNumberOfFriendsNotification> _showTotal;
    Inject<InitializeForeverAloneViewsNotification> _showAlone;
    Inject<ShowGiftSentToNotification> _giftSent;
    Inject<ShowGiftAlreadySentNotification> _giftAlreadySent;
    Inject<ShowSendGiftErrorNotification> _giftFailed;
    Inject<ShowBlockedFriendNotification> _blocked;
    GiftNotices _giftNotices;
    FromCommonAssetBundles<SocialNoticeView> _notices;
    ScrollRectActivator _scrollActivator;
    Handle<DynamicScrollManager> _list;
    Handle<Node> _loader;
    Handle<Node> _inviteText;
    Handle<Node> _failure;
};
PLEXO_COMPONENT(LeaderboardMediator);

}  // namespace
}  // namespace plexo::social
