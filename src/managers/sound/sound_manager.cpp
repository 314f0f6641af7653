/*
 * Hands out sounds that share a fixed pool of channels, and applies stopping, pausing, muting and
 * volume to whole groups of them. A new sound starts with its group's flag and volume; Update then
 * polls it until it is over, finishes it, and drops it from the list once it is disposed. Master
 * selects every sound that is not disposed, while its volume is kept apart in the CanalGroup that
 * the sounds share. The installer binds one manager under both interfaces, along with the handlers
 * for the settings signals.
 */
#include "engine/core/loop.h"
#include "engine/scene/installer.h"
#include "foundation/exceptions.h"
#include "managers/assetbundles/asset_bundle_manager.h"
#include "managers/sound/managed_sound.h"
#include "managers/sound/sound_settings.h"

namespace plexo::managers {

void ApplicationSoundsConfiguration::Describe(Fields& fields) {
    fields.Required("openSection", openSection);
    fields.Required("buttonPressed", buttonPressed);
    fields.Required("popupAccept", popupAccept);
    fields.Required("popupSuccess", popupSuccess);
}

/// The one owner of audio playback: a fixed pool of channels, and every sound that is not disposed.
class SoundManager final : public Component, public ISoundManagerForViews, public ISoundManagerForController {
public:
    struct Configuration {
        std::uint32_t numberOfCanals = 2;
        bool pauseOnLostFocus = false;
    };

    // The sound takes its group's current state, so one made while Music is muted starts out
    // muted. The manager keeps a pointer of its own, so a caller may drop the returned one and the
    // sound still lives until it is disposed.
    SoundPtr Create(Asset<Sound> clip, SoundType type, bool withAutoDispose, int referenceId = 0) override {
        if (!clip) throw ManagerException("AudioClip can't be null");
        const auto sound = std::make_shared<ManagedSound>(_canals, std::move(clip), type, withAutoDispose, referenceId);
        sound->SetMuted(_groups[type].muted);
        sound->SetVolume(_groups[type].volume);
        return _sounds.emplace_back(sound);
    }

    SoundPtr CreateFromDynamicAssetBundle(const std::string& audioName, AssetBundleTypes assetBundleTypes,
                                          ModuleType moduleType, SoundType type, bool withAutoDispose) override {
        auto clip = Packages().GetAssetFromCommonAssetBundle<Sound>(assetBundleTypes, moduleType, audioName);
        // Tested before Create, so that a missing clip is reported with its name and module and
        // not as Create's ManagerException.
        if (!clip)
            throw AssetBundleException("Audio " + audioName + " not found on AssetBundle " + EnumName(moduleType));
        return Create(std::move(clip), type, withAutoDispose);
    }

    SoundPtr CreateFromStaticAssetBundle(const std::string& audioName, AssetBundleTypes assetBundleTypes,
                                         SoundType type, bool withAutoDispose) override {
        auto clip = Packages().GetAssetFromSceneAssetBundle<Sound>(assetBundleTypes, audioName);
        if (!clip) throw AssetBundleException("Audio " + audioName + " not found on AssetBundle");
        return Create(std::move(clip), type, withAutoDispose);
    }

    SoundPtr GetReference(const Asset<Sound>& clip, SoundType type, int referenceId) const override {
        // Sounds are appended as they are made and removal keeps their order, so the first match
        // is the oldest.
        for (const auto& sound : SoundsOf(type)) {
            if (sound->Clip() == clip && sound->ReferenceId() == referenceId) return sound;
        }
        return nullptr;
    }

    void Stop(SoundType type, bool callOnEnd) override {
        for (const auto& sound : SoundsOf(type)) sound->Stop(callOnEnd);
    }

    void Pause(SoundType type) override {
        for (const auto& sound : SoundsOf(type)) {
            // Holds for Pause(Master) and Pause(UnPausable) alike. Stop, Resume and muting do
            // reach this group.
            if (sound->Type() != SoundType::UnPausable) sound->Pause();
        }
    }

    void Resume(SoundType type) override {
        for (const auto& sound : SoundsOf(type)) sound->Resume();
    }

    void Mute(SoundType type) override { SetMuted(type, true); }
    void Unmute(SoundType type) override { SetMuted(type, false); }
    bool IsMuted(SoundType type) const override { return _groups[type].muted; }

    void SetVolume(SoundType type, float volume) override {
        if (type == SoundType::Master) {
            // Kept within 0 to 1, and apart from the sounds' own volumes: lowering Master and
            // raising it again leaves the balance between the groups as it was.
            _canals->masterVolume = Clamp01(volume);
            for (const auto& sound : _sounds) sound->ApplyVolume();
        } else {
            // Stored for the sounds that Create makes later. Those that exist are overwritten, so
            // a volume set on a single sound is lost here.
            _groups[type].volume = volume;
            for (const auto& sound : SoundsOf(type)) sound->SetVolume(volume);
        }
        // Carries the volume as it was asked for: after SetVolume(Master, 1.5) masterVolume is 1
        // and listeners get 1.5. It is fired last, so a listener that calls GetVolume reads the
        // new state.
        _volumeChanged->Fire({type, volume});
    }

