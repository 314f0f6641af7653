#pragma once

#include <gmock/gmock.h>

#include "engine/audio/audio_output.h"
#include "managers/sound/sound.h"
#include "tests/support/engine_test.h"

namespace plexo::test {

/// A project with the time and sound managers, two channels, and an output that tells what is heard.
class SoundFixture : public EngineTest {
protected:
    struct Speaker final : IAudioOutput {
        struct Voice final : IVoice {
            explicit Voice(std::shared_ptr<float> level) : level(std::move(level)) {}
            ~Voice() override { *level = -1; }
            void SetVolume(float volume) override { *level = volume; }
            void SetPaused(bool) override {}

            std::shared_ptr<float> level;
        };

        std::unique_ptr<IVoice> Play(const Asset<Sound>&, bool, float volume) override {
            return std::make_unique<Voice>(levels.emplace_back(std::make_shared<float>(volume)));
        }

        std::vector<std::shared_ptr<float>> levels;
    };

    SoundFixture() {
        engine->Services().BindInstance<IAudioOutput>(speaker);
        assets->Add("sound", "Beep", "{seconds: 1}");
        assets->Add("template", "Project/Managers", R"(components: [TimeInstaller, SoundManagerInstaller:
            {sounds: {openSection: Beep, buttonPressed: Beep, popupAccept: Beep, popupSuccess: Beep}}])");
    }

    ISoundManagerForViews& Sounds() { return Project().Resolve<ISoundManagerForViews>(); }

    /// A sound of one second whose end is noted under `name`.
    SoundPtr Play(std::string name, SoundType type = SoundType::Fx, bool loop = false, bool autoDispose = false) {
        SoundPtr sound = Sounds().Create(assets->Load<Sound>("Beep"), type, autoDispose);
        sound->OnEnd.Add(this, [this, name] { notes.push_back(name); });
        sound->Play(loop);
        return sound;
    }

    /// The volumes of the voices that sound now, the oldest first.
    std::vector<float> Heard() const {
        std::vector<float> heard;
        for (const auto& level : speaker->levels) {
            if (*level >= 0) heard.push_back(*level);
        }
        return heard;
    }

    std::vector<std::string> Notes() { return std::exchange(notes, {}); }

    const std::shared_ptr<Speaker> speaker = std::make_shared<Speaker>();
    std::vector<std::string> notes;
};

}  // namespace plexo::test
