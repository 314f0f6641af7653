/*
 * Builds scrolling lists from text layouts and drives them with taps, drags, jumps and single
 * frames, checking which rows have views and what their slots hold. MakeList must run before Fill,
 * which configures the list it made. Fill gives an item its own index as data and a slot reads it
 * back, so the screen can be compared with plain integers. Picture loads wait in the packages
 * until a test finishes them, which lets answers arrive late or out of order. The last two tests
 * take the scroll activator and the tween curves.
 */
#include "managers/scroll/dynamic_scroll_manager.h"
#include "managers/scroll/scroll_rect_activator.h"
#include "tests/managers/memory_packages.h"
#include "tests/support/pointer_test.h"

namespace plexo::test {
namespace {

// The slot the tests read: it holds the number of its item, or -1 where a row has a place but no
// item left for it.
class NumberSlot final : public DynamicScrollRowCell {
public:
    int number = -1;

private:
    // Falling back to -1 keeps a reused slot from showing the number of its former item. Data that
    // is present is expected to hold an int, which Fill puts there.
    void OnDataSetted() override { number = GetData() ? *GetData()->GetPoco<int>() : -1; }
};
PLEXO_COMPONENT(NumberSlot);

/// A list 300 wide and 250 high, with rows of one item (kind 0), of three (kind 1), and short ones (kind 2).
class ListTest : public PointerTest {
protected:
    ListTest() {
        Project().BindInstance<IAssetBundleManager>(packages);
        Project().Bind<CoroutineManager, ICoroutineManager>();
        const std::string slot =
            R"({size: 100, components: [Button, {NumberSlot: {button: ., image: Art, loading: Wait}}],
                                     children: [{name: Art, components: [{Image: {sprite: Default}}]}, {name: Wait}]})";
        // The text stops inside the list of children: closing it at once gives the row of one, and
        // adding two more slots first gives the row of three.
        const std::string row = "{components: [DynamicScrollCell, HorizontalLayout], children: [" + slot;
        // The two row templates live in different packages, so both packages get the Default
        // sprite their slots name.
        for (const auto& package : {packages->scene, packages->shop}) package->Add("sprite", "Default", "size: [9, 9]");
        packages->scene->Add("template", "One", row + "]}");
        packages->shop->Add("template", "Three", row + ", " + slot + ", " + slot + "]}");
    }

    void MakeList(std::string_view scrollerFields = "", std::string_view direction = "Vertical") {
        // The first placeholder takes the direction and the second the scroller's fields; doubled
        // braces come out of the formatting as single ones.
        const Node& canvas = MakeCanvas(fmt::format(R"(
  - name: List
    size: [300, 250]
    components:
      - ScrollView: {{scrollbar: Bar, direction: {}}}
      - DynamicScroll: {{{}}}
      - DynamicScrollManager:
          kinds: [{{cellSize: 100}}, {{prefabId: 1, cellSize: 100, cellsPerRow: 3}}, {{prefabId: 2, cellSize: 50}}]
  - {{name: Bar, position: [400, 0], components: [{{Scrollbar: {{handle: Knob}}}}], children: [{{name: Knob}}]}})",
                                                    direction, scrollerFields));
        list = On<DynamicScrollManager>(canvas, "List");
        scroller = list->GetScroller();
    }

    void Fill(const std::vector<int>& kinds, int jumpTo = 0, bool withImages = false) {
        DynamicScrollManager::Items items;
        for (const int kind : kinds) {
            // The size before the push is the index of the new item, so item and number agree.
            const int number = static_cast<int>(items.size());
            items.push_back(
                {.imageName = withImages ? fmt::format("Art{}", number) : "", .prefabId = kind, .poco = number});
        }
        const ConfigDynamicAB one{{"One"}};
        // Kinds 0 and 2 share a template and differ in the cell size given in MakeList, 100
        // against 50; kind 1 takes its template from the Shop module. jumpTo is an item index, not
        // a row index.
        list->Configure({{0, one}, {1, {{"Three"}, ModuleType::Shop}}, {2, one}}, std::move(items), jumpTo);
    }

    /// The numbers in the slots of the rows that have views.
    std::vector<int> Shown() const {
        std::vector<int> numbers;
        for (const auto& slot : list->GetNode().GetComponentsInChildren<NumberSlot>()) numbers.push_back(slot->number);
        return numbers;
    }
    std::size_t RowViews() const { return list->GetNode().GetComponentsInChildren<DynamicScrollCell>(true).size(); }
    bool IsBarShown() const { return scroller->GetScrollView().GetScrollbar()->GetNode().IsActiveSelf(); }

    const std::shared_ptr<MemoryPackages> packages = std::make_shared<MemoryPackages>();
    Handle<DynamicScrollManager> list;
    Handle<Scroller> scroller;
};

