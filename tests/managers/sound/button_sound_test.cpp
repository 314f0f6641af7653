/*
 * Checks that repeated presses in one view do not pile up, that two views sound independently, and
 * that disposing them leaves nothing with the manager.
 */
#include "managers/sound/button_sound.h"

#include "tests/managers/sound/sound_fixture.h"

namespace plexo::test {
namespace {

using ButtonSoundTest = SoundFixture;

TEST_F(ButtonSoundTest, QuickPressesOfOneViewAreHeardOnceAndEachViewHasItsOwn) {
    const auto bar = Project().Create<ButtonSound>();
    const auto chooser = Project().Create<ButtonSound>();
    // The clip lasts a second and the five presses fall within half of it, so one voice sounds.
    for (int press = 0; press < 5; ++press) {
        bar->Play();
        Run(0.1);
    }
    EXPECT_EQ(Heard().size(), 1u);
    chooser->Play();
    EXPECT_EQ(Heard().size(), 2u) << "the other view's sound is its own";

    Run(1.1);
    EXPECT_TRUE(Heard().empty());
    bar->Play();
    EXPECT_EQ(Heard().size(), 1u) << "it plays again once it has ended";

    const Asset<Sound> clip = assets->Load<Sound>("Beep");
    bar->Dispose();
    chooser->Dispose();
    EXPECT_TRUE(Heard().empty());
    EXPECT_EQ(Sounds().GetReference(clip, SoundType::Fx, 0), nullptr) << "the manager keeps nothing of them";
    // Disposing a second time is allowed.
    bar->Dispose();
}

}  // namespace
}  // namespace plexo::test
