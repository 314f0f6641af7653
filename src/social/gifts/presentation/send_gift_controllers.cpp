// Sending gifts: to the friends who are ticked in the send tab, or to one from the leaderboard.
#include "foundation/error_report.h"
#include "marketing/marketing_signals.h"
#include "server/session/end_points.h"
#include "social/friends_zone_model.h"
#include "social/friends_zone_signals.h"
#include "social/gifts/domain/gift_interactors.h"
#include "social/gifts/presentation/gift_bindings.h"
#include "social/gifts/presentation/gift_signals.h"

namespace plexo::social {
namespace {

// Keeps the friends of the send tab with their ticks. The rows are given the same shared objects,
// so a tick made in a row is seen here without being copied back. The controllers below must share
// one instance, because the ticks that one of them changes are what another sends.
class FriendsWhomGiftModel final : public Object {
public:
    // A new list replaces the old one and its ticks. Rows built from the old objects no longer
    // count.
    void SetFriendsWhomGiftList(const std::vector<PlexoUserPoco>& friends) {
        _friends.clear();
        for (const PlexoUserPoco& user : friends) _friends.push_back(std::make_shared<UserAndCheckboxViewValue>(user));
        _listed->Fire(_friends);
    }

    std::vector<Long> GetUsersSelectedToGift() const { return TickedIds(_friends); }

    // The ticks are changed before anything is fired, because the button and the toggle are both
    // worked out by counting them.
    void SelectAllUsersToGift(bool selectAll) {
        for (const TickableUser& user : _friends) user->isSelected = selectAll;
        _allSelected->Fire(selectAll);
        // The rows report only ticks that were in sight.
        UpdateSendButton();
        EnableSelectAllToggle();
    }

    // One ticked friend is enough to enable sending.
    void UpdateSendButton() { GetUsersSelectedToGift().empty() ? _sendDisabled->Fire() : _sendEnabled->Fire(); }
    // The toggle is on only when everyone is ticked: 4 of 5 gives false. An empty list gives true,
    // as 0 equals 0, but the window hides the toggle then.
    void EnableSelectAllToggle() { _toggled->Fire(GetUsersSelectedToGift().size() == _friends.size()); }

private:
    Inject<SetFriendsWhomGiftNotification> _listed;
    Inject<SelectAllGiftZoneNotification> _allSelected;
    Inject<EnableSelectAllToggleNotification> _toggled;
    Inject<EnableSendButtonNotification> _sendEnabled;
    Inject<DisableSendButtonNotification> _sendDisabled;
    std::vector<TickableUser> _friends;
};

struct SendTabController : Object {
protected:
    Inject<FriendsWhomGiftModel> _model;
};

struct SelectAllGiftZoneController final : SendTabController {
    void Execute(Bool selectAll) { _model->SelectAllUsersToGift(selectAll); }
};

struct EnableSelectAllToggleController final : SendTabController {
    void Execute() { _model->EnableSelectAllToggle(); }
};

struct UpdateSendButtonController final : SendTabController {
    void Execute() { _model->UpdateSendButton(); }
};

class GetFriendsWhomGiftController final : public SendTabController {
public:
    void Execute() {
        const auto failed = [this](const ResponseErrorVo& error) {
            Log::Error("Error getting the friends to gift: {}", error.ToString());
            // Lets the send tab take its loader away.
            _failed->Fire();
        };
        _getFriends.Call(
            this, {HttpRequestMethod::Get, _endPoints->Common().friendsWhomGift},
            [this](const std::vector<PlexoUserPoco>& friends) { _model->SetFriendsWhomGiftList(friends); }, failed,
            failed);
    }

private:
    GetFriendsWhomGiftInteractor _getFriends;
    Inject<IEndPointsModel> _endPoints;
    Inject<FriendsWhomGiftFailedNotification> _failed;
};

class SendGiftsToSelectedUsersController final : public SendTabController {
public:
    void Execute() {
        // The ids are fixed at the tap. The total captured below comes from them, so ticks changed
        // while the request is under way do not alter the number reported as sent.
        const std::vector<Long> ids = _model->GetUsersSelectedToGift();
        if (ids.empty()) return;
        const auto failed = [this](const ResponseErrorVo& error) {
            _report->Fire({ReportErrorExceptionTypes::kGiftsError, "Send Gifts to server Error " + error.ToString()});
        };
        _send.Call(
            this, {{HttpRequestMethod::Post, _endPoints->Common().sendGifts}, ids},
            [this, total = static_cast<Int>(ids.size())] {
                _sent->Fire(total);
                _sendEvent->Fire(marketing::EventsNames::GiftSend);
            },
            failed, failed);
    }

private:
    SendGiftsInteractor _send;
    Inject<IEndPointsModel> _endPoints;
    Inject<ShowNumberOfGiftsSentNotification> _sent;
    Inject<marketing::SendDataEventAction> _sendEvent;
    Inject<DoAnErrorReportSignal> _report;
};

class SendGiftController final : public Object {
public:
    void Execute(const PlexoUserPoco& user) {
        // A gift asked for while another is on its way is not sent, and the menu says nothing: only a refusal by the
        // server is a gift that could not be sent.
        _send.Call(
            this, {{HttpRequestMethod::Post, _endPoints->Common().sendGifts}, {user.userId}},
            [this, nick = user.nick] { _sent->Fire(nick); }, &SendGiftController::OnRefused, kNothingToEnd);
    }

private:
    // The one refusal with a notice of its own; it does not reload the friends, as the friendship
    // is not in doubt.
    static constexpr std::string_view kAlreadySent = "SOC-0006";

    void OnRefused(const ResponseErrorVo& error) {
        if (error.serverErrorCode == kAlreadySent) return _alreadySent->Fire();
        _failed->Fire();
        // The friend may be one no longer.
        _loadFriends->Fire(_leaderboard->LeaderboardSorter());
    }

    SendGiftsInteractor _send;
    Inject<IEndPointsModel> _endPoints;
    Inject<ILeaderboardModel> _leaderboard;
    Inject<ShowGiftSentToNotification> _sent;
    Inject<ShowGiftAlreadySentNotification> _alreadySent;
    Inject<ShowSendGiftErrorNotification> _failed;
    Inject<LoadFriendsListAction> _loadFriends;
};

}  // namespace

void BindGiftSending(Container& project) {
    project.Bind<FriendsWhomGiftModel>();
    project.BindHandler<GetFriendsWhomGiftAction, GetFriendsWhomGiftController>();
    project.BindHandler<SelectAllGiftZoneAction, SelectAllGiftZoneController>();
    project.BindHandler<EnableSelectAllToggleAction, EnableSelectAllToggleController>();
    // Both actions run the same controller, which counts the ticks instead of believing the
    // action. When one of three ticked friends is unticked, the row fires the disable action, yet
    // two remain and the button stays enabled.
    project.BindHandler<EnableSendButtonAction, UpdateSendButtonController>();
    project.BindHandler<DisableSendButtonAction, UpdateSendButtonController>();
    project.BindHandler<SendGiftsToSelectedUsersAction, SendGiftsToSelectedUsersController>();
    project.BindHandler<SendGiftAction, SendGiftController>();
}

}  // namespace plexo::social
