/*
 * Checks that a source keeps time without a device, and that a device or sound that can't be had
 * is no error. Both tests play a clip declared one second long; the second binds an opened device
 * before it makes its source.
 */
#include <gmock/gmock.h>

#include "engine/audio/audio_source.h"
#include "tests/support/engine_test.h"

namespace plexo::test {
namespace {

class AudioTest : public EngineTest {
protected:
    AudioSource& MakeSource() {
        // A header for 16-bit mono at 22050 Hz, and two samples.
        using namespace std::string_literals;
        // The s suffix keeps the zero bytes, where a plain literal would end at the first. The
        // declared second, not the two samples, sets the playing time.
        assets->Add("sound", "Beep", "{seconds: 1}",
                    "RIFF\x28\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x22\x56\0\0\x44\xAC\0\0\2\0\x10\0data\4\0\0\0\1\2\3\4"s);
        auto& source = Make("name: Speaker").AddComponent<AudioSource>();
        source.SetClip(assets->Load<Sound>("Beep"));
        return source;
    }
};

TEST_F(AudioTest, IsTimedByTheClockWithoutADevice) {
    AudioSource& source = MakeSource();
    // Playback ignores the stopped game clock: 0.5 s, a pause that adds nothing and 0.4 s give
    // 0.9, then 0.15 more passes the end.
    engine->Get<Clock>().SetTimeScale(0);
    source.Play();
    Run(0.5);
    source.Pause();
    Run(5);
    EXPECT_FALSE(source.IsPlaying());
    source.UnPause();
    Run(0.4);
    EXPECT_NEAR(source.Position(), 0.9, 1e-3);
    Run(0.15);
    EXPECT_FALSE(source.IsPlaying());

    source.SetLooping(true);
    source.Play();
    // Two passes and a half; with looping off, the third still plays to its end.
    Run(2.5);
    source.SetLooping(false);
    Run(0.4);
    EXPECT_TRUE(source.IsPlaying());
    Run(0.15);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, TheDeviceReusesChannelsAndItsAbsenceIsNoError) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    EXPECT_EQ(OpenAudioDevice(), nullptr);

    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const std::shared_ptr<IAudioOutput> device = OpenAudioDevice();
    ASSERT_NE(device, nullptr);
    engine->Services().BindInstance(device);
    AudioSource& source = MakeSource();
    source.Play();
    // A looping sound doesn't end by itself, so every one of the 200 calls has to find a channel
    // among sounds still playing.
    for (int i = 0; i < 200; ++i) ASSERT_NE(device->Play(source.GetClip(), true, 1), nullptr);

    assets->Add("sound", "Damaged", "{seconds: 1}", "not a wave");
    source.SetClip(assets->Load<Sound>("Damaged"));
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
}

}  // namespace
}  // namespace plexo::test
