/*
 * Plays a small gallery scene through the engine with a tap, a sound, a request and an animation,
 * then lets a button tear down the very scene that it belongs to. The test attaches GalleryView to
 * the scene, and the view wires both buttons when it starts. A second test checks the reason given
 * when a tap is refused.
 */
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "tests/journeys/journey.h"

namespace plexo::test {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

/// Gives the gallery something to do, as a feature's view would.
class GalleryView final : public Component {
    void Start() override {
        _credits = Get<Text>("Credits/Amount");
        Get<Button>("Collect").OnClick.Add(this, [this] { StartRoutine(Collect()); });
        Get<Button>("Restart").OnClick.Add(this, &GalleryView::Restart);
    }

    Routine Collect() {
        GetNode().Find("WinBurst")->SetActive(true);
        auto& speaker = GetNode().AddComponent<AudioSource>();
        speaker.SetClip(_assets->Find<Sound>("Kit/Coins"));
        speaker.Play();
        const auto call = _http->Send({.url = "http://server/prize"});
        // Both have to finish: even if the answer comes first, the credits keep their old text
        // until the sound is over.
        co_await Wait::Until([&] { return call->IsDone() && !speaker.IsPlaying(); });
        _credits->SetText(call->Response()->body);
        Get<Animator>("Prize").SetTrigger("Hide");
    }

    void Restart() {
        _scenes->Load("KitGallery");
        _scenes->DestroyProject();
        // Written after the teardown is asked for, from within the click of a button in that
        // scene: the handler has to be able to run to its end.
        _credits->SetText("Still here");
    }

    template <class T>
    T& Get(std::string_view path) const {
        return *GetNode().Find(path)->GetComponent<T>();
    }

    Inject<AssetLibrary> _assets;
    Inject<IHttpClient> _http;
    Inject<Scenes> _scenes;
    Handle<Text> _credits;
};

struct KitJourney : Journey {
    KitJourney() { Options().firstScene = "KitGallery"; }
};

TEST_F(KitJourney, TakesTapsPlaysFetchesAndIsRebuiltFromItsOwnButton) {
    Server().Routing().Get("/prize", [](devserver::Call&) { return devserver::Response(200, "99.9 M"); }).Public();
    Until("Collect");
    const Handle<GalleryView> view = Find("KitGallery").AddComponent<GalleryView>();

    TapWhenReady("Collect");
    Wait(0.2);
    EXPECT_EQ(TextOf("Credits"), "12.34 M") << "the sound is not over yet";
    UntilGone("Collect");
    EXPECT_EQ(TextOf("Credits"), "99.9 M");

    Tap("Restart");
    Until("Collect");
    EXPECT_EQ(TextOf("Credits"), "12.34 M");
    // The view was added by the test and not by the scene, so the rebuilt gallery has none and the
    // old handle must come up empty.
    EXPECT_FALSE(view.Peek());
}

TEST_F(KitJourney, ACoveredDisabledOrMissingTargetIsAnError) {
    Until("Collect");
    Wait(1);
    Find("Shop").GetComponent<Button>()->SetInteractable(false);
    // Lays the panel over Pink, the target of the second tap.
    Find("Prize/Panel").SetPosition({-470, -60});

    const auto fails = [](const char* why) { return ThrowsMessage<play::PlayError>(HasSubstr(why)); };
    EXPECT_THAT([&] { Execute("tap SHOP"); }, fails("is disabled"));
    EXPECT_THAT([&] { Execute("tap Pink"); }, fails("is covered by"));
    EXPECT_THAT([&] { Execute("tap Nothing"); }, fails("is not on the screen"));
}

}  // namespace
}  // namespace plexo::test
