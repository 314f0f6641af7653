/*
 * Plays decoded WAV sounds through SDL_mixer, one mixer channel to a voice. Play takes a channel
 * from the free list, and the voice gives it back when destroyed. A voice shares ownership of the
 * device and the sound, so the mixer closes only after the last voice has gone, and no chunk is
 * freed while it is being heard.
 */
#include <SDL.h>
#include <SDL_mixer.h>

#include <map>
#include <vector>

#include "engine/audio/audio_output.h"
#include "platform/base/log.h"

namespace plexo::engine {
namespace {

constexpr int kSampleRate = 44100;
// At 44100 samples a second, 1024 of them last about 23 ms.
constexpr int kBufferSamples = 1024;
constexpr int kChannels = 64;

class AudioDevice final : public IAudioOutput, public std::enable_shared_from_this<AudioDevice> {
public:
    AudioDevice() {
        // Pushed from the highest down, so channel 0 lies at the back and is handed out first.
        for (int channel = Mix_AllocateChannels(kChannels); channel > 0; --channel) _free.push_back(channel - 1);
    }

    ~AudioDevice() override {
        // The chunks have to be freed while the mixer is still open.
        _decoded.clear();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    std::unique_ptr<IVoice> Play(const Asset<Sound>& sound, bool loop, float volume) override {
        Mix_Chunk* const samples = Decode(sound);
        if (!samples || _free.empty()) return nullptr;
        const int channel = _free.back();
        _free.pop_back();
        auto voice = std::make_unique<Voice>(shared_from_this(), sound, channel);
        // Set before playing starts, because a channel keeps the volume its last voice gave it.
        voice->SetVolume(volume);
        Mix_PlayChannel(channel, samples, loop ? -1 : 0);
        return voice;
    }

private:
    /// Holds its channel, and keeps the device open and the sound decoded.
    class Voice final : public IVoice {
    public:
        Voice(std::shared_ptr<AudioDevice> device, Asset<Sound> sound, int channel)
            : _device(std::move(device)), _sound(std::move(sound)), _channel(channel) {}

        ~Voice() override {
            Mix_HaltChannel(_channel);
            _device->_free.push_back(_channel);
        }

        // The result is cut to a whole mixer step: with a maximum of 128, 0.3 gives 38.
        void SetVolume(float volume) override { Mix_Volume(_channel, static_cast<int>(volume * MIX_MAX_VOLUME)); }
        void SetPaused(bool paused) override { paused ? Mix_Pause(_channel) : Mix_Resume(_channel); }

    private:
        std::shared_ptr<AudioDevice> _device;
        Asset<Sound> _sound;
        int _channel;
    };

    using Chunk = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;

    Mix_Chunk* Decode(const Asset<Sound>& sound) {
        if (const auto known = _decoded.find(sound); known != _decoded.end()) return known->second.get();
        // Chunks of sounds that no longer exist are cleared out whenever another sound needs
        // decoding.
        std::erase_if(_decoded, [](const auto& entry) { return entry.first.expired(); });

        const std::string& wave = sound->Wave();
        // Closed here, because the mixer leaves the stream open when it does not know the format.
        const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(
            SDL_RWFromConstMem(wave.data(), static_cast<int>(wave.size())), &SDL_RWclose);
        Chunk chunk(Mix_LoadWAV_RW(stream.get(), 0), &Mix_FreeChunk);
        if (!chunk) Log::Warning("The sound {} cannot be played: {}", sound->Name(), Mix_GetError());
        // A failed decode is stored as null too, so the warning is not repeated at each Play while
        // the sound lives.
        return _decoded.emplace(sound, std::move(chunk)).first->second.get();
    }

    std::vector<int> _free;
    // Ordered by ownership and not by address, so a key keeps its place after its sound has
    // expired.
    std::map<std::weak_ptr<const Sound>, Chunk, std::owner_less<>> _decoded;
};

}  // namespace

std::shared_ptr<IAudioOutput> OpenAudioDevice() {
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (hasDriver && Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples) == 0) {
        return std::make_shared<AudioDevice>();
    }
    Log::Info("Playing without sound: {}", SDL_GetError());
    // Balances the start above when the mixer did not open; otherwise the device's destructor does
    // it.
    if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
}

}  // namespace plexo::engine
