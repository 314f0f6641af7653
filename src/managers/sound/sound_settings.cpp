/*
 * Links the sound settings with the sound manager in both directions. The on/off actions end in
 * Mute or Unmute on the manager, while the volume signal comes from the manager and is recorded in
 * GlobalVolumeModel, which does not call back, so no loop arises.
 */
#include "managers/sound/sound_settings.h"

namespace plexo::managers {
namespace {

// The state says whether sound is on, the opposite of the manager's muted flag: true unmutes and
// false mutes.
void Switch(ISoundManagerForController& sounds, SoundType type, std::optional<bool> state) {
    if (state) *state ? sounds.Unmute(type) : sounds.Mute(type);
}

class FxSoundController final : public Object {
public:
    void Execute(const SoundToogleInfoPoco& info) {
        Switch(*_sounds, info.soundType, info.state);
        Switch(*_sounds, SoundType::UnPausable, info.state);
    }

private:
    Inject<ISoundManagerForController> _sounds;
};

class MusicSoundController final : public Object {
public:
    void Execute(const SoundToogleInfoPoco& info) { Switch(*_sounds, info.soundType, info.state); }

private:
    Inject<ISoundManagerForController> _sounds;
};

class GlobalVolumeModel final : public Object, public IGlobalVolumeModel {
public:
    void SetVolume(const GlobalVolumePoco& volume) override {
        // Volumes for UnPausable are dropped, so Volume(UnPausable) stays 0 whatever the manager
        // applies to that group.
        if (volume.soundType != SoundType::UnPausable) _volumes[volume.soundType] = volume.volume;
    }
    float Volume(SoundType type) const override { return _volumes.contains(type) ? _volumes.at(type) : 0; }

private:
    std::map<SoundType, float> _volumes;
};

class GlobalVolumesController final : public Object {
public:
    void Execute(const GlobalVolumePoco& volume) { _model->SetVolume(volume); }

private:
    Inject<IGlobalVolumeModel> _model;
};

}  // namespace

void BindSoundSettings(Container& container) {
    container.Bind<GlobalVolumeModel, IGlobalVolumeModel>();
    container.BindHandler<SetFxSoundStateAction, FxSoundController>();
    container.BindHandler<SetMusicSoundStateAction, MusicSoundController>();
    container.BindHandler<SetGlobalVolumesInfoAction, GlobalVolumesController>();
}

}  // namespace plexo::managers
