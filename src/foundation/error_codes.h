// The server's error codes, and the text keys of the popups that answer them.
#pragma once

#include <string_view>

namespace plexo::foundation {

namespace ErrorCodes::UserZone {
// HandleServerErrorController does not tell these nick codes apart: it passes the whole error on
// through HandleUserZoneErrorAction. A new code must be added to its list as well, or it ends in
// the general error popup.
inline constexpr char kNickChangeNotAllowed[] = "USR-0029";
inline constexpr char kNickIsTheSame[] = "USR-0030";
inline constexpr char kNickInvalidFormat[] = "USR-0031";
inline constexpr char kNickTooLong[] = "USR-0032";
inline constexpr char kNickAlreadyRegistered[] = "USR-0033";
}  // namespace ErrorCodes::UserZone

namespace ErrorCodes::SupportForm {
// These support codes share one answer, the popup with kSendSupportError, so the player is not
// told which of them came.
inline constexpr char kSupportMailLimitReached[] = "BOF-0001";
inline constexpr char kMailCreationFail[] = "BOF-0002";
inline constexpr char kMailSendingFail[] = "BOF-0003";
}  // namespace ErrorCodes::SupportForm

namespace ErrorCodes::PowerUps {
// Both are passed on through HandlePowerUpErrorAction, with the window the player was in.
inline constexpr char kAnotherPowerUpActive[] = "USR-0013";
inline constexpr char kPowerUpNotFound[] = "USR-0014";
}  // namespace ErrorCodes::PowerUps

namespace ErrorCodes::Balance {
// Both offer the shop. Which of the two came decides the popup's description and the marketing
// event.
inline constexpr char kInsufficientCredits[] = "USR-0005";
inline constexpr char kInsufficientTickets[] = "USR-0006";
}  // namespace ErrorCodes::Balance

namespace ErrorCodes::ServerError {
inline constexpr char kServiceNotAvailable[] = "ERR-0100";
inline constexpr char kInternalServerError[] = "ERR-0001";
inline constexpr char kTokenExpiredError[] = "AUT-0001";
inline constexpr char kUnexpectedOperationSlots[] = "SLT-0003";
inline constexpr char kUnexpectedOperationVideobingo[] = "VBO-0004";
// IsAnsweredByTheApplication does not compare with this constant: it accepts any code that
// contains "MNT".
inline constexpr char kMaintenanceGeneralError[] = "MNT-0000";
// A closed session, of either kind of room, restarts the application without asking the player.
inline constexpr char kVbSessionClosed[] = "VBO-0005";
inline constexpr char kSlotsSessionClosed[] = "SLT-0005";
/// How the server refuses a copy of a room's operation that it has already run: as another operation.
inline constexpr std::string_view kRepeatedSlotsOperation[] = {kUnexpectedOperationSlots};
// Only VBO-0004 counts as a repeat. VBO-0005, the closed session, has an answer of its own.
inline constexpr std::string_view kRepeatedVideobingoOperation[] = {kUnexpectedOperationVideobingo};

/// The codes that the whole application answers, whatever the request: maintenance, the server's own trouble and an
/// expired token.
constexpr bool IsAnsweredByTheApplication(std::string_view code) {
    // Maintenance is matched by its letters wherever they stand, so "MNT-0000" and "MNT-0042" both
    // count, while the other codes must match in full: "ERR-0001" does, "ERR-00011" does not. The
    // view compares contents, not the addresses of the arrays. An empty code gives false.
    return code.find("MNT") != std::string_view::npos || code == kInternalServerError || code == kServiceNotAvailable ||
           code == kTokenExpiredError;
}
}  // namespace ErrorCodes::ServerError

namespace ErrorCodes::Events {
inline constexpr char kEventNotFound[] = "EVT-0001";
}  // namespace ErrorCodes::Events

namespace ErrorCodes::IAPError {
// These do not have the letters-and-number form of the codes above, and
// HandleServerErrorController has no branch for them: given one, it would open the general error
// popup.
inline constexpr char kBuyProductError[] = "BUY_PRODUCT_ERROR";
inline constexpr char kStoreInitializing[] = "STORE_INITIALIZING_ERROR_POPUP";
}  // namespace ErrorCodes::IAPError

namespace ErrorLanguageKeys::General {
inline constexpr char kHey[] = "HEY";
// The title of the popup for a short balance; the support form's failure uses kGeneralErrorTitle.
inline constexpr char kGeneralBecarefulTitle[] = "GENERAL_BECAREFUL_TITLE";
inline constexpr char kGeneralErrorTitle[] = "GENERAL_ERROR_TITLE";
inline constexpr char kButtonYes[] = "BUTTON_YES";
inline constexpr char kButtonNo[] = "BUTTON_NO";
// With kNoThanksMessage, the pair of buttons on the popup that offers the shop. The plain yes and
// no above are separate texts.
inline constexpr char kConfirmMessage[] = "CONFIRM_MESSAGE";
inline constexpr char kNoThanksMessage[] = "NO_THANKS_MESSAGE";
inline constexpr char kButtonOk[] = "BUTTON_OK";
}  // namespace ErrorLanguageKeys::General

namespace ErrorLanguageKeys::UserZone {
inline constexpr char kUserZoneNickSuggestionTitle[] = "USER_ZONE_NICK_SUGGESTION_TITLE";
inline constexpr char kChangeNickNotAllowedYet[] = "CHANGE_NICK_NOT_ALLOWED_YET";
inline constexpr char kChangeNickTooLong[] = "CHANGE_NICK_TOO_LONG";
inline constexpr char kChangeNickInvalidFormat[] = "CHANGE_NICK_INVALID_FORMAT";
inline constexpr char kChangeNickSameNick[] = "CHANGE_NICK_SAME_NICK";
inline constexpr char kUserZoneNickSuggestionTryAgain[] = "USER_ZONE_NICK_SUGGESTION_TRY_AGAIN";
}  // namespace ErrorLanguageKeys::UserZone

namespace ErrorLanguageKeys::SupportForm {
inline constexpr char kSendSupportError[] = "SEND_SUPPORT_ERROR";
}  // namespace ErrorLanguageKeys::SupportForm

namespace ErrorLanguageKeys::PowerUps {
inline constexpr char kPopupCarefulActivatePowerup[] = "POPUP_CAREFUL_ACTIVATE_POWERUP";
}  // namespace ErrorLanguageKeys::PowerUps

namespace ErrorLanguageKeys::Balance {
// The value is the key that is looked up, and it does not follow the constant's name: this one
// reads "GAMES_CREDITS_OFF_01". Renaming the constant is harmless, but changing the value asks for
// another text.
inline constexpr char kInfoInsuficientCredits01[] = "GAMES_CREDITS_OFF_01";
inline constexpr char kInfoInsuficientTickets01[] = "GAMES_TICKETS_OFF_01";
// The second line of the balance popup, used for tickets as well as credits; only the first line
// differs between them.
inline constexpr char kInfoInsuficientCredits02[] = "GAMES_CREDITS_OFF_02";
}  // namespace ErrorLanguageKeys::Balance

namespace ErrorLanguageKeys::Borrow {
inline constexpr char kGameUseStock[] = "GAME_USE_STOCK";
}  // namespace ErrorLanguageKeys::Borrow

namespace EventsMessages {
inline constexpr char kPreventNewBetDescription[] = "PREVENT_NEW_BET_DESCRIPTION";
// The title and the description below are a pair whose keys name the popup, not the event's end,
// so a search for the text must go by the value.
inline constexpr char kEndEventTitle[] = "EVENTS_GAMECHOOSER_POPUP_THANK";
inline constexpr char kEndEventDescription[] = "EVENTS_GAMECHOOSER_POPUP_TAKEALOOK";
}  // namespace EventsMessages

}  // namespace plexo::foundation
