// Opening the window, and filling it.
#include "app/popups/dynamic_game_object.h"
#include "app/popups/dynamic_objects_configuration.h"
#include "app/popups/generic_popups.h"
#include "app/popups/popup_models.h"
#include "app/popups/popup_signals.h"
#include "app/popups/window_loading.h"
#include "app/popups/window_to_window.h"
#include "app/sequences/sequence.h"
#include "app/system_actions.h"
#include "app/ui/ui_blocker.h"
#include "engine/scene/scenes.h"
#include "foundation/error_codes.h"
#include "foundation/error_report.h"
#include "games/videobingo/round/presentation/round_models.h"
#include "managers/assetbundles/download_asset_bundles_sequential_controller.h"
#include "marketing/marketing_signals.h"
#include "rewards/powerups/domain/power_ups_model.h"
#include "server/rest/rest_service_manager.h"
#include "server/session/end_points.h"
#include "server/session/user_model.h"
#include "userzone/presentation/editor_controller.h"
#include "userzone/presentation/user_zone_bindings.h"
#include "userzone/user_zone_configuration.h"
#include "userzone/user_zone_interactors.h"

namespace plexo::userzone {
namespace {

/// The window asks for its own loading, because it may have to wait behind another one first.
class OpenUserZoneController final {
public:
    void Execute() {
        const UserZoneWindowConfiguration& window = _configuration->GetWindowConfiguration();
        _openWindow->Fire({.prefabUrl = window.prefabName,
                           .moduleType = ModuleType::CommonApplication,
                           .dynamicType = DynamicObjectType::Window,
                           .options = DynamicObjectsConfiguration::kUserZoneWindow,
                           .sortingLayer = static_cast<SortingLayer>(window.sortingLayer)});
    }

private:
    Inject<UserZoneConfiguration> _configuration;
    Inject<OpenWindowAction> _openWindow;
};

/// Ends with the UserZoneDataResponseVo.
class InitializeUserZoneSequentialController final : public SequentialController<> {
public:
    void Execute() override {
        const CommonEndPointsPoco& urls = _endPoints->Common();
        // A loading that is left (the servers closing, a restart) ends with the screen, and reports nothing.
        _interactor.Call(this, {{HttpRequestMethod::Get, urls.userView}, {HttpRequestMethod::Get, urls.userDetail}},
                         &InitializeUserZoneSequentialController::OnData,
                         &InitializeUserZoneSequentialController::OnFailed,
                         [this](const ResponseErrorVo& error) { ErrorHandler(error); });
    }

private:
    void OnData(const UserZoneDataResponseVo& data) {
        const UserZoneInfoPoco& info = data.detail.userZoneInfoPoco;
        _setInitAvatarName->Fire(info.currentSkin.empty() ? info.avatarIndexNameId : info.currentSkin);
        EndedHandler(data);
    }

    // The window closes, and the player stays where the profile was opened from, told why: nothing is lost that a
    // restart would give back. Where the whole application answers the failure already (the restart that a lost
    // connection offers, maintenance, an expired token), that is what the player sees.
    void OnFailed(const ResponseErrorVo& error) {
        ErrorHandler(error);
        if (IsAnsweredByTheApplication(error)) return;
        _tellPlayer->Fire({.titleKey = ErrorLanguageKeys::General::kGeneralErrorTitle,
                           .descriptionKey = _configuration->openErrorTextId,
                           .okKey = ErrorLanguageKeys::General::kButtonOk});
    }

    bool IsAnsweredByTheApplication(const ResponseErrorVo& error) const {
        return ErrorCodes::ServerError::IsAnsweredByTheApplication(error.serverErrorCode) ||
               _systemPopups->RestartPopupOpen() || _requests->ShowingRestartPopup();
    }

    GetUserDataZoneFacadeInteractor _interactor;
    Inject<IEndPointsModel> _endPoints;
    Inject<UserZoneConfiguration> _configuration;
    Inject<ISystemPopupModel> _systemPopups;
    Inject<IRestServiceManager> _requests;
    Inject<marketing::SetInitAvatarNameAction> _setInitAvatarName;
    Inject<OpenOneButtonGenericPopupAction> _tellPlayer;
};

/// One opening. Input stays blocked until it fails, or until the content has come in.
class OpenUserZoneSequence final : public Sequence {
public:
    explicit OpenUserZoneSequence(Handle<DynamicPopup> window) : _window(std::move(window)) {}

