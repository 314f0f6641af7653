/*
 * Checks single components in a running engine: a test builds nodes from a short text description,
 * moves time on with Step or Run, sends taps and drags, and reads back positions, colours, scales
 * and active flags. Positions in pointer calls are in canvas units, 100 to one world unit, so a
 * node at x 4 is tapped at 400. Several tables are run twice, once on a screen made in the wanted
 * shape and once on one resized to it, because a component has to reach the same result both ways.
 */
#include <gmock/gmock.h>

#include "app/application_model.h"
#include "app/ui/kwik_video.h"
#include "engine/animation/animator.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/audio/sound.h"
#include "engine/graphics/image.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "foundation/exceptions.h"
#include "managers/assetbundles/resources_manager.h"
#include "managers/components/helps_picker_scroll_rect.h"
#include "managers/components/occlusion_signals.h"
#include "managers/routines/coroutine_manager.h"
#include "tests/support/pointer_test.h"

namespace plexo::test {
namespace {

using testing::ElementsAre;

// Binds the coroutine manager and makes a camera before the test body runs, so the nodes a test
// makes find both in place.
class ComponentsTest : public PointerTest {
protected:
    ComponentsTest() {
        Project().Bind<CoroutineManager, ICoroutineManager>();
        Make("{name: Camera, components: [Camera]}");
    }
};

TEST_F(ComponentsTest, UnusedAssetsAreFreedNoMoreOftenThanConfigured) {
    Project().Bind<ApplicationModel, IApplicationModel>();
    Project().Resolve<IApplicationModel>().SetConfiguration({.general = {.minTimeUnloadingUnusedAssets = 5}});
    auto& resources = Make("components: [ResourcesInstaller]").GetContainer().Resolve<IResourcesManager>();
    assets->Add("sound", "Beep", "{seconds: 1}");
    // Tells whether a request frees an asset nobody holds. The weak pointer does not keep the
    // sound alive, so it expires once the asset store lets go of it. The two steps give the pass
    // time to finish.
    const auto isFreedBy = [&](const std::function<void()>& request) {
        const std::weak_ptr<const Sound> sound = assets->Load<Sound>("Beep");
        request();
        Step(2);
        return sound.expired();
    };
    const auto attempt = [&] { resources.TryUnloadUnusedAssets(); };

    EXPECT_FALSE(isFreedBy(attempt));
    // With game time stopped the five seconds still count, so the interval is measured in real
    // time and a paused game does not hold it up.
    engine->Get<Clock>().SetTimeScale(0);
    Run(5);
    EXPECT_TRUE(isFreedBy(attempt));
    EXPECT_FALSE(isFreedBy(attempt));
    // Low memory frees at once, although the last pass was only a few frames ago and a plain
    // attempt has just been refused.
    EXPECT_TRUE(isFreedBy([&] { engine->Get<Loop>().OnLowMemory.Fire(); }));

    // A pass that a global stop cut short does not hold up the next.
    resources.UnloadUnusedAssetsFromDynamicInstantiation();
    Project().Resolve<ICoroutineManager>().StopAllCoroutines();
    // Lives outside the request so that the routine can be checked after it: the handle turns
    // false when the routine has ended, which shows that it is not left waiting for the pass that
    // was stopped.
    RoutineHandle waiting;
    EXPECT_TRUE(isFreedBy(
        [&] { waiting = engine->Get<Routines>().Start(this, resources.UnloadUnusedAssetsCoroutineFromSceneLoad()); }));
    Step();
    EXPECT_FALSE(waiting);
}

TEST_F(ComponentsTest, OccludedAnimatorsGoOnWhereTheyStopped) {
    Node& root = Make(R"(
        components: [OcclusionManager: {gameObjectsOccluded: [Lobby, Gone]}]
        children:
          - {name: Gone}
          - {name: Lobby, components: [Animator: {states: {Empty: {on: not Gift}, Full: {on: Gift, seconds: 1, x: [0, 100]}}}]})");
    // Taken while the node is active and used through the whole time it is switched off.
    const Handle<Node> lobby = root.Find("Lobby");
    On<Animator>(root, "Lobby").SetBool("Gift", true);
    Run(0.25);
    Project().Resolve<DeactivateOccludedObjectsNotification>().Fire();
    // A listed node may be destroyed while it is hidden; bringing the others back has to cope with
    // the dead entry.
    root.Find("Gone")->Destroy();
    Run(3);
    EXPECT_FALSE(lobby->IsActiveSelf());
    Project().Resolve<ActivateOccludedGameObjectsNotification>().Fire();
    Run(0.25);
    // A quarter second before and one after the break make half of the way from 0 to 100. A
    // restart would give 25, and running on while hidden would give 100. The Gift flag has to
    // survive as well, or the Full state would be left.
    EXPECT_NEAR(lobby->Position().x, 50, 0.01);
}

TEST_F(ComponentsTest, ACellReactsToACleanTapOnly) {
    Node& cell = Make("{size: 2, components: [BoxCollider, Image, AnimateCell: {cellNum: .}]}");
    Node& card = Make("{size: 2, position: [4, 0], components: [BoxCollider, AnimateCard]}");
    const Image& background = *cell.GetComponent<Image>();
    // Covers the cell, so the first tap lands on the popup. The drag after it starts on the cell
    // but travels too far to be a tap.
    Node& popup = MakeCanvas("- {size: 400, components: [Image]}");
    Tap({0, 0});
    popup.Destroy();
    Drag({0, 0}, {0, 300}, 3);
    EXPECT_EQ(background.GetColor(), Color());

    Tap({0, 0});
    // Comes while the cell is still animating, so the card stays at its size; the same tap works
    // at the end, when nothing else plays.
    Tap({400, 0});
    Run(1);
    EXPECT_NE(background.GetColor(), Color());
    EXPECT_EQ(cell.Scale().x, 1.25f);
    EXPECT_EQ(card.Scale().x, 1) << "another tween was playing";
    Run(2);
    EXPECT_EQ(background.GetColor(), Color());
    EXPECT_EQ(cell.Scale().x, 1);

    Tap({400, 0});
    Run(1);
    EXPECT_EQ(card.Scale().x, 1.25f);
}

TEST_F(ComponentsTest, TheConsentButtonIsLitOnlyWhileBothQuestionsAreYes) {
    Node& popup = MakeCanvas(R"(
- {name: Send, size: [300, 100], components: [Image, Button],
   children: [{name: Label, components: [Text]}]}
- {name: First, position: [-300, 200], size: 100, components: [Image, Toggle]}
- {name: Second, position: [300, 200], size: 100, components: [Image, Toggle: {on: true}]}
- {name: Rule, components: [ChangeColorBtnGDPR: {button: Send, text: Send/Label, toggle1: First, toggle2: Second}]}
)");
    // The rule needs a frame to take its first look at the toggles. After that a change of a
    // toggle recolours the button at once, with no step in between.
    Step();
    const Image& button = *popup.Find("Send")->GetComponent<Image>();
    const Text& label = *popup.Find("Send/Label")->GetComponent<Text>();
    const Color grey{0.7f, 0.7f, 0.7f};
    EXPECT_EQ(button.GetColor(), grey);
    EXPECT_EQ(label.GetColor(), grey);

    popup.Find("First")->GetComponent<Toggle>()->SetOn(true);
    EXPECT_EQ(button.GetColor(), Color());
    EXPECT_EQ(label.GetColor(), Color());
    popup.Find("Second")->GetComponent<Toggle>()->SetOn(false);
    EXPECT_EQ(button.GetColor(), grey);
    // Grey is only a colour here: the button can still be pressed while a question is answered
    // with no.
    EXPECT_TRUE(popup.Find("Send")->GetComponent<Button>()->IsInteractable());
}

// Made on a screen of that shape, or on another that is then resized to it. Only a shape whose templates are the 4:3
// ones has room for a second rail, and the balls go along the rails shown.
TEST_F(ComponentsTest, LayoutsFollowTheScreensShape) {
    // Size, the nodes expected to be shown (template, then rail) and the root's scale. 1920 by
    // 1200 still takes the wide template but a smaller scale. 1490 by 1000, at 1.49, falls just
    // short of 3:2: it gets the narrow template, yet one rail and the scale of 16:9, and so does a
    // portrait screen.
    const std::tuple<int, int, Lines, float> cases[] = {
        {1920, 1080, {"Wide", "One"}, 0.74f},    {1920, 1200, {"Wide", "One"}, 0.68f},
        {960, 640, {"Medium", "One"}, 0.62f},    {1024, 768, {"Narrow", "Two"}, 0.555f},
        {2732, 2048, {"Narrow", "Two"}, 0.555f}, {1490, 1000, {"Narrow", "One"}, 0.74f},
        {720, 1280, {"Narrow", "One"}, 0.74f},
    };
    for (const bool resized : {false, true}) {
        for (const auto& [width, height, expected, scale] : cases) {
            // Starts from the same screen turned on its side, so 1920 by 1080 begins as 1080 by
            // 1920 and has to change its template after the first frame.
            if (resized) engine->Get<Screen>().SetSize(height, width);
            if (!resized) engine->Get<Screen>().SetSize(width, height);
            Node& root = Make(R"(
                components:
                  - CustomScaleMask
                  - RatioSwapper: {w16h9: Wide, w3h2: Medium, w4h3: Narrow}
                  - CanalSizeSwapper: {oneRiel: One, twoRiel: Two, balls: [Ball], oneRielPlaces: [[1, 2]],
                                       twoRielPlaces: [[3, 4]]}
                children: [name: Wide, name: Medium, name: Narrow, name: One, name: Two, name: Ball])");
            Step();
            engine->Get<Screen>().SetSize(width, height);
            Step();
            Lines shown;
            // Children come in the order they were written, which puts the template before the
            // rail as in the table. The ball is left out because it is checked by its place.
            for (const Handle<Node>& child : root.Children()) {
                if (child->IsActiveSelf() && child->Name() != "Ball") shown.push_back(child->Name());
            }
            EXPECT_EQ(shown, expected) << width << (resized ? " resized" : "");
            EXPECT_EQ(root.Scale().x, scale) << width << (resized ? " resized" : "");
            EXPECT_EQ(root.Find("Ball")->Position(), (expected.back() == "One" ? Vec2{1, 2} : Vec2{3, 4})) << width;
        }
    }
}

TEST_F(ComponentsTest, AFrameFitsItsLabelsTextEachTimeItIsShown) {
    Node& canvas = MakeCanvas(R"(
        - {name: Frame, size: [100, 40], components: [Image, SetWidthSlicedSprite: {text: Label}],
           children: [{name: Label, size: [50, 30], components: [Text]}]})");
    Node& frame = *canvas.Find("Frame");
    Node& label = *canvas.Find("Label");
    Text& text = *label.GetComponent<Text>();
    // The widths below are counted in text pixels and become node units through this factor.
    const float pixel = text.PixelSize();
    // A label of eight or more characters keeps its width; the frame follows it all the same.
    const std::tuple<const char*, float> cases[] = {{"", 130},        {"FREE", 160},     {"GRÁTIS", 200},
                                                    {"ABCDEFG", 230}, {"ABCDEFGH", 230}, {"ABC", 130}};
    for (const auto& [written, width] : cases) {
        frame.SetActive(false);
        Step();
        frame.SetActive(true);
        // As a translation arrives: after the frame is shown, before it is drawn.
        text.SetText(written);
        Step();
        EXPECT_FLOAT_EQ(label.Size().x, width * pixel) << written;
        // The frame is the label plus a fixed 190: for FREE, 160 + 190 = 350 pixels.
        EXPECT_FLOAT_EQ(frame.Size().x, (width + 190) * pixel) << written;
        EXPECT_FLOAT_EQ(label.Size().y, 30) << written;
    }
    // Six characters would ask for 200, but the label stays at the 130 that ABC got at the last
    // showing.
    text.SetText("ABCDEF");
    Step();
    EXPECT_FLOAT_EQ(label.Size().x, 130 * pixel) << "only a showing fits it again";
}

TEST_F(ComponentsTest, ThePaytableSlidesBetweenTwoPlacesOnPhonesOnly) {
    constexpr auto kPaytable = "{size: 4, components: [Image, BoxCollider, PaytableBehaviour]}";
    Node& paytable = Make(kPaytable);
    Run(1.5);
    EXPECT_EQ(paytable.Position().y, 2);
    for (int tap = 0; tap < 3; ++tap) {
        // World height 1 lies on the strip in both places: it reaches from 0 to 4 when centred at
        // 2 and from -2 to 2 when centred at 0. With each tap counted it goes from 2 to 0, 2 and
        // 0.
        Tap({0, 100});
        Run(0.3);
    }
    Run(1);
    EXPECT_EQ(paytable.Position().y, 0);

    // A ratio of 1.6 already counts as a tablet, where the strip stays at 0.
    engine->Get<Screen>().SetSize(1600, 1000);
    Node& onTablet = Make(kPaytable);
    Run(1.5);
    EXPECT_EQ(onTablet.Position().y, 0);

    // A window that turns from one kind to the other brings the strip to where that kind starts it, and back.
    for (const auto& [width, height, y] : {std::tuple{1280, 720, 2}, {1024, 768, 0}, {1280, 720, 2}}) {
        engine->Get<Screen>().SetSize(width, height);
        Run(1.5);
        EXPECT_EQ(onTablet.Position().y, y) << width;
        EXPECT_EQ(paytable.Position().y, y) << width;
    }
}

// On a screen of that shape from the first, or on another that is resized to it after the first frame.
TEST_F(ComponentsTest, PositioningTakesTheOffsetsOfTheScreensShapeAndFollowsItsChanges) {
    // With MiddleMiddle the offsets are plain world units. A shape's own entry wins field by
    // field: at 1024 by 768 y comes from w4h3, while x, which is left out there, comes from w16h9.
    // 1600 by 1000 takes w3h2 only when there is no w16h10. The scale is the ratio divided by
    // 16:9, at most 1: 1.6 / 1.778 = 0.9 and 1.333 / 1.778 = 0.75.
    const std::tuple<int, int, const char*, Vec2, float> cases[] = {
        {1920, 1080, "anchor: RightTop, w16h9: {corner: 10, x: 50}", {8.64f, 4.32f}, 1},
        {1024, 768, "anchor: LeftBottom, w16h9: {x: 10, y: 50}, w4h3: {y: 5}", {-7.68f, -6.48f}, 0.75f},
        {2000, 1000, "anchor: MiddleMiddle, w18h9: {x: 1.5, y: -2}", {1.5f, -2}, 1},
        {2340, 1080, "anchor: MiddleMiddle, w185h9: {x: 3}", {3, 0}, 1},
        {1600, 1000, "anchor: MiddleMiddle, w3h2: {x: 4}", {4, 0}, 0.9f},
        {1600, 1000, "anchor: MiddleMiddle, w3h2: {x: 4}, w16h10: {x: 5}", {5, 0}, 0.9f},
    };
    for (const bool resized : {false, true}) {
        for (const auto& [width, height, fields, place, scale] : cases) {
            if (resized) engine->Get<Screen>().SetSize(height, width);
            if (!resized) engine->Get<Screen>().SetSize(width, height);
            // The doubled braces are fmt's way of writing one literal brace, so the fields end up
            // inside a pair of their own.
            Node& node = Make(fmt::format("components: [PositioningNoUi: {{{}}}]", fields));
            Step(2);
            engine->Get<Screen>().SetSize(width, height);
            Step();
            EXPECT_NEAR((node.Position() - place).Length(), 0, 1e-3) << fields << (resized ? " resized" : "");
            EXPECT_NEAR(node.Scale().x, scale, 1e-3) << fields << (resized ? " resized" : "");
        }
    }
}

TEST_F(ComponentsTest, HelpPagesTurnAfterATenthOfAPage) {
    Node& canvas = MakeCanvas(
        R"(- {name: Help, size: 400, components: [Image, HelpsPickerScrollRect: {content: Pages, direction: Horizontal}],
        children: [{name: Pages, size: [1600, 400], children: [{size: 400, position: [-600, 0]}, {size: 400, position: [-200, 0]},
                                                              {size: 400, position: [200, 0]}, {size: 400, position: [600, 0]}]}]})");
    auto& help = On<HelpsPickerScrollRect>(canvas, "Help");
    // Start page, distance dragged in pages, page expected. 0.07 of a page is 28 units, under the
    // tenth of 40, and springs back; 0.2 turns in either direction. After a full page only the
    // remainder counts, so 1.07 rests on page 1 and 1.5 goes on to 2. The last page has nowhere to
    // go.
    const std::tuple<int, float, int> cases[] = {{1, 0.07f, 1}, {1, 0.2f, 2}, {1, -0.2f, 0},
                                                 {0, 1.07f, 1}, {0, 1.5f, 2}, {3, 1, 3}};
    for (const auto& [from, pages, to] : cases) {
        help.ScrollToItemIndex(from);
        // Lets the scroll to the start page come to rest, so that the drag is measured from there.
        Run(1.5);
        Drag({0, 0}, {-400 * pages, 0}, 40);
        Run(1.5);
        EXPECT_EQ(help.NearestIndex(), to) << pages << " pages from " << from;
    }
}

TEST_F(ComponentsTest, SkeletonsAlternateAndTheHatLoopsOnceItIsIn) {
    const auto figure = Make(R"(components:
        - SkeletonAnimation: {animation: Idle, loop: true, animations: {Idle: {seconds: 1}, Wink: {seconds: 0.5}}}
        - AnimationChangeAfterSeconds: {animationObject: ., animationFromName: Idle, animationToName: Wink, loopDelay: 2})")
                            .GetComponent<SkeletonAnimation>();
    const auto hat = Make(R"(components:
        - SkeletonAnimation: {animations: {InHat: {seconds: 2}, LoopHat: {seconds: 0.2}, ROJO: {seconds: 0.2}}}
        - HatSkyluneSkeletonController: {skeletonAnimation: .}
        - Animator: {clip: {events: {0: PlayInHatAnimation, 2.5: PlayUncoverRedAnimation}}})")
                         .GetComponent<SkeletonAnimation>();
    // Looks at 1.75, 2.25 and 3.25 seconds. The figure changes to Wink at 2 and is back in Idle
    // when that half second is over. The hat is in at 2 and loops until the clip's event at 2.5
    // calls for ROJO, which stays current after its 0.2 seconds.
    for (const double seconds : {1.75, 0.5, 1.0}) {
        Run(seconds);
        heard.push_back(figure->CurrentAnimation() + " " + hat->CurrentAnimation());
    }
    EXPECT_THAT(heard, ElementsAre("Idle InHat", "Wink LoopHat", "Idle ROJO"));
}

TEST_F(ComponentsTest, OneShinePlaysAtATimeAndEachGetsItsTurn) {
    Node& product = Make(R"(
        components: [ShineObjectsRandom: {shineObjects: [A, B, C]}]
        children: [{name: A, components: [Animator]}, {name: B, components: [Animator]}, {name: C, components: [Animator]}])");
    for (int frame = 0; frame < 60 * 60; ++frame) {
        Step();
        // Joins the names of all running shines, so two at once would read AB and none would be
        // empty. The final set holds just the three single names, which rules out both for each of
        // the 3600 frames.
        std::string shining;
        for (const auto& shine : product.GetComponentsInChildren<Animator>()) {
            if (shine->IsEnabled()) shining += shine->GetNode().Name();
        }
        heard.push_back(shining);
    }
    EXPECT_NE(heard.front(), "A");
    EXPECT_THAT(std::set(heard.begin(), heard.end()), ElementsAre("A", "B", "C"));
}

TEST_F(ComponentsTest, AVideoShowsItsSurfaceUntilItEndsOnceHoweverOftenItWasPrepared) {
    Node& root = Make(R"(
        components: [VideoPlayer: {video: {picture: {name: Film}, clip: {seconds: 1}}}, KwikVideo: {video: ., renderer: Surface}]
        children: [name: Surface])");
    KwikVideo& video = *root.GetComponent<KwikVideo>();
    Record(video.OnPrepared, "prepared");
    Record(video.OnEnded, "ended");
    video.Prepare();
    // Play follows Prepare before the first preparation is done, yet only one prepared signal is
    // expected. Nothing is ready yet in the next line, because preparing takes at least a frame.
    video.Play();
    EXPECT_FALSE(KwikVideo::AreVideosPrepared({video}));
    Run(0.5);
    EXPECT_TRUE(root.Find("Film")->IsActiveInHierarchy());
    Run(2);
    EXPECT_FALSE(root.Find("Film")->IsActiveInHierarchy());
    EXPECT_THAT(heard, ElementsAre("prepared", "ended"));

    // Without a video Prepare throws instead of waiting for a signal that could not come.
    root.GetComponent<VideoPlayer>()->SetVideo(nullptr);
    EXPECT_THROW(video.Prepare(), PresentationLayerException);
}

}  // namespace
}  // namespace plexo::test
