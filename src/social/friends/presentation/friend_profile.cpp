// What the player can do about one friend: see their profile, report their nick, block them.
#include "app/popups/dynamic_objects_configuration.h"
#include "app/popups/two_buttons_popup.h"
#include "engine/animation/animator.h"
#include "engine/graphics/image.h"
#include "engine/ui/button.h"
#include "foundation/zur_parser.h"
#include "managers/assetbundles/ab_download_manager.h"
#include "managers/assetbundles/asset_bundle_manager.h"
#include "platform/text/encoding.h"
#include "server/session/end_points.h"
#include "social/friends/domain/friends_interactors.h"
#include "social/friends/domain/latest_request.h"
#include "social/friends/presentation/friends_models.h"
#include "userzone/user_zone_configuration.h"

namespace plexo::social {
namespace {

/// The nick is encoded here, since the URL would take a "%20" in it for an escape already made.
RestRequestVo AboutNick(const std::string& url, const PlexoUserPoco& user) {
    // User 42 with the nick "a b" gives the parts "42" and "a%20b". The check and the report both
    // use this order.
    return {HttpRequestMethod::Get, url, {std::to_string(user.userId), PercentEncode(user.nick)}};
}

// The yes key stands before the no key. The signal handed in is for the yes, so nothing is
// reported before the player agrees.
GeneralTwoButtonsPoco ReportQuestion(const FriendsZoneConfiguration& zone, SignalContainer yes) {
    return {zone.reportUserTitleKey, zone.reportUserInfoText, "",
            zone.reportUserYesKey,   zone.reportUserNoKey,    std::move(yes)};
}

// The title and the text are keys whose values take the nick; BlockUserPopupView fills it in.
GeneralTwoButtonsPoco BlockQuestion(const FriendsZoneConfiguration& zone, SignalContainer yes) {
    return {zone.blockUserTitleKey, zone.blockUserInfoText, "",
            zone.blockUserYesKey,   zone.blockUserNoKey,    std::move(yes)};
}

// Opens the window straight away and lets the data follow, so the player does not wait for the
// server before seeing anything.
class OpenFriendProfileController final {
public:
    void Execute(const LeaderboardUserViewValue& user) {
        const auto& window = _configuration->GetProfileWindowConfiguration();
        _openWindow->Fire({.prefabUrl = window.prefabName,
                           .moduleType = ModuleType::FriendsZone,
                           .dynamicType = DynamicObjectType::Window,
                           .options = DynamicObjectsConfiguration::kFriendProfileWindow,
                           .sortingLayer = window.sortingLayer});
        // Comes after the request for the window, whose view subscribes to the profile and to its
        // failure only once it is instantiated.
        _getDetail->Fire(user);
    }

private:
    Inject<FriendsZoneConfiguration> _configuration;
    Inject<OpenWindowAction> _openWindow;
    Inject<GetFriendDetailDataAction> _getDetail;
};

// Joins two answers into one profile: first the detail, then whether the nick may be reported. The
// model gets the profile only after both have arrived, and a failure of either fires the same
// notification.
class GetFriendDetailProfileController final : public Object {
public:
    void Execute(const PlexoUserPoco& user) {
        // Sending the detail replaces only an earlier detail. A check still out for the previous
        // friend would otherwise finish later and put that friend into the window.
        _canReport.Drop();
        // The handler keeps its own copy of the user, because the answer comes after Execute has
        // returned.
        _detail.Send(
            "A friend's detail",
            RestRequestVo(HttpRequestMethod::Get, _endPoints->Common().friendDetails, {std::to_string(user.userId)}),
            [this, user](const FriendProfilePoco& profile) { AskCanReport(user, profile); },
            [this] { _failed->Fire(); });
    }

private:
    void AskCanReport(const PlexoUserPoco& user, const FriendProfilePoco& detail) {
        const auto show = [this, detail](bool canReportNick) {
            // What the lambda captured is const inside it, so the flag is set on a copy.
            FriendProfilePoco profile = detail;
            profile.canReportNick = canReportNick;
            // ReportUserController later takes the user to report from what is stored here.
            _model->SetCurrentFriendProfilePoco(profile);
        };
        _canReport.Send("The check of a nick", AboutNick(_endPoints->Common().canReportNick, user), show,
                        [this] { _failed->Fire(); });
    }

