/*
 * Gives the desktop's TestAds service a screen and lets the tester choose how the ad ends. Awake
 * looks for that service behind IRewardedAds, the buttons pass the chosen outcome to it, and
 * Update shows the screen while it says that an ad is playing.
 */
#include "engine/scene/methods.h"
#include "engine/ui/button.h"
#include "platform/ads/test_ads.h"
#include "plexo.h"

namespace plexo::account {
namespace {

/// The video of the desktop's ads service, which has no screen of its own. With any other it never shows.
class TestAdScreen final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("screen", _screen);
        fields.Required("finish", _finish);
        fields.Required("close", _close);
        fields.Required("fail", _fail);
    }

    // The end of the video counts the same as a click on the finish button.
    void Expose(Methods& methods) override { methods.Add("OnVideoEnded", this, &TestAdScreen::Finish); }

private:
    void Awake() override {
        _ads = dynamic_cast<TestAds*>(&*_service);
        // Disabling the component keeps Update from running with a null _ads.
        if (!_ads) return SetEnabled(false);
        _finish->OnClick.Add(this, &TestAdScreen::Finish);
        _close->OnClick.Add(this, [this] { _ads->CloseEarly(); });
        _fail->OnClick.Add(this, [this] { _ads->Fail(); });
    }

    void Update() override { _screen->SetActive(_ads->IsPlaying()); }
    void Finish() { _ads->Finish(); }

    Inject<IRewardedAds> _service;
    TestAds* _ads = nullptr;
    Handle<Node> _screen;
    Handle<Button> _finish;
    Handle<Button> _close;
    Handle<Button> _fail;
};
PLEXO_COMPONENT(TestAdScreen);

}  // namespace
}  // namespace plexo::account
