/*
 * Turns the actions for general messages into popup requests, with template names, default texts
 * and layers taken from PopUpConfiguration. Simple messages go straight to the system popup
 * action, while two-button questions join the queue of priorized application popups. The general
 * error goes through the task manager. BindGenericPopups picks the template, payload, layer and
 * urgency for each action.
 */
#include "app/popups/generic_popups.h"

#include "app/popups/popup_bindings.h"
#include "app/popups/popup_signals.h"
#include "app/system_actions.h"
#include "managers/scenes/task_manager.h"

namespace plexo::app {

SystemPopupCreatorData GeneralErrorPopup(const PopUpConfiguration& configuration,
                                         std::optional<std::string> messageId) {
    // Only a missing id falls back to the configured message; an empty string counts as given and
    // is kept. The data is just built here, and the caller decides how to open it.
    return {configuration.popUpGeneralErrorPrefabName,
            GeneralErrorPoco{messageId.value_or(configuration.popUpGeneralErrorMessageId)}, ModuleType::SystemPopup,
            configuration.popupErrorSortingLayer};
}

namespace {

using Template = TemplateName PopUpConfiguration::*;
using Layer = SortingLayer PopUpConfiguration::*;

// The template is a pointer to a configuration member, so one class serves several actions, while
// the name itself is read at the time of the call.
template <Template kTemplate, class Payload>
class OpenInSystemSlotController final {
public:
    void Execute(const Payload& poco) {
        _open->Fire(
            {(*_configuration).*kTemplate, poco, ModuleType::SystemPopup, _configuration->popupErrorSortingLayer});
    }

private:
    Inject<PopUpConfiguration> _configuration;
    Inject<OpenSystemPopupAction> _open;
};

/// A question waits in the queue of application popups, on the layer its record names.
template <Template kTemplate, Layer kLayer, const DynamicObjectOptions& kOptions>
class OpenTwoButtonPopupController final {
public:
    void Execute(const GeneralTwoButtonsPoco& poco) {
        // As a priorized request it is shown at once if no popup is current, displaces a less
        // urgent unlocked one, or else waits its turn.
        _insert->Fire({.prefabUrl = (*_configuration).*kTemplate,
                       .moduleType = ModuleType::SystemPopup,
                       .dynamicType = DynamicObjectType::Priorized,
                       .options = kOptions,
                       .poco = poco,
                       .sortingLayer = (*_configuration).*kLayer});
    }

private:
    Inject<PopUpConfiguration> _configuration;
    Inject<InsertPopupAction> _insert;
};

class OpenInfoPopupController final {
public:
    void Execute() {
        // The action carries no payload, so both texts come from the configuration.
        _open->Fire({_configuration->popUpInfoPrefabName,
                     InfoPopupPoco{_configuration->popupInfoTitleId, _configuration->popupInfoTextId},
                     ModuleType::SystemPopup, _configuration->popupErrorSortingLayer});
    }

private:
    Inject<PopUpConfiguration> _configuration;
    Inject<OpenSystemPopupAction> _open;
};

class ShowGeneralErrorPopupController final {
public:
    // The signal is not fired here: it is wrapped together with its data and handed to the task
    // manager to run.
    void Execute() { _tasks->ExecuteTaskInmediately(SignalContainer(_open, GeneralErrorPopup(*_configuration))); }

private:
    Inject<PopUpConfiguration> _configuration;
    Inject<ITaskManager> _tasks;
    Inject<OpenSystemPopupAction> _open;
};

}  // namespace

void BindGenericPopups(Container& container) {
    using namespace DynamicObjectsConfiguration;
    using C = PopUpConfiguration;
    // The payload type must be the one the view in that template asks for, or GetPoco throws when
    // the view is built.
    container.BindHandler<OpenNonButtonGenericPopupAction,
                          OpenInSystemSlotController<&C::popUpGeneralNonButton, GeneralNonButtonPoco>>();
    container.BindHandler<OpenOneButtonGenericPopupAction,
                          OpenInSystemSlotController<&C::popUpGeneralOneButton, GeneralOneButtonPoco>>();
    // The generic question is asked over the loader and the UI blocker too; the shop's offer only over the game.
    container.BindHandler<
        OpenTwoButtonGenericPopupAction,
        OpenTwoButtonPopupController<&C::popUpGeneralTwoButtons, &C::popupErrorSortingLayer, kTwoButtonGenericPopup>>();
    // Shares the controller with the generic question but uses the ordinary popup layer, not the
    // error layer.
    container.BindHandler<OpenTwoButtonNoCreditsPopupAction,
                          OpenTwoButtonPopupController<&C::popUpNoCredits, &C::popupSortingLayer, kNoCreditsPopup>>();
    container.BindHandler<OpenInfoPopupAction, OpenInfoPopupController>();
    container.BindHandler<ShowGeneralErrorPopupAction, ShowGeneralErrorPopupController>();
}

}  // namespace plexo::app