    Inject<FriendsZoneModel> _model;
    Inject<IEndPointsModel> _endPoints;
    Inject<FriendProfileFailedNotification> _failed;
    LatestRequest<GetFriendDataInteractor> _detail;
    // Separate from the detail's request, so that each can be dropped without the other.
    LatestRequest<GetCanReportInteractor> _canReport;
};

// Subscribes when it is instantiated and stays unfilled until a profile or a failure arrives. Each
// of the two sets its own trigger on the animator.
class FriendProfileView final : public DynamicWindow {
public:
    void Describe(Fields& fields) override {
        DynamicWindow::Describe(fields);
        fields.Required("avatar", _avatar);
        fields.Required("frame", _frame);
        fields.Required("miniAvatar", _miniAvatar);
        fields.Required("miniFrame", _miniFrame);
        fields.Required("nick", _nick);
        fields.Required("level", _level);
        fields.Required("credits", _credits);
        fields.Required("tickets", _tickets);
        fields.Required("levelBar", _levelBar);
        fields.Required("levelBarText", _levelBarText);
        fields.Required("report", _report);
        fields.Required("animator", _animator);
    }

private:
    void OnInstanciated() override {
        // Only asks for the confirmation; the report itself is sent from the popup's yes.
        _report->OnClick.Add(this, [this] { _askToReport->Fire(); });
        _showProfile->Add(this, &FriendProfileView::Fill);
        _failed->Add(this, [this] { _animator->SetTrigger("Failed"); });
        // Fill leaves the button alone and does not read `canReportNick`; in this view the signal
        // alone takes the button away.
        _hideReportButton->Add(this, [this] { _report->GetNode().SetActive(false); });
    }

    void Fill(const FriendProfilePoco& profile) {
        ShowPictures(profile);
        _nick->SetPlainText(profile.nick);
        _level->SetText(std::to_string(profile.level));
        ShowFigure(*_credits, profile.credits, _zur->Types().common.userZone.credits);
        ShowFigure(*_tickets, profile.tickets, _zur->Types().common.userZone.tickets);

        // An experience that the answer does not tell leaves the bar empty and without a figure.
        const auto needed = static_cast<float>(profile.xpsNeededToNextLevel);
        // Three cases: no experience gives no ratio, a need of 0 or less counts as a full bar and
        // avoids the division, and the rest is clamped. 30 of 120 gives 0.25, and 150 of 120 gives
        // 1.
        const std::optional<float> ratio =
            profile.xps
                ? std::optional(needed > 0 ? std::clamp(static_cast<float>(*profile.xps) / needed, 0.0f, 1.0f) : 1.0f)
                : std::nullopt;
        _levelBar->SetFillAmount(ratio.value_or(0));
        // A percentage that is cut, not rounded: 2 of 3 shows "66/100".
        _levelBarText->SetText(ratio ? fmt::format("{}/100", static_cast<int>(*ratio * 100)) : "");
        // Last, so that the animation reveals fields that are already filled.
        _animator->SetTrigger("DataIsLoaded");
    }

    void ShowFigure(Text& text, const std::optional<Long>& figure, TextType type) {
        // Clears the text instead of leaving it, since it could still hold an earlier value. The
        // return only ends the method early; both calls give back nothing.
        if (!figure) return text.SetPlainText("");
        _zur->SetFormattedText(text, *figure, type);
    }

    void ShowPictures(const FriendProfilePoco& profile) {
        const userzone::UserZoneConfiguration& sets = *_userZone;
        // The big ones come on demand.
        const bool big = _downloads->AreDependenciesDownloaded(sets.bigAvatar.module);
        // The medium picture is used in two cases: the package of the big ones is not there yet,
        // and then the big set is not even tried, or the big set could not show this picture.
        if (!big || !sets.bigAvatar.Show(*_packages, profile.PictureId(), *_avatar)) {
            sets.mediumAvatar.Show(*_packages, profile.PictureId(), *_avatar);
        }
        // The frame falls back on its own, so a big avatar can stand in a small frame. Its big set
        // is tried under the same check, made on the avatars' module.
        if (!big || !sets.bigFrames.Show(*_packages, profile.currentFrame, *_frame)) {
            sets.miniaturesFrames.Show(*_packages, profile.currentFrame, *_frame);
        }
        // The small pictures have no second set to fall back on.
        sets.miniAvatar.Show(*_packages, profile.PictureId(), *_miniAvatar);
        sets.userFrames.Show(*_packages, profile.currentFrame, *_miniFrame);
    }

