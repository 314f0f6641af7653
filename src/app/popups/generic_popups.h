// The standard popups, for a feature that only has something to say or ask. Every "key" is a translation key.
#pragma once

#include "app/popups/popup_configuration.h"
#include "app/popups/popup_request.h"
#include "foundation/signal_container.h"

namespace plexo::app {

struct GeneralErrorPoco {
    std::string messageId;
};

/// The popup whose close restarts the application, by default with the general message. ShowGeneralErrorPopupAction
/// opens it so.
SystemPopupCreatorData GeneralErrorPopup(const PopUpConfiguration& configuration,
                                         std::optional<std::string> messageId = std::nullopt);

/// A popup of the system slot on the layer of error popups: a lost connection's, a download's trouble, maintenance.
inline SystemPopupCreatorData ErrorSlotPopup(const PopUpConfiguration& configuration, std::string name, Poco payload) {
    return {std::move(name), std::move(payload), ModuleType::SystemPopup, configuration.popupErrorSortingLayer};
}

struct GeneralNonButtonPoco {
    std::string titleKey;
    std::string descriptionKey;
};

struct GeneralOneButtonPoco {
    std::string titleKey;
    std::string descriptionKey;
    std::string okKey;
    /// Fired once the popup has closed, by either of its buttons.
    SignalContainer okSignal;
    /// Takes the place of "{0}" in the description.
    std::optional<std::string> text;
};

/// Exactly one of its signals is fired, just before the popup closes.
struct GeneralTwoButtonsPoco {
    std::string titleKey;
    std::string descriptionKey;
    /// May be empty.
    std::string subDescriptionKey;
    std::string yesKey;
    std::string noKey;
    SignalContainer yesSignal;
    /// Also for the close button.
    SignalContainer noSignal;
    /// For a popup that is taken away unanswered. Without one, that counts as no.
    SignalContainer cancelSignal;
};

struct GeneralMessagePopupPoco {
    std::string titleKey;
    std::string messageKey;
    std::string buttonTextKey;
};

/// Keys in the information popup. In the new-login notice `text` is the final text.
struct InfoPopupPoco {
    std::string title;
    std::string text;
};

enum class UnlockPopupType { Avatar, Skin, Frame, Game };

struct UnlockItemPopupPoco {
    UnlockPopupType popupType = UnlockPopupType::Avatar;
    std::string textId;
    Long price = 0;
    std::string eventNameToOpen;
};

// These take the system popup slot.
struct OpenNonButtonGenericPopupAction : Signal<GeneralNonButtonPoco> {};
struct OpenOneButtonGenericPopupAction : Signal<GeneralOneButtonPoco> {};
struct OpenInfoPopupAction : Signal<> {};
// These are priorized application popups.
struct OpenTwoButtonGenericPopupAction : Signal<GeneralTwoButtonsPoco> {};
struct OpenTwoButtonNoCreditsPopupAction : Signal<GeneralTwoButtonsPoco> {};

}  // namespace plexo::app
