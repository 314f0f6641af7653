#include "app/popups/dynamic_objects_configuration.h"
#include "marketing/marketing_signals.h"
#include "server/session/end_points.h"
#include "social/friends/domain/friends_interactors.h"
#include "social/friends/domain/latest_request.h"
#include "social/friends/presentation/friends_models.h"

namespace plexo::social {
namespace {

using FriendsZoneEnums::InvitationResponse;
using FriendsZoneEnums::InviteFilter;

class OpenInviteWindowController final {
public:
    void Execute(const InitializeSendAndInviteWindowPoco& poco) {
        const auto& window = _configuration->GetInviteWindowConfiguration();
        _openWindow->Fire({.prefabUrl = window.prefabName,
                           .moduleType = ModuleType::FriendsZone,
                           .dynamicType = DynamicObjectType::Window,
                           .options = DynamicObjectsConfiguration::kInviteWindow,
                           .poco = poco,
                           .sortingLayer = window.sortingLayer});
    }

private:
    Inject<FriendsZoneConfiguration> _configuration;
    Inject<OpenWindowAction> _openWindow;
};

/// Both searches fill one list, so the later of either kind wins.
class SearchUsersController final : public Object, public IInitializable {
public:
    void Initialize() override {
        _byFilter->Add(this, [this](InviteFilter filter) {
            Search({{HttpRequestMethod::Post, _endPoints->Common().searchFriendsToInvite}, filter});
        });
        _byNick->Add(this, [this](const std::string& nick) {
            Search({{HttpRequestMethod::Post, _endPoints->Common().searchUserByNick}, InviteFilter::Nick, nick});
        });
    }

private:
    void Search(const SearchUsersRequestVo& request) {
        const auto show = [this, filter = request.filterType](const std::vector<PlexoUserPoco>& users) {
            _model->SetFoundFriendsToInvite(filter, users);
        };
        _search.Send("The search for users", request, show, [this] { _failed->Fire(); });
    }

    Inject<FriendsInvitationsModel> _model;
    Inject<IEndPointsModel> _endPoints;
    Inject<SearchFriendsToInviteAction> _byFilter;
    Inject<SearchUsersByNickAction> _byNick;
    Inject<SearchFriendsFailedNotification> _failed;
    LatestRequest<SearchUsersInteractor> _search;
};

/// Posts the ticked users to the invitations' endpoint, which is also how they are unblocked.
class InviteTickedUsersController : public Object {
public:
    void Execute() {
        const std::vector<Long> ids = _model->GetUsersSelectedToInvite();
        if (ids.empty()) return;
        const auto failed = [this](const ResponseErrorVo& error) {
            Log::Error("Error on {} controller: {}", _name, error.message);
        };
        _invite.Call(
            this, {{HttpRequestMethod::Post, _endPoints->Common().inviteUsers}, ids},
            [this, total = static_cast<Int>(ids.size())] { OnInvited(total); }, failed, failed);
    }

protected:
    explicit InviteTickedUsersController(const char* name) : _name(name) {}
    virtual void OnInvited(Int total) { _showInvited->Fire(total); }

private:
    Inject<FriendsInvitationsModel> _model;
    Inject<IEndPointsModel> _endPoints;
    Inject<ShowNumberOfUsersInvitedNotification> _showInvited;
    InviteUsersInteractor _invite;
    const char* _name;
};

class InviteUsersController final : public InviteTickedUsersController {
public:
    InviteUsersController() : InviteTickedUsersController("invite users") {}

private:
    void OnInvited(Int total) override {
        InviteTickedUsersController::OnInvited(total);
        _sendEvent->Fire(marketing::EventsNames::PopUpInviteFriendsSend);
    }

