/*
 * Switches between the user zone and the shop under a transition screen.
 * OpenWindowToWindowController records the switch in the model, blocks the UI and runs a coroutine
 * that asks for the screen, closes the old window and opens the new one. The screen stays until
 * CloseTransitionScreenBetweenWindowsAction withdraws it. Going back is the same switch with its
 * ends swapped, and the flags in the shared model tell which of these stages is still open.
 */
#include "app/popups/window_to_window.h"

#include "app/popups/popup_models.h"
#include "app/popups/popup_signals.h"
#include "app/ui/ui_blocker.h"
#include "engine/scene/installer.h"
#include "foundation/configuration.h"
#include "foundation/exceptions.h"
#include "managers/routines/coroutine_manager.h"
#include "userzone/user_detail_signals.h"

namespace plexo::app {
namespace {

/// The screen that covers the game while a window is being left.
struct WindowDefinition {
    PlexoWindow windowType = PlexoWindow::UserZone;
    TemplateName prefabName;
    SortingLayer sortingLayer = SortingLayer::Popup;

    void Describe(Fields& fields) {
        fields.Required("windowType", windowType);
        fields.Required("prefabName", prefabName);
        fields.Required("sortingLayer", sortingLayer);
    }
};

/// Content: "WindowToWindowConfiguration", bound by the window-to-window installer.
struct WindowToWindowConfiguration {
    static constexpr char kAssetName[] = "WindowToWindowConfiguration";

    std::vector<WindowDefinition> windowDefinitions;

    void Describe(Fields& fields) {
        fields.Required("windowDefinitions", windowDefinitions);
        for (std::size_t i = 0; i < windowDefinitions.size(); ++i) {
            // Each entry is compared with those before it, so a pair is reported once: with two
            // UserZone entries, only i = 1, j = 0 fails.
            for (std::size_t j = 0; j < i; ++j) {
                if (windowDefinitions[j].windowType == windowDefinitions[i].windowType)
                    fields.Fail("the window " + EnumName(windowDefinitions[i].windowType) + " is listed twice");
            }
        }
    }

    /// The dictionary by window is made on the first look, and again while it is empty.
    const WindowDefinition& FindWindowByName(PlexoWindow window) const {
        if (_byWindow.empty()) Configure();
        const auto found = _byWindow.find(window);
        if (found != _byWindow.end()) return found->second;
        throw PresentationLayerException(EnumName(window) + " doesn't exist in dictionary. " + kAssetName);
    }

private:
    void Configure() const {
        for (const WindowDefinition& definition : windowDefinitions) {
            if (!_byWindow.emplace(definition.windowType, definition).second)
                throw BaseException("An entry of " + EnumName(definition.windowType) + " is already in the dictionary");
        }
    }

    // Holds copies, so a change to windowDefinitions after the first successful lookup is not
    // seen. Mutable because the const lookup fills it.
    mutable std::map<PlexoWindow, WindowDefinition> _byWindow;
};

// The controllers here inject the concrete class, since the interface offers no setter but
// ResetReturnConditions.
class WindowToWindowModel final : public Object, public IWindowToWindowModel {
public:
    bool IsDirty() const override { return _dirty; }
    bool IsTransitioning() const override { return _transitioning; }
    bool HasToReturnToOrigin() const override { return _conditions.hasToReturn; }
    PlexoWindow Origin() const override { return _conditions.origin; }
    PlexoWindow Destination() const override { return _conditions.destination; }

