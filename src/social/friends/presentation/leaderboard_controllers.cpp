/*
 * Loads the friends leaderboard from the server and hands the answer to LeaderboardModel. A load
 * carries a sorter, and the same sorter goes into the model with the rows that come back. An
 * update turns into a load only while the model's friendsListDirty is set, so the flag has to be
 * raised before the update is fired. BindLeaderboard ties the actions to these controllers, or
 * straight to a model method where no other work is needed.
 */
#include "app/application_model.h"
#include "marketing/marketing_signals.h"
#include "server/session/end_points.h"
#include "social/friends/domain/friends_interactors.h"
#include "social/friends/domain/latest_request.h"
#include "social/friends/presentation/friends_models.h"

namespace plexo::social {
namespace {

class LoadFriendsListController final : public Object {
public:
    void Execute(const std::string& sorter) {
        const FriendsListRequestVo request{{HttpRequestMethod::Post, _endPoints->Common().friendsList},
                                           sorter,
                                           kInitialPosition,
                                           _application->Configuration().general.leaderboardPageSize};
        // The sorter is captured by value: the answer may come after Execute has returned, when
        // the reference parameter could be gone.
        const auto show = [this, sorter](const FriendsListResponseVo& list) {
            _setNumberOfFriends->Fire(list.total);
            _model->InitializeFriendsData(list.friends, list.total, sorter);
        };
        // A failed request only stops the spinning; neither the total nor the rows are touched
        // here.
        _load.Send("The friends list", request, show, [this] { _model->StopSpinning(); });
    }

private:
    // Each load starts from position 1 and asks for a single page of leaderboardPageSize.
    static constexpr Int kInitialPosition = 1;

    Inject<LeaderboardModel> _model;
    Inject<IApplicationModel> _application;
    Inject<IEndPointsModel> _endPoints;
    Inject<marketing::SetUserNumberOfFriendsDataAction> _setNumberOfFriends;
    LatestRequest<LoadFriendsListInteractor> _load;
};

class UpdateFriendsListController final {
public:
    void Execute() {
        const std::string& sorter = _model->LeaderboardSorter();
        // Before the first list is shown the model's sorter is empty, so the default one stands in
        // for it.
        if (_model->friendsListDirty) _load->Fire(sorter.empty() ? _configuration->DefaultSorter() : sorter);
    }

private:
    Inject<LeaderboardModel> _model;
    Inject<FriendsZoneConfiguration> _configuration;
    Inject<LoadFriendsListAction> _load;
};

class SetFriendsListAsDirtyController final {
public:
    void Execute(Bool dirty) { _model->friendsListDirty = dirty; }

private:
    Inject<LeaderboardModel> _model;
};

}  // namespace

void BindLeaderboard(Container& container) {
    container.BindHandler<ToggleFriendsZoneVisibilityAction,
                          ForwardingController<FriendsZoneModel, &FriendsZoneModel::ToggleVisibility>>();
    container
        .BindHandler<HideFriendMenuAction, ForwardingController<LeaderboardModel, &LeaderboardModel::HideFriendMenu>>();
    container.BindHandler<StartLeaderboardSpinningAction,
                          ForwardingController<LeaderboardModel, &LeaderboardModel::StartSpinning>>();
    container.BindHandler<LoadFriendsListAction, LoadFriendsListController>();
    container.BindHandler<UpdateFriendsListAction, UpdateFriendsListController>();
    container.BindHandler<SetFriendsListAsDirtyAction, SetFriendsListAsDirtyController>();
}

}  // namespace plexo::social