    Inject<marketing::SendDataEventAction> _sendEvent;
};

class UnblockUserController final : public InviteTickedUsersController {
public:
    UnblockUserController() : InviteTickedUsersController("unblock user") {}
};

class OpenPendingInvitationsWindowController final {
public:
    void Execute() {
        const auto& window = _configuration->GetPendingInvitationsWindowConfiguration();
        _openWindow->Fire({.prefabUrl = window.prefabName,
                           .moduleType = ModuleType::FriendsZone,
                           .dynamicType = DynamicObjectType::Window,
                           .options = DynamicObjectsConfiguration::kPendingInvitationsWindow,
                           .sortingLayer = window.sortingLayer});
    }

private:
    Inject<FriendsZoneConfiguration> _configuration;
    Inject<OpenWindowAction> _openWindow;
};

class RequestPendingInvitationsController final : public Object {
public:
    void Execute() {
        const PendingInvitationsRequestVo request{
            {HttpRequestMethod::Post, _endPoints->Common().pendingInvitations}, kInitialPosition, kPageSize};
        _load.Send(
            "The list of invitations", request,
            [this](const std::vector<PendingInvitationPoco>& invitations) { _show->Fire(invitations); },
            [this] { _failed->Fire(); });
    }

private:
    static constexpr Int kInitialPosition = 0;
    static constexpr Int kPageSize = 20;

    Inject<IEndPointsModel> _endPoints;
    Inject<InitializePendingInvitationsNotification> _show;
    Inject<PendingInvitationsFailedNotification> _failed;
    LatestRequest<PendingInvitationsInteractor> _load;
};

class CountPendingInvitationsController final : public Object {
public:
    void Execute() {
        const auto alert = [this](Long count) {
            if (count > 0) _showAlert->Fire();
        };
        _count.Send("The count of invitations",
                    RestRequestVo(HttpRequestMethod::Get, _endPoints->Common().countPendingInvitations), alert, [] {});
    }

private:
    Inject<IEndPointsModel> _endPoints;
    Inject<ShowPendingInvitationsAlertNotification> _showAlert;
    LatestRequest<CountPendingInvitationsInteractor> _count;
};

/// The two share their interactor, so that one answer is out at a time.
template <InvitationResponse kResponse>
class RespondUserInvitationController final : public Object {
public:
    void Execute(Long userId) {
        const auto failed = [](const ResponseErrorVo& error) {
            Log::Error("Error answering an invitation: {}", error.ToString());
        };
        _respond->Call(
            this, {{HttpRequestMethod::Post, _endPoints->Common().respondInvitation}, userId, kResponse},
            [this] {
                if (kResponse == InvitationResponse::ACCEPT) _setDirty->Fire(true);
                _requestInvitations->Fire();
            },
            failed, failed);
    }

private:
    Inject<IEndPointsModel> _endPoints;
    Inject<RespondUserInvitationInteractor> _respond;
    Inject<SetFriendsListAsDirtyAction> _setDirty;
    Inject<RequestPendingInvitationsAction> _requestInvitations;
};
using AcceptUserInvitationController = RespondUserInvitationController<InvitationResponse::ACCEPT>;
using DenyUserInvitationController = RespondUserInvitationController<InvitationResponse::DENY>;

}  // namespace

void BindInvitations(Container& container) {
    using Model = FriendsInvitationsModel;
    container.BindHandler<OpenInviteWindowAction, OpenInviteWindowController>();
    container.Bind<SearchUsersController>();
    container.BindHandler<EnableInviteButtonAction, ForwardingController<Model, &Model::EnableInviteButton>>();
    container.BindHandler<DisableInviteButtonAction, ForwardingController<Model, &Model::DisableInviteButton>>();
    container.BindHandler<InviteUsersAction, InviteUsersController>();
    container.BindHandler<UnblockUserAction, UnblockUserController>();

    container.BindHandler<OpenPendingInvitationsWindowAction, OpenPendingInvitationsWindowController>();
    container.BindHandler<RequestPendingInvitationsAction, RequestPendingInvitationsController>();
    container.BindHandler<ShowPendingInvitationsAlertAction, CountPendingInvitationsController>();
    container.Bind<RespondUserInvitationInteractor>();
    container.BindHandler<AcceptInvitationAction, AcceptUserInvitationController>();
    container.BindHandler<DenyInvitationAction, DenyUserInvitationController>();
}

}  // namespace plexo::social
