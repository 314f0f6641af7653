// The room's own paytable window, and the button of the game bar, which opens the shared help instead.
#include "app/popups/dynamic_game_object.h"
#include "app/popups/dynamic_objects_configuration.h"
#include "app/popups/popup_signals.h"
#include "engine/graphics/groups.h"
#include "engine/ui/button.h"
#include "foundation/dynamic_mono.h"
#include "foundation/view_factory.h"
#include "games/common/bets_model.h"
#include "games/common/room_signals.h"
#include "games/slots/presentation/display_bindings.h"
#include "games/slots/presentation/slots_configuration.h"
#include "games/slots/presentation/slots_signals.h"

namespace plexo::games::slots {
namespace {

// Holds the page number that the arrow handlers change and the window follows. The window never
// sets the page itself: it fires an action, the handler writes here, and the notification comes
// back to it.
class SlotsPaytableModel final : public Object {
public:
    // Keeps no flag: each call only fires one of the two signals, so repeating a call fires the
    // signal again.
    void SetVisible(bool visible) const { visible ? _shown->Fire() : _hidden->Fire(); }

    Int HelpPageNum() const { return _page; }
    /// Wraps round at both ends.
    void SetHelpPageNum(Int page) {
        const Int last = static_cast<Int>(_configuration->paytableHelpPagesPrefabsIds.size()) - 1;
        // With four pages last is 3: the right arrow on page 3 asks for 4 and gets 0, the left
        // arrow on page 0 asks for -1 and gets 3.
        if (page > last) page = 0;
        if (page < 0) page = last;
        // The exchange stores the new page and hands back the old one, so listeners hear only of a
        // real change. With a single page both arrows come back to 0 and nothing is rebuilt.
        if (std::exchange(_page, page) != page) _pageChanged->Fire(page);
    }
    // Unlike SetHelpPageNum, this fires even when the page is 0 already.
    void ResetPages() { _pageChanged->Fire(_page = 0); }

private:
    Inject<SlotsGamePopupsConfiguration> _configuration;
    Inject<ShowSlotsPaytableNotification> _shown;
    Inject<HideSlotsPaytableNotification> _hidden;
    Inject<PaytableHelpChangePageNotification> _pageChanged;

    Int _page = 0;
};

class PaytableController : public Object {
protected:
    Inject<SlotsPaytableModel> _paytable;
};

// Opens the room's own paytable. The shown signal goes out first, which takes the bar's button
// away before the window is asked for.
class SlotsPaytableButtonPressedController final : public PaytableController {
public:
    void Execute() const {
        _paytable->SetVisible(true);
        _openWindow->Fire({.prefabUrl = _configuration->paytableHelpPrefabId,
                           .dynamicType = DynamicObjectType::Window,
                           .options = DynamicObjectsConfiguration::kSlotsPaytableWindow,
                           .container = _room.ToHandle(),
                           .sortingLayer = _configuration->windowSortingLayer});
        // The model outlives the window and may still hold the page on which the last one was
        // closed. A new window starts on page 0, so without this a model left on 2 would answer
        // the first right turn with page 3 instead of 1.
        _paytable->ResetPages();
    }

private:
    Inject<Container> _room;
    Inject<SlotsGamePopupsConfiguration> _configuration;
    Inject<OpenWindowAction> _openWindow;
};

// Runs off the action that the window fires as it goes, and so only spreads the news; it doesn't
// close the window.
struct SlotsPaytableCloseButtonPressedController final : PaytableController {
    void Execute() const { _paytable->SetVisible(false); }
};

struct SlotsPaytableHelpLeftButtonPressedController final : PaytableController {
    void Execute() const { _paytable->SetHelpPageNum(_paytable->HelpPageNum() - 1); }
};

struct SlotsPaytableHelpRightButtonPressedController final : PaytableController {
    void Execute() const { _paytable->SetHelpPageNum(_paytable->HelpPageNum() + 1); }
};

using PaytableHelpPageView = DynamicMono<AssetBundleSceneInfo>;

// The window with the two arrows and one page at a time. Its clicks leave as actions, and the page
// to show arrives through the page notification.
class PaytableHelpReelsView final : public DynamicWindow {
public:
    void Describe(Fields& fields) override {
        DynamicWindow::Describe(fields);
        fields.Required("left", _left);
        fields.Required("right", _right);
        fields.Required("pages", _pagesParent);
    }

private:
    void OnInstanciated() override {
        _left->OnClick.Add(this, [this] { _turnLeft->Fire(); });
        _right->OnClick.Add(this, [this] { _turnRight->Fire(); });
        _pageChanged->Add(this, &PaytableHelpReelsView::ShowPage);
        // The notification tells only of later changes, so the first page has to be put up by
        // hand.
        ShowPage(0);
    }

