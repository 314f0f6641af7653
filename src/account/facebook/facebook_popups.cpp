// What opens and closes the connect and merge popups.
#include "account/facebook/facebook_popups.h"

#include "account/facebook/facebook_bindings.h"
#include "account/facebook/facebook_configuration.h"
#include "account/facebook/facebook_signals.h"
#include "app/popups/popup_models.h"
#include "foundation/error_report.h"

namespace plexo::account {
namespace {

using PopupNames = FacebookConfiguration::PopupNames;

/// The entry of the configuration; null, reported as a Facebook error, when content lacks it.
const FacebookConfiguration::PopupConfiguration* FindPopup(const FacebookConfiguration& configuration, PopupNames name,
                                                           DoAnErrorReportSignal& report) {
    // Content that lacks the entry costs one popup, not the flow: the callers test for null and
    // return. An exception of an unrelated type passes through.
    try {
        return &configuration.GetPopupConfiguration(name);
    } catch (const PresentationLayerException& error) {
        report.Fire({ReportErrorExceptionTypes::kFacebookError, error.what()});
        return nullptr;
    }
}

// Opens the connect popup on request, and from Initialize on also follows the model's state, to
// replace a popup that has not been shown yet.
class OpenFacebookRewardPopupController final : public Object, public IInitializable {
public:
    void Initialize() override { _stateChanged->Add(this, &OpenFacebookRewardPopupController::ReplaceWaitingPopup); }

    void Execute(ConnectState state) {
        if (state == ConnectState::Connect) {
            // An offer to connect gives way to what is on screen or waiting, and the reminder is
            // set again, counted from now. Connecting and Connected are not held back by this
            // test.
            if (_popups->ArePriorizedPopUpsPending() || _popups->WindowIsActive())
                return _model->ResetTimeToShowRemindPopup();
            // The mark in the model stops RemindAWhileAfter from announcing another time in this
            // run; the one in storage outlasts the run.
            _model->SetRemindPopupHasBeenShown(true);
            _storage->SetBool(FacebookConfiguration::kFacebookRemindPopupShown, true);
        }
        Open({state, _model->ConnectReward()});
    }

private:
    void Open(const FacebookConnectPoco& poco) {
        const auto* const popup = FindPopup(*_configuration, PopupNames::FacebookRewardPopup, *_report);
        // Leaves the in-scene flag as it was, since nothing opens.
        if (!popup) return;
        _openPopup->Fire({.prefabUrl = popup->prefabName,
                          .moduleType = ModuleType::SystemPopup,
                          .dynamicType = DynamicObjectType::Priorized,
                          .options = DynamicObjectsConfiguration::kFacebookRewardPopup,
                          .poco = poco,
                          .sortingLayer = static_cast<SortingLayer>(popup->sortingLayer)});
        _model->SetFacebookRewardPopupInScene(true);
    }

    /// A popup that still waits its turn hears nothing. Left as it is, it would open on "connecting" and never close.
    void ReplaceWaitingPopup(const FacebookConnectPoco& poco) {
        // Up to two popups are looked for, the one queued by ConnectOffer and the one from Open,
        // and one flag serves both, so two withdrawn popups give one replacement. If the first
        // still waits when the state becomes Connected, it is withdrawn and the reward popup is
        // opened with Connected; on Close it is withdrawn and nothing follows.
        bool wasWaiting = false;
        std::vector<std::string> names{_popUps->popupFacebookErrorPrefabName};
        // Looked up without FindPopup, so a missing entry is not reported at each change of state.
        if (const auto* const reward = _configuration->popups.Find(PopupNames::FacebookRewardPopup))
            names.push_back(reward->prefabName);
        for (const std::string& name : names) {
            const ManagedDynamicObjectCreatorData* const shown = _popups->CurrentPopup();
            // The popup on screen can still count as pending. It is left in place, because the
            // replacement is for popups that cannot hear the change.
            if (!_popups->IsSpecificPopupPending(name) || (shown && shown->prefabUrl == name)) continue;
            _popups->WithdrawPopup(name);
            wasWaiting = true;
        }
        if (wasWaiting && poco.state != ConnectState::Close) Open(poco);
    }

    Inject<IFacebookModel> _model;
    Inject<FacebookConfiguration> _configuration;
    Inject<DoAnErrorReportSignal> _report;
    Inject<IApplicationDynamicObjectsModel> _popups;
    Inject<PlayerPrefStorageInteractor> _storage;
    Inject<OpenPriorizedPopupAction> _openPopup;
    Inject<PopupFacebookNotification> _stateChanged;
    Inject<app::PopUpConfiguration> _popUps;
};

class ClosePopupFacebookController final : public Object {
public:
    void Execute() {
        // Both flags are reset before SetState, so listeners of Close find no popup in scene and
        // no first connect.
        _model->SetFacebookRewardPopupInScene(false);
        _model->SetConnectedFirstTime(false);
        _model->SetState(ConnectState::Close);
    }

private:
    Inject<IFacebookModel> _model;
};

// Unlike the reward popup, this one sets no in-scene flag and is not replaced when the state
// changes.
class OpenFacebookMergePopupController final : public Object {
public:
    void Execute(const FacebookMergePoco& merge) {
        const auto* const popup = FindPopup(*_configuration, PopupNames::MergeAccountPopup, *_report);
        if (!popup) return;
        _openPopup->Fire({.prefabUrl = popup->prefabName,
                          .moduleType = ModuleType::SystemPopup,
                          .dynamicType = DynamicObjectType::Priorized,
                          .options = DynamicObjectsConfiguration::kFacebookMergePopup,
                          .poco = merge,
                          .sortingLayer = static_cast<SortingLayer>(popup->sortingLayer)});
    }

private:
    Inject<FacebookConfiguration> _configuration;
    Inject<DoAnErrorReportSignal> _report;
    Inject<OpenPriorizedPopupAction> _openPopup;
};

}  // namespace

void ConnectOffer::Queue(DynamicObjectType type) const {
    _insertPopup->Fire({.prefabUrl = _popUps->popupFacebookErrorPrefabName,
                        .moduleType = ModuleType::CommonApplication,
                        .dynamicType = type,
                        .options = DynamicObjectsConfiguration::kFacebookErrorPopup,
                        .poco = FacebookConnectPoco{ConnectState::Connect, _model->ConnectReward()},
                        .sortingLayer = _popUps->popupSortingLayer});
    // Set at once, though the popup may still wait in the queue, because the flag covers a waiting
    // popup too.
    _model->SetFacebookRewardPopupInScene(true);
}

void BindFacebookPopups(Container& project) {
    project.BindHandler<OpenFacebookRewardPopupAction, OpenFacebookRewardPopupController>();
    project.BindHandler<ClosePopupFacebookAction, ClosePopupFacebookController>();
    project.BindHandler<OpenFacebookMergeAccountPopupAction, OpenFacebookMergePopupController>();
}

}  // namespace plexo::account
