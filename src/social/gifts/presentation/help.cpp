// The window's help: pages that wrap around, with a point for each.
#include "app/texts/text_manager.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "foundation/dynamic_mono.h"
#include "foundation/view_factory.h"
#include "social/gifts/gift_zone_configuration.h"
#include "social/gifts/presentation/gift_bindings.h"
#include "social/gifts/presentation/gift_signals.h"

namespace plexo::social {
namespace {

// Holds the number of the current help page. The buttons' controllers change it, and the view
// draws the page when the notification tells it to.
class GiftZoneHelpModel final : public Object {
public:
    Int HelpPageNum() const { return _helpPageNum; }

    void SetHelpPageNum(Int page) {
        // The size is made signed before 1 is taken away, so an empty list gives -1 instead of
        // wrapping to a huge number.
        const Int last = static_cast<Int>(_configuration->helpPagesPrefabsIds.size()) - 1;
        // With 3 pages, going on from page 2 asks for 3 and gives 0, and going back from page 0
        // asks for -1 and gives 2.
        page = page > last ? 0 : page < 0 ? last : page;
        // Stores the page and compares it with the old one in one step. Choosing the page already
        // shown fires nothing, so the view does not rebuild it.
        if (std::exchange(_helpPageNum, page) != page) _pageChanged->Fire(page);
    }

    // Sends no notification: the view draws page 0 by itself when it is enabled again, and this
    // keeps the model in step with it.
    void CloseHelp() { _helpPageNum = 0; }

private:
    Inject<GiftZoneConfiguration> _configuration;
    Inject<GiftZoneHelpChangePageNotification> _pageChanged;
    Int _helpPageNum = 0;
};

// Gives the controllers below their shared access to the model. They only ask for a page number
// and leave the wrapping to SetHelpPageNum.
struct HelpController : Object {
protected:
    Inject<GiftZoneHelpModel> _model;
};

struct GiftZoneHelpNextButtonPressedController final : HelpController {
    void Execute() { _model->SetHelpPageNum(_model->HelpPageNum() + 1); }
};

struct GiftZoneHelpPreviousButtonPressedController final : HelpController {
    void Execute() { _model->SetHelpPageNum(_model->HelpPageNum() - 1); }
};

struct GiftZoneHelpChangePageButtonPressedController final : HelpController {
    void Execute(Int page) { _model->SetHelpPageNum(page); }
};

struct GiftZoneHelpCloseController final : HelpController {
    void Execute() { _model->CloseHelp(); }
};

// The common type the view creates pages as, so plain pages and those with their own text go
// through the same factory.
class GiftZoneHelpPageView : public DynamicMono<AbDynamicSceneInfo> {};
PLEXO_COMPONENT(GiftZoneHelpPageView);

/// Quotes the price of opening all gifts, and how many fit.
class GiftZoneHelpPageConfigurableTextView final : public GiftZoneHelpPageView {
public:
    void Describe(Fields& fields) override {
        fields.Required("title", _title);
        fields.Required("key", _key);
    }

private:
    // The text is set once, as the page is initialized. The price and the maximum come from the
    // configuration, which the button that opens all gifts updates on each refresh, so a page
    // already showing keeps its old numbers until it is created again.
    void OnInitialize() override {
        _title->SetText(
            _texts->GetTextWithValues(_key, _configuration->redeemAllGiftsPrice, _configuration->maxNumOfGifts));
    }

    Inject<GiftZoneConfiguration> _configuration;
    Inject<ITextManager> _texts;
    Handle<Text> _title;
    TextId _key;
};
PLEXO_COMPONENT(GiftZoneHelpPageConfigurableTextView);

class GiftZoneHelpView final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("previous", _previous);
        fields.Required("next", _next);
        fields.Required("pages", _pagesParent);
        fields.Required("points", _points);
    }

private:
    // One point of the row: a button that leads to its page, and a node that is active only while
    // that page is shown.
    struct NavigationPoint {
        Handle<Button> button;
        Handle<Node> on;

        void Describe(Fields& fields) {
            fields.Required("button", button);
            fields.Required("on", on);
        }
    };

    void Awake() override {
        _previous->OnClick.Add(this, [this] { _previousPressed->Fire(); });
        _next->OnClick.Add(this, [this] { _nextPressed->Fire(); });
        for (Int page = 0; page < std::ssize(_points); ++page) {
            // The page is captured by value; a reference to the loop's variable would dangle once
            // the loop is over.
            _points[page].button->OnClick.Add(this, [this, page] { _pointPressed->Fire(page); });
        }
        _pageChanged->Add(this, &GiftZoneHelpView::CreatePage);
    }

    // Starts at the first page without going through the model, whose number is 0 at the start and
    // after each close.
    void OnEnable() override { CreatePage(0); }

    // Replaces the current page: the old node is destroyed, the points are set, and only then is
    // the new page created under the parent.
    void CreatePage(Int page) {
        if (_page) _page->GetNode().Destroy();
        // Cleared at once, because the early return below would otherwise leave a handle to the
        // destroyed page.
        _page = nullptr;
        // Points are matched to pages by index, so the scene needs as many points as the
        // configuration has pages; a page beyond the last point lights none.
        for (Int point = 0; point < std::ssize(_points); ++point) _points[point].on->SetActive(point == page);
        const std::vector<TemplateName>& pages = _configuration->helpPagesPrefabsIds;
        // A help without pages still opens and closes.
        if (page < 0 || page >= std::ssize(pages)) return Log::Error("The gift zone's help has no page {}", page);
        _page = _pages.Create(AbDynamicSceneInfo{{pages.at(page)}, ModuleType::GiftZone}, _pagesParent);
    }

    Inject<GiftZoneConfiguration> _configuration;
    Inject<GiftZoneHelpPreviousButtonPressedAction> _previousPressed;
    Inject<GiftZoneHelpNextButtonPressedAction> _nextPressed;
    Inject<GiftZoneHelpChangePageButtonPressedAction> _pointPressed;
    Inject<GiftZoneHelpChangePageNotification> _pageChanged;
    FromCommonAssetBundles<GiftZoneHelpPageView> _pages;
    Handle<Button> _previous;
    Handle<Button> _next;
    Handle<Node> _pagesParent;
    std::vector<NavigationPoint> _points;
    Handle<GiftZoneHelpPageView> _page;
};
PLEXO_COMPONENT(GiftZoneHelpView);

}  // namespace

void BindGiftZoneHelp(Container& project) {
    // The view does not inject the model; the controllers bound below are what connects its button
    // signals to the page number.
    project.Bind<GiftZoneHelpModel>();
    project.BindHandler<GiftZoneHelpNextButtonPressedAction, GiftZoneHelpNextButtonPressedController>();
    project.BindHandler<GiftZoneHelpPreviousButtonPressedAction, GiftZoneHelpPreviousButtonPressedController>();
    project.BindHandler<GiftZoneHelpChangePageButtonPressedAction, GiftZoneHelpChangePageButtonPressedController>();
    project.BindHandler<GiftZoneHelpCloseAction, GiftZoneHelpCloseController>();
}

}  // namespace plexo::social
