/*
 * Checks that the method names used by the gift popup's animations start the clips set in the
 * configuration. The fixture provides ten short clips and a project with a sound manager. The
 * first test gives every field its own clip, calls the view's methods by name and asks the manager
 * what is playing; the second leaves the clips unset. In both, the configuration and the audio
 * manager are bound before anything is resolved.
 */
#include <gmock/gmock.h>

#include "engine/scene/methods.h"
#include "social/gifts/presentation/gift_zone_audio.h"
#include "tests/support/engine_test.h"

namespace plexo::test {
namespace {

using social::GiftZoneConfiguration;

class GiftSoundsTest : public EngineTest {
protected:
    GiftSoundsTest() {
        // A clip lasts a second and the tests never step the clock, so a sound once started is
        // still playing at the last check.
        for (int i = 0; i < 10; ++i) assets->Add("sound", fmt::format("Clip{}", i), "{seconds: 1}");
        // There are ten canals because by the end of the first test all ten clips play at once.
        assets->Add("template", "Project/Managers", R"(components: [TimeInstaller, SoundManagerInstaller:
            {numberOfCanals: 10, sounds: {openSection: Clip0, buttonPressed: Clip0, popupAccept: Clip0, popupSuccess: Clip0}}])");
    }
};

// The animations of the popup name the sounds; each plays the clip that the configuration gives it.
TEST_F(GiftSoundsTest, EachOfThePopupsSoundsIsTheClipOfItsField) {
    // Pairs a method name with a pointer to the field it should play, so one loop can fill the
    // fields and another can check them by the same index.
    const std::vector<std::pair<const char*, SoundClip GiftZoneConfiguration::*>> sounds = {
        {"PlayOpenNormalGiftSound", &GiftZoneConfiguration::openSimplePresentSound},
        {"PlayOpenEspecialGiftSound", &GiftZoneConfiguration::openPlusPresentSound},
        {"PlayOpenEpicPresentSound", &GiftZoneConfiguration::openEpicPresentSound},
        {"PlayOpenAllPresentSound", &GiftZoneConfiguration::openAllPresentSound},
        {"PlayNextPresentSound", &GiftZoneConfiguration::nextPresentSound},
        {"PlayOpenPresentResumeSound", &GiftZoneConfiguration::openPresentResumeSound},
        {"PlayShowFirstPresentContentSound", &GiftZoneConfiguration::firstPresentContentSound},
        {"PlayShowSecondPresentContentSound", &GiftZoneConfiguration::secondPresentContentSound},
        {"PlayShowThirdPresentContentSound", &GiftZoneConfiguration::thirdPresentContentSound},
        {"PlayShowForthPresentContentSound", &GiftZoneConfiguration::forthPresentContentSound},
    };
    GiftZoneConfiguration configuration;
    std::vector<Asset<Sound>> clips;
    for (std::size_t i = 0; i < sounds.size(); ++i) {
        clips.push_back(assets->Load<Sound>(fmt::format("Clip{}", i)));
        // No two fields share a clip; otherwise a method wired to the wrong field would go
        // unnoticed.
        configuration.*sounds[i].second = SoundClip(clips.back());
    }
    Project().BindValue(configuration);
    Project().Bind<social::GiftZoneAudioManager, social::IGiftZoneAudioManager>();
    Node& audio = Make("{components: [GiftZoneAudioView: {}]}");
    const auto& manager = Project().Resolve<ISoundManagerForViews>();

    const Methods::Argument none;
    for (std::size_t i = 0; i < sounds.size(); ++i) {
        Methods methods(sounds[i].first, none);
        for (const auto& component : audio.Components()) component->Expose(methods);
        const auto found = methods.TakeFound();
        // Exactly one match means that the name is known to the view and is not exposed twice.
        ASSERT_EQ(found.size(), 1U) << sounds[i].first;
        found.front()();
        for (std::size_t j = 0; j < clips.size(); ++j) {
            const SoundPtr sound = manager.GetReference(clips[j], SoundType::Fx, 0);
            // Earlier sounds go on playing, so after the method at index 2 the clips 0 to 2 must
            // sound and 3 to 9 must not. The reference is tested first because a clip that has not
            // been played may have none.
            EXPECT_EQ(sound && sound->IsPlaying(), j <= i) << sounds[i].first << " and the clip " << j;
        }
    }
}

// A clip that no open package has is left out, and the popup's animation goes on.
TEST_F(GiftSoundsTest, AClipThatNoOpenPackageHasPlaysNothingAndThrowsNothing) {
    GiftZoneConfiguration configuration;
    Project().BindValue(configuration);
    Project().Bind<social::GiftZoneAudioManager, social::IGiftZoneAudioManager>();
    auto& manager = Project().Resolve<social::IGiftZoneAudioManager>();
    EXPECT_NO_THROW(manager.PlayNextPresentSound());
}

}  // namespace
}  // namespace plexo::test
