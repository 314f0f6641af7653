// Buying the item in view with tickets. Whether there are enough is for the server to say.
#include "app/popups/dynamic_objects_configuration.h"
#include "app/popups/generic_popups.h"
#include "app/popups/popup_signals.h"
#include "app/ui/ui_blocker.h"
#include "foundation/error_report.h"
#include "foundation/errors/server_errors.h"
#include "marketing/marketing_signals.h"
#include "platform/base/enum_names.h"
#include "server/session/end_points.h"
#include "server/session/user_model.h"
#include "server/session/user_signals.h"
#include "userzone/domain/profile_interactors.h"
#include "userzone/presentation/editor_controller.h"
#include "userzone/presentation/user_zone_bindings.h"
#include "userzone/unlock_item_popup.h"
#include "userzone/user_zone_configuration.h"

namespace plexo::userzone {
namespace {

class OpenUnlockPopUpController : public EditorController {
protected:
    void Ask(UnlockPopupType type, const std::string& header, const UserZoneItemPoco* item) {
        if (!item) return;
        const auto* const popup =
            FindPopupOrReport(*_configuration, UserZoneConfiguration::PopupNames::BuyAvatar, *_reportMissing);
        if (!popup) return;
        _sendInitUnlock->Fire({.itemName = item->nameId, .itemPrice = item->price});
        _openPopup->Fire({.prefabUrl = popup->prefabName,
                          .moduleType = ModuleType::CommonApplication,
                          .dynamicType = DynamicObjectType::Priorized,
                          .options = DynamicObjectsConfiguration::kUserZoneUnlockPopup,
                          .poco = UnlockItemPopupPoco{type, header, item->price},
                          .sortingLayer = static_cast<SortingLayer>(popup->sortingLayer)});
    }

    Inject<UserZoneConfiguration> _configuration;

private:
    Inject<DoAnErrorReportSignal> _reportMissing;
    Inject<marketing::SendInitUnlockEventAction> _sendInitUnlock;
    Inject<OpenPriorizedPopupAction> _openPopup;
};

struct UnlockUserZoneAvatarController final : OpenUnlockPopUpController {
    void Execute() { Ask(UnlockPopupType::Avatar, _configuration->unlockAvatarPopUpTextId, _avatars->ShownAvatar()); }
};

struct UnlockUserZoneSkinController final : OpenUnlockPopUpController {
    void Execute() { Ask(UnlockPopupType::Skin, _configuration->unlockSkinPopUpTextId, _avatars->ShownSkin()); }
};

struct UnlockUserZoneFrameController final : OpenUnlockPopUpController {
    void Execute() { Ask(UnlockPopupType::Frame, _configuration->unlockFramePopUpTextId, _frames->ShownFrame()); }
};

class UnlockItemController : public EditorController {
protected:
    void Buy(UnlockPopupType type, const std::string& url, std::vector<std::string> nameIds) {
        _ui->DisableUi(IBlockingUiHelper::kLoaderNotVisible);
        _interactor.Call(
            this, {HttpRequestMethod::Get, url, std::move(nameIds)}, &UnlockItemController::OnUnlocked,
            [this, type](const ResponseErrorVo& error) { OnRefused(type, error); }, [this] { _ui->EnableUi(); });
    }

    Inject<IEndPointsModel> _endPoints;

private:
    virtual void UnlockInModel() = 0;

    void OnUnlocked(const UnlockItemUserZoneResponseVo& response) {
        _ui->EnableUi();
        UnlockInModel();
        // The item is the player's all the same; a balance that the answer does not tell whole is asked for.
        if (response.balance.tickets) _user->SetTickets(*response.balance.tickets);
        if (!response.balance.IsWhole()) _askBalance->Fire();
        _sendSuccess->Fire();
    }

    void OnRefused(UnlockPopupType type, const ResponseErrorVo& error) {
        _ui->EnableUi();
        _report->Fire({ReportErrorExceptionTypes::kUserZoneError,
                       fmt::format("Unlock {} Error {}", EnumName(type), error.ToString())});
        _handleServerError->Fire({error, ErrorOrigin::UserZone});
        _sendCancel->Fire(false);
    }

    UnlockItemInteractor _interactor;
    Inject<IBlockingUiHelper> _ui;
    Inject<IUserModel> _user;
    Inject<AskUserBalanceAction> _askBalance;
    Inject<DoAnErrorReportSignal> _report;
    Inject<HandleServerErrorAction> _handleServerError;
    Inject<marketing::SendSuccessfulUnlockEventAction> _sendSuccess;
    Inject<marketing::SendCancelUnlockEventAction> _sendCancel;
};

struct UnlockAvatarController final : UnlockItemController {
    void Execute() {
        const UserZoneItemPoco* const avatar = _avatars->ShownAvatar();
        if (avatar) Buy(UnlockPopupType::Avatar, _endPoints->Common().unlockAvatar, {avatar->nameId});
    }

    void UnlockInModel() override { _avatars->UnlockSelectedAvatar(); }
};

struct UnlockSkinController final : UnlockItemController {
    void Execute() {
        const UserZoneItemPoco* const skin = _avatars->ShownSkin();
        if (!skin) return;
        Buy(UnlockPopupType::Skin, _endPoints->Common().unlockSkin, {_avatars->ShownAvatar()->nameId, skin->nameId});
    }

    void UnlockInModel() override { _avatars->UnlockSelectedSkin(); }
};

struct UnlockFrameController final : UnlockItemController {
    void Execute() {
        const UserZoneItemPoco* const frame = _frames->ShownFrame();
        if (frame) Buy(UnlockPopupType::Frame, _endPoints->Common().unlockFrame, {frame->nameId});
    }

    void UnlockInModel() override { _frames->UnlockSelectedFrame(); }
};

}  // namespace

void BindUnlocking(Container& project) {
    project.BindHandler<UnlockUserZoneAvatarAction, UnlockUserZoneAvatarController>();
    project.BindHandler<UnlockUserZoneSkinAction, UnlockUserZoneSkinController>();
    project.BindHandler<UnlockUserZoneFrameAction, UnlockUserZoneFrameController>();
    project.BindHandler<UnlockAvatarAction, UnlockAvatarController>();
    project.BindHandler<NewUnlockSkinAction, UnlockSkinController>();
    project.BindHandler<UnlockFrameAction, UnlockFrameController>();
}

}  // namespace plexo::userzone
