// The editor and its three tabs.
#include "app/texts/text_manager.h"
#include "engine/text/text.h"
#include "engine/ui/dropdown.h"
#include "foundation/zur_parser.h"
#include "platform/text/strings.h"
#include "push/push_signals.h"
#include "server/session/user_signals.h"
#include "userzone/presentation/item_grid.h"
#include "userzone/presentation/item_lists.h"
#include "userzone/presentation/user_zone_view.h"

namespace plexo::userzone {
namespace {

using push::MessageBrokerType;
using Grid = UserZoneDynamicScrollManager;

/// Sits on the tab's page.
class UserZoneTabView : public UserZoneView {
public:
    void Describe(Fields& fields) override {
        fields.Required("button", _button);
        fields.Required("whenAhead", _whenAhead);
        fields.Optional("badge", _badge);
        fields.Required("grid", _grid);
    }

    // BringAhead calls this on all three tabs, with true for one of them, so a single page is
    // active at a time.
    void SetAhead(bool ahead) {
        _whenAhead->SetActive(ahead);
        GetNode().SetActive(ahead);
    }

protected:
    // An override has to call this too, or the tab reacts neither to its button nor to clicks in
    // its grid.
    void Wire() override {
        _grid->OnItemClicked.Add(this, &UserZoneTabView::OnItemClicked);
        OnPress(_button, [this] {
            OnTabPressed();
            // A press clears the badge at once, however many of the new items the player goes on
            // to look at.
            if (_badge) _badge->SetActive(false);
        });
    }

    void Acknowledge(MessageBrokerType type) { Fire<push::SendAckAction>(push::FastToString(type)); }

    void SelectAndScroll(Int index) {
        _grid->SetSelectedItem(index);
        _grid->ScrollAround(index);
    }

    Inject<UserZoneConfiguration> _configuration;
    Handle<Node> _badge;
    Handle<Grid> _grid;

private:
    // Called on a press, before the badge goes.
    virtual void OnTabPressed() = 0;
    virtual void OnItemClicked(const UserZoneItem& item) = 0;

    Handle<Button> _button;
    Handle<Node> _whenAhead;
};

class UserZoneAvatarTabView final : public UserZoneTabView {
    void Wire() override {
        UserZoneTabView::Wire();
        On<CreateAvatarScrollViewNotification>([this](const UserZoneItems& avatars, Int indexToJump) {
            _grid->Show(avatars, _configuration->mediumAvatar, _configuration->userZoneAvatarItemConfig, indexToJump);
        });
        // Selecting an avatar also scrolls to it. The skins tab only marks the item and leaves
        // scrolling to JumpToSkinNotification.
        On<UpdateSelectedAvatarButtonNotification>(this, &UserZoneAvatarTabView::SelectAndScroll);
        On<DisableCurrentAvatarSelected>(_grid.Get(), &Grid::DisableCurrentSelected);
        On<JumpToAvatarNotification>(_grid.Get(), &Grid::JumpToItem);
        On<NewAvatarUnlockedNotification>(_grid.Get(), &Grid::RefreshValuesForJustUnlocked);
        // The model fires this at most once per refill, so the acknowledgement is not repeated on
        // each visit.
        On<AllAvatarsSeenNotification>([this] { Acknowledge(MessageBrokerType::NewAvatar); });
    }

    void OnTabPressed() override { Fire<ShowAvatarTabAction>(); }

    void OnItemClicked(const UserZoneItem& avatar) override {
        Fire<SelectAvatarAction>(avatar->itemIndex);
        // Keeps the skins tab in step, so that it lists the skins of the clicked avatar when the
        // player turns to it.
        Fire<UpdateSkinFilterAction>(avatar->itemIndex);
    }
};
PLEXO_COMPONENT(UserZoneAvatarTabView);

/// Lists all skins, or those of the avatar that its dropdown names.
class UserZoneSkinsTabView final : public UserZoneTabView {
public:
    void Describe(Fields& fields) override {
        UserZoneTabView::Describe(fields);
        fields.Required("filter", _filter);
    }

private:
    using Skins = CreateSkinsScrollViewNotificationPoco;