TEST_F(ListTest, AnEmptyOrShortListStaysAtZeroWithoutABar) {
    MakeList("spacing: 10");
    for (const std::vector<int>& kinds : {std::vector<int>{0, 2}, {}}) {
        // Rows of 100 and 50 with a gap of 10 take 160 of the 250 available, so neither the jump
        // to item 1 nor the snap has anywhere to go.
        Fill(kinds, 1);
        scroller->Snap();
        Step();
        EXPECT_EQ(Shown().size(), kinds.size());
        EXPECT_EQ(scroller->NormalizedScrollPosition(), 0);
        EXPECT_EQ(scroller->StartDataIndex(), 0);
        EXPECT_FALSE(IsBarShown());
        // Row 1 begins after 100 of row and 10 of spacing. The empty list has no such row and
        // answers 0.
        EXPECT_EQ(scroller->GetScrollPositionForDataIndex(1, CellViewPosition::Before), kinds.empty() ? 0 : 110);
    }
    // The last pass left the list empty, so the bar shows here by the setting alone.
    scroller->SetScrollbarVisibility(ScrollbarVisibility::Always);
    EXPECT_TRUE(IsBarShown());
}

TEST_F(ListTest, RowsAreFormedByWalkingTheItems) {
    MakeList();
    Fill({1, 1, 1, 1, 1});
    // Five items in rows of three need two rows, and the sixth slot is left without an item.
    EXPECT_EQ(Shown(), (std::vector{0, 1, 2, 3, 4, -1}));
    // A row's name covers its places, not its items: it runs to 5 although the last item is 4.
    EXPECT_EQ(list->FindRowOf(4)->GetNode().Name(), "Cell 3 to 5");
    // Item 4 is one past item 3, which opens row 1, hence place 1.
    EXPECT_EQ(list->GetRowIndex(4), (DynamicScrollManager::RowPlace{1, 1}));
    EXPECT_EQ(list->GetRowIndex(2), (DynamicScrollManager::RowPlace{0, 2}));

    // The row of three takes two items of another kind with it, and its view is never reused for a row of one.
    Fill({0, 1, 0, 0});
    // Item 0 has a row to itself and items 1 to 3 share the next, so four items give two rows.
    EXPECT_EQ(scroller->NumberOfCells(), 2);
    EXPECT_EQ(Shown(), (std::vector{0, 1, 2, 3}));

    // Kind 7 is not configured. The throw has to come before the old items are replaced, so the
    // four from the previous fill are still there.
    EXPECT_THROW(Fill({0, 7}), std::runtime_error);
    EXPECT_EQ(list->GetItems().size(), 4u);
}

TEST_F(ListTest, ALongListOpensOnAnItemFlingsWithFewViewsAndReportsTheItemTapped) {
    MakeList("spacing: 10, padding: 5");
    Fill(std::vector(3000, 1), 301);
    Record(scroller->ScrollerScrollingChanged, "scrolling");
    std::vector<int> tapped;
    list->OnCellClickedHandler.Add(
        this, [&](const auto& slot) { tapped.push_back(*slot->GetData()->template GetPoco<int>()); });
    Step();
    EXPECT_TRUE(IsBarShown());
    // Item 301 is the middle one of row 100 (300 to 302). That row opens at the upper edge, y 125,
    // so a tap at y 65 falls 60 into it.
    Tap({0, 65});

    // Item 304 belongs to row 101, and the tap at x -100 meets that row's left slot, item 303.
    list->JumpToIndexData(304, false);
    Tap({-100, -45});
    EXPECT_EQ(tapped, (std::vector{301, 303}));

    // The drag itself covers 200, less than two rows at 110 apiece, so getting past row 105 takes
    // the fling that follows.
    Drag({0, -100}, {0, 100}, 5);
    Run(4);
    EXPECT_GT(scroller->StartDataIndex(), 105);
    EXPECT_EQ(Shown().front(), scroller->StartDataIndex() * 3);
    EXPECT_TRUE(std::ranges::is_sorted(Shown()));
    // With gaps of 10, a window of 250 can touch four rows at most: the end of one, two whole ones
    // and the start of another. A thousand rows must not need more views.
    EXPECT_LE(RowViews(), 4u);
    // The whole fling gives two notes, not one for each frame.
    EXPECT_EQ(heard.size(), 2u);

    // Item 2999 ends row 999, the last one. With 5 of padding below it, the row's middle lies at y
    // -70 and the item is in the right slot.
    list->JumpToIndexData(2999, true);
    Step();
    EXPECT_NEAR(scroller->NormalizedScrollPosition(), 1, 1e-6);
    Tap({100, -70});
    EXPECT_EQ(tapped, (std::vector{301, 303, 2999}));

    scroller->ReloadData(0.5f);
    EXPECT_NEAR(scroller->GetScrollView().NormalizedPosition(), 0.5, 1e-4);
}

