// What views and controllers know of the sound manager.
#pragma once

#include "engine/audio/sound.h"
#include "foundation/module_type.h"
#include "plexo.h"

namespace plexo::managers {

enum class SoundType {
    Music,
    Fx,
    Voices,
    /// Effects that pausing the game leaves alone.
    UnPausable,
    /// Not a group: it stands for all of them.
    Master,
};

class ISound;
using SoundPtr = std::shared_ptr<ISound>;

/// A clip that can be played any number of times until it is disposed. It is safe to use after that.
class ISound {
public:
    virtual ~ISound() = default;

    /// Also raised, after the clip's length, for a sound that found no free channel and was not heard.
    Event<SoundPtr> OnEnd;

    /// Only resumes a sound that is playing already.
    virtual void Play(bool isLoop = false) = 0;
    virtual void Stop(bool callOnEnd) = 0;
    /// Reaches silence as the clip ends.
    virtual void FadeOut() = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
    /// Stops it, raising OnEnd if it was playing.
    virtual void Dispose() = 0;

    /// True while it holds a channel, paused or not.
    virtual bool IsPlaying() const = 0;
    virtual bool IsPaused() const = 0;
    virtual bool IsMuted() const = 0;
    virtual void SetMuted(bool muted) = 0;
    virtual bool IsLoop() const = 0;
    virtual void SetLoop(bool loop) = 0;
    /// 0 while muted.
    virtual float Volume() const = 0;
    virtual void SetVolume(float volume) = 0;
    virtual SoundType Type() const = 0;
    virtual const Asset<Sound>& Clip() const = 0;
    /// Seconds.
    float Duration() const { return Clip()->Length(); }
};

class ISoundManagerForViews {
public:
    /// Nothing plays yet. With auto-dispose the sound disposes itself at its end; without, its maker must.
    virtual SoundPtr Create(Asset<Sound> clip, SoundType type, bool withAutoDispose, int referenceId = 0) = 0;
    /// These two throw AssetBundleException when the module's, or the scene's, packages have no such clip.
    virtual SoundPtr CreateFromDynamicAssetBundle(const std::string& audioName, AssetBundleTypes assetBundleTypes,
                                                  ModuleType moduleType, SoundType type, bool withAutoDispose) = 0;
    virtual SoundPtr CreateFromStaticAssetBundle(const std::string& audioName, AssetBundleTypes assetBundleTypes,
                                                 SoundType type, bool withAutoDispose) = 0;
    /// The oldest sound made with these values and not disposed; null when there is none.
    virtual SoundPtr GetReference(const Asset<Sound>& clip, SoundType type, int referenceId) const = 0;

    virtual void Stop(SoundType type, bool callOnEnd) = 0;
    virtual void Pause(SoundType type) = 0;
    virtual void Resume(SoundType type) = 0;

    /// Plays a clip once, with auto-dispose.
    SoundPtr PlayOnce(Asset<Sound> clip, SoundType type = SoundType::Fx) {
        SoundPtr sound = Create(std::move(clip), type, true);
        sound->Play();
        return sound;
    }

protected:
    ~ISoundManagerForViews() = default;
};

class ISoundManagerForController {
public:
    virtual void Mute(SoundType type) = 0;
    /// Master overwrites each group's own flag.
    virtual void Unmute(SoundType type) = 0;
    virtual bool IsMuted(SoundType type) const = 0;
    virtual void SetVolume(SoundType type, float volume) = 0;
    virtual float GetVolume(SoundType type) const = 0;

protected:
    ~ISoundManagerForController() = default;
};

/// The sounds that every window uses. Content: "ApplicationSoundsConfiguration", bound by the sound manager's
/// installer.
struct ApplicationSoundsConfiguration {
    Asset<Sound> openSection;
    Asset<Sound> buttonPressed;
    Asset<Sound> popupAccept;
    Asset<Sound> popupSuccess;

    void Describe(Fields& fields);
};

}  // namespace plexo::managers
