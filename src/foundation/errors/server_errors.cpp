/*
 * Decides by the server's code what a refused request leads to: a restart, an offer of the shop, a
 * popup, or a signal to the feature that knows the code. HandleServerErrorAction brings the error
 * in, and HandleServerErrorController tests the groups of codes in turn. Only a short balance is
 * worked out further, by a second controller that also looks at where the player was. A code in no
 * group ends in the general error popup.
 */
#include "foundation/errors/server_errors.h"

#include "app/popups/generic_popups.h"
#include "app/popups/popup_signals.h"
#include "app/popups/window_to_window.h"
#include "app/system_actions.h"
#include "engine/scene/installer.h"
#include "foundation/error_codes.h"
#include "managers/scenes/task_manager.h"
#include "marketing/marketing_signals.h"

namespace plexo::foundation {
namespace {

namespace Keys = ErrorLanguageKeys;

/// Offers the shop to a player who cannot pay.
class HandleBalanceErrorController final {
public:
    // Expects one of the two balance codes, which the caller has already checked: anything other
    // than the tickets code is treated as missing credits.
    void Execute(const HandleServerErrorPoco& error) {
        const bool tickets = error.responseVo.serverErrorCode == ErrorCodes::Balance::kInsufficientTickets;
        // Fired as the popup is about to open, so it counts the players who were shown the offer
        // and not those who accepted it.
        tickets ? _sendInsufficientTickets->Fire() : _sendDataEvent->Fire(marketing::EventsNames::PopupNoBalanceOpen);
        _openPopup->Fire({
            .titleKey = Keys::General::kGeneralBecarefulTitle,
            .descriptionKey =
                tickets ? Keys::Balance::kInfoInsuficientTickets01 : Keys::Balance::kInfoInsuficientCredits01,
            .subDescriptionKey = Keys::Balance::kInfoInsuficientCredits02,
            .yesKey = Keys::General::kConfirmMessage,
            .noKey = Keys::General::kNoThanksMessage,
            .yesSignal = WayToShop(error.currentWindow),
        });
    }

private:
    // Builds the signal for the popup's yes button without firing it. From UserZone the way is a
    // switch from that window to the shop; General and DailyBonus open the shop directly. The same
    // preset goes along on both ways, so the player lands on the offers either way.
    SignalContainer WayToShop(ErrorOrigin origin) const {
        const shop::ShopPositionPresetPoco offers{shop::ShopPositionPreset::Offers,
                                                  shop::ShopAccessZones::NotEnoughCredits};
        if (origin != ErrorOrigin::UserZone) return SignalContainer(_openShop, offers);
        return SignalContainer(_switchWindows,
                               ReturnConditions{PlexoWindow::UserZone, PlexoWindow::Shop, true, offers});
    }

    Inject<marketing::SendInsufficientTicketsEventAction> _sendInsufficientTickets;
    Inject<marketing::SendDataEventAction> _sendDataEvent;
    Inject<OpenTwoButtonNoCreditsPopupAction> _openPopup;
    Inject<shop::OpenShopAction> _openShop;
    Inject<OpenWindowFromWindowAction> _switchWindows;
};

class HandleServerErrorController final {
public:
    void Execute(const HandleServerErrorPoco& error) {
        using namespace ErrorCodes;
        // True if the code equals any of those given. The fold over || stops at the first match,
        // and a call with no codes would give false.
        const auto isOneOf = [&](const auto&... codes) { return ((error.responseVo.serverErrorCode == codes) || ...); };

        if (isOneOf(ServerError::kVbSessionClosed, ServerError::kSlotsSessionClosed)) {
            // Nothing is shown first: the restart is the whole answer to a closed session.
            _restart->Fire();
        } else if (isOneOf(Balance::kInsufficientCredits, Balance::kInsufficientTickets)) {
            // Called directly on a member, while the next two groups leave by signals that carry
            // the whole error, so their listeners still have the code and the window.
            _balance.Execute(error);
        } else if (isOneOf(PowerUps::kAnotherPowerUpActive, PowerUps::kPowerUpNotFound)) {
            _powerUpError->Fire(error);
        } else if (isOneOf(UserZone::kNickChangeNotAllowed, UserZone::kNickIsTheSame, UserZone::kNickInvalidFormat,
                           UserZone::kNickTooLong, UserZone::kNickAlreadyRegistered)) {
            _userZoneError->Fire(error);
        } else if (isOneOf(SupportForm::kSupportMailLimitReached, SupportForm::kMailCreationFail,
                           SupportForm::kMailSendingFail)) {
            OpenSupportFormError();
        } else {
            // Also reached by codes that IsAnsweredByTheApplication accepts, such as "MNT-0000":
            // there is no test for them here, so a caller that wants them left to the application
            // must check before firing.
            OpenGeneralErrorPopUp();
        }
    }

private:
    // The failure is packed with its texts into a signal, and the task manager is asked to run it
    // at once. The general popup below takes the same road.
    void OpenSupportFormError() {
        const GeneralOneButtonPoco popup{Keys::General::kGeneralErrorTitle, Keys::SupportForm::kSendSupportError,
                                         Keys::General::kButtonOk};
        _tasks->ExecuteTaskInmediately(SignalContainer(_openOneButtonPopup, popup));
    }

    // Uses the disconnection error's message, the same one that the transport handler shows for an
    // internal server error, so changing that text changes both.
    void OpenGeneralErrorPopUp() {
        const SystemPopupCreatorData popup = GeneralErrorPopup(*_popUps, _popUps->popUpDisconnectionErrorId);
        _tasks->ExecuteTaskInmediately(SignalContainer(_openSystemPopup, popup));
    }

    HandleBalanceErrorController _balance;
    Inject<app::PopUpConfiguration> _popUps;
    Inject<ITaskManager> _tasks;
    Inject<RestartAppAction> _restart;
    Inject<HandlePowerUpErrorAction> _powerUpError;
    Inject<HandleUserZoneErrorAction> _userZoneError;
    Inject<OpenOneButtonGenericPopupAction> _openOneButtonPopup;
    Inject<OpenSystemPopupAction> _openSystemPopup;
};

class ServerErrorsInstaller final : public Installer {
public:
    void InstallBindings(Container& container) override {
        // Both controllers are local to this file, so this binding is the way in from outside:
        // without it, firing HandleServerErrorAction would not reach them. The balance controller
        // needs no binding of its own, being a member of the other.
        container.BindHandler<HandleServerErrorAction, HandleServerErrorController>();
    }
};
PLEXO_COMPONENT(ServerErrorsInstaller);

}  // namespace
}  // namespace plexo::foundation