    void Wire() override {
        UserZoneTabView::Wire();
        On<CreateSkinsScrollViewNotification>([this](const Skins& skins) {
            _badge->SetActive(skins.hasNotSeenSkins);
            // The filter comes before the list, because ShowSkins looks the selected avatar up
            // among the entries built here.
            BuildFilter(skins.userZoneAvatars);
            ShowSkins(skins);
        });
        On<UpdateSkinFilterNotification>(this, &UserZoneSkinsTabView::ShowSkins);
        On<FilterSkinDropdownChangedNotification>([this](const Skins& skins, const UserZoneItemClickedPoco& click) {
            ShowSkins(skins);
            // Sent after the new list is in the grid, so that the mark lands on an item of that
            // list. A click without a skin changes nothing.
            Fire<SelectSkinAction>(click);
        });
        On<SetDefaultSkinsFilterNotification>([this] {
            // Lifts the filter so that the new skins of all avatars are listed, and then reports
            // them as seen.
            ChangeFilter(kNoItem);
            Acknowledge(MessageBrokerType::NewSkin);
        });
        On<UpdateSelectedSkinButtonNotification>(_grid.Get(), &Grid::SetSelectedItem);
        On<DisableAllSkinFramesNotification>(_grid.Get(), &Grid::DisableCurrentSelected);
        On<JumpToSkinNotification>(_grid.Get(), &Grid::JumpToItem);
        On<NewSkinUnlockNotification>(_grid.Get(), &Grid::RefreshValuesForJustUnlocked);
    }

    void OnTabPressed() override {
        Fire<ShowSkinsTabAction>();
        // Follows the tab change, and takes effect only if the last refill brought new skins.
        Fire<SetDefaultFilterIfNotSeenSkinsAction>();
    }

    void OnItemClicked(const UserZoneItem& skin) override {
        // Sends the avatar and the place among its skins, not the place in the grid, which is
        // different once all avatars are listed or new skins come first. The fifth item may well
        // be avatar 1, skin 0.
        Fire<SelectSkinAction>(UserZoneItemClickedPoco{skin->parentIndex, skin->itemRelativeIndexFromParent});
    }

    // Works on its own copy of the list, because `itemIndex` refers to the model's order, which
    // must not be sorted here.
    void BuildFilter(UserZoneAvatars avatars) {
        std::erase_if(avatars, [](const auto& avatar) { return avatar->skins.empty(); });
        std::ranges::stable_sort(avatars, {}, [](const auto& avatar) { return ToLower(avatar->name); });

        std::vector<std::string> names{_texts->GetText("USER_ZONE_CHAR_SKIN_ALL")};
        // Runs parallel to `names`, with the entry for all skins first. Given avatars 0 "Wolf", 1
        // "bear" and 2 without skins, the entries are all, bear, Wolf and this becomes {-1, 1, 0}.
        _avatarOfEntry = {kNoItem};
        for (const auto& avatar : avatars) {
            names.push_back(avatar->name);
            _avatarOfEntry.push_back(avatar->itemIndex);
        }
        _filter->SetOptions(std::move(names));
    }

    /// An avatar with no skins has no entry, and then all are listed.
    void ShowSkins(const Skins& skins) {
        const auto entry = std::ranges::find(_avatarOfEntry, skins.selectedAvatar);
        // With {-1, 1, 0}, avatar 0 gives entry 2. An avatar that is not found falls back to entry
        // 0.
        const int value = entry == _avatarOfEntry.end() ? 0 : static_cast<int>(entry - _avatarOfEntry.begin());
        // The handler is off while the value is set, so that this change is not taken for the
        // player's choice, which would ask the model for another list. Removing it also keeps
        // handlers from piling up, as each call adds one.
        _filter->OnValueChanged.RemoveAll(this);
        _filter->SetValue(value);
        _filter->OnValueChanged.Add(this, [this](int chosen) { ChangeFilter(_avatarOfEntry.at(chosen)); });

        UserZoneItems listed = skins.skinsItemList;
        // `entry` may be the end iterator, but then `value` is 0 and it is not dereferenced.
        if (value != 0) std::erase_if(listed, [&](const auto& skin) { return skin->parentIndex != *entry; });
        _grid->Show(std::move(listed), _configuration->mediumSkin, _configuration->userZoneSkinItemConfig,
                    skins.skinIndexToJump);
    }