    Event<> OnFinished;

private:
    void Configure() override {
        _ui->DisableUi(IBlockingUiHelper::kLoaderNotVisible);
        _userDetail->Load();
        With(_animation).With(_packages, ModuleType::UserZone).With(_data);
    }

    void EndedHandler() override {
        try {
            Fill(GetControllerResponseOfType<UserZoneDataResponseVo>().value());
        } catch (const std::exception& error) {
            ErrorHandler({.message = error.what()});
            throw;
        }
        OnFinished.Fire();
    }

    void ErrorHandler(const ResponseErrorVo& error) override {
        _report->Fire(
            {ReportErrorExceptionTypes::kUserZoneError, "Error in OpenUserZone Sequence " + error.ToString()});
        if (_window) _window->ClosePopup();
        _closeTransitionScreen->Fire();
        _ui->EnableUi();
        OnFinished.Fire();
    }

    void Fill(const UserZoneDataResponseVo& data) {
        const UserZoneInfoPoco& info = data.detail.userZoneInfoPoco;
        _userDetail->SetUserZoneInfo(info);
        _avatars->SetCurrentSkinNameId(info.currentSkin);
        _avatars->SetCurrentAvatarName(info.avatarIndexNameId);
        _frames->SetSelectedFrameId(info.currentFrame);

        // A counter that the answer does not tell is kept as shown.
        if (!IsBingoRoundUnderWay()) _user->TakeBalance(data.detail.balance);
        _user->NotifyBalanceUpdate();
        _powerUps->RefreshPowerUp();

        _avatars->SetUserZoneAvatarButtonsDetails(data.catalogue.avatars);
        _avatars->SetSelectedAvatarAndSkin();
        _frames->InitializeFramesDetails(data.catalogue.frames);
        if (_avatars->ExistsNotSeenAvatars() || _avatars->ExistsNotSeenSkins() || _frames->ExistsNotSeenFrames()) {
            _avatars->NotifyShowNotSeenElementsIcon();
        }
    }

    /// The server's balance would then give away a win that the table has yet to show.
    bool IsBingoRoundUnderWay() const {
        using namespace games::videobingo;
        const Handle<Node> scene = _scenes->Active();
        const auto* const round = scene ? scene->GetContainer().TryResolve<IVideoBingoGameModel>() : nullptr;
        return round && round->State() != RoundState::Idle;
    }

    WaitForAnimationEndedSequentialController _animation;
    DownloadAssetBundlesSequentialController _packages;
    InitializeUserZoneSequentialController _data;
    Inject<IBlockingUiHelper> _ui;
    Inject<Scenes> _scenes;
    Inject<IUserModel> _user;
    Inject<IUserDetailModel> _userDetail;
    Inject<UserZoneAvatarsAndSkinsModel> _avatars;
    Inject<UserZoneFramesModel> _frames;
    Inject<rewards::IPowerUpsModel> _powerUps;
    Inject<CloseTransitionScreenBetweenWindowsAction> _closeTransitionScreen;
    Inject<DoAnErrorReportSignal> _report;
    Handle<DynamicPopup> _window;
};

/// Lets go of each sequence as it finishes, so that no step of a failed one goes on listening.
class LoadUserZoneController final : public Object {
public:
    void Execute(const Handle<DynamicPopup>& window) {
        _sequence = _container->Create<OpenUserZoneSequence>(window);
        _sequence->OnFinished.Add(this, [this] { _sequence.reset(); });
        _sequence->Execute();
    }

private:
    Inject<Container> _container;
    std::shared_ptr<OpenUserZoneSequence> _sequence;
};

}  // namespace

void BindOpening(Container& project) {
    project.BindHandler<OpenUserZoneAction, OpenUserZoneController>();
    project.BindHandler<LoadUserZoneAction, LoadUserZoneController>();
}

}  // namespace plexo::userzone