TEST_F(ListTest, ALateImageStaysOutOfAReusedSlotAndAMissingOneShowsTheDefaultAndIsLoggedOnce) {
    MakeList();
    // Art12 is left out: after the jump to item 10 the window shows rows 10 to 12, so one visible
    // picture cannot be found.
    for (const int n : {0, 1, 2, 9, 10, 11}) packages->scene->Add("sprite", fmt::format("Art{}", n), "size: [9, 9]");
    Fill(std::vector(20, 0), 0, true);
    Step();
    // The loads begun for the first rows are set aside unfinished, to be answered after newer
    // ones, when their slots may show other items.
    const auto earlyLoads = std::exchange(packages->loads, {});
    list->JumpToIndexData(10, true);
    Step();
    // Laid out again while their pictures are looked for, the rows look for them again, some in the same slots.
    for (int again = 0; again < 2; ++again) {
        scroller->ReloadData(scroller->NormalizedScrollPosition());
        Step();
    }

    testing::internal::CaptureStderr();
    Log::SetLevel(LogLevel::Error);
    const auto expectPictures = [&] {
        for (const auto& view : scroller->ActiveCellViews()) {
            const Asset<Sprite> sprite = On<Image>(view->GetNode(), "Art").GetSprite();
            const bool missing = view->DataIndex() == 12;
            EXPECT_EQ(sprite ? sprite->Name() : "", missing ? "Default" : fmt::format("Art{}", view->DataIndex()));
            // The loading node has to go off for the missing picture too, or that slot would seem
            // to wait for ever.
            EXPECT_FALSE(view->GetNode().Find("Wait")->IsActiveSelf()) << view->DataIndex();
        }
    };
    // Newest first, then the early ones, so an outdated answer comes last and would overwrite the
    // right picture if it were accepted.
    for (const auto& loads : {packages->loads, earlyLoads}) {
        for (const auto& finish : loads) finish();
        Step();
    }
    expectPictures();

    // Out of sight and back: the missing picture is not looked for again.
    for (const int item : {0, 10}) {
        packages->loads.clear();
        list->JumpToIndexData(item, true);
        Step();
        // The loads are moved out before the loop, so a finish that starts another load cannot
        // change the list being walked.
        for (const auto& finish : std::exchange(packages->loads, {})) finish();
        Step();
    }
    expectPictures();
    Log::SetLevel(LogLevel::Off);
    const std::string written = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(TakeFaults().empty());
    const std::string reported = "DynamicScrollCell -> Art12 no encontrado en AB";
    EXPECT_NE(written.find(reported), std::string::npos) << written;
    // The first and the last match are at the same place, so the message was written exactly once.
    EXPECT_EQ(written.find(reported), written.rfind(reported)) << written;
}

TEST_F(ListTest, ALoopingListShowsTheSameContentAcrossItsLeaps) {
    MakeList("spacing: 10, loop: true", "Horizontal");
    Fill({0, 0});
    Step();
    EXPECT_FALSE(IsBarShown());
    // Taking 110 for each data index off the position makes the value independent of which item is
    // in front. If the front changes from item 1 at x to item 0 at x + 110, the value grows by
    // 220, one full round of the two items.
    const auto phase = [&] {
        const Handle<ScrollerCellView>& view = scroller->ActiveCellViews().front();
        return view->GetNode().WorldPosition().x * 100 - 110 * static_cast<float>(view->DataIndex());
    };

    for (const float velocity : {-3000.0f, 3000.0f}) {
        for (int frame = 0; frame < 60; ++frame) {
            const float before = phase();
            // Set again each frame, so slowing down does not eat up the movement the assertion
            // below asks for.
            scroller->SetLinearVelocity(velocity);
            Step();
            const float moved = scroller->LinearVelocity() * static_cast<float>(kFrame);
            ASSERT_GT(std::abs(moved), 45);
            // The remainder by 220 drops whole rounds, so a leap of the scroll position counts as
            // nothing and only a visible jolt is left over.
            ASSERT_NEAR(std::remainder(phase() - before - moved, 220.0f), 0, 0.1) << frame;
        }
    }
    EXPECT_LE(RowViews(), 5u);
}

