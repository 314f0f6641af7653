#include "app/popups/generic_popups.h"

#include "app/popups/popup_bindings.h"
#include "app/popups/popup_signals.h"
#include "app/system_actions.h"
#include "managers/scenes/task_manager.h"

namespace plexo::app {
namespace {

using namespace PopUpConfiguration;

template <const char* kTemplate, class Payload>
class OpenInSystemSlotController final {
public:
    void Execute(const Payload& poco) { _open->Fire({kTemplate, poco}); }

private:
    Inject<OpenSystemPopupAction> _open;
};

template <const char* kTemplate, const DynamicObjectOptions& kOptions>
class OpenTwoButtonPopupController final {
public:
    void Execute(const GeneralTwoButtonsPoco& poco) {
        _insert->Fire({kTemplate, ModuleType::SystemPopup, DynamicObjectType::Priorized, kOptions, poco});
    }

private:
    Inject<InsertPopupAction> _insert;
};

class OpenInfoPopupController final {
public:
    void Execute() { _open->Fire({kPopUpInfoPrefabName, InfoPopupPoco{kPopupInfoTitleId, kPopupInfoTextId}}); }

private:
    Inject<OpenSystemPopupAction> _open;
};

class ShowGeneralErrorPopupController final {
public:
    void Execute() { _tasks->ExecuteTaskInmediately(SignalContainer(_open, GeneralErrorPopup())); }

private:
    Inject<ITaskManager> _tasks;
    Inject<OpenSystemPopupAction> _open;
};

}  // namespace

void BindGenericPopups(Container& container) {
    using namespace DynamicObjectsConfiguration;
    container.BindHandler<OpenNonButtonGenericPopupAction,
                          OpenInSystemSlotController<kPopUpGeneralNonButton, GeneralNonButtonPoco>>();
    container.BindHandler<OpenOneButtonGenericPopupAction,
                          OpenInSystemSlotController<kPopUpGeneralOneButton, GeneralOneButtonPoco>>();
    container.BindHandler<OpenTwoButtonGenericPopupAction,
                          OpenTwoButtonPopupController<kPopUpGeneralTwoButtons, kTwoButtonGenericPopup>>();
    container.BindHandler<OpenTwoButtonNoCreditsPopupAction,
                          OpenTwoButtonPopupController<kPopUpNoCredits, kNoCreditsPopup>>();
    container.BindHandler<OpenInfoPopupAction, OpenInfoPopupController>();
    container.BindHandler<ShowGeneralErrorPopupAction, ShowGeneralErrorPopupController>();
}

}  // namespace plexo::app
