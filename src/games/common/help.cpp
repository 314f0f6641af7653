// A room's help: pages in a window, behind which the game is paused.
#include <algorithm>

#include "engine/ui/button.h"
#include "engine/ui/picker.h"
#include "foundation/dynamic_mono.h"
#include "foundation/view_factory.h"
#include "games/common/help_model.h"
#include "games/common/room_bindings.h"
#include "games/common/room_signals.h"
#include "lobby/settings/settings_signals.h"
#include "managers/scenes/pause_manager.h"

namespace plexo::games {

/// The dot of one page.
class HelpToggleView final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("button", _button);
        fields.Required("marker", _marker);
    }

    // To be called once for each dot, since every call adds another handler. A press does not
    // light the dot: the page goes through the model and comes back to HelpMediator, which sets
    // all dots.
    void SetPage(Int page) {
        _button->OnClick.Add(this, [this, page] { _setPage->Fire(page); });
    }

    void SetOn(bool on) const { _marker->SetActive(on); }

private:
    Inject<SetHelpPageAction> _setPage;
    Handle<Button> _button;
    Handle<Node> _marker;
};
PLEXO_COMPONENT(HelpToggleView);

/// The window. Its pages are the picker's items, and its toggles all those below it.
class HelpMediator final : public DynamicMono<HelpAssetBundleInfo> {
public:
    void Describe(Fields& fields) override {
        fields.Required("picker", _picker);
        fields.Required("previous", _previous);
        fields.Required("next", _next);
        fields.Optional("closeButton", _closeButton);
    }

private:
    void OnInitialize() override {
        _toggles = GetNode().GetComponentsInChildren<HelpToggleView>(true);
        // A dot's place among the toggles is its page number, so the third dot opens page 2. The
        // order of the dots in the window must match that of the picker's items.
        for (Int page = 0; page < std::ssize(_toggles); ++page) _toggles[page]->SetPage(page);

        if (_closeButton) _closeButton->OnClick.Add(this, [this] { _hide->Fire(); });
        // May ask for page -1, just as the next button may ask for one past the end; GoTo ignores
        // both.
        _previous->OnClick.Add(this, [this] { _setPage->Fire(_page - 1); });
        _next->OnClick.Add(this, [this] { _setPage->Fire(_page + 1); });
        // Also reports pages that the player reached by dragging, which never pass through GoTo.
        _picker->OnItemSelected.Add(this, &HelpMediator::OnArrived);
        _pageSet->Add(this, &HelpMediator::GoTo);
        ShowPage();
    }

    void GoTo(Int page) {
        // A request for the page already shown or under way is dropped, so the scroll is not
        // started twice.
        if (page == _page || page < 0 || page >= std::ssize(_picker->Items())) return;
        // Only the target changes here. Going from page 0 to page 2, the resting page stays 0 and
        // no dot is lit; when the picker arrives, both are 2 and the third dot lights.
        _page = page;
        _picker->ScrollToItemIndex(page);
        ShowPage();
    }

    void OnArrived(const Handle<Node>& item) {
        const std::vector<Handle<Node>> pages = _picker->Items();
        // Both are set, because after a drag the target is still the old page. Their being equal
        // again is what lights the dot.
        _page = _restingPage = static_cast<Int>(std::ranges::find(pages, item) - pages.begin());
        ShowPage();
    }

    /// No dot is lit on the way to another page.
    void ShowPage() const {
        for (Int page = 0; page < std::ssize(_toggles); ++page) {
            _toggles[page]->SetOn(page == _page && page == _restingPage);
        }
        _previous->SetInteractable(_page > 0);
        // Written as a sum on the left so that an empty picker is no special case: 1 is not below
        // 0, and the button is off.
        _next->SetInteractable(_page + 1 < std::ssize(_picker->Items()));
    }

    Inject<HideHelpAction> _hide;
    Inject<SetHelpPageAction> _setPage;
    Inject<OnSetHelpPageNotification> _pageSet;

    Handle<Picker> _picker;
    Handle<Button> _previous;
    Handle<Button> _next;
    Handle<Button> _closeButton;
    std::vector<Handle<HelpToggleView>> _toggles;
    // The page shown or being scrolled to.
    Int _page = 0;
    // The page at which the picker last came to rest.
    Int _restingPage = 0;
};
PLEXO_COMPONENT(HelpMediator);

namespace {

/// Makes the window and destroys it. There is never more than one.
class BaseHelpMediator final : public Object, public IInitializable {
public:
    void Initialize() override {
        _shown->Add(this, &BaseHelpMediator::Show);
        _hidden->Add(this, &BaseHelpMediator::Hide);
    }

private:
    void Show() {
        // Hide does not reset the handle, so this test counts on a handle to a destroyed window
        // being empty. Otherwise the help could be opened only once.
        if (_window) return;
        try {
            _window = _windows.Create(*_configuration);
        } catch (const std::exception&) {
            // With no window to close, the game would stay paused.
            _hide->Fire();
            // Passed on after the game was resumed, so that the failure is still reported.
            throw;
        }
    }

    void Hide() {
        // Also reached when the window could not be made; there is then nothing to destroy.
        if (_window) _window->GetNode().Destroy();
    }

    Inject<HelpAssetBundleInfo> _configuration;
    Inject<ShowHelpNotification> _shown;
    Inject<HideHelpNotification> _hidden;
    Inject<HideHelpAction> _hide;
    FromSceneAssetBundles<HelpMediator> _windows;
    Handle<HelpMediator> _window;
};

class HelpModel final : public Object, public IHelpModel {
public:
    Int PageNum() const override { return _pageNum; }

    void SetPageNum(Int page) override {
        // Stored before the signal, so that a listener asking for PageNum gets the new page.
        _pageNum = page;
        _pageSet->Fire(page);
    }

    // Keeps no record of the state and fires on every call; Show and Hide cope with repeated ones.
    void IsVisible(bool visible) override { visible ? _shown->Fire() : _hidden->Fire(); }

private:
    Inject<ShowHelpNotification> _shown;
    Inject<HideHelpNotification> _hidden;
    Inject<OnSetHelpPageNotification> _pageSet;
    Int _pageNum = 0;
};

class OpenHelpController final {
public:
    void Execute() {
        // Has to come before the window is asked for. If the window cannot be made, HideHelpAction
        // is fired from within the last call, and its resume must find this pause already in
        // place.
        _pause->Fire(PauseAgent::HELP);
        _closeSettings->Fire();
        _help->IsVisible(true);
    }

private:
    Inject<PauseGameAction> _pause;
    Inject<lobby::CloseUserSettingsAction> _closeSettings;
    Inject<IHelpModel> _help;
};

class CloseHelpController final {
public:
    void Execute() {
        // Names the same agent as the pause in OpenHelpController, so that the two form a pair.
        _resume->Fire(PauseAgent::HELP);
        _help->IsVisible(false);
    }

private:
    Inject<ResumeGameAction> _resume;
    Inject<IHelpModel> _help;
};

class SetHelpPageController final {
public:
    void Execute(Int page) { _help->SetPageNum(page); }

private:
    Inject<IHelpModel> _help;
};

}  // namespace

void BindHelp(Container& room) {
    room.Bind<HelpModel, IHelpModel>();
    // Does its work through the subscriptions made in Initialize, and is therefore bound without a
    // contract of its own.
    room.Bind<BaseHelpMediator>();
    room.BindHandler<ShowHelpAction, OpenHelpController>();
    room.BindHandler<HideHelpAction, CloseHelpController>();
    room.BindHandler<SetHelpPageAction, SetHelpPageController>();
}

}  // namespace plexo::games
