// The friends zone's state, which lasts as long as the application and is announced as it changes.
#pragma once

#include "app/popups/popup_signals.h"
#include "social/friends/friends_zone_configuration.h"
#include "social/friends_zone_model.h"
#include "social/friends_zone_signals.h"

namespace plexo::social {

class FriendsZoneModel final : public Object, public IFriendsZoneModel {
public:
    bool IsShowed() const override { return _isShowed; }
    void ToggleVisibility() override;

    const FriendProfilePoco& CurrentFriendProfilePoco() const { return _profile.value(); }
    void SetCurrentFriendProfilePoco(const FriendProfilePoco& profile);
    void HideReportButtonFromFriendProfile() { _hideReportButton->Fire(); }

private:
    Inject<ShowFriendsZoneNotification> _show;
    Inject<HideFriendsZoneNotification> _hide;
    Inject<OnPauseGameChooserTutorialNotification> _pauseTutorial;
    Inject<ShowFriendProfileNotification> _showProfile;
    Inject<HideReportButtonNotification> _hideReportButton;
    bool _isShowed = false;
    std::optional<FriendProfilePoco> _profile;
};

class LeaderboardModel final : public Object, public ILeaderboardModel {
public:
    const std::string& LeaderboardSorter() const override { return _sorter; }
    void InitializeFriendsData(const std::vector<LeaderboardUserPoco>& friends, Int total, std::string sorter);

    void StartSpinning() { _startSpinning->Fire(); }
    void StopSpinning() { _stopSpinning->Fire(); }
    void HideFriendMenu() { _hideFriendMenu->Fire(); }

    /// An invitation has been accepted since the list was loaded.
    bool friendsListDirty = false;

private:
    Inject<FriendsZoneConfiguration> _configuration;
    Inject<LeaderboardStartSpinningNotification> _startSpinning;
    Inject<LeaderboardStopSpinningNotification> _stopSpinning;
    Inject<InitializeLeaderboardNotification> _showRows;
    Inject<InitializeNumberOfFriendsNotification> _showTotal;
    Inject<InitializeForeverAloneViewsNotification> _showAlone;
    Inject<HideFriendMenuNotification> _hideFriendMenu;
    std::string _sorter;
};

class FriendsInvitationsModel final : public Object {
public:
    void SetFoundFriendsToInvite(FriendsZoneEnums::InviteFilter filter, const std::vector<PlexoUserPoco>& users);
    /// In list order.
    std::vector<Long> GetUsersSelectedToInvite() const { return TickedIds(_found); }

    void EnableInviteButton() { _enableButton->Fire(); }
    /// It stays enabled while anybody is ticked.
    void DisableInviteButton();

private:
    Inject<InviteFilterChangedNotification> _filterChanged;
    Inject<ReceivedFriendsToInviteNotification> _showFound;
    Inject<ShowNoFriendsToInviteNotification> _showNobody;
    Inject<HideNoFriendsToInviteNotification> _hideNobody;
    Inject<EnableInviteButtonNotification> _enableButton;
    Inject<DisableInviteButtonNotification> _disableButton;
    std::vector<TickableUser> _found;
};

/// Passes an action on to one method of a model.
template <class Model, auto kMethod>
class ForwardingController final {
public:
    template <class... Payload>
        requires std::invocable<decltype(kMethod), Model&, const Payload&...>
    void Execute(const Payload&... payload) {
        ((*_model).*kMethod)(payload...);
    }

private:
    Inject<Model> _model;
};

void BindLeaderboard(Container& container);
void BindFriendProfile(Container& container);
void BindInvitations(Container& container);

}  // namespace plexo::social
