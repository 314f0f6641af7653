/*
 * Plays one-second sounds over the two channels and checks when they end, what is heard, and how
 * volume and mute settings combine. Ends are read from the notes and loudness from the living
 * voices, so a sound can end without having been heard.
 */
#include "managers/sound/sound_settings.h"
#include "tests/managers/sound/sound_fixture.h"

namespace plexo::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using SoundTest = SoundFixture;

TEST_F(SoundTest, ASoundWithoutAChannelStillEndsOnTime) {
    Play("a");
    Play("b");
    // The first two sounds hold both channels, so this one gets no voice; its end is still noted
    // in time.
    const SoundPtr unheard = Play("c", SoundType::Fx, false, true);
    const SoundPtr loop = Play("loop", SoundType::Fx, true);
    EXPECT_EQ(Heard().size(), 2u);
    EXPECT_FALSE(unheard->IsPlaying());
    Run(0.9);
    EXPECT_THAT(Notes(), IsEmpty());
    Run(3);
    loop->Stop(true);
    EXPECT_THAT(Notes(), ElementsAre("a", "b", "c"));

    unheard->Play();
    EXPECT_THAT(Heard(), IsEmpty()) << "it disposed itself";
}

TEST_F(SoundTest, AReleasedChannelNeverActsForItsFormerSound) {
    Play("music", SoundType::Music, true);
    const SoundPtr first = Play("first");
    first->FadeOut();
    Run(0.5);
    EXPECT_THAT(Heard(), ElementsAre(1, testing::FloatNear(0.25, 0.01)));
    first->Stop(false);

    const SoundPtr second = Play("second");
    // The second sound now uses the channel the first gave up, so late calls on the first must not
    // change what is heard.
    first->SetVolume(0);
    first->Dispose();
    Run(0.4);
    // Playing a sound that is still running does not start it anew: 0.4 and 0.65 together just
    // pass its one second, and the end is noted.
    second->Play();
    EXPECT_THAT(Heard(), ElementsAre(1, 1));
    Run(0.65);
    EXPECT_THAT(Notes(), ElementsAre("second"));
}

TEST_F(SoundTest, ListenersMayReplayOrDisposeWhileSoundsEnd) {
    const SoundPtr music = Play("music", SoundType::Music);
    music->OnEnd.Add(this, [](const SoundPtr& sound) { sound->Play(); });
    // The listener replays the music at its end, so ends fall at one and two seconds.
    Run(2.5);
    EXPECT_THAT(Notes(), ElementsAre("music", "music"));
    Sounds().Stop(SoundType::Music, true);
    EXPECT_THAT(Heard(), IsEmpty());

    SoundPtr successor;
    Play("fx")->OnEnd.Add(this, [&](const SoundPtr& sound) {
        sound->Dispose();
        successor = Play("successor");
    });
    // The successor begins during this stop and is not caught by it.
    Sounds().Stop(SoundType::Master, true);
    EXPECT_THAT(Notes(), ElementsAre("music", "fx"));
    EXPECT_TRUE(successor->IsPlaying());
}

TEST_F(SoundTest, SettingsMuteTheirGroupsNowAndLater) {
    auto& controls = Project().Resolve<ISoundManagerForController>();
    Play("music", SoundType::Music);
    Project().Resolve<SetFxSoundStateAction>().Fire({false, SoundType::Fx});
    // Without a value the music keeps its volume, while the sound started next is muted along with
    // the effects.
    Project().Resolve<SetMusicSoundStateAction>().Fire({std::nullopt, SoundType::Music});
    const SoundPtr count = Play("count", SoundType::UnPausable);
    EXPECT_THAT(Heard(), ElementsAre(1, 0));
    EXPECT_EQ(count->Volume(), 0);

    controls.Unmute(SoundType::Master);
    controls.SetVolume(SoundType::Master, 0.5f);
    controls.SetVolume(SoundType::Music, 0.5f);
    // Music has 0.5 of its own times 0.5 from Master; the other sound has Master's alone.
    EXPECT_THAT(Heard(), ElementsAre(0.25f, 0.5f));
    EXPECT_FALSE(controls.IsMuted(SoundType::Fx));
    EXPECT_EQ(Project().Resolve<IGlobalVolumeModel>().Volume(SoundType::Music), 0.5f);
}

TEST_F(SoundTest, ARestartSilencesAllAndLeavesSoundsSafeToUse) {
    const SoundPtr music = Play("music", SoundType::Music, true);
    engine->Get<Scenes>().DestroyProject();
    Step();
    // The sound outlives its project, and calls on it do nothing.
    music->Play();
    music->FadeOut();
    music->Dispose();
    EXPECT_THAT(Heard(), IsEmpty());
    EXPECT_THAT(Notes(), IsEmpty());
}

}  // namespace
}  // namespace plexo::test
