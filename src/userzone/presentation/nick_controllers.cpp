// Changing the nick. The server alone judges it.
#include "app/popups/dynamic_objects_configuration.h"
#include "app/popups/generic_popups.h"
#include "app/popups/popup_signals.h"
#include "app/ui/ui_blocker.h"
#include "foundation/error_codes.h"
#include "foundation/errors/server_errors.h"
#include "lobby/tutorials/tutorial_signals.h"
#include "marketing/marketing_signals.h"
#include "server/session/end_points.h"
#include "userzone/domain/profile_interactors.h"
#include "userzone/nick_signals.h"
#include "userzone/presentation/user_zone_bindings.h"
#include "userzone/user_detail_model.h"
#include "userzone/user_detail_signals.h"
#include "userzone/user_zone_configuration.h"
#include "userzone/user_zone_interactors.h"

namespace plexo::userzone {
namespace {

// Asks before anything is sent. The nick travels as the popup's poco, and only the popup's yes
// button fires the action that posts it.
class UserZoneOpenConfirmationNickPopupController final {
public:
    void Execute(const std::string& nick) {
        const auto* const popup =
            FindPopupOrReport(*_configuration, UserZoneConfiguration::PopupNames::PopupNickConfirmation, *_report);
        // Without the record there is no prefab to open, so the nick goes no further.
        if (!popup) return;
        // The nick's popups take the record's own layer.
        _openPopup->Fire({.prefabUrl = popup->prefabName,
                          .moduleType = ModuleType::SystemPopup,
                          .dynamicType = DynamicObjectType::Priorized,
                          .options = DynamicObjectsConfiguration::kNickChangePopup,
                          .poco = nick,
                          .sortingLayer = static_cast<SortingLayer>(_configuration->sortingLayer)});
    }

private:
    Inject<UserZoneConfiguration> _configuration;
    Inject<DoAnErrorReportSignal> _report;
    Inject<OpenPriorizedPopupAction> _openPopup;
};

// Posts the nick with the UI blocked for as long as the call lasts. Each of the three callbacks
// given to the interactor lifts the block, and a new way out of the call would have to do the same
// or the player stays locked out.
class UserZoneNickChangeController final : public Object {
public:
    void Execute(const std::string& nick) {
        _ui->DisableUi(IBlockingUiHelper::kLoaderVisible);
        // The success callback captures its own copy of the nick, because the parameter is a
        // reference that may be gone by the time the answer comes.
        _interactor.Call(
            this, {{HttpRequestMethod::Post, _endPoints->Common().userNick}, nick}, [this, nick] { OnChanged(nick); },
            &UserZoneNickChangeController::OnRefused, [this] { _ui->EnableUi(); });
    }

private:
    void OnChanged(const std::string& nick) {
        _ui->EnableUi();
        // This belongs to success: the change just made is what rules out another one for now.
        _changeNotAllowed->Fire();
        // The model takes the nick before _sendNick fires, since that action carries no nick
        // itself and a handler reading the model should find the new one.
        _userDetail->SetNick(nick);
        _sendNick->Fire();
    }

    void OnRefused(const ResponseErrorVo& error) {
        _ui->EnableUi();
        _handleServerError->Fire({error, ErrorOrigin::UserZone});
    }