    /// However it is closed, the bar gets its button back.
    void OnDeInstanciated() override { _closed->Fire(); }

    // Swaps the page under the pages node. The number must be an index into the configured list,
    // which the wrapping in the model takes care of for the arrows.
    void ShowPage(Int page) {
        // The handle is empty on the first call, when there is no page to remove. Later the old
        // page goes before the new one is created, so that two never lie on top of each other.
        if (_page) _page->GetNode().Destroy();
        _page = _pages.Create(AssetBundleSceneInfo{.prefabId = _configuration->paytableHelpPagesPrefabsIds.at(page),
                                                   .unloadsUnusedAssetsOnDestroy = true},
                              _pagesParent);
    }

    Inject<SlotsGamePopupsConfiguration> _configuration;
    Inject<SlotsPaytableHelpLeftButtonPressedAction> _turnLeft;
    Inject<SlotsPaytableHelpRightButtonPressedAction> _turnRight;
    Inject<SlotsPaytableCloseButtonPressedAction> _closed;
    Inject<PaytableHelpChangePageNotification> _pageChanged;
    FromSceneAssetBundles<PaytableHelpPageView> _pages;

    Handle<Button> _left;
    Handle<Button> _right;
    Handle<Node> _pagesParent;
    Handle<PaytableHelpPageView> _page;
};

// Hides its own node while the room's paytable is up. The listeners are added once in Awake and
// must stay in place while the node is inactive, since one of them is what brings it back.
class SlotsPaytableButtonView final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("button", _button);
        fields.Required("group", _group);
    }

private:
    void Awake() override {
        _button->OnClick.Add(this, [this] { _showHelp->Fire(); });
        _paytableShown->Add(this, [this] { GetNode().SetActive(false); });
        _paytableHidden->Add(this, [this] { GetNode().SetActive(true); });
        // Click and look change together: a blocked button stays visible at half opacity.
        _betEnabled->Add(this, [this](bool enabled) {
            _button->SetInteractable(enabled);
            _group->SetAlpha(enabled ? 1 : 0.5f);
        });
    }

    Inject<ShowHelpAction> _showHelp;
    Inject<ShowSlotsPaytableNotification> _paytableShown;
    Inject<HideSlotsPaytableNotification> _paytableHidden;
    Inject<BlockButtonsWhilePlayingNotification> _betEnabled;

    Handle<Button> _button;
    Handle<CanvasGroup> _group;
};

}  // namespace

PLEXO_COMPONENT(PaytableHelpPageView);
PLEXO_COMPONENT(PaytableHelpReelsView);
PLEXO_COMPONENT(SlotsPaytableButtonView);

// Ties each action to the handler that answers it. Without the handlers the arrows would still
// fire, but the page would stay where it is.
void BindPaytable(Container& room) {
    room.Bind<SlotsPaytableModel>();
    room.BindHandler<SlotsPaytableButtonPressedAction, SlotsPaytableButtonPressedController>();
    room.BindHandler<SlotsPaytableCloseButtonPressedAction, SlotsPaytableCloseButtonPressedController>();
    room.BindHandler<SlotsPaytableHelpLeftButtonPressedAction, SlotsPaytableHelpLeftButtonPressedController>();
    room.BindHandler<SlotsPaytableHelpRightButtonPressedAction, SlotsPaytableHelpRightButtonPressedController>();
}

}  // namespace plexo::games::slots
