#include <gmock/gmock.h>

#include "engine/scene/methods.h"
#include "tests/support/engine_test.h"

namespace plexo::test {
namespace {

class GiftSoundsTest : public EngineTest {
protected:
    GiftSoundsTest() {
        assets->Add("sound", "Beep", "{seconds: 1}");
        assets->Add("template", "Project/Managers", R"(components: [TimeInstaller, SoundManagerInstaller:
            {sounds: {openSection: Beep, buttonPressed: Beep, popupAccept: Beep, popupSuccess: Beep}}])");
    }

    std::string ErrorOf(std::string_view sounds) {
        try {
            Make(fmt::format("{{components: [{{GiftZoneAudioView: {{sounds: {{{}}}}}}}]}}", sounds));
        } catch (const ContentError& error) {
            return error.what();
        }
        return "";
    }
};

TEST_F(GiftSoundsTest, TheSoundThatThePopupPlaysMustBeThereAndAnAnimationsUnknownOnePlaysNothing) {
    EXPECT_THAT(ErrorOf("OpenSimple: Beep"), testing::HasSubstr("the sound 'NextPresent' is missing"));
    ASSERT_EQ(ErrorOf("NextPresent: Beep"), "");

    // The lid of a gift flies with a sound that the popup's content has no clip for.
    Node& audio = Make("{components: [{GiftZoneAudioView: {sounds: {NextPresent: Beep}}}]}");
    const Methods::Argument epic = std::string("OpenEpic");
    Methods methods("PlayGiftSound", epic);
    for (const auto& component : audio.Components()) component->Expose(methods);
    const auto found = methods.TakeFound();
    ASSERT_EQ(found.size(), 1U);
    EXPECT_NO_THROW(found.front()());
}

}  // namespace
}  // namespace plexo::test