    UserZoneNickChangeInteractor _interactor;
    Inject<IEndPointsModel> _endPoints;
    Inject<IBlockingUiHelper> _ui;
    Inject<IUserDetailModel> _userDetail;
    Inject<ChangeNickIsNotAllowedNotification> _changeNotAllowed;
    Inject<marketing::SendNickUserDataAction> _sendNick;
    Inject<HandleServerErrorAction> _handleServerError;
};

// Turns the server's error code into what the player sees: a plain message, a message that leads
// back to the input field, or the popup with suggestions. A code that matches none of the branches
// opens nothing.
class HandleUserZoneErrorController final {
public:
    void Execute(const HandleServerErrorPoco& error) {
        using namespace ErrorCodes::UserZone;
        using namespace ErrorLanguageKeys::UserZone;
        const std::string& code = error.responseVo.serverErrorCode;
        // Shared by the refusals that the player can mend by typing something else. They differ
        // only in the message; the button fires _tryAgain, which ends in the input field getting
        // the focus.
        const auto offerToTryAgain = [this](const char* message) {
            _openMessage->Fire(
                {kUserZoneNickSuggestionTitle, message, kUserZoneNickSuggestionTryAgain, SignalContainer(_tryAgain)});
        };

        // Typing another nick would not help while changes are not allowed, so this message has a
        // plain OK button and no way back to the field.
        if (code == kNickChangeNotAllowed) {
            _openMessage->Fire(
                {kUserZoneNickSuggestionTitle, kChangeNickNotAllowedYet, ErrorLanguageKeys::General::kButtonOk});
        } else if (code == kNickIsTheSame) {
            offerToTryAgain(kChangeNickSameNick);
        } else if (code == kNickInvalidFormat) {
            offerToTryAgain(kChangeNickInvalidFormat);
        } else if (code == kNickTooLong) {
            offerToTryAgain(kChangeNickTooLong);
        } else if (code == kNickAlreadyRegistered) {
            // Given a pointer, any_cast returns null instead of throwing when the data is absent
            // or of another type. The popup then opens with an empty list, hides its suggestion
            // buttons and still offers to try again.
            const auto* const offer =
                std::any_cast<UserZoneNickChangeErrorResponseVo>(&error.responseVo.additionalData);
            using enum UserZoneConfiguration::PopupNames;
            const auto* const popup = FindPopupOrReport(*_configuration, PopupNickSuggestions, *_report);
            if (!popup) return;
            // The suggestions stand where the confirmation that led to them stood.
            const auto* const confirmation = FindPopupOrReport(*_configuration, PopupNickConfirmation, *_report);
            // Both records are needed, one for the prefab and the other for the layer, so nothing
            // opens if either is missing.
            if (!confirmation) return;
            _openPopup->Fire({.prefabUrl = popup->prefabName,
                              .moduleType = ModuleType::SystemPopup,
                              .dynamicType = DynamicObjectType::Priorized,
                              .options = DynamicObjectsConfiguration::kUserZoneSuggestionsPopup,
                              .poco = offer ? offer->suggestions : std::vector<std::string>(),
                              .sortingLayer = confirmation->sortingLayer});
        }
    }

private:
    Inject<UserZoneConfiguration> _configuration;
    Inject<DoAnErrorReportSignal> _report;
    Inject<OpenOneButtonGenericPopupAction> _openMessage;
    Inject<OpenPriorizedPopupAction> _openPopup;
    Inject<UserZoneNickTryAgainAction> _tryAgain;
};

// Passes the request on to the edit field, which listens for the notification. The error messages
// and the suggestions popup both come through here, so neither has to know the field.
class UserZoneTryAgainNickController final {
public:
    void Execute() { _openInputField->Fire(); }

private:
    Inject<UserZoneTryAgainBckNotification> _openInputField;
};

/// For the tutorial's page.
class ShowChangeNickPopupController final : public Object {
public:
    void Execute() {
        // A repeated request is dropped while one is running, so that one answer opens one popup
        // or moves the tutorial one step.
        if (_interactor.IsBusy()) return;
        // OnFailed is given for both failure callbacks, so the tutorial moves on in either case
        // instead of waiting for a popup that will not open.
        _interactor.Call(this, {HttpRequestMethod::Get, _endPoints->Common().userDetail},
                         &ShowChangeNickPopupController::OnDetail, &ShowChangeNickPopupController::OnFailed,
                         &ShowChangeNickPopupController::OnFailed);
    }

private:
    void OnDetail(const UserDetailDataResponseVo& detail) {
        const UserZoneInfoPoco& info = detail.userZoneInfoPoco;
        // Anything but zero means that the nick cannot be changed yet, so the tutorial skips this
        // page's popup.
        if (info.nextNickChangeTimeAllowed != 0) return _nextStep->Fire();
        // Stored before the popup is asked for, because the nick popups work out their days from
        // the period in the model.
        _userDetail->SetChangeNickPeriod(info.changeNickPeriod);
        _openPopup->Fire(info.nick);
    }

    // A page that is being left hears nothing: its tutorial resumes on it the next time.
    void OnFailed(const ResponseErrorVo& error) {
        Log::Error("Error getting userDetailData: {}", error.ToString());
        _nextStep->Fire();
    }

    GetUserDetailDataInteractor _interactor;
    Inject<IEndPointsModel> _endPoints;
    Inject<IUserDetailModel> _userDetail;
    Inject<OpenChangeNickPopupSignal> _openPopup;
    Inject<lobby::TutorialGoToNextStepAndCloseCurrentAction> _nextStep;
};

}  // namespace

// Together these make a loop. A typed nick arrives as UpdateNickUserZoneAction and opens the
// confirmation, whose yes fires UserZoneChangeNickAction and posts it. A refusal handled by
// HandleUserZoneErrorController can lead to UserZoneNickTryAgainAction, which returns the player
// to the field to start over.
void BindNickChange(Container& project) {
    project.BindHandler<UpdateNickUserZoneAction, UserZoneOpenConfirmationNickPopupController>();
    project.BindHandler<UserZoneChangeNickAction, UserZoneNickChangeController>();
    project.BindHandler<HandleUserZoneErrorAction, HandleUserZoneErrorController>();
    project.BindHandler<UserZoneNickTryAgainAction, UserZoneTryAgainNickController>();
    project.BindHandler<ShowChangeNickPopupAction, ShowChangeNickPopupController>();
}

}  // namespace plexo::userzone