TEST_F(ListTest, JumpsTweenOnUnscaledTimeAndCompleteOnce) {
    MakeList();
    Fill(std::vector(20, 0));
    // Scaled time stands still from here, so the tween can advance only on unscaled time.
    engine->Get<Clock>().SetTimeScale(0);
    scroller->ScrollerTweeningChanged.Add(this, [&](bool on) { heard.push_back(on ? "on" : "off"); });
    // Half and half put the middle of the row at the middle of the window, which is why row 10
    // ends at y 0.
    ScrollJump jump{.scrollerOffset = 0.5f, .cellOffset = 0.5f, .tweenType = TweenType::EaseInSine, .tweenTime = 0.2f};
    jump.jumpComplete = [&] { heard.push_back("done"); };

    scroller->JumpToDataIndex(10, jump);
    Run(0.1);
    EXPECT_TRUE(scroller->IsTweening());
    Run(0.2);
    EXPECT_NEAR(list->FindRowOf(10)->GetNode().WorldPosition().y, 0, 1e-3);
    // The completion callback runs before the signal that tweening is over.
    EXPECT_EQ(TakeHeard(), (Lines{"on", "done", "off"}));

    // Neither a jump to where the list already stands nor one with no tween time reports "on", yet
    // both complete.
    scroller->JumpToDataIndex(10, jump);
    jump.tweenTime = 0;
    scroller->JumpToDataIndex(3, jump);
    Step();
    EXPECT_EQ(TakeHeard(), (Lines{"done", "done", "off"}));

    jump.tweenTime = 1;
    scroller->JumpToDataIndex(15, jump);
    Step(2);
    // Destroying the list in mid-tween silences it: neither "done" nor "off" follows.
    list->GetNode().Destroy();
    Run(2);
    EXPECT_EQ(heard, Lines{"on"});
}

TEST_F(ListTest, AFlingThatSlowsSnapsOnce) {
    MakeList("snap: {velocityThreshold: 200, watchOffset: 0.2, tweenType: EaseOutQuad, tweenTime: 0.2}");
    Fill(std::vector(50, 0));
    std::vector<ScrollerSnap> snaps;
    scroller->ScrollerSnapped.Add(this, [&](const ScrollerSnap& snap) {
        // Asked inside the handler, since inertia has to be on by the time the snap is reported.
        EXPECT_TRUE(scroller->GetScrollView().HasInertia());
        snaps.push_back(snap);
    });
    Step();

    Drag({0, -100}, {0, 100}, 6);
    Run(4);
    // An assertion that ends the test, because the lines below read the first element.
    ASSERT_EQ(snaps.size(), 1u);
    EXPECT_GT(snaps[0].dataIndex, 3);
    // Rows of 100 without spacing put the start of row n at 100 n, so a finished snap rests
    // exactly on a row.
    EXPECT_NEAR(scroller->ScrollPosition(), 100 * snaps[0].dataIndex, 0.01);
    EXPECT_EQ(snaps[0].view->DataIndex(), snaps[0].dataIndex);
}

TEST_F(ListTest, TooFewItemsDisableScrollingAFrameLater) {
    MakeList();
    const auto activator = Project().Create<ScrollRectActivator>();
    ScrollView& view = scroller->GetScrollView();

    activator->SetScrollRectActive(view, 3, 4);
    // One frame changes nothing; the view goes off in the second.
    Step();
    EXPECT_TRUE(view.IsEnabled());
    Step();
    EXPECT_FALSE(view.IsEnabled());

    activator->SetScrollRectActive(view, 3, 4);
    // The later request replaces the one still pending, and four of four counts as enough, so the
    // view is on again.
    activator->SetScrollRectActive(view, 4, 4);
    Step(3);
    EXPECT_TRUE(view.IsEnabled());
}

TEST(TweenTypeTest, EachTypeFollowsItsOwnCurve) {
    // A quarter tells the curves apart, while at the half symmetric ones would all give 50.
    // EaseInQuad gives 0.25 squared, 6.25 of 100; EaseInBack first runs backwards, hence a value
    // below zero.
    const std::pair<TweenType, float> atAQuarter[] = {{TweenType::Linear, 25},
                                                      {TweenType::Spring, 66.33f},
                                                      {TweenType::EaseInQuad, 6.25f},
                                                      {TweenType::EaseOutCubic, 57.81f},
                                                      {TweenType::EaseInOutQuart, 3.125f},
                                                      {TweenType::EaseOutQuint, 76.27f},
                                                      {TweenType::EaseInSine, 7.61f},
                                                      {TweenType::EaseOutExpo, 82.32f},
                                                      {TweenType::EaseInCirc, 3.18f},
                                                      {TweenType::EaseOutBounce, 47.27f},
                                                      {TweenType::EaseInBack, -6.41f},
                                                      {TweenType::EaseOutElastic, 91.16f}};
    for (const auto& [type, value] : atAQuarter)
        EXPECT_NEAR(TweenValue(type, 0, 100, 0.25f), value, 0.05) << EnumName(type);
}

}  // namespace
}  // namespace plexo::test
