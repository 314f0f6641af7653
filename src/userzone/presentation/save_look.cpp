// Leaving the editor or the window, which always saves the chosen look.
#include "app/popups/dynamic_game_object.h"
#include "app/popups/dynamic_objects_configuration.h"
#include "app/popups/popup_signals.h"
#include "app/ui/ui_blocker.h"
#include "engine/ui/button.h"
#include "foundation/error_report.h"
#include "marketing/marketing_signals.h"
#include "server/session/end_points.h"
#include "userzone/domain/profile_interactors.h"
#include "userzone/presentation/editor_controller.h"
#include "userzone/presentation/user_zone_bindings.h"
#include "userzone/presentation/user_zone_sounds.h"

namespace plexo::userzone {
namespace {

class ShowExitWithoutSaveUserZonePopUpController final : public EditorController {
public:
    void Execute(const ExitPopUpOptionsPoco& options) {
        if (_avatars->UserHasBoughtAvatar() && _avatars->UserHasBoughtSkinOrNoSkinSelected() &&
            _frames->UserHasBoughtSelectedFrame()) {
            return _saveAndClose->Fire(options);
        }
        const auto* const popup =
            FindPopupOrReport(*_configuration, UserZoneConfiguration::PopupNames::ExitWithoutBuy, *_report);
        // Without the question the player leaves as its yes would, wearing the look that they own.
        if (!popup) return _saveAndClose->Fire(options);
        _openPopup->Fire({.prefabUrl = popup->prefabName,
                          .moduleType = ModuleType::UserZone,
                          .dynamicType = DynamicObjectType::Priorized,
                          .options = DynamicObjectOptions{.locked = false},
                          .poco = options,
                          .sortingLayer = static_cast<SortingLayer>(popup->sortingLayer)});
    }

private:
    Inject<UserZoneConfiguration> _configuration;
    Inject<DoAnErrorReportSignal> _report;
    Inject<SaveDefaultsAndCloseUserZoneAction> _saveAndClose;
    Inject<OpenPriorizedPopupAction> _openPopup;
};

class ExitWithoutBuyPopupView final : public DynamicPopup {
public:
    void Describe(Fields& fields) override {
        DynamicPopup::Describe(fields);
        fields.Required("yes", _yes);
    }

private:
    void OnConstructed() override { _yes->OnClick.Add(this, &ExitWithoutBuyPopupView::Leave); }
    void OnDeInstanciated() override { _sounds.PlayButton(); }

    void Leave() {
        if (IsClosed()) return;
        _sounds.PlayAccept();
        ClosePopup();
        _saveAndClose->Fire(GetPoco<ExitPopUpOptionsPoco>());
    }

    UserZoneSounds _sounds;
    Inject<SaveDefaultsAndCloseUserZoneAction> _saveAndClose;
    Handle<Button> _yes;
};
PLEXO_COMPONENT(ExitWithoutBuyPopupView);

class SaveDefaultsAndCloseUserZoneController final : public EditorController {
public:
    void Execute(const ExitPopUpOptionsPoco& options) {
        _userDetail->Hide();
        // Before the answer, so that a save that fails leaves no locked item half in view.
        _avatars->ShowChosenLook();
        _frames->ShowChosenFrame();
        _userDetail->SaveUserZoneDefaultsOnServer();
        _tabs->SetCurrentAvatarEditorTab(UserZoneScope::Avatars);
        if (options.closeUserZone) _closeWindow->Fire();
    }

private:
    Inject<CloseWindowAction> _closeWindow;
};

class SetAvatarDefaultsOnServerController final : public EditorController {
public:
    void Execute() {
        const UserZoneAvatarPoco* const avatar = _avatars->ChosenAvatar();
        if (!avatar) Report(fmt::format("There's no avatar in {} position", _avatars->SelectedAvatarIndex()));
        const CurrentAvatarImagePoco look{avatar ? avatar->nameId : "", _avatars->CurrentSkinNameId(),
                                          _frames->SelectedFrameId()};

        _ui->DisableUi(IBlockingUiHelper::kLoaderNotVisible);
        _interactor.Call(
            this,
            {HttpRequestMethod::Get,
             _endPoints->Common().setAvatarDefaults,
             {look.currentAvatar, look.currentFrame, look.currentSkin}},
            [this, look] { OnSaved(look); }, [this, look] { OnFailed(look); }, [this] { _ui->EnableUi(); });
    }

private:
    void OnSaved(const CurrentAvatarImagePoco& look) {
        _ui->EnableUi();
        _userDetail->SetPortraitElementsVisible(false);
        _userDetail->SetCurrentFrame(look.currentFrame);
        if (!look.currentAvatar.empty()) {
            _userDetail->SetCurrentSkin(look.currentSkin);
            _userDetail->SetCurrentAvatar(look.currentAvatar);
            // That has announced the name id, and the portrait wants the name.
            _avatars->ShowChosenLook();
            _sendAvatarUpdated->Fire(look.currentSkin.empty() ? look.currentAvatar : look.currentSkin);
        }
        _userDetail->RefreshAvatarValuesOnGameBar();
        _userDetail->HideAvatarEditor();
    }

    void OnFailed(const CurrentAvatarImagePoco& look) {
        Report(
            fmt::format("Error sending the selected avatar options _defaultAvatarName: {}, _defaultFrameNameId: {}, "
                        "_defaultSkinName: {}",
                        look.currentAvatar, look.currentFrame, look.currentSkin));
        _ui->EnableUi();
    }

    void Report(std::string message) { _report->Fire({ReportErrorExceptionTypes::kUserZoneError, std::move(message)}); }

    SetAvatarDefaultsInteractor _interactor;
    Inject<IEndPointsModel> _endPoints;
    Inject<IBlockingUiHelper> _ui;
    Inject<DoAnErrorReportSignal> _report;
    Inject<marketing::SendAvatarUpdatedEventAction> _sendAvatarUpdated;
};

}  // namespace

void BindSaving(Container& project) {
    project.BindHandler<ShowExitWithoutClosePopUpAction, ShowExitWithoutSaveUserZonePopUpController>();
    project.BindHandler<SaveDefaultsAndCloseUserZoneAction, SaveDefaultsAndCloseUserZoneController>();
    project.BindHandler<SetDefaultAvatarOnHideAvatarEditorAction, SetAvatarDefaultsOnServerController>();
}

}  // namespace plexo::userzone