    Inject<IAssetBundleManager> _packages;
    Inject<userzone::UserZoneConfiguration> _userZone;
    Inject<IAbDownloadManager> _downloads;
    Inject<ZurParser> _zur;
    Inject<OpenReportUserConfirmationPopupAction> _askToReport;
    Inject<ShowFriendProfileNotification> _showProfile;
    Inject<FriendProfileFailedNotification> _failed;
    Inject<HideReportButtonNotification> _hideReportButton;
    Handle<Image> _avatar;
    Handle<Image> _frame;
    Handle<Image> _miniAvatar;
    Handle<Image> _miniFrame;
    Handle<Text> _nick;
    Handle<Text> _level;
    Handle<Text> _credits;
    Handle<Text> _tickets;
    Handle<Image> _levelBar;
    Handle<Text> _levelBarText;
    Handle<Button> _report;
    Handle<Animator> _animator;
};
PLEXO_COMPONENT(FriendProfileView);

class OpenReportUserConfirmationPopupController final {
public:
    void Execute() {
        const auto* popup = PopupOrLog(*_configuration, FriendsZoneConfiguration::PopupNames::ReportUser, "report");
        // Without the popup the player cannot confirm, so nothing is reported either.
        if (!popup) return;
        // The popup gets the report signal wrapped up, to be fired on yes. The layer is the
        // configuration's common one, not that of the popup's entry.
        _openPopup->Fire({popup->prefabName, ReportQuestion(*_configuration, SignalContainer(_report)),
                          ModuleType::FriendsZone, _configuration->sortingLayer});
    }

private:
    Inject<FriendsZoneConfiguration> _configuration;
    Inject<OpenSystemPopupAction> _openPopup;
    Inject<ReportUserAction> _report;
};

// The signal carries no user, so the friend is read from the model. This relies on the profile
// having been stored there by GetFriendDetailProfileController.
class ReportUserController final : public Object {
public:
    void Execute() {
        // Before the call and whatever its outcome, so the same nick is not reported twice from
        // this window.
        _model->HideReportButtonFromFriendProfile();
        // No handlers are given: the answer changes nothing in this controller.
        _report.Interact(AboutNick(_endPoints->Common().reportUser, _model->CurrentFriendProfilePoco()));
    }

private:
    Inject<FriendsZoneModel> _model;
    Inject<IEndPointsModel> _endPoints;
    ReportUserInteractor _report;
};

// Adds the nick to the common question, because the texts in it are still keys with a place for
// the name.
struct BlockUserPopupPoco : GeneralTwoButtonsPoco {
    std::string blockedUserNick;
};

// Unlike the report, the question is about the user that comes with the signal, so no profile has
// to be loaded.
class OpenBlockUserConfirmationPopupController final {
public:
    void Execute(const PlexoUserPoco& user) {
        const auto* popup = PopupOrLog(*_configuration, FriendsZoneConfiguration::PopupNames::BlockUser, "block");
        if (!popup) return;
        // The user is packed into the signal for yes, and BlockUserController gets exactly the one
        // that the question named.
        const BlockUserPopupPoco question{BlockQuestion(*_configuration, SignalContainer(_block, user)), user.nick};
        _openPopup->Fire({popup->prefabName, question, ModuleType::FriendsZone, _configuration->sortingLayer});
    }

private:
    Inject<FriendsZoneConfiguration> _configuration;
    Inject<OpenSystemPopupAction> _openPopup;
    Inject<BlockUserAction> _block;
};

class BlockUserPopupView final : public GeneralTwoButtonsPopUpView {
    void OnConstructed() override {
        // The base goes first, so that the two texts set below are the ones that remain.
        GeneralTwoButtonsPopUpView::OnConstructed();
        // The popup has to be opened with a BlockUserPopupPoco, as
        // OpenBlockUserConfirmationPopupController does; a plain two-button question has no nick
        // to show.
        const auto& question = GetPoco<BlockUserPopupPoco>();
        _title->SetPlainText(_texts->GetTextWithValues(question.titleKey, question.blockedUserNick));
        _message->SetPlainText(_texts->GetTextWithValues(question.descriptionKey, question.blockedUserNick));
    }
};
PLEXO_COMPONENT(BlockUserPopupView);

// Blocks on the server first and changes the screen only on success. A failure is logged and
// leaves the list as it was.
class BlockUserController final : public Object {
public:
    void Execute(const PlexoUserPoco& user) {
        const auto failed = [](const ResponseErrorVo& error) {
            Log::Error("Error on block user controller: {}", error.message);
        };
        // The nick is copied into the handler, since the user passed to Execute may be gone when
        // the answer comes.
        _block.Call(
            this, {HttpRequestMethod::Get, _endPoints->Common().blockUser, {std::to_string(user.userId)}},
            [this, nick = user.nick] {
                // Fetches the list again instead of removing a row, with the sorter in use, so
                // that the order the player chose is kept.
                _loadFriends->Fire(_leaderboard->LeaderboardSorter());
                _showBlocked->Fire(nick);
            },
            failed, failed);
    }

private:
    Inject<ILeaderboardModel> _leaderboard;
    Inject<IEndPointsModel> _endPoints;
    Inject<LoadFriendsListAction> _loadFriends;
    Inject<ShowBlockedFriendNotification> _showBlocked;
    // A member, because the call is still running when Execute returns.
    BlockUserInteractor _block;
};

}  // namespace

// Reporting and blocking each have a pair of handlers, one that asks and one that acts; the second
// runs through the signal that the first hands to its popup. The views are registered apart, by
// PLEXO_COMPONENT.
void BindFriendProfile(Container& container) {
    container.BindHandler<OpenFriendProfileAction, OpenFriendProfileController>();
    container.BindHandler<GetFriendDetailDataAction, GetFriendDetailProfileController>();
    container.BindHandler<OpenReportUserConfirmationPopupAction, OpenReportUserConfirmationPopupController>();
    container.BindHandler<ReportUserAction, ReportUserController>();
    container.BindHandler<OpenBlockUserConfirmationPopupAction, OpenBlockUserConfirmationPopupController>();
    container.BindHandler<BlockUserAction, BlockUserController>();
}

}  // namespace plexo::social
