/*
 * Fetches the player's profile as a startup step and stores it in the user detail model. On
 * success the model is filled first, then the game bar and marketing are told, and last the step
 * ends with the response. On failure the error is reported and shown before the step ends with it.
 * The installer binds both the model and the step.
 */
#include "app/startup/startup_controller.h"
#include "app/startup/steps.h"
#include "engine/scene/installer.h"
#include "marketing/marketing_signals.h"
#include "server/session/end_points.h"
#include "userzone/user_detail_bindings.h"
#include "userzone/user_detail_model.h"
#include "userzone/user_zone_interactors.h"

namespace plexo::userzone {
namespace {

/// Ends with the UserDetailDataResponseVo, for the tutorials' step.
class GetUserDetailDataController final : public StartupController<> {
public:
    void Execute() override {
        // Both failure callbacks lead to OnFailed, so either kind of failure ends the step the
        // same way.
        _interactor.Call(this, {HttpRequestMethod::Get, _endPoints->Common().userDetail},
                         &GetUserDetailDataController::OnDetail, &GetUserDetailDataController::OnFailed,
                         &GetUserDetailDataController::OnFailed);
    }

private:
    void OnDetail(const UserDetailDataResponseVo& response) {
        // The pieces are stored one by one instead of through SetUserZoneInfo, which would also
        // announce that the window's data has arrived.
        const UserZoneInfoPoco& info = response.userZoneInfoPoco;
        _userDetail->SetCurrentAvatar(info.avatarIndexNameId);
        _userDetail->SetCurrentSkin(info.currentSkin);
        _userDetail->SetCurrentFrame(info.currentFrame);
        _userDetail->SetUserId(info.id);
        _userDetail->SetNick(info.nick);
        // The level may be missing from the answer; the model then keeps the one it has.
        if (info.level) _userDetail->SetLevel(*info.level);
        // Must follow the three setters for the look, because they do not tell the bar. It sends
        // the whole look once.
        _userDetail->RefreshAvatarValuesOnGameBar();

        _identify->Fire(std::to_string(info.id));
        _setUserDetailData->Fire();
        EndedHandler(response);
    }

    void OnFailed(const ResponseErrorVo& error) {
        Report("error getting user details: " + error.message);
        _systemPopups->OpenPopup(GeneralErrorPopup(*_popUps));
        ErrorHandler(error);
    }

    GetUserDetailDataInteractor _interactor;
    Inject<IEndPointsModel> _endPoints;
    Inject<IUserDetailModel> _userDetail;
    Inject<marketing::SendIdentifyUserDataAction> _identify;
    Inject<marketing::SetUserDetailDataAction> _setUserDetailData;
};

}  // namespace

class UserDetailInstaller final : public Installer {
public:
    void InstallBindings(Container& container) override {
        BindUserDetailModel(container);
        BindStep<GetUserDetailDataController>(container, StartupStep::GetUserDetailData);
    }
};
PLEXO_COMPONENT(UserDetailInstaller);

}  // namespace plexo::userzone