    float GetVolume(SoundType type) const override {
        // SetVolume never writes a Master entry's volume in _groups, so Master has to be answered
        // from the shared struct.
        return type == SoundType::Master ? _canals->masterVolume : _groups[type].volume;
    }

private:
    struct SoundGroup {
        bool muted = false;
        float volume = 1;
    };

    void Awake() override {
        // Filled in place: sounds hold this same CanalGroup, and putting a new one in _canals
        // would cut off those already made.
        _canals->clock = _clock.ToHandle();
        _canals->tweens = _tweens.ToHandle();
        Node& canals = GetNode().CreateChild("Canals");
        // The pool is filled only here, so the count limits how many sounds are heard at once.
        // With the default of 2 there are Canal 0 and Canal 1.
        for (std::uint32_t i = 0; i < _configuration->numberOfCanals; ++i) {
            _canals->freeCanals.emplace_back(
                canals.CreateChild(fmt::format("Canal {}", i)).AddComponent<AudioSource>());
        }
        // Goes through Master, so losing the focus does not pause UnPausable sounds.
        if (_configuration->pauseOnLostFocus) {
            _loop->OnFocus.Add(
                this, [this](bool focused) { focused ? Resume(SoundType::Master) : Pause(SoundType::Master); });
        }
    }

    void Update() override {
        // By index: a listener may create sounds.
        for (std::size_t i = 0; i < _sounds.size(); ++i) {
            // The capture copies the pointer, because a sound created by a listener can make
            // _sounds reallocate while Finish is still running. The size is read anew on each
            // turn, so such a sound is polled in this same pass.
            if (_sounds[i]->IsOver()) _loop->Guard([sound = _sounds[i]] { sound->Finish(); });
        }
        // Waits until the loop is done, as erasing within it would shift the indexes and skip a
        // sound. Sounds disposed by their holders are collected here too.
        std::erase_if(_sounds, [](const auto& sound) { return sound->IsDisposed(); });
    }

    /// A copy, for walks during which listeners make and dispose sounds.
    std::vector<std::shared_ptr<ManagedSound>> SoundsOf(SoundType type) const {
        std::vector<std::shared_ptr<ManagedSound>> sounds;
        // A disposed sound stays in _sounds until the next Update, so it has to be filtered out
        // here.
        std::ranges::copy_if(_sounds, std::back_inserter(sounds), [type](const auto& sound) {
            return !sound->IsDisposed() && (type == SoundType::Master || sound->Type() == type);
        });
        return sounds;
    }

    void SetMuted(SoundType type, bool muted) {
        // Written for Master as well, since IsMuted(Master) reads this entry.
        _groups[type].muted = muted;
        if (type == SoundType::Master) {
            for (auto& [name, group] : _groups) group.muted = muted;
        }
        for (const auto& sound : SoundsOf(type)) sound->SetMuted(muted);
    }

    IAssetBundleManager& Packages() const { return GetContainer().Resolve<IAssetBundleManager>(); }

    Inject<Configuration> _configuration;
    Inject<Clock> _clock;
    Inject<Loop> _loop;
    Inject<Tweens> _tweens;
    Inject<SetGlobalVolumesInfoAction> _volumeChanged;
    std::shared_ptr<CanalGroup> _canals = std::make_shared<CanalGroup>();
    /// A group comes to be when any operation first names it.
    mutable std::map<SoundType, SoundGroup> _groups;
    std::vector<std::shared_ptr<ManagedSound>> _sounds;
};

class SoundManagerInstaller final : public Installer {
public:
    void Describe(Fields& fields) override {
        fields.Optional("numberOfCanals", _configuration.numberOfCanals);
        fields.Optional("pauseOnLostFocus", _configuration.pauseOnLostFocus);
        fields.Required("sounds", _sounds);
    }

    void InstallBindings(Container& container) override {
        // The manager reads its Configuration in Awake, so the container needs the value before
        // the manager is made.
        container.BindValue(_configuration);
        container.BindValue(_sounds);
        BindOnNewNode<SoundManager, ISoundManagerForViews, ISoundManagerForController>(container).Eager();
        BindSoundSettings(container);
    }

private:
    SoundManager::Configuration _configuration;
    ApplicationSoundsConfiguration _sounds;
};
PLEXO_COMPONENT(SoundManagerInstaller);

}  // namespace plexo::managers