    void SetReturnConditions(const ReturnConditions& conditions) {
        _conditions = conditions;
        _dirty = _transitioning = true;
    }
    // Leaves _dirty alone: the transition screen may still be up, and
    // CloseTransitionScreenBetweenWindowsController withdraws nothing once the flag is down.
    void ResetReturnConditions() override { _transitioning = _conditions.hasToReturn = false; }
    // Runs at the end of a switch. With hasToReturn set the flag stays up until the way back is
    // done; on the way back hasToReturn is false and it drops. A reset made during the switch is
    // kept, because the flag is never raised here.
    void UpdateTransitioning() { _transitioning = _transitioning && _conditions.hasToReturn; }
    void Clear() { _dirty = false; }

private:
    ReturnConditions _conditions;
    bool _dirty = false;
    bool _transitioning = false;
};

class CloseTransitionScreenBetweenWindowsController final {
public:
    // By name, because the screen may still be waiting behind another popup.
    void Execute() {
        if (!_model->IsDirty()) return;
        _model->Clear();
        // Going through all the configured screens avoids having to know which origin the open one
        // was chosen for.
        for (const WindowDefinition& screen : _configuration->windowDefinitions)
            _popups->WithdrawPopup(screen.prefabName);
    }

private:
    Inject<WindowToWindowModel> _model;
    Inject<WindowToWindowConfiguration> _configuration;
    Inject<IApplicationDynamicObjectsModel> _popups;
};

class OpenWindowToWindowController final : public Object {
public:
    void Execute(const ReturnConditions& conditions) {
        // Recorded before the coroutine starts, so that whatever reacts to the switch already
        // finds IsTransitioning true.
        _model->SetReturnConditions(conditions);
        _ui->DisableUi(IBlockingUiHelper::kLoaderNotVisible);
        _coroutines->StartCoroutine(this, Switch(conditions));
    }

private:
    // Takes the conditions by value, because the coroutine goes on after Execute has returned and
    // a reference could dangle by then.
    Routine Switch(ReturnConditions conditions) {
        try {
            // The screen belongs to the window being left: going from UserZone to Shop uses the
            // UserZone entry. The lookup throws for an unlisted window, and does so inside the try
            // so that the UI is unblocked again.
            const WindowDefinition& screen = _configuration->FindWindowByName(conditions.origin);
            _openPopup->Fire({.prefabUrl = screen.prefabName,
                              .moduleType = ModuleType::CommonApplication,
                              .dynamicType = DynamicObjectType::Priorized,
                              .options = DynamicObjectsConfiguration::kWindowToWindowPopup,
                              .sortingLayer = screen.sortingLayer});
            // Keeps the closing of the old window out of the frame in which the screen is asked
            // for; the second wait likewise separates closing the old window from opening the new
            // one.
            co_await Wait::EndOfFrame();
            _closeWindow->Fire();
            _ui->EnableUi();
            co_await Wait::EndOfFrame();
            conditions.destination == PlexoWindow::Shop ? _openShop->Fire(conditions.additionalInfo)
                                                        : _openUserZone->Fire();
            _ui->EnableUi();
            _model->UpdateTransitioning();
        } catch (...) {
            // Without this a failed switch would leave IsTransitioning true and a return pending.
            // The screen can still be withdrawn below, because the reset does not touch _dirty.
            _model->ResetReturnConditions();
            _ui->EnableUi();
            _closeScreen->Fire();
            throw;
        }
    }

    Inject<WindowToWindowModel> _model;
    Inject<WindowToWindowConfiguration> _configuration;
    Inject<IBlockingUiHelper> _ui;
    Inject<ICoroutineManager> _coroutines;
    Inject<OpenPriorizedPopupAction> _openPopup;
    Inject<CloseWindowAction> _closeWindow;
    Inject<CloseTransitionScreenBetweenWindowsAction> _closeScreen;
    Inject<shop::OpenShopAction> _openShop;
    Inject<userzone::OpenUserZoneAction> _openUserZone;
};

class ReturnToOriginController final {
public:
    void Execute() {
        // hasToReturn is left at its default of false, so the way back is not itself reversed.
        // After {UserZone, Shop, true} this fires {Shop, UserZone, false}, which needs a Shop
        // entry in the configuration for its screen.
        if (_model->HasToReturnToOrigin()) return _switch->Fire({_model->Destination(), _model->Origin()});
        _closeWindow->Fire();
        _ui->EnableUi();
    }

private:
    Inject<WindowToWindowModel> _model;
    Inject<IBlockingUiHelper> _ui;
    Inject<OpenWindowFromWindowAction> _switch;
    Inject<CloseWindowAction> _closeWindow;
};

class WindowToWindowInstaller final : public Installer {
public:
    void Describe(Fields& fields) override { fields.Required("configuration", _configuration); }

    void InstallBindings(Container& container) override {
        container.BindValue(_configuration);
        container.Bind<WindowToWindowModel, IWindowToWindowModel>();
        container.BindHandler<OpenWindowFromWindowAction, OpenWindowToWindowController>();
        container.BindHandler<ReturnToOriginAction, ReturnToOriginController>();
        container
            .BindHandler<CloseTransitionScreenBetweenWindowsAction, CloseTransitionScreenBetweenWindowsController>();
    }

private:
    WindowToWindowConfiguration _configuration;
};
PLEXO_COMPONENT(WindowToWindowInstaller);

}  // namespace
}  // namespace plexo::app
