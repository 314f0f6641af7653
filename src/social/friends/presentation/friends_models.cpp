#include "social/friends/presentation/friends_models.h"

#include <algorithm>

#include "engine/scene/installer.h"

namespace plexo::social {

void FriendsZoneModel::ToggleVisibility() {
    _isShowed = !_isShowed;
    _isShowed ? _show->Fire() : _hide->Fire();
    _pauseTutorial->Fire(_isShowed);
}

void FriendsZoneModel::SetCurrentFriendProfilePoco(const FriendProfilePoco& profile) {
    _profile = profile;
    _showProfile->Fire(profile);
    if (!profile.canReportNick || profile.isVirtual) HideReportButtonFromFriendProfile();
}

void LeaderboardModel::InitializeFriendsData(const std::vector<LeaderboardUserPoco>& friends, Int total,
                                             std::string sorter) {
    StopSpinning();
    _sorter = std::move(sorter);
    std::vector<LeaderboardUserViewValue> rows;
    for (const LeaderboardUserPoco& user : friends) rows.push_back({user, static_cast<int>(rows.size()), _sorter});
    _showRows->Fire(rows);
    // The rows are what the player sees: a total that counts fewer friends than they hold would put the no-friends
    // look over them.
    const auto shown = std::ranges::count(friends, FriendsZoneEnums::UserType::Real, &LeaderboardUserPoco::userType);
    const Int friendsTotal = std::max<Int>(total, static_cast<Int>(shown));
    _showTotal->Fire(friendsTotal);
    if (friendsTotal <= _configuration->maxFriendsToBeForeverAlone) _showAlone->Fire();
}

void FriendsInvitationsModel::SetFoundFriendsToInvite(FriendsZoneEnums::InviteFilter filter,
                                                      const std::vector<PlexoUserPoco>& users) {
    _filterChanged->Fire(filter);
    const bool areBlocked = filter == FriendsZoneEnums::InviteFilter::Blocked;
    _found.clear();
    for (const PlexoUserPoco& user : users) {
        _found.push_back(std::make_shared<UserAndCheckboxViewValue>(UserAndCheckboxViewValue{user, false, areBlocked}));
    }
    if (_found.empty()) Log::Debug("No hay nadie a quien invitar");
    _found.empty() ? _showNobody->Fire() : _hideNobody->Fire();
    _showFound->Fire(_found);
    DisableInviteButton();
}

void FriendsInvitationsModel::DisableInviteButton() {
    GetUsersSelectedToInvite().empty() ? _disableButton->Fire() : _enableButton->Fire();
}

class FriendsZoneInstaller final : public Installer {
    void Describe(Fields& fields) override { fields.Required("configuration", _configuration); }

    void InstallBindings(Container& container) override {
        container.BindValue(_configuration);
        container.Bind<FriendsZoneModel, IFriendsZoneModel>();
        container.Bind<LeaderboardModel, ILeaderboardModel>();
        container.Bind<FriendsInvitationsModel>();
        BindLeaderboard(container);
        BindFriendProfile(container);
        BindInvitations(container);
    }

    FriendsZoneConfiguration _configuration;
};
PLEXO_COMPONENT(FriendsZoneInstaller);

}  // namespace plexo::social
