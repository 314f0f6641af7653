#pragma once

#include "managers/sound/sound.h"

namespace plexo::managers {

struct SoundToogleInfoPoco {
    /// On or off; with none, nothing changes.
    std::optional<bool> state;
    SoundType soundType = SoundType::Music;
};

struct GlobalVolumePoco {
    SoundType soundType = SoundType::Master;
    float volume = 0;
};

/// Switches the UnPausable group too.
struct SetFxSoundStateAction : Signal<SoundToogleInfoPoco> {};
struct SetMusicSoundStateAction : Signal<SoundToogleInfoPoco> {};
/// Fired by the sound manager once it has applied a volume.
struct SetGlobalVolumesInfoAction : Signal<GlobalVolumePoco> {};

/// The volumes that were last asked for, each 0 until then.
class IGlobalVolumeModel {
public:
    virtual void SetVolume(const GlobalVolumePoco& volume) = 0;
    virtual float Volume(SoundType type) const = 0;

protected:
    ~IGlobalVolumeModel() = default;
};

void BindSoundSettings(Container& container);

}  // namespace plexo::managers