    void ChangeFilter(Int avatarIndex) {
        // The old mark goes before the list changes; the model's answer selects a skin again if
        // there is one.
        _grid->DisableCurrentSelected();
        Fire<FilterSkinDropdownChangedAction>(avatarIndex);
    }

    Inject<ITextManager> _texts;
    Handle<Dropdown> _filter;
    // The avatar's `itemIndex` for each dropdown entry. BuildFilter renews it together with the
    // options, and the two must stay equally long.
    std::vector<Int> _avatarOfEntry;
};
PLEXO_COMPONENT(UserZoneSkinsTabView);

class UserZoneFramesTabView final : public UserZoneTabView {
    void Wire() override {
        UserZoneTabView::Wire();
        On<CreateFramesScrollViewNotification>([this](const UserZoneItems& frames, Int indexToJump) {
            // Only ever turns the badge on; pressing the tab turns it off.
            if (std::ranges::any_of(frames, &UserZoneItemPoco::notSeenElement)) _badge->SetActive(true);
            _grid->Show(frames, _configuration->miniaturesFrames, _configuration->userZoneFrameItemConfig, indexToJump);
        });
        On<UpdateSelectedFrameButtonNotification>(this, &UserZoneFramesTabView::SelectAndScroll);
        On<NewFrameUnlockedNotification>(_grid.Get(), &Grid::RefreshValuesForJustUnlocked);
        // Comes from the frames model after the tab has been opened.
        On<SendNewFramesAckNotification>([this] { Acknowledge(MessageBrokerType::NewFrame); });
    }

    void OnTabPressed() override { Fire<ShowFramesTabAction>(); }
    void OnItemClicked(const UserZoneItem& frame) override { Fire<SelectFrameAction>(frame->itemIndex); }
};
PLEXO_COMPONENT(UserZoneFramesTabView);

class UserZoneEditAvatarView final : public UserZoneView {
public:
    void Describe(Fields& fields) override {
        fields.Required("avatars", _avatars);
        fields.Required("skins", _skins);
        fields.Required("frames", _frames);
        fields.Required("tickets", _tickets);
        fields.Required("hideButton", _hideButton);
    }

private:
    void Wire() override {
        // The tabs follow the model and not their own buttons, so a press on a tab and an arrow of
        // the portrait arrive here the same way.
        On<SetAvatarTabAheadNotification>([this] { BringAhead(_avatars); });
        On<SetSkinsTabAheadNotification>([this] { BringAhead(_skins); });
        On<SetFramesTabAheadNotification>([this] { BringAhead(_frames); });
        On<UpdateTicketsNotification>([this](Long tickets) {
            _zur->SetFormattedText(*_tickets, tickets, _zur->Types().common.userZone.skinsShopCurrentTickets);
        });
        // Leaves the editor but keeps the user zone open; the handler of the action may ask first
        // about a locked item in view.
        OnPress(_hideButton,
                [this] { Fire<ShowExitWithoutClosePopUpAction>(ExitPopUpOptionsPoco{.closeUserZone = false}); });
    }

    void BringAhead(const Handle<UserZoneTabView>& tab) {
        // Visits every tab, so the one that was in front is switched off without having to be
        // remembered.
        for (const auto& each : {_avatars, _skins, _frames}) each->SetAhead(each == tab);
        if (tab == _frames) {
            // Frames are judged on the bare portrait, so its edit elements and the avatar's info
            // go. The controller behind this action also brings up the price of a frame that is
            // not owned.
            Fire<HidePortraitEditElementsAction>();
            Fire<CloseAvatarInfoVisibilityAction>();
        } else {
            Fire<ShowPortraitEditElementsAction>();
            // The frame's price has no place beside avatars and skins, which announce their own.
            Fire<HideFramePriceAction>();
        }
    }

    Inject<ZurParser> _zur;
    Handle<UserZoneTabView> _avatars;
    Handle<UserZoneTabView> _skins;
    Handle<UserZoneTabView> _frames;
    Handle<Text> _tickets;
    Handle<Button> _hideButton;
};
PLEXO_COMPONENT(UserZoneEditAvatarView);

}  // namespace
}  // namespace plexo::userzone
